// The column page: cells, reactions, the buckling, embedment and wind check, sheet, file and
// report.
#include "members/columns.h"

#include "app/colour.h"
#include "app/program.h"
#include "app/rules.h"
#include "app/screen_layout.h"
#include "app/user_interface.h"
#include "files/member_file.h"
#include "loads/ref_table.h"
#include "members/uniform.h"
#include "members/wind.h"
#include "sheets/sheet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ritora {

namespace {

// The allowance factors at full precision: long-term, snow short-term, snow long-term,
// horizontal force.
constexpr long double kFactors[] = {1.1L / 3, 2.0L / 3 * 0.8L, 1.1L / 3 * 1.3L, 2.0L / 3};

// The names one load case goes by across the page. The prefix begins the names of its line's
// cells; fkCopy, fk and fcv are whole cell names. The force, stress, allowable and capacity
// members are symbols to show, not cell names: "Lfk" is the text in the line, "lfk" the cell that
// holds the value.
struct CaseNames {
    const char* prefix;
    const char* force;
    const char* stress;
    const char* allowable;
    const char* capacity;
    const char* fkCopy;
    const char* fk;
    const char* fcv;
    const char* bucklingCaption; // "・長期：LN/A="
    const char* embedmentIndent; // the sheet's indent before "めりこみ "
};

// Long-term, snow short-term, snow long-term, horizontal force. kFactors, kLineTitles,
// kFcvCaptions, the captions in allowanceTexts and m_lines use the same index, and the code tests
// for 1 and 2 as the snow cases and takes factor 3 for the bending allowance Sfb. A reordering has
// to be made in all these places, and it also moves lines in the member file.
const CaseNames kCases[] = {
    {"bkLong", "LN", "Lσk", "Lfk", "Lσc", "fkLong", "lfk", "lfcv", "・長期：LN/A=", "　　　　　"},
    {"bkSnowShort", "SSN", "SSσk", "SSfk", "SSσc", "fkSnowShort", "ssfk", "ssfcv",
     "・積雪時短期：SSN/A=", "　　　　　   "},
    {"bkSnowLong", "SLN", "SLσk", "SLfk", "SLσc", "fkSnowLong", "slfk", "slfcv",
     "・積雪時長期：SLN/A=", "　　　　　   "},
    {"bkHoriz", "SN", "Sσk", "Sfk", "Sσc", "fkHoriz", "sfk", "sfcv", "・水平力作用：SN/A=", "　　　　　   "},
};

// The buckling lines as the page heads them.
const char* const kLineTitles[] = {"長期座屈", "積雪短期座屈", "積雪長期座屈", "水平力作用座屈"};

// The order is shared with the force arrays in readDirectForces and showForcesFromLoads, which
// pair with this list by index, and with the load table, where entry r stands on row r + 1. The
// file lists the cells in this order too.
const char* const kDirectCells[] = {
    "nRoofLong", "nRoofSnowShort", "nRoofSnowLong", "nFloorBend", "nFloorHoriz", "nWall", "qw"};

// The inputs in the page's own words (the roof rows' are the unit-load group's), and the
// section's results that the sheet reads back.
const std::pair<const char*, const char*> kInputCaptions[] = {
    {"bendFloorTotal", "床 曲げ用 計"},
    {"horizFloorTotal", "床 水平時用 計"},
    {"wallTotal", "壁 計"},
    {"lfk", "Lfk"},
    {"ssfk", "SSfk"},
    {"slfk", "SLfk"},
    {"sfk", "Sfk"},
    {"sfb", "Sfb"},
    {"lfcv", "Lfcv"},
    {"ssfcv", "SSfcv"},
    {"slfcv", "SLfcv"},
    {"sfcv", "Sfcv"},
    {"windV", "風圧力作用 応力比の和"},
    {"windSign", "風圧力作用 ≦"},
    {"species", "柱樹種"},
    {"fb", "Fb"},
    {"fc", "Fc"},
    {"e", "E"},
    {"depth", "タテ"},
    {"width", "ヨコ"},
    {"lk", "座屈長さ"},
    {"pitch", "屋根勾配"},
    {"sillSpecies", "土台樹種"},
    {"fcv", "Fcv"},
    {"tenonDepth", "ホゾ タテ"},
    {"tenonWidth", "ホゾ ヨコ"},
    {"bendFloorG", "床 曲げ用 固定"},
    {"bendFloorP", "床 曲げ用 積載"},
    {"horizFloorG", "床 水平時用 固定"},
    {"horizFloorP", "床 水平時用 積載"},
    {"wallOuter", "壁 外"},
    {"wallFrame", "壁 軸組"},
    {"wallInner", "壁 内"},
    {"windPressure", "風圧力w"},
    {"roofArea", "屋根 負担面積"},
    {"floorArea", "床 負担面積"},
    {"wallArea", "壁 負担面積"},
    {"windWidth", "風 負担幅"},
    {"nh", "水平時軸力"},
    {"location", "場所"},
    {"nRoofLong", "屋根 長期 直接入力"},
    {"nRoofSnowShort", "屋根 積雪短期 直接入力"},
    {"nRoofSnowLong", "屋根 積雪長期 直接入力"},
    {"nFloorBend", "床 曲げ用 直接入力"},
    {"nFloorHoriz", "床 水平時用 直接入力"},
    {"nWall", "壁 直接入力"},
    {"qw", "風 直接入力"},
    {"z", "Z"},
    {"i", "I"},
    {"a", "A"},
    {"ae", "Ae"},
    {"gyration", "i"},
    {"lambda", "λ"},
    {"fk", "Fk"},
};

// Disabled while the forces are typed directly: the unit loads, w, the areas, the wind width,
// the totals and the pitch copies. Nh stays.
const char* const kComputedCells[] = {"longRoof",
                                      "longBeamCeiling",
                                      "snowShortRoof",
                                      "snowShortBeamCeiling",
                                      "snowShortSnow",
                                      "snowLongRoof",
                                      "snowLongBeamCeiling",
                                      "snowLongSnow",
                                      "bendFloorG",
                                      "bendFloorP",
                                      "horizFloorG",
                                      "horizFloorP",
                                      "wallOuter",
                                      "wallFrame",
                                      "wallInner",
                                      "windPressure",
                                      "roofArea",
                                      "floorArea",
                                      "wallArea",
                                      "windWidth",
                                      "longUnit",
                                      "snowShortUnit",
                                      "snowLongUnit",
                                      "bendFloorTotal",
                                      "horizFloorTotal",
                                      "wallTotal",
                                      "longPitch",
                                      "snowShortPitch",
                                      "snowLongPitch"};

// Cell name and the symbol it shows while the wind line is not judged. resetUnjudgedLines writes
// these symbols back, and declareFile walks the same table, so its order is also the order of the
// wind cells in the file.
const char* const kWindSymbols[][2] = {{"windN", "N"},  {"windA", "A"},     {"windSfk", "Sfk"},
                                       {"windM", "M"},  {"windZ", "Z"},     {"windSfb", "Sfb"},
                                       {"windV", "－"}, {"windSign", "－"}, {"windVerdict", "判定"}};

// A "≦"/"＞" cell, its sign in the middle.
screen::Item signCell(const Cell& cell) {
    return screen::cell(cell.name(), 2).aligned(screen::Align::Centre);
}

// What the column page shows where: the basic inputs with the sill and the section, the load
// rows with their areas and direct forces, the allowances and the buckling, embedment and wind
// lines.
screen::Layout columnLayout(const Form& page) {
    using namespace screen;
    // Inputs of four digits and a decimal; E runs to seven digits. Allowances run to "944.0".
    constexpr int kInputChars = 6;
    constexpr int kSectionChars = 6;
    constexpr int kAllowChars = 5;
    constexpr Colour kEditorFace = colour::yellow;
    constexpr Colour kWindFace = colour::orange;

    // Seven rows serve two blocks at once: the species, five rows of paired inputs and the figure
    // button on the left, and the seven section values on the right, one to a row. An eighth
    // section value would index past the end unless a row is added here.
    std::vector<std::vector<Item>> basic(7);
    basic[0] = {caption("species"), cell("species", 16).at(1, 4),
                command("sillEditor", 9).faced(kEditorFace).at(5), cell("sillSpecies", 11).at(6, 3)};
    // The tenon's two sizes share the line's heading: their captions there are the layout's.
    const struct {
        const char* cell;
        const char* unit;
        int chars;
        // Null takes the cell's own caption; a text here replaces it on the screen only.
        const char* shown;
    } inputs[] = {{"fb", "N/c㎡", kInputChars, nullptr},
                  {"fc", "N/c㎡", kInputChars, nullptr},
                  {"e", "N/c㎡", 7, nullptr},
                  {"fcv", "N/c㎡", kInputChars, nullptr},
                  {"depth", "cm", kInputChars, nullptr},
                  {"width", "cm", kInputChars, nullptr},
                  {"lk", "cm", kInputChars, nullptr},
                  {"tenonDepth", "㎝", kInputChars, "ホゾ : タテ"},
                  {"pitch", "°", kInputChars, nullptr},
                  {"tenonWidth", "㎝", kInputChars, "ヨコ"}};
    int index = 0;
    for (const auto& c : inputs) {
        // Inputs fill the rows from 1 on in pairs, the even ones from column 0, the odd ones from
        // column 5, each taking three columns for caption, cell and unit. tenonDepth has index 7,
        // so row 4 and column 5; tenonWidth has index 9, so row 5 and column 5, right below it.
        // Inserting one input moves the later ones to the other side.
        const int column = (index % 2) * 5;
        auto& l = basic[1 + static_cast<std::size_t>(index / 2)];
        l.push_back((c.shown ? text(c.shown) : caption(c.cell)).at(column));
        l.push_back(cell(c.cell, c.chars).at(column + 1));
        l.push_back(text(c.unit).at(column + 2));
        ++index;
    }
    basic[6].push_back(command("figure", 7).at(0, 3));
    // The section values in a third column beside the inputs, so that the group is hardly
    // taller than its inputs.
    const std::pair<const char*, const char*> section[] = {{"z", "cm³"},    {"i", "cm⁴"},     {"a", "c㎡"},
                                                           {"ae", "c㎡"},   {"gyration", ""}, {"lambda", ""},
                                                           {"fk", "N/ｃ㎡"}};
    for (std::size_t k = 0; k < std::size(section); ++k) {
        const auto& [name, unit] = section[k];
        // Columns 10 to 12 lie clear of the paired inputs, which end at column 7, and of the
        // sill's cells in the first row, which reach column 8.
        basic[k].insert(basic[k].end(),
                        {caption(name).at(10), cell(name, kSectionChars).at(11), text(unit).at(12)});
    }

    // Loads per area of four digits and a decimal (N/㎡), forces of five (N).
    const std::string perArea = "1234.5";
    const std::string force = "12345.6";
    auto n = [&perArea](const std::string& name) { return cell(name).fitting(perArea); };
    // A head row, then one row for each direct cell: three for the roof, two for the floor, one
    // for the wall and one for the wind. The rows are filled by fixed index, so an added row
    // shifts the indices used below.
    std::vector<std::vector<Item>> loads(8);
    // The recompute button and the direct box share the head line of the area column.
    loads[0] = {idle("change", "変更確認", 9).aligned(Align::End).risen(Rise::Bottom).at(1),
                text("負担面積・幅").risen(Rise::Bottom).at(3),
                pieces({cell("direct"), text("直接入力")}, "columnDirectHead").stackedUp().at(4)};
    const std::pair<const char*, const char*> roofRows[] = {
        {"屋根 長期", "long"}, {"積雪短期", "snowShort"}, {"積雪長期", "snowLong"}};
    for (std::size_t r = 0; r < 3; ++r) {
        const std::string p = roofRows[r].second;
        std::vector<Item> terms{n(p + "Roof"), text("/cos"), cell(p + "Pitch").fitting("26.57"), text("°+"),
                                n(p + "BeamCeiling")};
        // The long-term roof load has no snow term and no snow cell; showForcesFromLoads and
        // roofLineText make the same distinction.
        if (r > 0)
            terms.insert(terms.end(), {text("+"), n(p + "Snow")});
        loads[r + 1] = {text(roofRows[r].first), pieces(std::move(terms), "columnTerms"),
                        cell(p + "Unit").fitting(force)};
    }
    const std::pair<const char*, const char*> floors[] = {{"床 曲げ用", "bendFloor"},
                                                          {"水平時用", "horizFloor"}};
    for (std::size_t r = 0; r < 2; ++r) {
        const std::string p = floors[r].second;
        loads[r + 4] = {text(floors[r].first), pieces({n(p + "G"), text("+"), n(p + "P")}, "columnTerms"),
                        cell(p + "Total").fitting(force)};
    }
    loads[6] = {text("壁"),
                pieces({text("外"), n("wallOuter"), text("+"), text("軸組"), n("wallFrame"), text("+"),
                        text("内"), n("wallInner")},
                       "columnTerms"),
                cell("wallTotal").fitting(force)};
    loads[7] = {text("水平時軸力"),
                pieces({cell("nh").fitting(force), text("N"), command("wind").faced(kWindFace),
                        n("windPressure"), text("N/㎡")},
                       "columnTerms")};
    // One area serves a group of rows and stands beside the group's last one: the roof area on row
    // 3 for rows 1 to 3, the floor area on row 5 for rows 4 and 5.
    for (const auto& [r, name] :
         {std::pair{3, "roofArea"}, {5, "floorArea"}, {6, "wallArea"}, {7, "windWidth"}})
        loads[static_cast<std::size_t>(r)].push_back(cell(name).fitting("12.34").at(3));
    for (std::size_t r = 0; r < std::size(kDirectCells); ++r)
        loads[r + 1].push_back(cell(kDirectCells[r]).fitting(force).at(4));
    loads[7].push_back(text("(N/㎝)").at(5));

    const struct {
        const char* caption;
        const char* fk;
        const char* equals;
        const char* result;
    } allowances[] = {{"長期許容応力度　　  　 　Lfk=1.1/3×", "fkLong", " =", "lfk"},
                      {"積雪時短期許容応力度　SSfk=2/3×0.8×", "fkSnowShort", "=", "ssfk"},
                      {"積雪時長期許容応力度　SLfk=1.1/3×1.3×", "fkSnowLong", "=", "slfk"}};
    std::vector<std::vector<Item>> band;
    for (const auto& a : allowances)
        band.push_back(
            {text(a.caption), cell(a.fk, 6), text(a.equals), cell(a.result, kAllowChars), text("N/c㎡")});
    // The embedment allowances beside the first three lines, their heads over the cells.
    band[0].push_back(text("めりこみ許容応力度fcv(N/c㎡)").at(6, 4));
    const std::pair<const char*, const char*> embedment[] = {
        {"長期", "lfcv"}, {"積雪短", "ssfcv"}, {"積雪長", "slfcv"}, {"水平力", "sfcv"}};
    // The four cases take columns 6 to 9, under the heading that spans those four. The rows are
    // those of the long-term and the two snow allowances; the horizontal allowance Sfk has its own
    // line below the band, which is why only three rows exist to hang these cells on.
    for (int k = 0; k < 4; ++k) {
        band[1].push_back(text(embedment[k].first).risen(Rise::Bottom).at(6 + k));
        band[2].push_back(cell(embedment[k].second, kAllowChars).at(6 + k));
    }

    // The unit heads stand in the columns that BucklingRow::screenLine gives the force (1), the
    // area (3), the stress (5) and the allowable (7); the embedment head spans 9 to 11. A piece
    // added to that line means moving these numbers.
    std::vector<std::vector<Item>> results{{text("N").at(1), text("c㎡").at(3), text("N/c㎡").at(5),
                                            text("N/c㎡").at(7), text("めりこみ(Ae×Fcv)").at(9, 3)}};
    // These are the prefixes of kCases, under which the constructor declares the rows.
    for (const char* p : {"bkLong", "bkSnowShort", "bkSnowLong", "bkHoriz"})
        results.push_back({row(p)});
    // The wind line on one line: its cells at full width, closer together than the others,
    // each force and section under its unit.
    std::vector<std::vector<Item>> wind{
        {text("N").at(1), text("c㎡").at(3), text("N/c㎡").at(5), text("N㎝").at(7), text("㎝³").at(9),
         text("N/c㎡").at(11)},
        {text("風圧力作用"), cell("windN", 7), text("/("), cell("windA", 4), text("×"), cell("windSfk", 5),
         text(")+"), cell("windM", 7), text("/("), cell("windZ", 5), text("×"), cell("windSfb", 5),
         text(")="), cell("windV", 4), signCell(page.cell("windSign")), text("1 →"), cell("windVerdict", 6)}};

    // The side panel beside the basic inputs only: the load rows take the page's whole width.
    return {
        column({beside({group("基本入力", {table("columnBasic", std::move(basic))}).stretched(),
                        side({"write", "new", "calc"})}),
                group("荷重", {table("columnLoads", std::move(loads))}), table("columnBand", std::move(band)),
                line({text("水平力作用許容応力度　Sfk=2/3×"), cell("fkHoriz", 6), text("="),
                      cell("sfk", kAllowChars), text("N/c㎡、曲げ Sfb=2/3×"), cell("fbCopy", kAllowChars),
                      text("="), cell("sfb", kAllowChars), text("N/c㎡")}),
                table("columnResults", std::move(results)), table("columnWind", std::move(wind))})
            .open(),
        {}};
}

// A comparison of texts, not of numbers: "0.0" is neither of the two and counts as an entered
// value.
bool emptyOrZero(const std::string& text) {
    return text.empty() || text == "0";
}

} // namespace

