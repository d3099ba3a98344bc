// The basic-data page: lookups, the calculation and its push, fixing and clearing, sheet, file, report.
#include "app/colour.h"
#include "app/program.h"
#include "files/text_file.h"
#include "loads/basic_data.h"
#include "report/report.h"
#include "scripted_ui.h"
#include "start_folder.h"

#include <cstring>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace ritora {
namespace {

using Lines = std::vector<std::string>;

// Binary mode keeps each CR LF pair as it is on disk, which the byte-for-byte comparison of member
// files depends on. A file that cannot be opened reads as an empty string, not as an error.
std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One destination of the push. The page is a number that pageAt turns into a page. Tests also
// build entries of their own with other expected texts, and where only the place matters the
// expected text is left empty.
struct Pushed {
    int page;
    const char* cell;
    const char* expected; // after calculating the house of fill(b, "26.6", "150")
};
// The figures follow from the fixture's tables. The floor weights 200+100 give 300, and with beam
// 120 and ceiling 150 they give 570; the roof finish is 400, or 450 with the purlin term 50. The
// snow load is 0.876×150×30=3942, and its long-term part 0.7×3942=2759.4. A page and cell pair
// must stand here once: a second entry would make addStandIns hold back an already emptied
// reaction, and start() would then restore that over the real one.
const Pushed kPushed[] = {
    {1, "bendG", "300"},
    {1, "deflG", "300"},
    {1, "bendP", "1800"},
    {1, "deflP", "600"},
    {2, "pitch", "26.6"},
    {2, "longG", "400"},
    {2, "snowShortG", "400"},
    {2, "snowLongG", "400"},
    {2, "snowShortS", "3942"},
    {2, "snowLongS", "2759.4"},
    {3, "pitch", "26.6"},
    {3, "longG", "450"},
    {3, "snowShortG", "450"},
    {3, "snowLongG", "450"},
    {3, "snowShortS", "3942"},
    {3, "snowLongS", "2759.4"},
    {4, "bendG", "570"},
    {4, "deflG", "570"},
    {4, "bendP", "1800"},
    {4, "deflP", "600"},
    {5, "pitch", "26.6"},
    {6, "pitch", "26.6"},
    {7, "pitch", "26.6"},
    {8, "pitch", "26.6"},
    {8, "longRoof", "450"},
    {8, "snowShortRoof", "450"},
    {8, "snowLongRoof", "450"},
    {8, "longBeamCeiling", "250"},
    {8, "snowShortBeamCeiling", "250"},
    {8, "snowLongBeamCeiling", "250"},
    {8, "snowShortSnow", "3942"},
    {8, "snowLongSnow", "2759.4"},
    {8, "wallOuter", "700"},
    {8, "wallFrame", "300"},
    {8, "wallInner", "300"},
    {8, "bendFloorG", "570"},
    {8, "horizFloorG", "570"},
    {8, "bendFloorP", "1300"},
    {8, "horizFloorP", "600"},
    {9, "pitch", "26.6"},
    {9, "roofWeight", "400"},
};

// Marks a stand-in cell that no push has written.
constexpr const char* kUntouched = "×";

// Opens the protected cell declaration to the tests, through a pointer to Page's own member.
struct CellAdder : Page {
    using Page::add;
};

// The member pages that are not built yet get stand-ins for the cells the push writes, so
// that a route to a wrong cell, or one skipped, shows. A built page's own cells take the mark
// as their text, so that a skipped route shows there too.
// A built page's reaction to its cell is held back while the program starts: the mark is no
// edit of the user's, and a reaction that reads its cell (the eaves page's pitch) would
// complain about the mark.
std::vector<std::pair<Cell*, Cell::Reaction>> addStandIns(Program& p) {
    std::vector<std::pair<Cell*, Cell::Reaction>> heldBack;
    for (const auto& push : kPushed) {
        if (Cell* own = p.page(pageAt(push.page)).findCell(push.cell)) {
            heldBack.emplace_back(own, std::move(own->onChange));
            // Moving from the reaction does not promise to leave it empty, so it is cleared before
            // setText, which would otherwise be able to set it off with the mark.
            own->onChange = nullptr;
            own->setText(kUntouched);
        } else
            (p.page(pageAt(push.page)).*(&CellAdder::add))(CellKind::Input, push.cell, kUntouched);
    }
    // The caller has to put these reactions back once the program has started, or the cells would
    // stay deaf to every later edit in the test.
    return heldBack;
}

// A missing cell gives a text of its own, so that a wrong cell name fails the comparison instead
// of passing for an empty cell or for one the push skipped.
std::string pushedText(const Program& p, const Pushed& push) {
    const Cell* c = p.page(pageAt(push.page)).findCell(push.cell);
    return c ? c->text() : "(no cell)";
}

// Small tables of our own, so that the figures below do not follow the shipped ones.
class BasicData : public ::testing::Test {
protected:
    // The tables are on disk before a test can create a program. Their values differ enough for a
    // mixed-up column to show: the one use row, for example, gives 1800, 1300 and 600 for its
    // three live loads.
    BasicData() {
        writeLines(folder.data("yane.txt"), {"瓦,400,", "スレート,450.0,"});
        writeLines(folder.data("yuhari.txt"), {"小屋梁,100,", "床梁,120,"});
        writeLines(folder.data("ten.txt"), {"天井板,150,"});
        writeLines(folder.data("yuka.txt"), {"畳,200,", "合板,100,"});
        writeLines(folder.data("kabe.txt"), {"土壁,700,", "板壁,300,"});
        writeLines(folder.data("seki.txt"), {"住宅,1800,1300,600"});
        writeLines(folder.data("tawa.txt"),
                   {"1/300,-,-", "1/200,1/150,1/200", "1/200,1/150,1/200", "1/300,-,-", "1/200,1/150,1/200",
                    "1/200,1/150,1/200", "1/300,1/225,1/300"});
        std::vector<std::string> free(35);
        free[0] = "free";
        free[13] = "50";
        writeLines(folder.data("kihon.txt"), free);
    }

