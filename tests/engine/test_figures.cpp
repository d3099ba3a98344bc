// The figures as drawing data: each explanatory figure's symbols inside its box, and the report
// figures' dimension texts carrying the page's values at their places around the picture.
#include "figures/figure.h"

#include "app/page.h"
#include "app/program.h"
#include "files/text_file.h"
#include "report/layout.h"
#include "scripted_ui.h"
#include "start_folder.h"
#include "worked_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace ritora {
namespace {

// Collects, samples and compares the items of a drawn figure to check what it shows and where. One
// group asks for each page's explanatory figure by page id and looks for its symbols, its size and
// its fit in the box. The other starts a program on a temporary folder, fills a page, takes the
// report it shows and builds the figure from that report, so cell values travel through the
// report's texts into the drawing. The helpers read the finished figure and change nothing in it.
// A page must be shown and its cells filled before its report is requested.
std::set<std::string> textsOf(const Figure& f) {
    std::set<std::string> texts;
    for (const auto& item : f.items)
        if (item.shape == FigureShape::Text)
            texts.insert(item.text);
    return texts;
}

// The points a shape passes: its own, an arc's along its curve, a cut shape's polygon.
std::vector<FigurePoint> extentOf(const Figure& f, const FigureItem& item) {
    // The clip is tested before the shape, so a clipped arc is judged by its polygon and not by
    // its curve. A negative index means no clip; at() throws for an index past the list instead of
    // reading beyond it.
    if (item.clip >= 0)
        return f.clips.at(static_cast<std::size_t>(item.clip));
    if (item.shape != FigureShape::Arc)
        return item.points;
    std::vector<FigurePoint> along;
    for (int i = 0; i <= 32; ++i) {
        // Samples 33 points, both ends included. A start of 0 and a span of 90 give 45 degrees at
        // i = 16, a point 0.707 radii right of the centre and as far above it: the sine is
        // subtracted because y grows downwards.
        const double a = (item.startDegrees + item.spanDegrees * i / 32) * 3.14159265358979 / 180;
        along.push_back(
            {item.points[0].x + item.radius * std::cos(a), item.points[0].y - item.radius * std::sin(a)});
    }
    return along;
}

// Every shape inside the box; in a figure cut to its box, no shape wholly outside it, where
// it would be lost. A report's dimension texts stand beside the picture.
void expectInsideTheBox(const Figure& f) {
    // The edges belong to the box: a point at x = 0 or x = width still counts as inside.
    auto inside = [&](FigurePoint p) { return p.x >= 0 && p.x <= f.width && p.y >= 0 && p.y <= f.height; };
    for (const auto& item : f.items) {
        // The top baseline is what marks a text as exempt here. Texts with another baseline go on
        // to the test, by the points they hold and not by their drawn width.
        if (item.shape == FigureShape::Text && item.baseline == FigureBaseline::Top)
            continue;
        const auto points = extentOf(f, item);
        const auto in = std::count_if(points.begin(), points.end(), inside);
        // Only names the place in the failure message, but it needs a shape with at least one
        // point.
        const auto& p = points.front();
        // In a clipped figure one point inside is enough, so a line that crosses the edge passes.
        // Without clipping nothing trims the overhang, so the count of inside points must equal
        // the count of all points.
        if (f.clipped)
            EXPECT_GT(in, 0) << f.id << ": a shape outside the box from " << p.x << ", " << p.y;
        else
            EXPECT_EQ(in, static_cast<long>(points.size()))
                << f.id << ": " << (item.text.empty() ? "a shape" : item.text) << " leaves the box from "
                << p.x << ", " << p.y;
    }
}

TEST(ExplanatoryFigures, EachShowsItsMembersSymbolsInsideItsBox) {
    const struct {
        PageId page;
        double width, height;
        std::vector<std::string> symbols;
    } cases[] = {
        {PageId::Joists, 90, 50, {"①根太", "L", "＠", "w"}},
        {PageId::Rafters, 90, 50, {"②垂木", "L（水平長さ）", "＠", "θ", "w"}},
        {PageId::Purlins, 90, 50, {"③もや・棟木", "L", "＠", "θ", "w"}},
        {PageId::SmallBeams, 90, 50, {"④床の小梁", "L", "＠", "w"}},
        {PageId::RoofBeams, 90, 50, {"⑤小屋梁", "L", "P1", "P2", "P3", "a1", "a2", "a3"}},
        {PageId::EavesGirders, 90, 50, {"⑥軒桁", "L", "w", "P1", "P2", "a1", "a2"}},
        {PageId::FloorBeams, 90, 50, {"⑦床梁・胴差", "L", "w", "P1", "P2", "a1", "a2"}},
        {PageId::Columns, 90, 50, {"⑧柱", "N", "w", "座屈長さ"}},
        {PageId::Eaves,
         180,
         100,
         {"a", "L", "θ", "ω1", "ω2", "Rb", "Rc", "L1", "L2", "R", "束間隔", "軒桁", "母屋"}},
    };
    // Gathers figure ids, so that two pages handing out the same id leave the set smaller than the
    // table and fail the last check.
    std::set<std::string> drawn;
    for (const auto& c : cases) {
        const auto figure = explanatoryFigure(c.page);
        // Fatal, because the lines below dereference the optional.
        ASSERT_TRUE(figure) << pageEntry(c.page).name;
        EXPECT_EQ(figure->width, c.width) << figure->id;
        EXPECT_EQ(figure->height, c.height) << figure->id;
        // Ties the page table to the drawing: a width of 180 must be entered as Large, a width of
        // 90 as Small.
        EXPECT_EQ(pageEntry(c.page).figure, c.width > 90 ? PageFigure::Large : PageFigure::Small)
            << figure->id;
        // Symbols are matched as whole texts, so a drawn "L1" does not satisfy a wanted "L".
        const auto texts = textsOf(*figure);
        for (const auto& symbol : c.symbols)
            EXPECT_TRUE(texts.count(symbol)) << figure->id << " lacks " << symbol;
        expectInsideTheBox(*figure);
        drawn.insert(figure->id);
    }
    // Every page the table gives a figure is in the table above, and no other has one.
    for (const auto& entry : pageTable())
        EXPECT_EQ(explanatoryFigure(entry.id).has_value(), entry.figure != PageFigure::None) << entry.name;
    EXPECT_EQ(drawn.size(), std::size(cases));
}

// A point in the slot, mm from its top-left corner.
struct Placed {
    std::string text;
    double x, y;
};

// Fixture that runs a whole program, so the figures under test are built from a report the program
// itself has shown.
class ReportFigures : public ::testing::Test {
protected:
    test::StartFolder folder;
    test::ScriptedUi ui;
    // Declared after the folder and the ui, hence destroyed before them: the program is gone
    // before the objects it was given.
    std::unique_ptr<Program> program;