// The cell names are the prefix with a fixed suffix, so "bkLong" gives "bkLongN", the name
// forceText is called with. The symbols go in as start texts, from which titled builds the
// captions and to which showSymbols returns the cells. The two sign cells get no start text, so
// both of those methods spell theirs out.
BucklingRow::BucklingRow(Form& form, const std::string& p, const std::string& forceSymbol,
                         const std::string& stressSymbol, const std::string& allowableSymbol,
                         const std::string& capacitySymbol)
    : force(add(form, CellKind::Display, p + "N", forceSymbol)),
      area(add(form, CellKind::Display, p + "A", "A")),
      stress(add(form, CellKind::Display, p + "Sigma", stressSymbol)),
      sign(add(form, CellKind::Display, p + "Sign")),
      allowable(add(form, CellKind::Display, p + "Allow", allowableSymbol)),
      verdict(add(form, CellKind::Display, p + "Verdict", "判定")),
      embSign(add(form, CellKind::Display, p + "EmbSign")),
      capacity(add(form, CellKind::Display, p + "Cap", capacitySymbol)),
      embVerdict(add(form, CellKind::Display, p + "EmbVerdict", "判定")) {}

// Builds the cells' captions from the line's title and their start texts, such as "長期座屈 LN". The
// embedment cells get "めり込み" in between, since otherwise the two verdicts and the two signs of a
// line would have the same caption. The title is stored first because the helper reads it from the
// member. Returning the row lets the constructor keep its address in the same statement that
// declares it.
BucklingRow& BucklingRow::titled(std::string title) {
    caption = std::move(title);
    auto named = [this](Cell& cell, const std::string& words) { cell.setCaption(caption + " " + words); };
    named(force, force.startText());
    named(area, area.startText());
    named(stress, stress.startText());
    named(sign, "≦");
    named(allowable, allowable.startText());
    named(verdict, "判定");
    named(embSign, "めり込み ≦");
    named(capacity, "めり込み " + capacity.startText());
    named(embVerdict, "めり込み 判定");
    return *this;
}