    // A fixed basic-data file of the given length: the state word, the purlin term "50" and
    // the given lines; the rest empty.
    void writeKihon(std::size_t lineCount, const char* state,
                    const std::vector<std::pair<std::size_t, const char*>>& fixedLines) {
        std::vector<std::string> lines(lineCount);
        lines[0] = state;
        lines[13] = "50";
        for (const auto& [line, text] : fixedLines)
            lines[line] = text;
        writeLines(folder.data("kihon.txt"), lines);
    }

    // Every call starts another program on the same folder, which is how the tests play a restart.
    // Earlier programs stay alive, and since the vector holds pointers, references to them stay
    // valid when it grows.
    Program& start() {
        programs.push_back(std::make_unique<Program>(ui, folder.path()));
        Program& p = *programs.back();
        // A fixed time makes the first line of the sheet and the footer of the report comparable
        // as whole texts.
        p.clock = [] { return std::string("2024/05/17 9:03:27"); };
        // The marks go in before p.start(), so that whatever the start-up pushes overwrites them.
        // A cell that still shows the mark afterwards was skipped.
        auto heldBack = addStandIns(p);
        p.start();
        // From here on the cells react as in normal use, which the tests of the pitch following
        // the roof pitch need.
        for (auto& [cell, reaction] : heldBack)
            cell->onChange = std::move(reaction);
        return p;
    }
    // The cast to a reference throws std::bad_cast if the page is of another type, so a wrong page
    // ends the test at once.
    static BasicDataPage& basic(Program& p) {
        return dynamic_cast<BasicDataPage&>(p.page(PageId::BasicData));
    }

    // A typical house: every list chosen, pitch and depth typed.
    static void fill(BasicDataPage& b, const char* pitch, const char* depth) {
        // The index is the row in the table behind each list, from 0. Floor 2 takes row 1, 合板 100,
        // and the floor beam row 1, 床梁 120, so that the two floor finishes and the two beams carry
        // different weights.
        const std::pair<const char*, int> choices[] = {
            {"roofName", 0},      {"roofBeamName", 0},  {"roofCeilingName", 0},  {"floor1Name", 0},
            {"floor2Name", 1},    {"floorBeamName", 1}, {"floorCeilingName", 0}, {"wallOuterName", 0},
            {"wallFrameName", 1}, {"wallInnerName", 1}, {"useName", 0},
        };
        for (const auto& [name, index] : choices)
            b.cell(name).choose(index);
        // Setting the roof pitch also copies it to the snow pitch. A test that wants another snow
        // pitch must set it after this call, or the copy overwrites it.
        b.cell("roofPitch").setText(pitch);
        b.cell("snowDepth").setText(depth);
    }

