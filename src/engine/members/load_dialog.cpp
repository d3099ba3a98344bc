// The load dialogs of the point-loaded beam pages, one model for the three shapes.
#include "members/load_dialog.h"

#include "app/program.h"
#include "app/rules.h"
#include "app/screen_layout.h"
#include "app/user_interface.h"
#include "files/file_access.h"
#include "files/text_file.h"

#include <cmath>
#include <filesystem>

namespace ritora::screen {

namespace {

// A load per area of four digits and a decimal, a point load of five and two, a uniform load
// of three and two, a tributary side of one and two, its area of two and two.
constexpr int kUnitChars = 6;
constexpr int kPointChars = 8;
constexpr int kUniformChars = 6;
constexpr int kSideChars = 4;
constexpr int kAreaChars = 5;
// The row titles of the slot and load tables, one width so that both tables' columns line up.
constexpr int kTitleChars = 9;

constexpr Colour kWhite = colour::white;
// Colours hold red in the low byte, green times 256 and blue times 65536, so this is a
// half-strength blue with no red or green. The label tints below are put together the same way.
constexpr Colour kNavy = 128 * 65536;
constexpr Colour kSilver = colour::silver;
constexpr Colour kBlue = colour::blue;
constexpr Colour kYellow = colour::yellow;
// The labels of the floor slots' pair, in the tints of their cells.
constexpr Colour kBendingLabel = 0xC4 + 0xFF * 256 + 0xFF * 65536;
constexpr Colour kDeflectionLabel = 0xFF + 0xFF * 256 + 0xAA * 65536;

// These suffixes complete the cell names of a slot or strip, as in "roof" + "SnowShort". Their
// order is the row order of the load table and must match its row titles.
const char* const kCaseNames[] = {"Long", "SnowShort", "SnowLong"};

// "荷重": the unit loads' formulas, the floor beam's roof and floor blocks headed in column 0.
Block unitLoads(const LoadDialogShape& shape) {
    // The floor beam needs column 0 for its block headings, so everything else moves one column
    // right. A snow line fills the eight columns from c0 to c0 + 7, which puts its equals sign at
    // c0 + 8; shorter lines jump to the same column so that the results line up.
    const int c0 = shape.floorLines ? 1 : 0;
    const int equals = c0 + 8;
    std::vector<std::vector<Item>> lines;
    const std::pair<const char*, const char*> roof[] = {
        {"長期", "long"}, {"積雪短期", "snowShort"}, {"積雪長期", "snowLong"}};
    for (const auto& [title, p] : roof) {
        const std::string name = p;
        std::vector<Item> l;
        if (shape.floorLines && lines.empty())
            l.push_back(text("屋根").at(0, 1, 3).risen(Rise::Top));
        l.insert(l.end(), {text(title).at(c0), cell(name + "Roof", kUnitChars).hinted("屋根荷重"),
                           text("/cos"), cell(name + "Pitch", 4), text("°+"),
                           cell(name + "BeamCeiling", kUnitChars).hinted("梁と天井荷重")});
        // The long-term line has no snow term; the gap before its equals sign stays empty.
        if (name != "long")
            l.insert(l.end(), {text("+"), cell(name + "Snow", kUnitChars).hinted("積雪荷重")});
        l.insert(l.end(), {text("=").at(equals), cell(name + "Unit", kUnitChars), text("N/㎡")});
        // The button is added once, on the first line, and reaches down over the second.
        if (lines.empty())
            l.push_back(command("change").at(equals + 3, 1, 2));
        lines.push_back(std::move(l));
    }
    if (shape.floorLines)
        for (const auto& [title, p] :
             {std::pair{"曲げ用", "floorBend"}, std::pair{"たわみ用", "floorDefl"}}) {
            const std::string name = p;
            std::vector<Item> l;
            if (name == "floorBend")
                l.push_back(text("床").at(0, 1, 2).risen(Rise::Top));
            l.insert(l.end(), {text(title).at(c0), cell(name + "Dead", kUnitChars).hinted("固定荷重"),
                               text("+"), cell(name + "Live", kUnitChars).hinted("積載荷重"),
                               text("=").at(equals), cell(name + "Unit", kUnitChars), text("N/㎡")});
            lines.push_back(std::move(l));
        }
    // The three headings stand at the columns of the wall cells below them: the title takes c0 and
    // the plus signs c0 + 2 and c0 + 4, which leaves c0 + 1, c0 + 3 and c0 + 5 for the cells.
    if (shape.wallLine) {
        lines.push_back({text("外").at(c0 + 1).aligned(Align::Centre),
                         text("軸組").at(c0 + 3).aligned(Align::Centre),
                         text("内").at(c0 + 5).aligned(Align::Centre)});
        lines.push_back({text("壁").at(c0), cell("wallOuter", kUnitChars), text("+"),
                         cell("wallFrame", kUnitChars), text("+"), cell("wallInner", kUnitChars),
                         text("=").at(equals), cell("wallUnit", kUnitChars), text("N/㎡")});
    }
    return group("荷重", {table("unitLoads", std::move(lines))});
}

// The figure with the span over it, beside the area calculator and its scratch list.
Block figureAndCalculator(const LoadDialogShape& shape) {
    return beside({
        line({figure("load", {cell("span", 8).aligned(Align::Centre)})}),
        column({line({text(shape.areaCaption)}),
                line({cell("calcA", kSideChars), text("×"), cell("calcB", kSideChars), text("="),
                      cell("calcC", kAreaChars), text("㎡")}),
                line({command("areaClear", 4), command("areaAdd", 4), command("areaCalc", 4)}),
                line({cell("scratch").ofManyLines().onDoubleClick("clearScratch")})})
            .stretched(),
    });
}

// The uniform loads' columns stand right of the slots, after the one that takes the room left
// over (a spring), at the same columns in both tables.
int firstStripColumn(const LoadDialog& dialog) {
    // Column 0 holds the row titles and the slots start at 1. The eaves girder's five slots give 5
    // + 1 + 1 = 7, with the spring in 6. The floor beam's six give 6 + 3 + 1 = 10: columns 7 and 8
    // hold the bracket and its labels, and 9 the spring.
    return dialog.slotCount() + (dialog.shape().floorSlots > 0 ? 3 : 1) + 1;
}

// Slot numbers, distances and areas; the tributary widths of the uniform loads.
Block slotTable(const LoadDialog& dialog) {
    const LoadDialogShape& shape = dialog.shape();
    std::vector<std::vector<Item>> lines(4);
    lines[1].push_back(text("距離(㎝)").at(0));
    lines[2].push_back(text(shape.floorSlots > 0 ? "面積(㎡)" : "負担面積(㎡)").at(0).wrapped());
    lines[1].back().chars = kTitleChars;
    lines[2].back().chars = kTitleChars;
    for (int i = 1; i <= dialog.slotCount(); ++i) {
        const std::string p = LoadDialog::slotName(i);
        const Tint tint = dialog.isFloorSlot(i) ? Tint::FloorSlot : Tint::None;
        lines[0].push_back(text(std::to_string(i)).at(i).aligned(Align::Centre));
        lines[1].push_back(cell(p + "Distance", kPointChars).at(i).tinted(tint));
        lines[2].push_back(cell(p + "Area", kPointChars).at(i).tinted(tint));
    }
    if (shape.floorSlots > 0) {
        // The slot ranges are written into these notes for three roof and three floor slots. A
        // shape with other counts needs other texts and spans.
        lines[3].push_back(text("1-3：屋根集中荷重").at(1, 3).inSmall(kBlue));
        lines[3].push_back(text("4-6：床集中荷重").at(4, 3).inSmall(kBlue));
    }
    int place = firstStripColumn(dialog);
    const int first = place;
    // The spring sits in the column just before the first strip, at the same place as in the load
    // table, so the columns of both tables stay in line.
    lines[0].push_back(spring().at(first - 1));
    // A width stands over its uniform loads, as wide as they are.
    auto width = [&](const char* title, const char* name, Tint tint) {
        lines[1].push_back(text(title).at(place).aligned(Align::Centre));
        lines[2].push_back(cell(name, kUniformChars).at(place).tinted(tint));
        // The column advances only for a strip the shape has, so the widths stand without gaps and
        // place - first is their number.
        ++place;
    };
    if (shape.roofStrip)
        width("屋根", "roofWidth", Tint::None);
    if (shape.wallStrip)
        width("壁", "wallWidth", Tint::None);
    if (shape.floorStrip)
        width("床", "floorWidth", Tint::FloorSlot);
    // Without strips the headings would span no columns, so they are left out.
    if (place > first) {
        lines[0].push_back(text("等分布荷重").at(first, place - first).aligned(Align::Centre));
        lines[3].push_back(text("負担巾(m)").at(first, place - first).aligned(Align::Centre));
    }
    // The roof beam's has no notes or widths under its areas.
    while (lines.back().empty())
        lines.pop_back();
    return table("slots", std::move(lines));
}

// The loads the dialog computes, on the navy panel: per slot its cases (a floor slot's bending
// and deflection, joined by the yellow bracket), then the uniform loads.
Block loadTable(const LoadDialog& dialog) {
    const LoadDialogShape& shape = dialog.shape();
    std::vector<std::vector<Item>> lines(4);
    const char* const titles[] = {"長期(N)", "雪短期(N)", "雪長期(N)"};
    for (int r = 0; r < 3; ++r) {
        Item title = text(titles[r]).at(0).coloured(kWhite);
        title.chars = kTitleChars;
        lines[static_cast<std::size_t>(r) + 1].push_back(title);
    }
    for (int i = 1; i <= dialog.slotCount(); ++i) {
        const std::string p = LoadDialog::slotName(i);
        if (dialog.isFloorSlot(i)) {
            // A floor slot uses only the first two load lines, whatever the row titles say there;
            // the third line under it is free and takes the wall and floor strips further down.
            lines[1].push_back(cell(p + "Bend", kPointChars).at(i).tinted(Tint::Bending).hinted("曲げ用"));
            lines[2].push_back(
                cell(p + "Defl", kPointChars).at(i).tinted(Tint::Deflection).hinted("たわみ用"));
        } else {
            // Line c + 1 receives case c, which ties the order of kCaseNames to the titles above.
            for (std::size_t c = 0; c < 3; ++c)
                lines[c + 1].push_back(cell(p + kCaseNames[c], kPointChars).at(i));
        }
    }
    if (shape.floorSlots > 0) {
        // The bracket takes the first column after the slots and spans the bending and deflection
        // lines; the labels stand one column further on.
        const int at = dialog.slotCount() + 1;
        lines[1].push_back(bracket().at(at, 1, 2).coloured(kYellow));
        lines[1].push_back(text("曲げ用").at(at + 1).inSmall(kBendingLabel));
        lines[2].push_back(text("たわみ用").at(at + 1).inSmall(kDeflectionLabel));
    }
    int place = firstStripColumn(dialog);
    const int first = place;
    lines[0].push_back(spring().at(first - 1));
    // Puts the three cases of one strip below each other in the current column, then moves on to
    // the next.
    auto cases = [&](const std::string& strip) {
        for (std::size_t c = 0; c < 3; ++c)
            lines[c + 1].push_back(cell(strip + kCaseNames[c], kUniformChars).at(place));
        ++place;
    };
    if (shape.roofStrip)
        cases("roof");
    if (shape.floorStrip) {
        // The wall's and the floor's loads, one value for all cases, stand under the floor slots,
        // which have no third row; their snow rows' copies after them, hidden.
        const int floorSlot = shape.roofSlots + 1;
        // With three roof slots and six in all, this group starts at column 4 and spans 10 - 4 = 6
        // columns, up to the spring's. The snow copies are laid out too, but the constructor makes
        // them invisible.
        lines[3].push_back(
            pieces({spring(), text("等分布 壁").coloured(kWhite), cell("wallLong", kUniformChars),
                    text("床").coloured(kWhite), text("曲げ").coloured(kWhite),
                    cell("floorBendLong", kUniformChars).tinted(Tint::Bending),
                    text("たわみ").coloured(kWhite),
                    cell("floorDeflLong", kUniformChars).tinted(Tint::Deflection),
                    cell("wallSnowShort", kUniformChars), cell("wallSnowLong", kUniformChars),
                    cell("floorBendSnowShort", kUniformChars), cell("floorBendSnowLong", kUniformChars),
                    cell("floorDeflSnowShort", kUniformChars), cell("floorDeflSnowLong", kUniformChars)},
                   "floorStrips")
                .at(floorSlot, first - floorSlot));
    } else if (shape.wallStrip) {
        // The wall gets a column like the roof's, but only its long-term cell is visible: the
        // constructor hides the two snow cells, which hold the same value.
        cases("wall");
    }
    // Here the span counts only the columns filled in this table. For the floor beam that is the
    // roof's alone, although the slot table has three widths from the same column on.
    if (place > first)
        lines[0].push_back(text("(N/㎝)").at(first, place - first).aligned(Align::Centre).coloured(kWhite));
    return column({table("loadTable", std::move(lines))}).painted(kNavy);
}

} // namespace

// The tables are generated from the dialog's shape and slot count, so a new shape needs no layout
// of its own as long as it keeps to the parts handled here.
Layout loadDialogLayout(const LoadDialog& dialog) {
    return Layout{
        .root = column(
            {unitLoads(dialog.shape()), figureAndCalculator(dialog.shape()), slotTable(dialog),
             loadTable(dialog),
             column({line({command("clear"), spring(), command("loads"), command("cancel"), command("ok")},
                          "buttons")})
                 .painted(kSilver)}),
        .notShown = {}};
}

} // namespace ritora::screen