// The capacity and the embedment sign are left out on purpose: declareFile writes the capacities
// in one list with the embedment allowances and the signs after the wind cells. Adding them here
// would put them in the file twice.
std::vector<std::string> BucklingRow::fileCells() const {
    return {force.name(),     area.name(),    stress.name(),    sign.name(),
            allowable.name(), verdict.name(), embVerdict.name()};
}

std::vector<screen::Item> BucklingRow::screenLine() const {
    using namespace screen;
    std::vector<Item> line{text(caption),
                           cell(force.name(), 7),
                           text("/"),
                           cell(area.name(), 4),
                           text("="),
                           cell(stress.name(), 6),
                           signCell(this->sign),
                           cell(allowable.name(), 6),
                           text("→"),
                           cell(verdict.name(), 6),
                           signCell(embSign),
                           cell(capacity.name(), 7),
                           cell(embVerdict.name(), 6)};
    // Each piece gets its position in the list as its table column, so the four lines align with
    // one another and with the unit heads in columnLayout.
    for (std::size_t c = 0; c < line.size(); ++c)
        line[c] = line[c].at(static_cast<int>(c));
    return line;
}

// Puts the line back to its symbols, so that figures of a case that was not judged do not stay on
// the page. The signs have no start text to return to and get a dash.
void BucklingRow::showSymbols() {
    for (Cell* c : {&force, &area, &stress, &allowable, &verdict, &capacity, &embVerdict})
        c->setText(c->startText());
    sign.setText("－");
    embSign.setText("－");
}