    // The order matters at the end of a test: members are destroyed from the last to the first, so
    // the programs go before the user interface they were given and before their folder.
    test::StartFolder folder;
    test::ScriptedUi ui;
    std::vector<std::unique_ptr<Program>> programs;
};

// A choice puts the table's text into the target cell without passing it through a number, so
// "450.0" keeps its decimal. A use row fills three cells at once, which is why useName appears
// with three targets.
TEST_F(BasicData, ChoicesCopyTheFieldTextsUnchanged) {
    Program& p = start();
    BasicDataPage& b = basic(p);
    EXPECT_EQ(b.cell("roofName").items(), (std::vector<std::string>{"瓦", "スレート"}));
    struct Case {
        const char* list;
        int index;
        const char* target;
        const char* expected;
    };
    const Case cases[] = {
        {"roofName", 1, "roofWeight", "450.0"}, // not re-shown as 450
        {"useName", 0, "liveJoist", "1800"},    {"useName", 0, "liveBeam", "1300"},
        {"useName", 0, "liveDefl", "600"},      {"wallInnerName", 1, "wallInnerWeight", "300"},
    };
    for (const auto& c : cases) {
        b.cell(c.list).choose(c.index);
        EXPECT_EQ(b.cell(c.target).text(), c.expected) << c.list << " → " << c.target;
    }
}

// The roof term is (400+50)/cos 26.6°=503.3. The shape factor is the root of cos(1.5×26.6°),
// 0.876. The snow weight is depth times 30 from a depth of 100 on and times 20 below it:
// 99×20=1980, but 100×30=3000. The short-term load is the factor times that weight, the long-term
// load 0.7 of it in heavy-snow areas and 0 elsewhere.
TEST_F(BasicData, CalculationWorkedExamples) {
    struct Case {
        const char* name;
        const char* pitch;
        const char* snowPitch; // nullptr: the copy of the roof pitch
        const char* depth;
        const char* roofTerm;
        const char* mub;
        const char* w;
        double e3, e4;
    };
    // At a snow pitch of 60 the angle under the cosine is 1.5×60=90°, where the factor reaches 0.
    // Just beyond, the cosine turns negative and has no real root, so 60.5 and 61 check that the
    // factor is held at 0. The -60 row checks that the sign of the pitch makes no difference.
    const Case cases[] = {
        {"400+50 at 26.6° gives 503.3; heavy snow", "26.6", nullptr, "150", "503.3", "0.876", "4500", 3942,
         2759.4},
        {"snow pitch 61 gives μb 0 whatever the depth", "0", "61", "150", "450", "0", "4500", 0, 0},
        {"snow pitch just over 60 gives μb 0 too", "0", "60.5", "150", "450", "0", "4500", 0, 0},
        {"snow pitch 60 gives μb 0, not a fault", "0", "60", "150", "450", "0", "4500", 0, 0},
        {"snow pitch -60 gives μb 0 as well", "0", "-60", "150", "450", "0", "4500", 0, 0},
        {"depth 99 is a general area", "0", nullptr, "99", "450", "1", "1980", 1980, 0},
        {"depth 100 is a heavy-snow area", "0", nullptr, "100", "450", "1", "3000", 3000, 2100},
        {"an empty depth is set to 0", "0", nullptr, "", "450", "1", "0", 0, 0},
    };
    for (const auto& c : cases) {
        // A new program for each row keeps the results of the row before out of the page and the
        // values. The user interface is shared, so its messages are cleared by hand.
        Program& p = start();
        BasicDataPage& b = basic(p);
        fill(b, c.pitch, c.depth);
        if (c.snowPitch)
            b.cell("snowPitch").setText(c.snowPitch);
        p.values().e4 = 99; // a general area must set it back to 0
        ui.messages.clear();
        ASSERT_TRUE(b.run("calc"));
        EXPECT_EQ(ui.messages, Lines{}) << c.name;
        EXPECT_EQ(b.cell("roofTerm").text(), c.roofTerm) << c.name;
        EXPECT_EQ(b.cell("mub").text(), c.mub) << c.name;
        EXPECT_EQ(b.cell("snowWeight").text(), c.w) << c.name;
        EXPECT_DOUBLE_EQ(p.values().e3, c.e3) << c.name;
        EXPECT_DOUBLE_EQ(p.values().e4, c.e4) << c.name;
        // The calculation writes the 0 it assumed back into the depth cell, so that the page shows
        // what the figures rest on.
        EXPECT_FALSE(b.cell("snowDepth").text().empty()) << c.name;
    }
}

TEST_F(BasicData, CalculationTotalsWindowValuesAndPush) {
    Program& p = start();
    BasicDataPage& b = basic(p);
    fill(b, "26.6", "150");
    // Filled beforehand so that the check below shows the calculation emptying all three.
    p.values().tm = {"1", "1", "1"};
    b.run("calc");
    // 503.3+100+150=753.3 for the roof, 200+100=300 for the floor finishes and 300+120+150=570 for
    // the whole floor. The roof total adds the rounded roof term as shown.
    const std::pair<const char*, const char*> totals[] = {
        {"roofTotal", "753.3"}, {"floorSubtotal", "300"}, {"floorTotal", "570"}};
    for (const auto& [name, expected] : totals)
        EXPECT_EQ(b.cell(name).text(), expected) << name;
    const auto& v = p.values();
    EXPECT_EQ(v.tm, (std::array<std::string, 3>{}));
    // Index 0 is a filler, so that the index equals the number in the value's name. Value 2 is
    // roof beam plus ceiling, 100+150=250. Value 1 is 450, the roof load before the division by
    // the cosine.
    const double e[] = {0, 450, 250, 3942, 2759.4, 700, 300, 300, 570, 1300, 600};
    const double actual[] = {0, v.e1, v.e2, v.e3, v.e4, v.e5, v.e6, v.e7, v.e8, v.e9, v.e10};
    for (int i = 1; i <= 10; ++i)
        EXPECT_DOUBLE_EQ(actual[i], e[i]) << "e" << i;

    // Every destination: texts as shown, e values by number showing.
    for (const auto& push : kPushed)
        EXPECT_EQ(pushedText(p, push), push.expected) << "page " << push.page << " " << push.cell;
}

// The calculation writes its results as it goes and does not take them back when it meets a cell
// it cannot use. Each case therefore names cells written before the stop and, where there are
// some, cells after it that must still be empty.
TEST_F(BasicData, FaultMidwayKeepsWhatWasWritten) {
    struct Case {
        const char* name;
        const char* cell;
        const char* text;
        std::vector<std::pair<const char*, const char*>> written;
        std::vector<const char*> untouched;
        double e5;
        const char* stop;
    };
    // The order behind the two cases is roof term, roof total, floor, shape factor, push to the
    // joists, then walls. An empty beam weight leaves 503.3 as the roof term but no roof total. A
    // bad outer wall comes late enough for 753.3 and 0.876 to be there, while e5 keeps its 0.
    const Case cases[] = {
        {"empty roof beam weight stops before the roof total",
         "roofBeamWeight",
         "",
         {{"roofTerm", "503.3"}},
         {"roofTotal", "floorSubtotal", "mub"},
         0,
         "屋根の梁桁の重量：空欄"},
        {"non-numeric wall stops after the push to the joists",
         "wallOuterWeight",
         "abc",
         {{"roofTotal", "753.3"}, {"mub", "0.876"}},
         {},
         0,
         "外壁の重量：数値ではありません"},
    };
    for (const auto& c : cases) {
        Program& p = start();
        BasicDataPage& b = basic(p);
        fill(b, "26.6", "150");
        // Set after fill, because choosing from a list writes the table's weight into this same
        // cell and would undo the fault.
        b.cell(c.cell).setText(c.text);
        p.values().tm = {"1", "", ""};
        ui.messages.clear();
        b.run("calc");
        EXPECT_EQ(ui.messages, Lines{std::string("未記入のものがあります\n") + c.stop}) << c.name;
        // The value was "1" before the run and is empty even though the calculation stopped, so it
        // is emptied before the first fault can occur.
        EXPECT_EQ(p.values().tm[0], "") << c.name;
        for (const auto& [name, expected] : c.written)
            EXPECT_EQ(b.cell(name).text(), expected) << c.name << " " << name;
        for (const char* name : c.untouched)
            EXPECT_EQ(b.cell(name).text(), "") << c.name << " " << name;
        EXPECT_DOUBLE_EQ(p.values().e5, c.e5) << c.name;
        // A bendG of 300 in place of the mark shows that the joists were pushed before the wall
        // was read.
        if (std::string(c.cell) == "wallOuterWeight")
            if (const Cell* g = p.page(PageId::Joists).findCell("bendG"))
                EXPECT_EQ(g->text(), "300") << c.name;
    }
}

// The rise is taken over a run of 10: the arc tangent of 4.5/10 is 24.2°. The result goes to the
// roof pitch, from there to the snow pitch and at once to the pages listed in the loop. Pages 8
// and 9 are left out of it; page 8 gets its pitch from the push.
TEST_F(BasicData, PitchConversionAndTheRoofPitchCopy) {
    Program& p = start();
    BasicDataPage& b = basic(p);
    b.cell("slopeRise").setText("4.5");
    b.run("convert");
    EXPECT_EQ(b.cell("slopeAngle").text(), "24.2");
    EXPECT_EQ(b.cell("roofPitch").text(), "24.2");
    EXPECT_EQ(b.cell("snowPitch").text(), "24.2");
    for (int i : {2, 3, 5, 6, 7})
        if (const Cell* c = p.page(pageAt(i)).findCell("pitch"))
            EXPECT_EQ(c->text(), "24.2") << "page " << i;

    // An emptied roof pitch becomes "0", and the snow pitch copies that 0, not the empty text.
    b.cell("roofPitch").setText("");
    EXPECT_EQ(b.cell("roofPitch").text(), "0");
    EXPECT_EQ(b.cell("snowPitch").text(), "0");

    // With no rise there is nothing to convert: the user gets a message and the roof pitch stays
    // as it was. The messages were not cleared before, so the comparison also shows that the
    // earlier steps gave none.
    b.cell("slopeRise").setText("");
    b.run("convert");
    EXPECT_EQ(ui.messages, Lines{"勾配を入力してください"});
    EXPECT_EQ(b.cell("roofPitch").text(), "0");
}

TEST_F(BasicData, FixedDataIsRestoredAndPushedAtTheNextStart) {
    Program& first = start();
    BasicDataPage& b = basic(first);
    fill(b, "26.6", "150");
    b.run("calc");
    b.cell("snowPitch").setText("30"); // the snow pitch line overrides the roof pitch's copy
    b.run("fix");
    EXPECT_EQ(b.cell("fixButton").background(), colour::pink);
    const auto lines = readLines(folder.data("kihon.txt"));
    // The file grew from the 35 lines of the free form to 38; its last line, 37, holds the
    // heavy-snow unit weight 30.
    ASSERT_EQ(lines.size(), 38u);
    const std::pair<std::size_t, const char*> spots[] = {{0, "fix"},    {1, "瓦"},     {13, "50"},
                                                         {14, "26.6"},  {15, "503.3"}, {31, "30"},
                                                         {33, "0.876"}, {37, "30"}};
    for (const auto& [line, expected] : spots)
        EXPECT_EQ(lines[line], expected) << "line " << line;

    // The first program is still alive, so its cells can be compared directly with what the second
    // one restored from the file.
    Program& second = start();
    BasicDataPage& r = basic(second);
    for (const auto& name : BasicDataPage::fixedCells())
        EXPECT_EQ(r.cell(name).text(), b.cell(name).text()) << name;
    EXPECT_EQ(r.cell("fixButton").background(), colour::pink);
    // The values come back without a calculation being run. The 3942 rests on the stored factor
    // 0.876: worked out anew from the restored snow pitch of 30, the factor would be about 0.841
    // and the load about 3784.
    const double e[] = {0, 450, 250, 3942, 2759.4, 700, 300, 300, 570, 1300, 600};
    const auto& v = second.values();
    const double actual[] = {0, v.e1, v.e2, v.e3, v.e4, v.e5, v.e6, v.e7, v.e8, v.e9, v.e10};
    for (int i = 1; i <= 10; ++i)
        EXPECT_DOUBLE_EQ(actual[i], e[i]) << "e" << i;
    if (const Cell* g = second.page(PageId::Joists).findCell("bendG"))
        EXPECT_EQ(g->text(), "300");
    EXPECT_EQ(ui.errors, Lines{});
}

TEST_F(BasicData, StartUpPushWritesWhatTheRestoredTextsGive) {
    // A fixed, calculated house: the next start pushes what the calculation pushed.
    Program& first = start();
    fill(basic(first), "26.6", "150");
    basic(first).run("calc");
    basic(first).run("fix");
    Program& again = start();
    for (const auto& push : kPushed)
        EXPECT_EQ(pushedText(again, push), push.expected)
            << "fixed house: page " << push.page << " " << push.cell;

    struct Case {
        const char* name;
        std::vector<std::pair<std::size_t, const char*>> fixedLines; // none: the free form
        std::vector<Pushed> expected;
    };
    // The start-up push treats an empty source in three ways, depending on the destination: it
    // copies the empty text, writes "0", or leaves the cell alone, which the mark shows. In the
    // first case the purlin term 50 is present, yet page 3 gets no load without a roof weight; in
    // the second, 400+50=450 arrives there. Page 4's live loads stay unwritten although 600 is
    // given, while page 1 takes that 600.
    const Case cases[] = {
        {"an empty page",
         {},
         {{2, "pitch", ""},
          {9, "pitch", ""},
          {2, "longG", ""},
          {9, "roofWeight", ""},
          {2, "snowShortS", kUntouched},
          {3, "snowLongS", kUntouched},
          {3, "longG", kUntouched},
          {4, "bendG", kUntouched},
          {4, "deflG", ""},
          {4, "bendP", kUntouched},
          {4, "deflP", kUntouched},
          {8, "longRoof", kUntouched},
          {8, "longBeamCeiling", "0"},
          {8, "snowLongBeamCeiling", "0"},
          {8, "snowShortSnow", kUntouched},
          {8, "wallInner", "0"},
          {8, "bendFloorG", "0"},
          {8, "horizFloorP", "0"}}},
        {"roof finish, floor total and deflection live load only",
         {{12, "400"}, {24, "570"}, {30, "600"}},
         {{2, "snowShortG", "400"},
          {9, "roofWeight", "400"},
          {3, "longG", "450"},
          {3, "snowLongG", "450"},
          {8, "snowShortRoof", "450"},
          {8, "longBeamCeiling", "0"},
          {4, "bendG", "570"},
          {4, "deflG", "570"},
          {4, "bendP", kUntouched},
          {4, "deflP", kUntouched},
          {1, "deflP", "600"},
          {8, "horizFloorG", "570"},
          {8, "horizFloorP", "600"},
          {8, "bendFloorP", "0"},
          {2, "snowShortS", kUntouched},
          {8, "snowLongSnow", kUntouched}}},
    };
    for (const auto& c : cases) {
        // No given lines stands for the free form, so a fixed file with nothing filled in cannot
        // be described by this table.
        if (c.fixedLines.empty()) {
            writeKihon(35, "free", {});
        } else {
            // The heavy-snow unit weight first, so that a case may still override it.
            auto fixedLines = c.fixedLines;
            fixedLines.insert(fixedLines.begin(), {37, "30"});
            writeKihon(38, "fix", fixedLines);
        }
        ui.errors.clear();
        Program& p = start();
        EXPECT_EQ(ui.errors, Lines{}) << c.name;
        for (const auto& push : c.expected)
            EXPECT_EQ(pushedText(p, push), std::string(push.expected))
                << c.name << ": page " << push.page << " " << push.cell;
    }
}

// A file the start-up cannot use is reported through the user interface and start() still returns,
// so the program can be examined afterwards. What was restored or pushed before the failing step
// stays.
TEST_F(BasicData, StartUpStopsOnAFixedFileItCannotUse) {
    struct Case {
        const char* name;
        std::size_t lineCount;
        std::vector<std::pair<std::size_t, const char*>> fixedLines;
        std::vector<std::pair<const char*, const char*>> page; // basic-data cells afterwards
        Pushed pushed;
        const char* error;
    };
    // In the first case the empty snow depth cannot be read as a number. In the second, 20 lines
    // end at index 19, so reading index 20 fails and the second floor weight stays empty. In the
    // third, 1e308+1e308 exceeds the largest double, about 1.8e308; both texts remain on the page,
    // but the sum is not pushed.
    const Case cases[] = {
        {"μb without a snow depth: the snow push fails, the rest is pushed",
         38,
         {{27, "700"}, {33, "1"}},
         {{"mub", "1"}},
         {8, "wallInner", "700"},
         "'' は有効な浮動小数点数ではありません"},
        {"a file ending at line 19: restored up to there, nothing pushed",
         20,
         {{12, "400"}, {19, "200"}},
         {{"floor1Weight", "200"}, {"floor2Weight", ""}, {"roofWeight", "400"}},
         {2, "longG", kUntouched},
         "リストのインデックスが範囲を超えています (20)"},
        {"a roof weight and purlin term whose sum overflows: no infinite roof load is pushed",
         38,
         {{12, "1e308"}, {13, "1e308"}},
         {{"roofWeight", "1e308"}, {"purlin", "1e308"}},
         {3, "longG", kUntouched},
         "浮動小数点オーバーフロー"},
    };
    for (const auto& c : cases) {
        writeKihon(c.lineCount, "fix", c.fixedLines);
        ui.errors.clear();
        Program& p = start();
        EXPECT_EQ(ui.errors, Lines{c.error}) << c.name;
        for (const auto& [cell, expected] : c.page)
            EXPECT_EQ(basic(p).cell(cell).text(), expected) << c.name << " " << cell;
        // The button shows the fixed state in all three cases, although the start-up broke off.
        EXPECT_EQ(basic(p).cell("fixButton").background(), colour::pink) << c.name;
        EXPECT_EQ(pushedText(p, c.pushed), std::string(c.pushed.expected)) << c.name;
        // The failed step ends the start-up: the verdicts keep their starting colour.
        EXPECT_EQ(p.page(PageId::Joists).cell("bendVerdict").fontColour(), colour::windowText) << c.name;
    }
}

TEST_F(BasicData, UserChoiceChangesUndoTheFixedColour) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing and
        // get the page as their argument.
        void (*act)(BasicDataPage&);
        Colour expected;
    };
    // What counts is the kind of cell: a change to a list, chosen or typed, takes the button's
    // colour back, while typing into an input leaves it. The editor's OK changes lists too, but
    // that is the program's doing and not the user's, so the colour stays.
    const Case cases[] = {
        {"choosing another roof finish", [](BasicDataPage& b) { b.cell("roofName").choose(1); },
         colour::buttonFace},
        {"typing into a list", [](BasicDataPage& b) { b.cell("useName").setText("事務所"); },
         colour::buttonFace},
        {"typing into an input", [](BasicDataPage& b) { b.cell("roofWeight").setText("500"); }, colour::pink},
        {"an editor's OK emptying the lists it refills",
         [](BasicDataPage& b) { b.program().form("yane")->run("ok"); }, colour::pink},
    };
    for (const auto& c : cases) {
        Program& p = start();
        BasicDataPage& b = basic(p);
        fill(b, "26.6", "150");
        // From the second case on, the folder already holds a fixed file and fill has changed the
        // page again. Fixing here gives every case the same starting point.
        b.run("fix");
        c.act(b);
        EXPECT_EQ(b.cell("fixButton").background(), c.expected) << c.name;
        // Losing the colour does not touch the file. It still holds 瓦 and 400 after the page has
        // moved to another roof finish or to a weight of 500.
        const auto lines = readLines(folder.data("kihon.txt"));
        EXPECT_EQ(lines[1], "瓦") << c.name;
        EXPECT_EQ(lines[12], "400") << c.name;
    }
}