namespace ritora {

namespace {

// π/180 in extended precision, to turn degrees into radians.
constexpr long double kDegree = 0.017453292519943295769L;

// A conversion outside a guarded block: its message ends the handler.
struct ConversionFailed {
    std::string message;
};

// The dialog's own cos θ, θ times its degree constant; 0 at an odd multiple of 90°, as
// cosDegrees gives it.
long double cosOfPitch(double degrees) {
    // The exact test is needed because π/2 cannot be represented: the cosine of the rounded
    // product would be a tiny number and not 0.
    return oddRightAngle(degrees) ? 0 : extendedCos(kDegree * degrees);
}

// Reads a cell as a number, or throws with the rejected text quoted in the message.
// ConversionFailed is not derived from std::exception, so a handler that calls this, directly or
// through showUnitLoads(), has to catch it by name.
double convert(const Cell& cell) {
    const auto value = readNumber(cell.text());
    if (!value)
        throw ConversionFailed{"'" + cell.text() + "' は有効な浮動小数点数ではありません"};
    return *value;
}

// The same suffixes in the same order as kCaseNames of the layout above. Both lists build cell
// names, so a change to one must be made in the other.
const char* const kCases[] = {"Long", "SnowShort", "SnowLong"};

// The simplest shape: seven roof slots and no strips, so uniformCells() is empty and neither width
// cells nor a bar over the figure come into play.
const LoadDialogShape kRoofBeam{
    .title = "小屋梁荷重計算",
    .roofSlots = 7,
    .scratchFile = "data/fm1.txt",
    .areaCaption = "負担面積計算",
    .areaButton = "計　算",
};
// Adds the wall line and two strips. As barOnAnyWidth is not set here, the bar appears after a
// calculation only when both the roof and the wall width are filled.
const LoadDialogShape kEavesGirder{
    .title = "軒桁荷重計算",
    .roofSlots = 5,
    .wallLine = true,
    .roofStrip = true,
    .wallStrip = true,
    .scratchFile = "data/fm2.txt",
    .areaCaption = "負担面積",
    .areaButton = "計算",
};
// The one shape with floor slots, which follow the roof slots as numbers 4 to 6. Their loads are
// split into bending and deflection instead of the three snow cases.
const LoadDialogShape kFloorBeam{
    .title = "床梁・胴差荷重計算",
    .roofSlots = 3,
    .floorSlots = 3,
    .wallLine = true,
    .floorLines = true,
    .roofStrip = true,
    .wallStrip = true,
    .floorStrip = true,
    .barOnAnyWidth = true,
    .scratchFile = "data/fm3.txt",
    .areaCaption = "負担面積計算",
    .areaButton = "計　算",
};

} // namespace

const LoadDialogShape& roofBeamDialogShape() {
    return kRoofBeam;
}
const LoadDialogShape& eavesGirderDialogShape() {
    return kEavesGirder;
}
const LoadDialogShape& floorBeamDialogShape() {
    return kFloorBeam;
}

LoadDialog::LoadDialog(Program& program, const PageEntry& page, const LoadDialogShape& shape)
    : Form(program, page.dialog), m_page(page), m_shape(shape) {
    // The members listed here are handed to the form together, the figure and the kept areas and
    // widths among them.
    holds(m_figure, m_areas, m_cosine, m_span, m_widthRoof, m_widthWall, m_widthFloor, m_changed);
    // Cells are declared before anything looks them up by name: the captions, the hidden copies
    // and the lists of cell names further down rely on it.
    m_units = &declareRow<UnitLoadGroup>("units");
    if (shape.floorLines) {
        for (const auto& [line, caption] :
             {std::pair{"floorBend", "床 曲げ用"}, std::pair{"floorDefl", "床 たわみ用"}}) {
            add(CellKind::Input, std::string(line) + "Dead").setCaption(std::string(caption) + " 固定荷重");
            add(CellKind::Input, std::string(line) + "Live").setCaption(std::string(caption) + " 積載荷重");
            add(CellKind::Display, std::string(line) + "Unit").setCaption(std::string(caption) + " 単位荷重");
        }
    }
    if (shape.wallLine) {
        for (const auto& [name, caption] :
             {std::pair{"wallOuter", "壁 外"}, std::pair{"wallFrame", "壁 軸組"},
              std::pair{"wallInner", "壁 内"}})
            add(CellKind::Input, name).setCaption(caption);
        add(CellKind::Display, "wallUnit").setCaption("壁 単位荷重");
    }
    add(CellKind::Display, "span");
    for (const auto& [name, caption] :
         {std::pair{"calcA", " 1"}, std::pair{"calcB", " 2"}, std::pair{"calcC", " ="}})
        add(CellKind::Input, name).setCaption(std::string(shape.areaCaption) + caption);
    add(CellKind::Input, "scratch").setCaption(shape.areaCaption);
    for (int i = 1; i <= slotCount(); ++i) {
        // A floor slot has two load cells and so cannot use the DialogSlot row of the roof slots;
        // its four cells are added one by one under the same naming scheme.
        const std::string p = slotName(i);
        if (isFloorSlot(i)) {
            for (const char* name : {"Distance", "Area", "Bend", "Defl"})
                add(CellKind::Input, p + name);
        } else {
            declareRow<DialogSlot>(p);
        }
    }
    if (shape.roofStrip || shape.wallStrip || shape.floorStrip) {
        if (shape.roofStrip)
            add(CellKind::Input, "roofWidth").setCaption("負担巾 屋根");
        if (shape.wallStrip)
            add(CellKind::Input, "wallWidth").setCaption("負担巾 壁");
        if (shape.floorStrip)
            add(CellKind::Input, "floorWidth").setCaption("負担巾 床");
        // The names come from strips(), so the cells declared here, the ones computed and the ones
        // copied to the page cannot drift apart.
        for (const auto& name : uniformCells())
            add(CellKind::Input, name);
        // The wall's and the floor's loads are one value for every case: their snow rows hold
        // hidden copies.
        for (const auto& strip : strips())
            if (strip != "roof")
                for (const char* c : {"SnowShort", "SnowLong"})
                    cell(strip + c).setVisible(false);
    }
    // Captions are derived from the names in one pass, once the slots and strips exist.
    for (const auto& name : copiedCells())
        cell(name).setCaption(loadCellCaption(name));
    // The areas are not in copiedCells(), as they stay in the dialog, and so get their captions
    // here.
    for (int i = 1; i <= slotCount(); ++i)
        cell(slotName(i) + "Area").setCaption(loadCellCaption(slotName(i) + "Area"));
    // One kept area per slot; slot i is at index i - 1.
    m_areas.assign(static_cast<std::size_t>(slotCount()), 0);
    // The scratch list is left out because it has a text file of its own, read by create() and
    // written by ok(); the span is taken from the page again by activate().
    notStored({"span", "calcA", "calcB", "calcC", "scratch"});

    addCommand("change", "変更", [this] { change(); });
    addCommand("areaCalc", shape.areaButton, [this] { areaCalc(); });
    addCommand("areaAdd", "追加", [this] { areaAdd(); });
    addCommand("areaClear", "クリア", [this] {
        for (const char* name : {"calcA", "calcB", "calcC"})
            cell(name).setText("");
    });
    addCommand("clearScratch", "", [this] { cell("scratch").setText(""); });
    addCommand("clear", "クリア", [this] { clearTables(); });
    addCommand("loads", "荷重計算", [this] { computeLoads(); });
    addCommand("cancel", "キャンセル", [this] { cancel(); });
    addCommand("ok", "OK", [this] { ok(); });
    declareScreen([this] { return screen::loadDialogLayout(*this); });
}

// Builds a readable caption by splitting the name into slot or strip and suffix. "slot4Bend" has
// its digits end at position 5, the rest equals "Bend", and the result is "曲げ用 4".
std::string LoadDialog::loadCellCaption(const std::string& name) {
    // The whole remainder of the name is compared, not just its end, so "SnowLong" cannot be taken
    // for "Long" and the order of the entries does not matter.
    static const std::pair<const char*, const char*> kWhat[] = {
        {"Distance", "距離"}, {"Area", "負担面積"}, {"SnowShort", "雪短期"}, {"SnowLong", "雪長期"},
        {"Long", "長期"},     {"Bend", "曲げ用"},   {"Defl", "たわみ用"}};
    static const std::pair<const char*, const char*> kStrips[] = {{"roof", "等分布 屋根"},
                                                                  {"wall", "等分布 壁"},
                                                                  {"floorBend", "等分布 床 曲げ"},
                                                                  {"floorDefl", "等分布 床 たわみ"}};
    if (name.starts_with("slot")) {
        const std::size_t end = name.find_first_not_of("0123456789", 4);
        for (const auto& [suffix, caption] : kWhat)
            if (name.compare(end, std::string::npos, suffix) == 0)
                return std::string(caption) + " " + name.substr(4, end - 4);
    }
    // "wallSnowShort" starts with "wall", and its remainder "SnowShort" gives "等分布 壁 雪短期".
    for (const auto& [strip, stripCaption] : kStrips)
        if (name.starts_with(strip))
            for (const auto& [suffix, caption] : kWhat)
                if (name.compare(std::string_view(strip).size(), std::string::npos, suffix) == 0)
                    return std::string(stripCaption) + " " + caption;
    // A name that fits neither pattern serves as its own caption.
    return name;
}

// The order is a contract with computeLoads(), which takes index 0 as bending and 1 as deflection
// for a floor slot, and the indexes of the three unit loads for a roof slot.
std::vector<std::string> LoadDialog::slotLoadCells(int i) const {
    const std::string p = slotName(i);
    if (isFloorSlot(i))
        return {p + "Bend", p + "Defl"};
    return {p + "Long", p + "SnowShort", p + "SnowLong"};
}

// The name prefixes of the uniform loads. The floor counts twice, since bending and deflection
// have different loads, though both share the one floor width.
std::vector<std::string> LoadDialog::strips() const {
    std::vector<std::string> strips;
    if (m_shape.roofStrip)
        strips.emplace_back("roof");
    if (m_shape.wallStrip)
        strips.emplace_back("wall");
    if (m_shape.floorStrip) {
        strips.emplace_back("floorBend");
        strips.emplace_back("floorDefl");
    }
    return strips;
}

// Every strip has a cell for each case: 12 names for the floor beam with its four strips, 6 for
// the eaves girder, none for the roof beam.
std::vector<std::string> LoadDialog::uniformCells() const {
    std::vector<std::string> cells;
    for (const auto& strip : strips())
        for (const char* c : kCases)
            cells.push_back(strip + c);
    return cells;
}

// The cells that ok() carries to the page under the same names, so the page must have each of
// them. For the floor beam these are 3 × 4 for the roof slots, 3 × 3 for the floor slots and 12
// uniform loads, 33 in all. Areas and widths are not among them.
std::vector<std::string> LoadDialog::copiedCells() const {
    std::vector<std::string> cells;
    for (int i = 1; i <= slotCount(); ++i) {
        cells.push_back(slotName(i) + "Distance");
        for (auto& c : slotLoadCells(i))
            cells.push_back(std::move(c));
    }
    for (auto& c : uniformCells())
        cells.push_back(std::move(c));
    return cells;
}

// The page is looked up by its id at each call and no reference to it is kept.
Form& LoadDialog::page() const {
    return program().page(m_page.id);
}

// Prepares the dialog's state: the kept areas go back to zero, the mark left by change() is
// dropped so that activate() may fill in the defaults again, and the scratch list is read from its
// file.
void LoadDialog::create() {
    m_areas.assign(m_areas.size(), 0);
    m_changed.clear();
    program().returnToStartFolder();
    try {
        const auto lines = readLines(program().startFolder() / m_shape.scratchFile);
        // Each line ends with its break, so that an empty last line stays a line when OK writes.
        std::string text;
        for (const auto& line : lines)
            text += line + "\n";
        cell("scratch").setText(text);
        m_unreadScratch.clear();
    } catch (const FileError& e) {
        program().ui().error(e.what());
        // The message is kept only if the file exists but could not be read. ok() then refuses to
        // write over it; a file that is simply absent leaves the message empty, and ok() may
        // create it.
        m_unreadScratch = files().exists(program().startFolder() / m_shape.scratchFile) ? e.what() : "";
    }
}

// Only the roof load is divided by the cosine, which turns a load on the slope into one on the
// plan; ceiling and snow are added as they are. With roof 400, cosine 0.8, ceiling 150 and snow
// 900 the sum is 500 + 150 + 900 = 1550 before rounding.
void LoadDialog::showUnitLoads(double cosine) {
    for (const UnitLoadGroup::Line* l : {&m_units->longTerm, &m_units->snowShort, &m_units->snowLong}) {
        long double u = ext(convert(*l->roof)) / cosine + convert(*l->beamCeiling);
        // The long-term line has no snow cell, and its pointer is null.
        if (l->snow)
            u += convert(*l->snow);
        show(*l->unit, snowRoundUp(stored(u)));
    }
    if (m_shape.wallLine)
        show(cell("wallUnit"), snowRoundUp(stored(ext(convert(cell("wallOuter"))) +
                                                  convert(cell("wallFrame")) + convert(cell("wallInner")))));
    if (m_shape.floorLines)
        for (const std::string line : {"floorBend", "floorDefl"})
            show(cell(line + "Unit"),
                 snowRoundUp(stored(ext(convert(cell(line + "Dead"))) + convert(cell(line + "Live")))));
}

// Brings the dialog up to date with its page: the pitch, the default loads if nothing stands
// against them, the unit loads, then the span. The unit loads need the pitch and the defaults in
// their cells first.
void LoadDialog::activate() {
    const WindowValues& v = program().values();
    try {
        // An empty pitch on the page counts as flat, so the dialog shows "0" and the conversion
        // below is not needed.
        const std::string& pitch = page().cell("pitch").text();
        for (const UnitLoadGroup::Line* l : {&m_units->longTerm, &m_units->snowShort, &m_units->snowLong})
            l->pitch->setText(pitch.empty() ? "0" : pitch);

        // The defaults are written only while the page's tm entry is empty and change() has not
        // succeeded since create(); otherwise they would overwrite loads typed here. Note that tm
        // is indexed with beam - 1, while f, in change() and ok(), is indexed with beam itself.
        if (v.tm[static_cast<std::size_t>(m_page.beam - 1)].empty() && m_changed.empty()) {
            for (const UnitLoadGroup::Line* l :
                 {&m_units->longTerm, &m_units->snowShort, &m_units->snowLong}) {
                l->roof->setText(showNumber(v.e1));
                l->beamCeiling->setText(showNumber(v.e2));
            }
            m_units->snowShort.snow->setText(showNumber(v.e3));
            m_units->snowLong.snow->setText(showNumber(v.e4));
            if (m_shape.wallLine) {
                cell("wallOuter").setText(showNumber(v.e5));
                cell("wallFrame").setText(showNumber(v.e6));
                cell("wallInner").setText(showNumber(v.e7));
            }
            if (m_shape.floorLines) {
                // Bending and deflection share the dead load e8 and differ in the live load, e9
                // for bending and e10 for deflection.
                cell("floorBendDead").setText(showNumber(v.e8));
                cell("floorDeflDead").setText(showNumber(v.e8));
                cell("floorBendLive").setText(showNumber(v.e9));
                cell("floorDeflLive").setText(showNumber(v.e10));
            }
        }

        const Cell& shownPitch = *m_units->longTerm.pitch;
        // A pitch shown as "0" takes the cosine as exactly 1 without a conversion.
        m_cosine = shownPitch.text() != "0" ? stored(cosOfPitch(convert(shownPitch))) : 1.0;
        showUnitLoads(m_cosine);

        m_figure.frame = true;
        if (onFigureChanged)
            onFigureChanged();

        // Without a span on the page the handler ends here, and m_span and the span cell keep what
        // they had.
        const Cell& span = page().cell("span");
        if (span.text().empty())
            return;
        // The arrows of computeLoads() are placed by this value, so activate() has to run before
        // it.
        m_span = convert(span);
        cell("span").setText(showNumber(m_span) + " ㎝");
    } catch (const ConversionFailed& f) {
        program().ui().error(f.message);
    } catch (const CalcFault& f) {
        program().ui().error(f.what());
    }
}

// Takes over edited unit loads. The pitch is read from the page itself, not from the pitch cells
// of the dialog.
void LoadDialog::change() {
    try {
        m_cosine = stored(cosOfPitch(convert(page().cell("pitch"))));
        showUnitLoads(m_cosine);
        // Reached only if all conversions above succeeded. activate() tests this text just for
        // being empty, as the sign that the loads were changed by hand.
        m_changed = m_units->snowShort.roof->text();
        // The long-term snow load is shared through the window values; ok() stores it again in the
        // same place.
        program().values().f[static_cast<std::size_t>(m_page.beam)] = convert(*m_units->snowLong.snow);
    } catch (const ConversionFailed& f) {
        program().ui().error(f.message);
    } catch (const CalcFault& f) {
        program().ui().error(f.what());
    }
}

// Takes the bar and the arrows off the figure; its frame stays.
void LoadDialog::whiten() {
    m_figure.bar = false;
    m_figure.arrows.clear();
    if (onFigureChanged)
        onFigureChanged();
}

// Maps the span to 230 units starting at 50, so a load in the middle, 182 of 364, lands at 115 +
// 50 = 165 and one at the far end at 280.
void LoadDialog::drawArrow(double distance, double span) {
    const long double x = std::nearbyintl(finite(ext(distance) * 230 / span + 50));
    // The clamp to a million either way keeps the conversion to int within range when the distance
    // is far outside the span.
    m_figure.arrows.push_back(static_cast<int>(std::fmax(-1e6L, std::fmin(1e6L, x))));
    if (onFigureChanged)
        onFigureChanged();
}

// Runs in stages: empty the results, take over areas and widths, compute the products, draw the
// bar and arrows, and last blank the loads of incomplete entries. The later stages rely on the
// cells and figure left by the earlier ones.
void LoadDialog::computeLoads() {
    // The old results go before the guarded block, so an input that stops the calculation does not
    // leave loads of earlier inputs on display.
    for (int i = 1; i <= slotCount(); ++i)
        for (const auto& c : slotLoadCells(i))
            cell(c).setText("");
    for (const auto& c : uniformCells())
        cell(c).setText("");
    whiten();

    guarded(program().ui(), [this] {
        for (int i = 1; i <= slotCount(); ++i) {
            const Cell& area = cell(slotName(i) + "Area");
            // An empty area keeps the earlier value in m_areas, which does no harm as the product
            // loop below skips the slot on the same test.
            if (!area.text().empty())
                m_areas[static_cast<std::size_t>(i - 1)] = num(area);
        }
        auto width = [this](const char* name, bool has, double& kept) {
            // The width is in metres and the unit load in N/㎡, while the result is wanted in N/㎝,
            // hence the division by 100. A width of 1.82 is kept as 0.0182, and 1550 N/㎡ then
            // gives 28.21 N/㎝.
            if (has && !cell(name).text().empty())
                kept = stored(ext(num(cell(name))) / 100);
        };
        width("roofWidth", m_shape.roofStrip, m_widthRoof);
        width("wallWidth", m_shape.wallStrip, m_widthWall);
        width("floorWidth", m_shape.floorStrip, m_widthFloor);

        // Works from the unit load as shown, after its rounding, and keeps two decimals: 1550 N/㎡
        // on 3.31 ㎡ is 5130.5 N.
        auto product = [](const Cell& unit, double factor) {
            return roundHalfUp(stored(finite(ext(num(unit)) * factor)), 2);
        };
        // Same order as kCases and as slotLoadCells() of a roof slot, so one index serves the unit
        // load and the cell.
        const Cell* units[] = {m_units->longTerm.unit, m_units->snowShort.unit, m_units->snowLong.unit};
        for (int i = 1; i <= slotCount(); ++i) {
            if (cell(slotName(i) + "Area").text().empty())
                continue;
            const double a = m_areas[static_cast<std::size_t>(i - 1)];
            const auto loads = slotLoadCells(i);
            if (isFloorSlot(i)) {
                show(cell(loads[0]), product(cell("floorBendUnit"), a));
                show(cell(loads[1]), product(cell("floorDeflUnit"), a));
            } else {
                for (std::size_t c = 0; c < 3; ++c)
                    show(cell(loads[c]), product(*units[c], a));
            }
        }

        // A strip counts as given when the shape has it and its width is not empty; the shape is
        // tested first because the cell does not exist otherwise.
        auto given = [this](const char* name, bool has) { return has && !cell(name).text().empty(); };
        const bool roof = given("roofWidth", m_shape.roofStrip);
        const bool wall = given("wallWidth", m_shape.wallStrip);
        const bool floor = given("floorWidth", m_shape.floorStrip);
        if (roof)
            for (int c = 0; c < 3; ++c)
                show(cell(std::string("roof") + kCases[c]), product(*units[c], m_widthRoof));
        if (wall) {
            show(cell("wallLong"), product(cell("wallUnit"), m_widthWall));
            // The wall load does not depend on snow, so the long-term text is copied into both
            // snow cells and the page finds a value for every case.
            cell("wallSnowShort").setText(cell("wallLong").text());
            cell("wallSnowLong").setText(cell("wallLong").text());
        }
        if (floor) {
            for (const std::string line : {"floorBend", "floorDefl"}) {
                // Both floor strips use the same width with their own unit load, and are copied to
                // the snow cases like the wall's.
                show(cell(line + "Long"), product(cell(line + "Unit"), m_widthFloor));
                cell(line + "SnowShort").setText(cell(line + "Long").text());
                cell(line + "SnowLong").setText(cell(line + "Long").text());
            }
        }
        const bool anyStrip = m_shape.roofStrip || m_shape.wallStrip || m_shape.floorStrip;
        // The floor beam shows the bar as soon as one width is given. The other shapes need every
        // width they have, and anyStrip keeps the bar off for the roof beam, where that condition
        // would hold with no widths at all.
        const bool bar = m_shape.barOnAnyWidth
                             ? (roof || wall || floor)
                             : anyStrip && (roof || !m_shape.roofStrip) && (wall || !m_shape.wallStrip) &&
                                   (floor || !m_shape.floorStrip);
        if (bar) {
            m_figure.bar = true;
            if (onFigureChanged)
                onFigureChanged();
        }

        // An arrow needs both a distance and an area. This comes after the products, so that loads
        // computed for a slot without a distance, or with a "0" in either cell, are emptied again.
        for (int i = 1; i <= slotCount(); ++i) {
            const Cell& distance = cell(slotName(i) + "Distance");
            const Cell& area = cell(slotName(i) + "Area");
            const bool both = !distance.text().empty() && !area.text().empty();
            if (both)
                drawArrow(num(distance), m_span);
            if (!both || distance.text() == "0" || area.text() == "0")
                for (const auto& c : slotLoadCells(i))
                    cell(c).setText("");
        }

        // Clears the uniform loads of a strip whose width is empty or "0", so that a zero width
        // leaves blanks and not zero loads. It must follow the products above, which would write
        // the zeros back.
        auto emptyStrip = [this](const char* width, bool has, std::vector<std::string> prefixes) {
            if (!has || !(cell(width).text().empty() || cell(width).text() == "0"))
                return;
            for (const auto& p : prefixes)
                for (const char* c : kCases)
                    cell(p + c).setText("");
        };
        emptyStrip("roofWidth", m_shape.roofStrip, {"roof"});
        emptyStrip("wallWidth", m_shape.wallStrip, {"wall"});
        emptyStrip("floorWidth", m_shape.floorStrip, {"floorBend", "floorDefl"});
    });
}

// Empties slots, widths and computed loads, and the figure with them. The unit loads, the area
// calculator and the scratch list are left alone.
void LoadDialog::clearTables() {
    whiten();
    for (int i = 1; i <= slotCount(); ++i) {
        cell(slotName(i) + "Distance").setText("");
        cell(slotName(i) + "Area").setText("");
        for (const auto& c : slotLoadCells(i))
            cell(c).setText("");
    }
    // Not every shape has all three widths, so they are looked up with findCell(), which can give
    // null, instead of cell().
    for (const char* width : {"roofWidth", "wallWidth", "floorWidth"})
        if (Cell* c = findCell(width))
            c->setText("");
    for (const auto& c : uniformCells())
        cell(c).setText("");
}

// Shared by ok() and cancel(); a page that is already in front is not shown again.
void LoadDialog::selectPage() {
    if (program().currentPage() != m_page.id)
        program().showPage(m_page.id);
}

void LoadDialog::close() {
    if (onClose)
        onClose();
}

// Hands the loads to the page, then saves the scratch list, and closes only if both went through.
// The loads are copied first, so the page already has them when a later step fails and the dialog
// stays open.
void LoadDialog::ok() {
    program().returnToStartFolder();
    Form& target = page();
    for (const auto& name : copiedCells())
        target.cell(name).setText(cell(name).text());
    try {
        // Stores the long-term snow load even if change() was not used since the cell was edited.
        program().values().f[static_cast<std::size_t>(m_page.beam)] = convert(*m_units->snowLong.snow);
    } catch (const ConversionFailed& f) {
        program().ui().error(f.message);
        return;
    }
    selectPage();
    std::vector<std::string> lines;
    const std::string& text = cell("scratch").text();
    if (!text.empty()) {
        std::size_t start = 0;
        // Cuts the text at its breaks: "a", break, "b", break gives two lines, and so does the
        // same text without the last break, through the test after the loop.
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        // A list's lines: the break that ends the last one opens none.
        if (start < text.size())
            lines.push_back(text.substr(start));
    }
    // Until that file is mended or gone, OK fails as a write would.
    if (!m_unreadScratch.empty() && files().exists(program().startFolder() / m_shape.scratchFile)) {
        program().ui().error(m_unreadScratch);
        return;
    }
    // A failed write is reported and the dialog stays open, so the scratch list is still there to
    // try again.
    try {
        writeLines(program().startFolder() / m_shape.scratchFile, lines);
    } catch (const FileError& e) {
        program().ui().error(e.what());
        return;
    }
    close();
}

// Leaves the page's cells as they are. A snow load that change() has already put into the window
// values is not taken back.
void LoadDialog::cancel() {
    selectPage();
    close();
}

// Multiplies the two sides to two decimals, 1.82 × 0.91 = 1.6562 giving 1.66. With both sides
// empty nothing happens; with one filled, the other still goes through convert().
void LoadDialog::areaCalc() {
    Cell& a = cell("calcA");
    Cell& b = cell("calcB");
    if (a.text().empty() && b.text().empty())
        return;
    try {
        show(cell("calcC"), roundHalfUp(stored(ext(convert(a)) * convert(b)), 2));
        // The result also goes to the clipboard, ready to be pasted into an area cell.
        program().ui().setClipboardText(cell("calcC").text());
    } catch (const ConversionFailed& f) {
        program().ui().error(f.message);
    } catch (const CalcFault& f) {
        program().ui().error(f.what());
    }
}

// Adds the calculation as text, for example "1.82×0.91=1.66". It takes the three cells as they
// stand and does not calculate first.
void LoadDialog::areaAdd() {
    const std::string line = cell("calcA").text() + "×" + cell("calcB").text() + "=" + cell("calcC").text();
    Cell& list = cell("scratch");
    // A break that ends the last line opens none (as OK writes the lines): the new line follows it.
    const std::string& text = list.text();
    list.setText(text.empty() || text.back() == '\n' ? text + line : text + "\n" + line);
}

// Redraws the figure from cells that are already filled, without computing loads. A single filled
// width is enough for the bar here, whatever barOnAnyWidth says. The result is false only when a
// distance is not a number.
bool LoadDialog::drawAfterOpen(double drawingSpan) {
    const bool roof = m_shape.roofStrip && !cell("roofWidth").text().empty();
    const bool wall = m_shape.wallStrip && !cell("wallWidth").text().empty();
    const bool floor = m_shape.floorStrip && !cell("floorWidth").text().empty();
    if (roof || wall || floor) {
        m_figure.bar = true;
        if (onFigureChanged)
            onFigureChanged();
    }
    // With no span ever loaded the arrows have no place: none are drawn.
    if (drawingSpan == 0)
        return true;
    try {
        // Unlike computeLoads(), this needs only the distance, not the area, and places the arrows
        // by the span passed in instead of m_span.
        for (int i = 1; i <= slotCount(); ++i) {
            const Cell& distance = cell(slotName(i) + "Distance");
            if (!distance.text().empty())
                drawArrow(convert(distance), drawingSpan);
        }
    } catch (const ConversionFailed& f) {
        program().ui().error(f.message);
        return false;
    } catch (const CalcFault&) {
    }
    return true;
}

} // namespace ritora