// The cells come first, because the captions, verdict lists, handlers and commands after them look
// cells up by name. The rows are declared before the verdicts are collected, and the verdicts
// before the copy in m_verdictsShown is made. Sheet, screen and file are given as functions that
// read the page when they are called.
ColumnPage::ColumnPage(Program& program, const PageEntry& entry) : Page(program, entry) {
    holds(m_z, m_i, m_a, m_fk, m_cos, m_nrl, m_nrss, m_nrsl, m_nfb, m_nfh, m_nw, m_qw);
    // 基本入力
    add(CellKind::Choice, "species");
    fillFrom("species", "jyusyu");
    add(CellKind::Input, "fb");
    add(CellKind::Input, "fc");
    add(CellKind::Input, "e");
    add(CellKind::Choice, "depth", "12.0").setItems({"9.0", "10.5", "12.0", "13.5", "15.0"});
    add(CellKind::Choice, "width", "12.0").setItems({"9.0", "10.5", "12.0", "13.5", "15.0", ""});
    add(CellKind::Input, "lk");
    add(CellKind::Input, "pitch");
    add(CellKind::Choice, "sillSpecies");
    fillFrom("sillSpecies", "dodai");
    add(CellKind::Input, "fcv");
    add(CellKind::Input, "tenonDepth");
    add(CellKind::Input, "tenonWidth");
    for (const char* name : {"z", "i", "a", "ae", "gyration", "lambda", "fk"})
        add(CellKind::Display, name);

    // 荷重: the roof rows take their names from the push of the basic data.
    declareRow<UnitLoadGroup>("roof");
    // The suffixes G, P and Total are put together again in columnLayout and floorLineText, and
    // the full names are written out in the calculation and the file.
    for (const char* row : {"bendFloor", "horizFloor"}) {
        add(CellKind::Input, std::string(row) + "G");
        add(CellKind::Input, std::string(row) + "P");
        add(CellKind::Display, std::string(row) + "Total");
    }
    for (const char* name : {"wallOuter", "wallFrame", "wallInner"})
        add(CellKind::Input, name);
    add(CellKind::Display, "wallTotal");
    for (const char* name : {"windPressure", "roofArea", "floorArea", "wallArea", "windWidth", "nh"})
        add(CellKind::Input, name);

    // Allowable-stress band.
    for (const auto& c : kCases) {
        // The copy of Fk shows the symbol "Fk" until showAllowables writes the strength into it.
        add(CellKind::Display, c.fkCopy, "Fk");
        add(CellKind::Display, c.fk);
    }
    add(CellKind::Display, "fbCopy", "Fb");
    add(CellKind::Display, "sfb");
    for (const auto& c : kCases)
        add(CellKind::Display, c.fcv);

    for (int k = 0; k < 4; ++k) {
        // m_lines[k] belongs to kCases[k] from here on. The calculation and the texts rely on it,
        // for instance when they take m_lines[3] as the horizontal force line.
        const auto& c = kCases[k];
        m_lines[k] = &declareRow<BucklingRow>(c.prefix, c.force, c.stress, c.allowable, c.capacity)
                          .titled(kLineTitles[k]);
    }
    // The ratio sum and its sign start out empty; the dashes the table holds for them appear once
    // resetUnjudgedLines has written them.
    for (const auto& [name, symbol] : kWindSymbols)
        add(CellKind::Display, name,
            std::string(name) == "windV" || std::string(name) == "windSign" ? "" : symbol);

    add(CellKind::Input, "location");
    add(CellKind::Check, "direct", "荷重");
    for (const char* name : kDirectCells)
        add(CellKind::Input, name);
    // Runs after the last input is added, since the table also names the location, the direct
    // cells and the section results.
    for (const auto& [name, caption] : kInputCaptions)
        cell(name).setCaption(caption);

    // The buckling verdicts, then the embedment verdicts: the file's colours and "新規"'s blue.
    for (BucklingRow* line : m_lines)
        addVerdict(line->verdict);
    for (BucklingRow* line : m_lines)
        addVerdict(line->embVerdict);
    // The qualified call takes the registered eight, four buckling and four embedment verdicts;
    // this class's own verdictCells returns the list being filled here. The wind verdict joins the
    // shown list only, so the colours declareFile writes from Form::verdictCells do not include
    // it. Not being registered, it also needs its blue set by hand.
    m_verdictsShown = Form::verdictCells();
    m_verdictsShown.push_back(&cell("windVerdict"));
    cell("windVerdict").setFontColour(colour::blue);

    // What tends to be the same for the next column: materials, pitch and unit loads. The pitch
    // copies are listed along with the pitch so that they stay in step. Section sizes, buckling
    // length, tenon, areas, wind pressure and the axial forces are not in the list.
    keepOnNew({"species",
               "fb",
               "fc",
               "e",
               "pitch",
               "sillSpecies",
               "fcv",
               "longRoof",
               "longPitch",
               "longBeamCeiling",
               "snowShortRoof",
               "snowShortPitch",
               "snowShortBeamCeiling",
               "snowShortSnow",
               "snowLongRoof",
               "snowLongPitch",
               "snowLongBeamCeiling",
               "snowLongSnow",
               "bendFloorG",
               "bendFloorP",
               "horizFloorG",
               "horizFloorP",
               "wallOuter",
               "wallFrame",
               "wallInner"});

    uniform::followSpecies(*this, {{3, "fb"}, {1, "fc"}, {5, "e"}});
    Cell& sill = cell("sillSpecies");
    // The handler outlives the constructor, but sill is a reference, so the capture refers to the
    // form's cell and not to a local object. The index is read at the moment of choosing.
    sill.onChoose = [this, &sill] { this->program().lookUp("dodai", sill.index(), {{1, &cell("fcv"), 1}}); };
    // The copies stand in the roof rows and are what roofLineText prints; the calculation takes
    // its cosine from the pitch cell itself. Emptying the pitch leaves the copies at their last
    // value.
    cell("pitch").onChange = [this] {
        if (text("pitch").empty())
            return;
        for (const char* copy : {"longPitch", "snowShortPitch", "snowLongPitch"})
            cell(copy).setText(text("pitch"));
    };
    uniform::followDirectLoads(*this, "direct", {std::begin(kDirectCells), std::end(kDirectCells)},
                               {std::begin(kComputedCells), std::end(kComputedCells)});

    // The dialog is looked up through the page's entry when the button is pressed. The cast is to
    // a reference, so an entry that names another kind of dialog throws std::bad_cast instead of
    // giving a null pointer. The page passes its id to tell the dialog which page opened it.
    addCommand("wind", "風圧力w", [this] {
        dynamic_cast<WindDialog&>(*this->program().form(this->entry().dialog)).openFrom(this->id());
    });
    addCommand("sillEditor", "土台樹種", [this] { this->program().showDialog("dodai"); });
    // A text that stops the sheet ends it with the calculation's message.
    addSheet([this] { guarded(this->program().ui(), [this] { writeOutputs(); }); });
    addCommand("new", "新規", [this] { this->program().newPage(*this); });
    addCalculation("計　算(&C)", [this] { return calculate(); });

    declareOutputTexts();
    declareScreen([this] { return columnLayout(*this); });

    // The order of these calls is the order of the file, which is not the order of the screen.
    // Inserting or moving a call shifts what follows it, so a file saved before the change would
    // no longer match.
    declareFile([this](FileKind& k) {
        addTexts(k, {"species", "fb", "fc", "e", "depth", "width", "lk", "pitch"});
        addTexts(k, {"sillSpecies", "fcv", "tenonDepth", "tenonWidth"});
        addTexts(k, {"z", "i", "a", "ae", "gyration", "lambda", "fk"});
        addRow(k, *row<UnitLoadGroup>("roof"));
        addTexts(k, {"bendFloorG", "bendFloorP", "bendFloorTotal", "horizFloorG", "horizFloorP",
                     "horizFloorTotal"});
        addTexts(k, {"wallOuter", "wallFrame", "wallInner", "wallTotal", "windPressure"});
        addTexts(k, {"roofArea", "floorArea", "wallArea", "windWidth", "nh"});
        for (const auto& c : kCases)
            addTexts(k, {c.fkCopy, c.fk});
        addTexts(k, {"fbCopy", "sfb"});
        // One list of eight: the four embedment allowances, then the four capacities, both in case
        // order. This is where the capacities missing from BucklingRow::fileCells go.
        std::vector<std::string> list;
        for (const auto& c : kCases)
            list.emplace_back(c.fcv);
        for (const BucklingRow* line : m_lines)
            list.push_back(line->capacity.name());
        addList(k, list);
        for (const BucklingRow* line : m_lines)
            addRow(k, *line);
        for (const auto& [name, symbol] : kWindSymbols)
            addTexts(k, {name});
        // The embedment signs, also missing from fileCells, come here after the wind cells.
        for (const BucklingRow* line : m_lines)
            addTexts(k, {line->embSign.name()});
        addTexts(k, {"location"});
        addFlag(k, "direct");
        for (const char* name : kDirectCells)
            addTexts(k, {name});
        addColours(k, Form::verdictCells());
        addWindBlock(k);
    });
}