TEST_F(BasicData, ClearAndNewFreeTheFileAndEmptyThePage) {
    // Both ways must end in the same state; they differ in whether the user is asked first.
    const std::pair<const char*, void (*)(Program&)> ways[] = {
        {"ﾃﾞｰﾀｸﾘｱ", [](Program& p) { p.page(PageId::BasicData).run("clear"); }},
        {"新規(&N)",
         [](Program& p) {
             p.showPage(PageId::BasicData);
             p.newPage();
         }},
    };
    std::vector<std::string> free(35);
    free[0] = "free";
    free[13] = "50";
    for (const auto& [name, clear] : ways) {
        Program& p = start();
        BasicDataPage& b = basic(p);
        fill(b, "26.6", "150");
        b.run("calc");
        b.run("fix");
        // "ﾃﾞｰﾀｸﾘｱ" says what it does; "新規" asks before it discards the fixed data.
        const bool asks = std::string(name) == "新規(&N)";
        ui.discarding.clear();
        // The answer is scripted just for the way that asks. If the other one asked as well, it
        // would find no answer and fail the test.
        if (asks)
            ui.answers = {true};
        clear(p);
        EXPECT_EQ(ui.discarding,
                  asks ? Lines{"固定した基本データを解除して、ページを空にします。よろしいですか。"}
                       : Lines{})
            << name;
        // The whole file is compared, so the 38 fixed lines must have shrunk back to the 35 of the
        // free form, with no old value left in between.
        EXPECT_EQ(readLines(folder.data("kihon.txt")), free) << name;
        EXPECT_EQ(b.cell("fixButton").background(), colour::buttonFace) << name;
        // Clearing does not leave everything empty. The roof pitch turns its empty text into "0",
        // the snow pitch ends up empty all the same, and the purlin term and the heavy-snow unit
        // weight return to 50 and 30.
        const std::pair<const char*, const char*> after[] = {
            {"roofName", ""},   {"roofWeight", ""}, {"roofTerm", ""},   {"useName", ""},
            {"liveDefl", ""},   {"roofPitch", "0"}, {"snowPitch", ""},  {"mub", ""},
            {"slopeAngle", ""}, {"purlin", "50"},   {"unitHeavy", "30"}};
        for (const auto& [cell, expected] : after)
            EXPECT_EQ(b.cell(cell).text(), expected) << name << " " << cell;
        // The emptied roof pitch reaches the pages that follow it; the column page is only pushed.
        EXPECT_EQ(pushedText(p, {5, "pitch", ""}), "0") << name;
        EXPECT_EQ(pushedText(p, {8, "pitch", ""}), "26.6") << name;

        Program& next = start();
        for (const auto& cell : BasicDataPage::fixedCells()) {
            // These two cells have a value even when the file is free; every other fixed cell must
            // start empty, or something of the old house has survived.
            const std::string expected = cell == "purlin" ? "50" : cell == "unitHeavy" ? "30" : "";
            EXPECT_EQ(basic(next).cell(cell).text(), expected) << name << " next start " << cell;
        }
        EXPECT_EQ(basic(next).cell("fixButton").background(), colour::buttonFace) << name;
    }
}