    ReportFigures() {
        // The test picks species 0 on each page, so the table has to hold a row before the program
        // starts.
        writeLines(folder.data("jyusyu.txt"), {"すぎ　無等級材,17.7,13.5,22.2,1.8,7000"});
        program = std::make_unique<Program>(ui, folder.path());
        program->start();
    }

    // The page's report as the program shows it, and its figure.
    std::pair<ReportPage, Figure> shownReport() {
        // Without this the second call for a page, after its changed value, would count the first
        // report as well.
        ui.shownReports.clear();
        program->report();
        // Not fatal, since a fatal assertion cannot stand in a function that returns a value. The
        // early return below keeps back() off an empty list, and the last error explains the
        // missing report.
        EXPECT_EQ(ui.shownReports.size(), 1U) << (ui.errors.empty() ? "" : ui.errors.back());
        if (ui.shownReports.empty())
            return {};
        const ReportPage page = ui.shownReports.back();
        const auto figure = reportFigure(page);
        EXPECT_TRUE(figure) << page.name;
        // An empty figure stands in for a missing one, so the caller fails on its text count and
        // does not dereference nothing.
        return {page, figure ? *figure : Figure{}};
    }
};

// Unlike the set of texts above, this keeps repeats and positions, so a text drawn twice shows up
// in the count.
std::vector<Placed> placedTexts(const Figure& f) {
    std::vector<Placed> placed;
    for (const auto& item : f.items)
        if (item.shape == FigureShape::Text)
            placed.push_back({item.text, item.points[0].x, item.points[0].y});
    return placed;
}

TEST_F(ReportFigures, DimensionTextsCarryThePagesValuesAroundThePicture) {
    const struct {
        PageId page;
        worked::Inputs inputs;
        std::vector<Placed> texts; // the layout's places less the slot's corner
        // One cell and its new value; the entry after it is the text expected then, at the place
        // the old one had. For the joists a spacing of 30.3 must turn "@=45.5cm" into "@=30.3cm",
        // still at 60, 29.
        std::pair<const char*, const char*> change;
        Placed changed;
    } cases[] = {
        {PageId::Joists,
         {{"width", "4.5"},
          {"height", "4.5"},
          {"span", "91"},
          {"spacing", "45.5"},
          {"bendG", "600"},
          {"bendP", "1800"},
          {"deflG", "600"},
          {"deflP", "1800"}},
         {{"L=91cm", 23, 26}, {"@=45.5cm", 60, 29}, {"d=4.5cm", 36, 45}, {"b=4.5cm", 15, 68}},
         {"spacing", "30.3"},
         {"@=30.3cm", 60, 29}},
        {PageId::Rafters,
         worked::kRafter,
         {{"θ=21.8°", 45, 14},
          {"@=45.5cm", 13, 26},
          {"L=200cm", 34, 31},
          {"d=6cm", 41, 45},
          {"b=4.5cm", 20, 69}},
         {"pitch", "30"},
         {"θ=30°", 45, 14}},
        {PageId::Purlins,
         {{"width", "10.5"},
          {"height", "12"},
          {"span", "181.8"},
          {"spacing", "90.9"},
          {"pitch", "26.6"},
          {"longG", "450"},
          {"snowShortG", "450"},
          {"snowShortS", "600"},
          {"snowLongG", "450"},
          {"snowLongS", "420"}},
         {{"θ=26.6°", 63, 3},
          {"L=181.8cm", 26, 25},
          {"@=90.9cm", 60, 27},
          {"d=12cm", 38, 42},
          {"b=10.5cm", 18, 66}},
         {"span", "273"},
         {"L=273cm", 26, 25}},
    };
    for (const auto& c : cases) {
        program->showPage(c.page);
        Page& page = program->page(c.page);
        page.cell("species").choose(0);
        for (const auto& [name, value] : c.inputs)
            page.cell(name).setText(value);
        const auto [report, figure] = shownReport();
        const auto placed = placedTexts(figure);
        // Equal counts, together with the search for each wanted text, leave no room for an extra
        // text in the figure.
        ASSERT_EQ(placed.size(), c.texts.size()) << page.name();
        for (const auto& want : c.texts) {
            const auto got = std::find_if(placed.begin(), placed.end(),
                                          [&](const Placed& p) { return p.text == want.text; });
            // Fatal, because the iterator is dereferenced next.
            ASSERT_NE(got, placed.end()) << page.name() << " lacks " << want.text;
            EXPECT_EQ(got->x, want.x) << want.text;
            EXPECT_EQ(got->y, want.y) << want.text;
        }
        EXPECT_EQ(figure.width, 72);
        EXPECT_TRUE(figure.clipped);
        expectInsideTheBox(figure);
        // The page's lines keep every text: the dump and the set's pages print them as before.
        for (const auto& want : c.texts)
            EXPECT_TRUE(std::any_of(report.texts.begin(), report.texts.end(), [&](const ReportText& t) {
                // The flag tells the texts that belong to the picture from the ordinary lines; the
                // text has to be in the report and carry it.
                return t.text == want.text && t.inFigure;
            })) << want.text;

        // The other cells keep their values and no calculation is asked for by hand: requesting
        // the report again is enough to bring the new value into the figure.
        page.cell(c.change.first).setText(c.change.second);
        const auto after = placedTexts(shownReport().second);
        EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                                [&](const Placed& p) {
                                    // Text and both coordinates must match in one item, so the new
                                    // value at another place fails.
                                    return p.text == c.changed.text && p.x == c.changed.x &&
                                           p.y == c.changed.y;
                                }))
            << page.name() << " after " << c.change.first << ": no " << c.changed.text;
    }
}

TEST(ReportFigureOfAPage, NoneWithoutASlotOrForAnUnknownPicture) {
    // The page does carry a dimension text, so the absent slot alone is the reason for no figure.
    ReportPage page{"report5", {{41, 143, 10, false, "L=91cm", 0, true}}, std::nullopt};
    EXPECT_FALSE(reportFigure(page));
    // Now the slot has its place and size, and only the id, which names no picture the report
    // figures have, leads to none.
    page.figure = ReportFigure{"column", 15, 120, 72, 72};
    EXPECT_FALSE(reportFigure(page));
}

} // namespace
} // namespace ritora