std::vector<Cell*> ColumnPage::verdictCells() const {
    return m_verdictsShown;
}

// Starts from the nine shown verdicts and takes out those of unjudged lines, using the same two
// tests as resetUnjudgedLines, so that a reset cell is not counted as a verdict. With loads from
// areas and both the roof area and the wind width empty, four snow verdicts and the wind verdict
// go, and the long-term and horizontal lines' four remain.
std::vector<Cell*> ColumnPage::verdictsThatRun() const {
    // The lines the calculation resets to their symbols judged nothing.
    std::vector<Cell*> cells = m_verdictsShown;
    if (!snowLinesJudged())
        for (const BucklingRow* line : {m_lines[1], m_lines[2]})
            for (Cell* verdict : {&line->verdict, &line->embVerdict})
                std::erase(cells, verdict);
    if (!windLineJudged())
        std::erase(cells, &cell("windVerdict"));
    return cells;
}

// The check computes all the lines, even the snow lines without a roof area, and the reset then
// clears those that mean nothing. It follows a stopped check as well, since that may already have
// written some of them; the result returned is still that of the check.
bool ColumnPage::calculate() {
    const bool ran = guarded(program().ui(), [this] { check(); });
    resetUnjudgedLines();
    return ran;
}

// The inputs of the check, each read once, by the step that first needs it: a cell that does
// not read stops the check with the cells of the earlier steps shown.
struct ColumnPage::CheckInputs {
    // Empty is none.
    long double w = 0;
    // In ㎡, like the floor and wall areas. Left at zero, the roof's three forces come out as zero
    // and the snow lines are reset afterwards.
    long double roofArea = 0;
    long double floorArea = 0;
    long double wallArea = 0;
    // In metres, while the section and the buckling length are in centimetres; showForcesFromLoads
    // does the conversion.
    long double windWidth = 0;
    // Added to the horizontal force case alone, not to the axial force of the wind line.
    long double nh = 0;
    long double b = 0; // タテ
    long double d = 0; // ヨコ
    // Read by showSlenderness and used again by showAxialForces for the wind moment, so the
    // slenderness step has to come first.
    long double lk = 0;
};

// The steps hand values on in two ways: through members such as m_a and m_nrl, and through the
// cells, whose shown and rounded texts later steps read back. The order is therefore binding:
// allowables and forces have to be in the lines before stresses are judged, and the horizontal
// allowables before the wind line. A step moved ahead of its source would read the figures of the
// previous calculation.
void ColumnPage::check() {
    CheckInputs in;
    // 1. Areas, widths and forces that may be left empty.
    readOptionalInputs(in);
    // 2. Section.
    showSection(in);
    // 3. Slenderness, within the limit.
    const long double lambda = showSlenderness(in);
    // 4. Buckling strength.
    showBucklingStrength(lambda);
    // 5. Forces of the roof, floor, wall and wind.
    m_cos = stored(cosDegrees(ext(num(cell("pitch")))));
    // Both branches fill the same seven members, m_nrl to m_qw, so the steps from here on need not
    // know where the forces came from.
    if (direct())
        readDirectForces();
    else
        showForcesFromLoads(in);
    // 6. Allowable stresses and their copies into the lines.
    showAllowables();
    // 7. Axial forces of the four cases, the wind line's force and moment.
    showAxialForces(in);
    // 8. Buckling stresses and verdicts.
    for (BucklingRow* line : m_lines) {
        // The stress is taken from the force as shown, and the verdict from the stress as shown,
        // so a reader who recomputes the printed line gets the same result. A force of 14400 N on
        // 144 c㎡ gives 100.0 N/c㎡.
        show(line->stress, roundHalfUp(stored(finite(ext(num(line->force)) / m_a)), 1));
        ratioVerdict(num(line->stress), num(line->allowable), line->sign, line->verdict);
    }
    // 9. Axial force with wind bending.
    judgeWind();
    // 10. Embedment into the sill.
    judgeEmbedment();
}

// An empty text becomes zero without being parsed; anything else has to read as a number. These
// are the inputs a column may lack, such as a wind width for an inner column.
void ColumnPage::readOptionalInputs(CheckInputs& in) const {
    auto optional = [this](const char* name) -> long double {
        return text(name).empty() ? 0.0 : num(cell(name));
    };
    in.w = optional("windPressure");
    in.roofArea = optional("roofArea");
    in.floorArea = optional("floorArea");
    in.wallArea = optional("wallArea");
    in.windWidth = optional("windWidth");
    in.nh = optional("nh");
}

void ColumnPage::showSection(CheckInputs& in) {
    const long double b = in.b = positive(cell("depth"));
    const long double d = in.d = positive(cell("width"));
    m_z = roundHalfUp(stored(finite(b * d * d / 6)), 1);
    show(cell("z"), m_z);
    // A column buckles about its weak axis: the larger side times the smaller one cubed.
    const long double wide = std::max(b, d);
    const long double narrow = std::min(b, d);
    m_i = roundHalfUp(stored(finite(wide * narrow * narrow * narrow / 12)), 1);
    show(cell("i"), m_i);
    m_a = roundHalfUp(stored(finite(b * d)), 1);
    show(cell("a"), m_a);
    const long double tenonDepth = notNegative(cell("tenonDepth"));
    const long double tenonWidth = notNegative(cell("tenonWidth"));
    // The section less the tenon's own area; with a tenon of zero size Ae equals A. judgeEmbedment
    // multiplies it by the sill's allowances.
    show(cell("ae"), roundHalfUp(stored(finite(b * d - tenonDepth * tenonWidth)), 1));
}

// The rounding of i carries into λ. A 12.0 by 12.0 section has I = 1728.0 and A = 144.0, so i =
// √12 is shown as 3.5, and a length of 280 gives λ = 80.0, where the unrounded i would give 80.8.
long double ColumnPage::showSlenderness(CheckInputs& in) {
    // i and λ from the texts shown, as the sheet prints them.
    Cell& gyration = cell("gyration");
    show(gyration, roundHalfUp(stored(finite(std::sqrt(ext(num(cell("i"))) / num(cell("a"))))), 1));
    in.lk = positive(cell("lk"));
    Cell& lambda = cell("lambda");
    show(lambda, roundHalfUp(stored(finite(in.lk / num(gyration))), 1));
    // The limit is applied to the rounded figure: 150.0 goes on, 150.1 stops. λ is in its cell by
    // then, so the page shows the value the message speaks of, and the forces and verdicts are not
    // computed.
    const long double shown = num(lambda);
    // 令43条6項: a column's effective slenderness is at most 150.
    if (shown > 150)
        throw CalcStop("有効細長比λ=" + lambda.text() + "が150を超えています（令43条6項）");
    return shown;
}

// Up to λ = 30 the full Fc counts, up to 100 it falls linearly, beyond that with the square of λ.
// The pieces meet: 1.3 - 0.3 = 1 at 30, and 0.3 from both formulas at 100. With Fc = 2000, λ = 80
// gives 1000.0 and λ = 120 gives 6000000/14400 = 416.7. fkText chooses its formula by the same
// limits and has to be changed with this.
void ColumnPage::showBucklingStrength(long double lambda) {
    const long double fc = num(cell("fc"));
    long double fk = fc;
    if (lambda > 100)
        fk = 3000 * fc / (lambda * lambda);
    else if (lambda > 30)
        fk = (1.3L - 0.01L * lambda) * fc;
    m_fk = roundHalfUp(stored(finite(fk)), 1);
    show(cell("fk"), m_fk);
}