TEST_F(BasicData, MissingFixedFileShowsTheErrorAndWritesNothing) {
    Program& p = start();
    BasicDataPage& b = basic(p);
    fill(b, "26.6", "150");
    // Removed after the start, so that the program meets the missing file when it runs the command
    // and not while starting.
    std::filesystem::remove(folder.data("kihon.txt"));
    for (const char* command : {"fix", "clear"}) {
        ui.errors.clear();
        b.run(command);
        // The expected text is the path followed by the system's own wording for a missing file,
        // so it matches whatever wording the platform uses. The checks after it show that the
        // failed command changed neither the button nor the page, and for "clear" that means the
        // page is not emptied before the file is dealt with.
        EXPECT_EQ(ui.errors, Lines{folder.data("kihon.txt").string() + ": " + std::strerror(ENOENT)})
            << command;
        EXPECT_FALSE(std::filesystem::exists(folder.data("kihon.txt"))) << command;
        EXPECT_EQ(b.cell("fixButton").background(), colour::buttonFace) << command;
        EXPECT_EQ(b.cell("roofWeight").text(), "400") << command;
    }
}

const std::vector<std::string> kSheetOpening = {"ritora09s   2024/05/17 9:03:27",         "", "名称：", "",
                                                "--------------------------------------", ""};