// The pointers stand in the order of kDirectCells. Unlike the optional inputs, an empty cell is
// not replaced by zero here; its text goes to num as it is.
void ColumnPage::readDirectForces() {
    double* forces[] = {&m_nrl, &m_nrss, &m_nrsl, &m_nfb, &m_nfh, &m_nw, &m_qw};
    for (int k = 0; k < 7; ++k)
        *forces[k] = num(cell(kDirectCells[k]));
}

// Works from unit loads to forces, showing each unit load before multiplying it by its area. At
// the end the seven forces go into the direct cells too, so these show the forces in use in either
// mode.
void ColumnPage::showForcesFromLoads(const CheckInputs& in) {
    auto roof = [this](const char* line, bool snow) {
        const std::string l = line;
        // The roof's load is given along the slope, so the cosine turns it into load per
        // horizontal area; beams and ceiling are added as they are. A roof load of 450 at a cosine
        // of 0.9 with 150 for the ceiling gives 500 + 150 = 650.0.
        long double t = ext(num(cell(l + "Roof"))) / m_cos + num(cell(l + "BeamCeiling"));
        if (snow)
            t += num(cell(l + "Snow"));
        show(cell(l + "Unit"), roundHalfUp(stored(finite(t)), 1));
    };
    roof("long", false);
    roof("snowShort", true);
    roof("snowLong", true);
    show(cell("bendFloorTotal"), ext(num(cell("bendFloorG"))) + num(cell("bendFloorP")));
    show(cell("horizFloorTotal"), ext(num(cell("horizFloorG"))) + num(cell("horizFloorP")));
    show(cell("wallTotal"), ext(num(cell("wallOuter"))) + num(cell("wallFrame")) + num(cell("wallInner")));
    // Each force from its unit load as shown.
    auto force = [this](const char* total, long double area) {
        return roundHalfUp(stored(finite(ext(num(cell(total))) * area)), 1);
    };
    m_nrl = force("longUnit", in.roofArea);
    m_nrss = force("snowShortUnit", in.roofArea);
    m_nrsl = force("snowLongUnit", in.roofArea);
    m_nfb = force("bendFloorTotal", in.floorArea);
    m_nfh = force("horizFloorTotal", in.floorArea);
    m_nw = force("wallTotal", in.wallArea);
    // N/㎡ times metres is N/m, and the division by 100 makes it N/cm, to suit a buckling length in
    // centimetres. 900 N/㎡ on 0.91 m gives 8.19, rounded to 8.2.
    m_qw = roundHalfUp(stored(finite(in.w * in.windWidth / 100)), 1);
    // The same order as kDirectCells, with which the loop pairs it.
    const double forces[] = {m_nrl, m_nrss, m_nrsl, m_nfb, m_nfh, m_nw, m_qw};
    for (int k = 0; k < 7; ++k)
        show(cell(kDirectCells[k]), forces[k]);
}

// Writes the strengths' copies first, then the allowables, then copies the allowables and section
// values into the lines that judge with them. For Fk = 1000 the four cases give 366.7, 533.3,
// 476.7 and 666.7.
void ColumnPage::showAllowables() {
    for (const auto& c : kCases)
        cell(c.fkCopy).setText(text("fk"));
    // Has to come before Sfb is computed below, which reads this copy and not the input.
    cell("fbCopy").setText(text("fb"));
    for (int k = 0; k < 4; ++k)
        show(cell(kCases[k].fk), roundHalfUp(stored(ext(m_fk) * kFactors[k]), 1));
    show(cell("sfb"), roundHalfUp(stored(finite(ext(num(cell("fbCopy"))) * kFactors[3])), 1));
    const long double fcv = num(cell("fcv"));
    for (int k = 0; k < 4; ++k)
        show(cell(kCases[k].fcv), roundHalfUp(stored(finite(fcv * kFactors[k])), 1));

    // Texts are copied, not recomputed, so the line, the allowance band and the verdict use one
    // figure. The source cells must be filled by the loops above first.
    for (int k = 0; k < 4; ++k)
        m_lines[k]->allowable.setText(text(kCases[k].fk));
    cell("windSfk").setText(text("sfk"));
    cell("windSfb").setText(text("sfb"));
    for (BucklingRow* line : m_lines)
        line->area.setText(text("a"));
    cell("windA").setText(text("a"));
    cell("windZ").setText(text("z"));
}

// Each case adds its roof force to the same floor and wall forces. With a roof of 3000 long-term
// and 5000 snow short-term, a floor of 4000, a wall of 2000 and Nh = 500: LN = 9000, SSN = 11000,
// and a snow share of 2000 makes SN = 700 + 9000 + 500 = 10200. The texts forceText, snowTermText
// and windForceText print these sums and have to follow a change here.
void ColumnPage::showAxialForces(const CheckInputs& in) {
    const long double s = snowForce();
    const long double carried = ext(m_nrl) + m_nfb + m_nw;
    show(m_lines[0]->force, roundHalfUp(stored(carried), 1));
    show(m_lines[1]->force, roundHalfUp(stored(ext(m_nrss) + m_nfb + m_nw), 1));
    show(m_lines[2]->force, roundHalfUp(stored(ext(m_nrsl) + m_nfb + m_nw), 1));
    show(m_lines[3]->force, roundHalfUp(stored(finite(0.35L * s + carried + in.nh)), 1));
    // The horizontal case without Nh; in the example above 9700.
    show(cell("windN"), roundHalfUp(stored(finite(0.35L * s + carried)), 1));
    // The moment of a simply supported member under a uniform load, the whole buckling length
    // being its span. 280 cm and 8.2 N/cm give 280²×8.2/8 = 80360 N㎝.
    show(cell("windM"), roundHalfUp(stored(finite(in.lk * in.lk * m_qw / 8)), 1));
}

// Needs the forces and the embedment allowances in place. It sets the same axial force as the
// buckling check against the bearing area: Ae = 99.0 with an allowance of 200 carries 19800 N.
void ColumnPage::judgeEmbedment() {
    const double ae = num(cell("ae"));
    for (int k = 0; k < 4; ++k) {
        BucklingRow& line = *m_lines[k];
        show(line.capacity, roundHalfUp(stored(finite(ext(ae) * num(cell(kCases[k].fcv)))), 1));
        ratioVerdict(num(line.force), num(line.capacity), line.embSign, line.embVerdict);
    }
}

// Adds the used shares of compression and bending and compares the sum with 1. N = 9700 on 144 c㎡
// with Sfk = 666.7 is 0.10, M = 80360 on Z = 288 with Sfb = 1800 is 0.16, together 0.26. The sum
// is rounded to 0.3 before it is judged, so that the verdict matches the figure in the line.
void ColumnPage::judgeWind() {
    // From the texts the line shows.
    const long double v = ext(num(cell("windN"))) / (ext(num(cell("windSfk"))) * m_a) +
                          ext(num(cell("windM"))) / (ext(num(cell("windSfb"))) * m_z);
    show(cell("windV"), roundHalfUp(stored(finite(v)), 1));
    ratioVerdict(num(cell("windV")), 1, cell("windSign"), cell("windVerdict"));
}

// The snow's own part of the roof force: snow short-term less long-term, 5000 - 3000 = 2000. It is
// held at zero when the long-term force is the larger, so snow cannot relieve the column. The
// calculation and the printed sums both take it from here.
double ColumnPage::snowForce() const {
    return roundHalfUp(std::max(0.0, stored(ext(m_nrss) - m_nrl)), 1);
}

// Typed forces count as given whatever the roof area says; otherwise a roof area is needed, since
// without one the snow lines would judge the floor and wall loads alone. The reset, the verdict
// list and the sheet all ask this method, so that they agree on which lines exist.
bool ColumnPage::snowLinesJudged() const {
    return direct() || !emptyOrZero(text("roofArea"));
}

// Goes by the wind width, not the wind pressure: with a width but no pressure the line is judged
// with a moment of zero.
bool ColumnPage::windLineJudged() const {
    return direct() || !emptyOrZero(text("windWidth"));
}

// Only the two snow lines and the wind line can be reset; the long-term and horizontal lines stand
// in either mode.
void ColumnPage::resetUnjudgedLines() {
    if (!snowLinesJudged()) {
        m_lines[1]->showSymbols();
        m_lines[2]->showSymbols();
    }
    if (!windLineJudged())
        for (const auto& [name, symbol] : kWindSymbols)
            cell(name).setText(symbol);
}

std::string ColumnPage::strengthText() const {
    return "Fb=" + text("fb") + "N/c㎡、Fc=" + text("fc") + "N/c㎡、E=" + text("e") + "N/c㎡";
}

std::string ColumnPage::sizeText() const {
    return captioned("depth") + "㎝、" + captioned("width") + "㎝、" + captioned("lk") + "㎝、" +
           captioned("pitch", " ") + "°";
}

std::string ColumnPage::sillText() const {
    return "Fm=" + text("fcv") + "N/c㎡、ホゾ：タテ " + text("tenonDepth") + "㎝、ヨコ " +
           text("tenonWidth") + "㎝";
}

std::string ColumnPage::zText() const {
    return "Z=" + text("depth") + "×" + text("width") + "^2/6=" + text("z") + "cm3";
}

std::string ColumnPage::iText() const {
    // The sides in the order the calculation takes them: the larger one first.
    const auto b = readNumber(text("depth"));
    const auto d = readNumber(text("width"));
    // Follows showSection, so 10.5 by 12.0 prints as 12.0×10.5^3. If a side does not read as a
    // number, the sides stay as entered and no exception is thrown.
    const bool swapped = b && d && *b < *d;
    return "I=" + text(swapped ? "width" : "depth") + "×" + text(swapped ? "depth" : "width") +
           "^3/12=" + text("i") + "cm4";
}

std::string ColumnPage::aText() const {
    return "A=" + text("depth") + "×" + text("width") + "=" + text("a") + "c㎡";
}

std::string ColumnPage::aeText() const {
    return "Ae=" + text("depth") + "×" + text("width") + "-" + text("tenonDepth") + "×" + text("tenonWidth") +
           "=" + text("ae") + "c㎡";
}

std::string ColumnPage::gyrationText() const {
    return "i=√(" + text("i") + "/" + text("a") + ")=" + text("gyration");
}

std::string ColumnPage::lambdaText() const {
    return "λ=" + text("lk") + "/" + text("gyration") + "=" + text("lambda");
}

// Up to λ = 30 there is no formula to print, because Fk is Fc; the empty text makes the output
// list drop the line. λ is read back from its cell here, and a text that does not read raises the
// fault composeReport catches.
std::string ColumnPage::fkText() const {
    const double lambda = num(cell("lambda"));
    if (lambda > 100)
        return "Fk=" + text("fc") + "×3000/(√" + text("lambda") + ")=" + text("fk") + "N/c㎡";
    if (lambda > 30)
        return "Fk=" + text("fc") + "×(1.3-0.01×" + text("lambda") + ")=" + text("fk") + "N/c㎡";
    return {};
}

// The line argument is the prefix of the roof row's cells: "snowLong" leads to "snowLongRoof",
// "snowLongPitch" and so on.
std::string ColumnPage::roofLineText(const char* caption, const char* line) const {
    const std::string l = line;
    std::string t = "・" + std::string(caption) + " " + text((l + "Roof").c_str()) + "/cos" +
                    text((l + "Pitch").c_str()) + "°+" + text((l + "BeamCeiling").c_str());
    if (l != "long")
        t += "+" + text((l + "Snow").c_str());
    return t + "=" + text((l + "Unit").c_str()) + "N/㎡";
}

std::string ColumnPage::floorLineText(const char* caption, const char* row) const {
    const std::string r = row;
    return "・" + std::string(caption) + " " + text((r + "G").c_str()) + "+" + text((r + "P").c_str()) + "=" +
           text((r + "Total").c_str()) + "N/㎡";
}

std::string ColumnPage::wallText() const {
    return "壁(" + text("wallArea") + "㎡): " + text("wallOuter") + "+" + text("wallFrame") + "+" +
           text("wallInner") + "=" + text("wallTotal") + "N/㎡";
}

// An empty Nh counts as no force, and the lines print it so.
std::string ColumnPage::nhText() const {
    return text("nh").empty() ? "0" : text("nh");
}

std::string ColumnPage::horizontalText() const {
    return "水平時軸力(" + text("windWidth") + "m): " + nhText() + "N、  風圧力 " + text("windPressure") +
           "N/㎡";
}

// The total is a cell name such as "bkLongN". The terms come from the members and not from the
// load cells, so the printed sum has the forces of the last calculation in both modes.
std::string ColumnPage::forceText(const char* caption, double roof, const char* total) const {
    return std::string(caption) + showNumber(roof) + "+" + showNumber(m_nfb) + "+" + showNumber(m_nw) + "=" +
           text(total) + "N";
}

// The terms of showAxialForces for the horizontal case, written out. The snow share is printed
// before its factor of 0.35, and also when it is zero.
std::string ColumnPage::snowTermText() const {
    return "・水平力作用：SN=" + showNumber(m_nrl) + "+" + showNumber(m_nfb) + "+" + showNumber(m_nw) + "+" +
           showNumber(snowForce()) + "×0.35+" + nhText() + "=" + m_lines[3]->force.text() + "N";
}

// Reads the wind cells as they stand, which hold mere symbols when the line was not judged; the
// output list therefore uses it only under windLineJudged.
std::string ColumnPage::windText() const {
    return text("windN") + "/(" + text("windA") + "×" + text("windSfk") + ")+" + text("windM") + "/(" +
           text("windZ") + "×" + text("windSfb") + ")=" + text("windV") + text("windSign") + "1→" +
           text("windVerdict");
}

// The captions spell out the factors of kFactors as text and are indexed like kCases, so a changed
// factor has to be changed here, in kFcvCaptions and in the screen's captions.
std::string ColumnPage::allowanceTexts(int index) const {
    static const char* const kCaptions[] = {"・長期座屈：Lfk=1.1/3×", "・積雪時短期座屈：SSfk=2/3×0.8×",
                                            "・積雪時長期座屈：SLfk=1.1/3×1.3×",
                                            "・水平荷重時座屈：Sfk=2/3×"};
    const auto& c = kCases[index];
    return kCaptions[index] + text(c.fkCopy) + "=" + text(c.fk) + "N/c㎡";
}

std::string ColumnPage::bucklingText(int index) const {
    const BucklingRow& l = *m_lines[index];
    return kCases[index].bucklingCaption + l.force.text() + "/" + l.area.text() + "=" + l.stress.text() +
           "N/c㎡" + l.sign.text() + l.allowable.text() + "N/c㎡→" + l.verdict.text();
}

std::string ColumnPage::embedmentText(int index) const {
    const BucklingRow& l = *m_lines[index];
    return "めりこみ " + l.force.text() + l.embSign.text() + l.capacity.text() + "→" + l.embVerdict.text();
}

namespace {

// In the order of kCases, with the factors of kFactors written out.
const char* const kFcvCaptions[] = {"・長期めりこみ：Lfcv=1.1/3×", "・積雪時短期めりこみ：SSfcv=2/3×0.8×",
                                    "・積雪時長期めりこみ：SLfcv=1.1/3×1.3×",
                                    "・水平荷重時めりこみ：Sfcv=2/3×"};

} // namespace