// The part of the sheet that does not depend on the snow depth, for a pitch of 0. The cosine and
// the shape factor are then 1, so the sums can be checked by eye: 450+100+150=700 for the roof and
// 700+300+300=1300 for the walls. The two snow lines come from SnowCase.
const std::vector<std::string> kSheetBody = {
    "荷重データ (N/㎡)",
    "",
    "　固定荷重Ｇ",
    "　・屋根",
    "　　　(瓦 400+もや 50)×1/cos0=450",
    "　　　+小屋梁 100(梁桁)+天井板 150(天井)=700",
    "　・床",
    "　　　 畳 200+合板 100=300",
    "　　　+床梁 120(梁桁)+天井板 150(天井)=570",
    "　・壁",
    "　　　 土壁　700(外)+板壁 300(軸)+板壁 300(内)=1300",
    "",
    "　積載荷重Ｐ",
    "　　　 住宅：根太、床の小梁用 1800、床の大梁胴差用 1300、たわみ検討用 600",
    "",
    "　積雪荷重Ｓ",
    "　　　 屋根形状係数　√cos(1.5×0)=1",
};

// The same two lines serve the sheet, which puts an indent before them, and the report, which
// takes them as its last two parameters.
struct SnowCase {
    const char* name;
    const char* depth;
    const char* shortLine;
    const char* longLine;
};
// One depth on each side of the limit of 100: 150×30=4500 with 0.7×4500=3150 for the long term,
// and 30×20=600 with a long-term load of 0.
const SnowCase kSnowCases[] = {
    {"heavy-snow area", "150", "短期積雪荷重(多雪地域)： 1×150×30=4500",
     "長期積雪荷重(多雪地域)： 0.7×4500=3150"},
    {"general area", "30", "短期積雪荷重(一般地域)： 1×30×20=600", "長期積雪荷重(一般地域)： 0"},
};

TEST_F(BasicData, SheetLineForLine) {
    for (const auto& c : kSnowCases) {
        Program& p = start();
        BasicDataPage& b = basic(p);
        fill(b, "0", c.depth);
        b.run("calc");
        b.run("write");
        auto expected = kSheetOpening;
        expected.insert(expected.end(), kSheetBody.begin(), kSheetBody.end());
        expected.push_back(std::string("　　　 ") + c.shortLine);
        expected.push_back(std::string("　　　 ") + c.longLine);
        EXPECT_EQ(p.textPane().lines(), expected) << c.name;
        EXPECT_EQ(p.window().width, 900);
    }
}

TEST_F(BasicData, SheetStopsAtAnEmptyInnerWall) {
    Program& p = start();
    BasicDataPage& b = basic(p);
    fill(b, "0", "150");
    b.run("calc");
    // Emptied after the calculation, so that it is the writing of the sheet that meets the empty
    // cell.
    b.cell("wallInnerWeight").setText("");
    b.run("write");
    auto expected = kSheetOpening;
    // The first ten body lines end with the heading ・壁. The wall line is missing altogether,
    // although its outer and frame weights are known, so a line with an empty part is not written
    // in pieces.
    expected.insert(expected.end(), kSheetBody.begin(), kSheetBody.begin() + 10);
    EXPECT_EQ(p.textPane().lines(), expected);
    EXPECT_EQ(ui.messages, Lines{"未記入のものがあります\n内壁の重量：空欄"});
}