std::string ColumnPage::directRoofText(int k) const {
    static const char* const kCaptions[] = {"長期 ", "積雪短期 ", "積雪長期 "};
    static const char* const kCells[] = {"nRoofLong", "nRoofSnowShort", "nRoofSnowLong"};
    return kCaptions[k] + text(kCells[k]) + "N";
}

std::string ColumnPage::directFloorText(int k) const {
    return k == 0 ? "曲げ用 " + text("nFloorBend") + "N" : "水平時用 " + text("nFloorHoriz") + "N";
}

// The same sum as snowTermText but without Nh, as the calculation of the wind line's force has it.
std::string ColumnPage::windForceText() const {
    return "・風圧力作用：N=" + showNumber(m_nrl) + "+" + showNumber(m_nfb) + "+" + showNumber(m_nw) + "+" +
           showNumber(snowForce()) + "×0.35=" + text("windN") + "N";
}

// Lists the lines of sheet and report in the order they are written. A line for both carries the
// report's place name; the ones for the sheet alone have none. The texts are functions, so they
// read the cells when a sheet or report is composed, not when the page is built.
void ColumnPage::declareOutputTexts() {
    declareOutputs([this](OutputList& o) {
        // Exact opposites. The places oi14 to oi22 are declared twice, once for each mode, and
        // this is what leaves one text for each of them.
        const auto fromDirect = [this] { return direct(); };
        const auto fromAreas = [this] { return !direct(); };
        o.both("oi1", [this] { return "○柱：" + text("location"); });
        o.empty();
        o.both("oi2", [this] { return captioned("species", " "); });
        o.both("oi3", [this] { return strengthText(); }).indented("  ");
        o.both("oi4", [this] { return sizeText(); }).indented("  ");
        o.both("oi5", [this] { return captioned("sillSpecies", " "); });
        o.both("oi6", [this] { return sillText(); }).indented("  ");
        o.empty();
        o.both("oi7", [this] { return zText(); }).indented("  ");
        o.both("oi8", [this] { return iText(); }).indented("  ");
        o.both("oi9", [this] { return aText(); }).indented("  ");
        o.both("oi10", [this] { return aeText(); }).indented("  ");
        o.both("oi11", [this] { return gyrationText(); }).indented("  ");
        o.both("oi12", [this] { return lambdaText(); }).indented("  ");
        o.both("oi13", [this] { return fkText(); }).indented("  ").unlessEmpty();
        o.empty();
        o.sheet(" 荷重");
        // Direct forces: the sheet writes the roof's three and the floor's two on one line each.
        o.sheet([this] {
             return "屋根:" + directRoofText(0) + "、" + directRoofText(1) + "、" + directRoofText(2);
         })
            .indented("  ")
            .when(fromDirect);
        o.report("oi14", "屋根").when(fromDirect);
        // The report gives each roof force a place of its own, oi15 to oi17, where the sheet has
        // them on one line. k is captured by value because the functions are called long after the
        // loop has ended.
        for (int k = 0; k < 3; ++k)
            o.report("oi" + std::to_string(15 + k), [this, k] { return directRoofText(k); }).when(fromDirect);
        o.sheet([this] { return "床:" + directFloorText(0) + "、" + directFloorText(1); })
            .indented("  ")
            .when(fromDirect);
        o.report("oi18", "床").when(fromDirect);
        for (int k = 0; k < 2; ++k)
            o.report("oi" + std::to_string(19 + k), [this, k] {
                 return directFloorText(k);
             }).when(fromDirect);
        o.both("oi21", [this] { return "壁: " + text("nWall") + "N"; }).indented("  ").when(fromDirect);
        o.both("oi22", [this] { return "水平時軸力: " + nhText() + "N、風圧力 " + text("qw") + "N/cm"; })
            .indented("  ")
            .when(fromDirect);
        o.both("oi14", [this] { return "屋根(" + text("roofArea") + "㎡)"; }).indented("  ").when(fromAreas);
        o.both("oi15", [this] { return roofLineText("長期", "long"); }).when(fromAreas);
        o.both("oi16", [this] { return roofLineText("積雪短期", "snowShort"); }).when(fromAreas);
        o.both("oi17", [this] { return roofLineText("積雪長期", "snowLong"); }).when(fromAreas);
        o.both("oi18", [this] { return "床(" + text("floorArea") + "㎡)"; }).indented("  ").when(fromAreas);
        o.both("oi19", [this] { return floorLineText("曲げ用", "bendFloor"); }).when(fromAreas);
        o.both("oi20", [this] { return floorLineText("水平時用", "horizFloor"); }).when(fromAreas);
        o.both("oi21", [this] { return wallText(); }).indented("  ").when(fromAreas);
        o.both("oi22", [this] { return horizontalText(); }).indented("  ").when(fromAreas);
        o.empty();
        o.both("oi23", [this] { return forceText("・長期：LN=", m_nrl, "bkLongN"); });
        o.both("oi24", [this] { return forceText("・積雪時短期：SSN=", m_nrss, "bkSnowShortN"); });
        o.both("oi25", [this] { return forceText("・積雪時長期：SLN=", m_nrsl, "bkSnowLongN"); });
        // A place the report has and the sheet does not; an empty text fills it, and the numbering
        // goes on with oi27.
        o.report("oi26", "");
        o.both("oi27", [this] { return snowTermText(); });
        o.both("oi28", [this] { return windForceText(); });
        o.empty();
        o.sheet(" 許容応力度");
        for (int k = 0; k < 4; ++k)
            o.both("oi" + std::to_string(29 + k), [this, k] { return allowanceTexts(k); });
        o.both("oi33",
               [this] { return "・風荷重時曲げ：Sfb=2/3×" + text("fbCopy") + "=" + text("sfb") + "N/c㎡"; });
        o.empty();
        for (int k = 0; k < 4; ++k)
            o.both("oi" + std::to_string(34 + k),
                   [this, k] { return kFcvCaptions[k] + text("fcv") + "=" + text(kCases[k].fcv) + "N/c㎡"; });
        o.empty();
        o.sheet(" 座屈");
        // Each case takes two places, buckling on the even number and embedment on the next: oi38
        // and oi39 for the long-term case up to oi44 and oi45 for the horizontal one. An unjudged
        // snow case leaves its places out without moving the later numbers.
        for (int k = 0; k < 4; ++k) {
            // The snow lines appear only when they were judged.
            const auto judged = [this, k] { return (k != 1 && k != 2) || snowLinesJudged(); };
            o.both("oi" + std::to_string(38 + 2 * k), [this, k] { return bucklingText(k); }).when(judged);
            o.both("oi" + std::to_string(39 + 2 * k), [this, k] { return embedmentText(k); })
                .indented(kCases[k].embedmentIndent)
                .when(judged);
        }
        // The blank line before the wind check hangs on the same condition, so that an unjudged
        // wind line leaves no gap at the end of the sheet.
        const auto wind = [this] { return windLineJudged(); };
        o.empty().when(wind);
        o.both("oi46", "風圧力作用 N/(A×Sfk)+M/(Z×Sfb)=").indented("  ").when(wind);
        o.both("oi47", [this] { return windText(); }).when(wind);
    });
}

// The fault arises while the texts are being built, so the whole composition is given up, the user
// gets a message with λ's text, and the caller receives no report instead of a partly filled one.
std::optional<ReportRequest> ColumnPage::composeReport() {
    try {
        return composeOutputs("report9");
    } catch (const CalcFault&) {
        // Only Fk's line reads a result back: λ.
        program().ui().error("'" + text("lambda") + "' は有効な浮動小数点数ではありません");
        return std::nullopt;
    }
}

} // namespace ritora