TEST_F(BasicData, KhnFileRoundTripsByteForByte) {
    Program& p = start();
    BasicDataPage& b = basic(p);
    fill(b, "26.6", "150");
    b.run("calc");
    // Set to differ from the roof pitch of 26.6, so that reading the file back shows whether the
    // roof pitch's copy overwrites the stored snow pitch.
    b.cell("snowPitch").setText("30");
    p.jobName().setText("名称：山田邸");
    p.showPage(PageId::BasicData);
    const auto path = folder.path() / "house.khn";
    ASSERT_TRUE(p.writeMemberFile(path.string()));
    const std::string bytes = bytesOf(path);

    const auto lines = readLines(path);
    ASSERT_EQ(lines.size(), 59u);
    const std::pair<std::size_t, const char*> spots[] = {
        {0, "瓦"},  {2, "50"},     {4, "503.3"},         {10, ""},      {12, "畳"},
        {32, "30"}, {36, "30"},    {37, "名称：山田邸"}, {38, "1/300"}, {44, "1/300"},
        {45, "-"},  {51, "1/225"}, {58, "1/300"}};
    // The table counts lines from 0; the failure message adds 1 to match the line numbers of an
    // editor.
    for (const auto& [line, expected] : spots)
        EXPECT_EQ(lines[line], expected) << "line " << line + 1;
    // The character takes two bytes in code page 932, so with CR LF the first line fills exactly
    // these four bytes. The check would fail for UTF-8, where it takes three.
    EXPECT_EQ(bytes.substr(0, 4), toCp932("瓦") + "\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    Program& q = start();
    q.showPage(PageId::BasicData);
    ASSERT_TRUE(q.readMemberFile(path.string()));
    EXPECT_EQ(basic(q).cell("snowPitch").text(), "30");
    const auto again = folder.path() / "again.khn";
    ASSERT_TRUE(q.writeMemberFile(again.string()));
    // Equal bytes from a program that got everything from the file show that reading loses
    // nothing, the job name and the limits included.
    EXPECT_EQ(bytesOf(again), bytes);
}

TEST_F(BasicData, Report1Parameters) {
    const char* const common[] = {
        "(瓦 400+もや 50)×1/cos0=450",
        "+小屋梁 100(梁桁)",
        "+天井板 150(天井)=700",
        "畳 200+合板 100=300",
        "+床梁 120(梁桁)",
        "+天井板 150(天井)=570",
        "外土壁　700(外)+軸板壁 300(軸)+内板壁 300(内)=1300",
        "住宅：根太、床の小梁用 1800、床の大梁胴差用 1300、たわみ検討用 600",
        "屋根形状係数　√cos(1.5×0)=1",
    };
    for (const auto& c : kSnowCases) {
        Program& p = start();
        BasicDataPage& b = basic(p);
        fill(b, "0", c.depth);
        b.run("calc");
        const auto request = b.composeReport();
        ASSERT_TRUE(request) << c.name;
        EXPECT_EQ(request->report, "report1");
        // The parameters are compared as a list, so their order counts as well as their names: oa1
        // to oa9 are the common lines, oa10 and oa11 the two snow lines.
        std::vector<std::pair<std::string, std::string>> expected;
        for (std::size_t i = 0; i < std::size(common); ++i)
            expected.emplace_back("oa" + std::to_string(i + 1), common[i]);
        expected.emplace_back("oa10", c.shortLine);
        expected.emplace_back("oa11", c.longLine);
        EXPECT_EQ(request->parameters, expected) << c.name;
    }

    // Laid out: the 11 pt title, the parameter lines at their places, the footer.
    Program& p = start();
    BasicDataPage& b = basic(p);
    fill(b, "0", "150");
    b.run("calc");
    p.showPage(PageId::BasicData);
    p.report();
    // A count of 1 also shows that composing the reports in the loop above did not show any of
    // them.
    ASSERT_EQ(ui.shownReports.size(), 1u);
    const auto& texts = ui.shownReports.back().texts;
    // The 11 are the parameter lines and the last text is the footer. The headings stand between
    // the parameters, so the first parameter is found at index 3.
    ASSERT_EQ(texts.size(), 7u + 11u + 1u);
    EXPECT_EQ(texts.front().text, "荷重データ (N/㎡)");
    EXPECT_EQ(texts.front().size, 11);
    EXPECT_EQ(texts[3].text, common[0]);
    EXPECT_EQ(texts[3].y, 48);
    EXPECT_EQ(texts[3].x, 40);
    EXPECT_EQ(texts.back().text, "ritora09s   2024/05/17 9:03:27");

    // A wall weight that is not a number: the report calculates the changed page first, which
    // stops, and nothing is reported; the project was opened from the start folder first.
    b.cell("wallFrameWeight").setText("x");
    ui.errors.clear();
    // Another start folder made just before the report; the last check expects the current folder
    // to be the test's own again.
    const test::StartFolder elsewhere;
    p.report();
    EXPECT_EQ(ui.errors, Lines{});
    // Messages were not cleared in this test, so this one must be the first and only message since
    // its start. The count of shown reports staying at 1 confirms that the stop came before
    // anything was shown.
    EXPECT_EQ(ui.messages, Lines{"未記入のものがあります\n軸組の重量：数値ではありません"});
    EXPECT_EQ(ui.shownReports.size(), 1u);
    EXPECT_EQ(std::filesystem::current_path(), folder.path());
}

} // namespace
} // namespace ritora
