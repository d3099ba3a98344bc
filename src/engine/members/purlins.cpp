// The purlin page: cells, the spacing, pitch and direct-load reactions, the check, sheet, file
// and report.
#include "members/purlins.h"

#include "app/program.h"
#include "app/rules.h"
#include "app/user_interface.h"
#include "files/member_file.h"
#include "members/uniform.h"

#include <cmath>
#include <numbers>

namespace ritora::screen {

namespace {

// 基本入力 with the preset lists beside the side panel, the three load rows, the three
// allowances and the result panel.
Layout purlinLayout() {
    std::vector<std::vector<Item>> basic{{caption("species"), cell("species", 24).at(1, 5)}};
    // Two quantities a line: strengths, section, span and spacing, pitch and the section properties.
    addQuantities(basic, {{"fb", "N/c㎡"},
                          {"e", "N/c㎡"},
                          {"width", "cm", Quantity::Listed},
                          {"height", "cm", Quantity::Listed},
                          {"span", "cm", Quantity::Listed},
                          {"spacing", "cm", Quantity::Listed},
                          {"pitch", "°"},
                          {"z", "cm³", Quantity::Computed},
                          {"i", "cm⁴", Quantity::Computed}});
    // Nine quantities at two a line fill rows 1 to 5 after the species row, so row 5 holds only
    // "i" and has space for the button. The index is fixed: adding or removing quantities above
    // means checking it again.
    basic[5].push_back(command("figure").at(3, 3));
    std::vector<Block> blocks{beside({group("基本入力", {table("basic", std::move(basic))}).stretched(),
                                      side({"write", "new", "calc"})}),
                              snowCaseLoadLayout(false)};
    for (Block& l : allowanceLayout(false))
        blocks.push_back(std::move(l));
    blocks.push_back(resultPanelLayout("", ""));
    return Layout{.root = column(std::move(blocks)).open(), .notShown = {}};
}

} // namespace

} // namespace ritora::screen

namespace ritora {

namespace {

// Indexed by load case: long-term, snow short-term, snow long-term. The check command picks a cell
// here by the same index that loadsFromRows uses for kCaseNames, so the two orders must agree.
const std::array<const char*, 3> kFactorCells = {"longFactor", "snowShortFactor", "snowLongFactor"};
const std::array<const char*, 3> kMomentCaptions = {"長期：", "積雪時短期：", "積雪時長期："};

} // namespace

// Cells are declared first, because the handlers, the keep list and the file description below
// refer to them by name. The lambdas capture this page by pointer, so it must stay at the same
// address for as long as they can be called.
PurlinPage::PurlinPage(Program& program, const PageEntry& entry) : SnowCasePage(program, entry) {
    // 基本入力: the section, span and spacing from preset lists, or typed.
    add(CellKind::Choice, "species").setCaption("樹種");
    fillFrom("species", "jyusyu");
    add(CellKind::Input, "fb").setCaption("Fb");
    add(CellKind::Input, "e").setCaption("E");
    add(CellKind::Choice, "width", "10.5").setCaption("巾").setItems({"9.0", "10.5", "12.0"});
    add(CellKind::Choice, "height", "10.5").setCaption("高さ").setItems({"9.0", "10.5", "12.0"});
    add(CellKind::Choice, "span", "181.8").setCaption("長さ").setItems({"90.9", "181.8", "272.7"});
    add(CellKind::Choice, "spacing", "90.9").setCaption("＠").setItems({"90.9", "136.35", "181.8"});
    add(CellKind::Input, "pitch").setCaption("屋根勾配");
    add(CellKind::Display, "z").setCaption("Z");
    add(CellKind::Display, "i").setCaption("I");

    // 荷重: ( G / cos θ [+ S] ) × s / 100 for each case.
    declareLoadRows(false);
    declareDirectLoads();
    declareAllowables(false);
    m_panel = declarePanel("");
    add(CellKind::Input, "location").setCaption("場所");

    // Width, height, span, spacing and location are not in this list, while the material, the
    // pitch and the unit loads are.
    keepOnNew({"species", "fb", "e", "pitch", "longG", "snowShortG", "snowShortS", "snowLongG", "snowLongS"});
    for (const auto& theta : thetaCells())
        keepOnNew({theta.c_str()});

    uniform::followSpecies(*this, {{3, "fb"}, {5, "e"}});
    // Only a spacing chosen from the list sets s at once; a typed one waits for the calculation.
    m_s.keptFrom(cell("spacing"));
    // Choosing 90.9 stores 0.909 in m_s and shows it in the factor cell of all three rows. The
    // loads are not recomputed here; that takes the check command or the calculation.
    cell("spacing").onChoose = [this] {
        m_s.set(stored(ext(num(cell("spacing"))) / 100));
        for (const char* factor : kFactorCells)
            cell(factor).setText(showNumber(m_s.value()));
    };
    followPitch();

    // Recomputes the loads with the spacing factor each row shows.
    addCommand("check", "変更確認", [this] {
        // The cosine is read first because loadsFromRows divides by m_c. Each row uses its own
        // displayed factor, so the three cases may differ here, and m_s is left as it was.
        guarded(this->program().ui(), [this] {
            readCosine();
            loadsFromRows([this](std::size_t k) { return num(cell(kFactorCells[k])); });
        });
    });
    addSheet([this] { writeOutputs(); });
    addCommand("new", "新規", [this] { this->program().newPage(*this); });
    addCalculation("計　算(&C)", [this] { return calculate(); });

    declareOutputTexts();
    declareScreen(screen::purlinLayout);

    // Only cell texts, panel rows, verdict colours and the direct-load flag are listed. The
    // working values m_s, m_c, m_z, m_i and m_l are not among them; calculate() derives them again
    // from the cells, except that a blank spacing leaves m_s alone.
    declareFile([this](FileKind& k) {
        addTexts(k, {"species", "fb", "e", "width", "height", "span", "spacing", "pitch", "z", "i"});
        addTexts(k, {"longG", "longTheta", "longFactor", "longW"});
        addTexts(k, {"snowShortG", "snowShortTheta", "snowShortS", "snowShortFactor", "snowShortW"});
        addTexts(k, {"snowLongG", "snowLongTheta", "snowLongS", "snowLongFactor", "snowLongW"});
        addTexts(k, {"lfbFb", "lfb", "ssfbFb", "ssfb", "slfbFb", "slfb"});
        for (const RowBase* row : m_panel.rows())
            addRow(k, *row);
        addTexts(k, {"location"});
        addColours(k, verdictCells());
        addFlag(k, "direct");
        addTexts(k, {"directLong", "directSnowShort", "directSnowLong"});
    });
}

// Takes the pitch in degrees: 0 gives 1 and leaves G unchanged, 60 gives 0.5 and doubles it. It
// must run before loadsFromRows.
void PurlinPage::readCosine() {
    m_c = stored(cosDegrees(ext(num(cell("pitch")))));
}

// Only G is divided by the cosine; S is added as entered. With G 600, S 300, a pitch of 60° and a
// factor of 0.909, a snow case gives (600 / 0.5 + 300) × 0.909 / 100 = 13.635, and the long-term
// case, which has no S, gives 10.908.
void PurlinPage::loadsFromRows(const std::function<long double(std::size_t)>& factor) {
    const long double c = m_c;
    showLoad(0, ext(num(cell("longG"))) / c * factor(0) / 100);
    for (std::size_t k = 1; k < 3; ++k) {
        const std::string p = kCaseNames[k];
        showLoad(k, (ext(num(cell(p + "G"))) / c + num(cell(p + "S"))) * factor(k) / 100);
    }
}

// Section properties, cosine and span come first, then the loads, the allowances and finally the
// panel check. The result is whatever guarded returns for the whole sequence.
bool PurlinPage::calculate() {
    return guarded(program().ui(), [this] {
        for (const char* p : kAllowCells)
            cell(std::string(p) + "Fb").setText(text("fb"));
        // With a blank spacing m_s keeps its earlier value, and the factor cells keep their texts.
        if (!text("spacing").empty()) {
            m_s.set(stored(ext(num(cell("spacing"))) / 100));
            for (const char* factor : kFactorCells)
                cell(factor).setText(showNumber(m_s.value()));
        }
        // Expressions in extended precision, every rounded result stored as a double.
        const long double b = positive(cell("width"));
        const long double h = positive(cell("height"));
        // Height is squared here and cubed for I, so width and height are not interchangeable:
        // 10.5 wide by 12 high gives 252 before rounding, the reverse 220.5.
        m_z = roundHalfUp(stored(finite(h * h * b / 6)), 1);
        show(cell("z"), m_z);
        m_i = roundHalfUp(stored(finite(h * h * h * b / 12)), 1);
        show(cell("i"), m_i);
        readCosine();
        // The member is horizontal: the span as entered.
        m_l = positive(cell("span"));

        // Direct loads replace the row loads entirely, so neither m_s nor the cosine enters them
        // on this path.
        if (cell("direct").checked()) {
            takeDirectLoads();
        } else {
            // One spacing serves all three cases, so the row index is ignored. Unlike the check
            // command, this does not read the factor cells; with a blank spacing, a factor shown
            // in a row can differ from the one used. The rows are computed before readLoads runs.
            loadsFromRows([this](std::size_t) { return m_s.usePositive(); });
            readLoads();
        }

        // One Fb is scaled by a separate factor for each case, whether the loads came from the
        // rows or were entered directly.
        const long double fb = num(cell("fb"));
        for (std::size_t k = 0; k < 3; ++k)
            showAllowable(k, fb * kAllowFactors[k]);

        checkPanel(m_panel, kSimpleSupport, 3, m_l, false);
    });
}

std::string PurlinPage::sizeText() const {
    return "巾" + text("width") + "㎝、高さ" + text("height") + "㎝、長さ" + text("span") + "㎝、ピッチ" +
           text("spacing") + "㎝、勾配 " + text("pitch") + "°";
}

// Built from the cell texts without recomputing, so the formula and its result agree only while
// the cells are unchanged since the last computation. The long-term case leaves out the "+S" term.
std::string PurlinPage::loadText(std::size_t k) const {
    const std::string p = kCaseNames[k];
    const std::string snow = k == 0 ? std::string() : "+" + text(p + "S");
    return "・" + loadCaption(k) + "(" + text(p + "G") + "/cos" + text(p + "Theta") + "°" + snow + ")×" +
           text(p + "Factor") + "/100=" + text(p + "W") + "N/cm";
}

std::string PurlinPage::momentLine(std::size_t k) const {
    return "・" + momentText(m_panel, k, kMomentCaptions[k], kSimpleSupport, text("span"));
}

std::string PurlinPage::deflectionLine(std::size_t k) const {
    return "・" + deflectionText(m_panel, k, kMomentCaptions[k], kSimpleSupport, text("span"), text("i"));
}

// The texts are lambdas, so they read the cells when called, not when declared here. The od
// numbers are names and do not follow the order of declaration.
void PurlinPage::declareOutputTexts() {
    declareOutputs([this](OutputList& o) {
        o.report("od27", [this] { return "θ=" + text("pitch") + "°"; });
        o.both("od1", [this] { return "○もや・棟木：" + text("location"); });
        o.empty();
        o.both("od2", [this] { return captioned("species", " "); });
        o.both("od3", [this] { return strengthText(); }).indented("  ");
        o.report("od25", [this] { return "L=" + text("span") + "cm"; });
        o.both("od4", [this] { return sizeText(); }).indented("  ");
        o.report("od26", [this] { return "@=" + text("spacing") + "cm"; });
        o.both("od5", [this] { return zText(); }).indented("  ");
        o.both("od6", [this] { return iText(); }).indented("  ");
        o.report("od28", [this] { return "d=" + text("height") + "cm"; });
        o.report("od29", [this] { return "b=" + text("width") + "cm"; });
        o.empty();
        // Each list runs long-term, snow short-term, snow long-term; moments and deflections take
        // a pair of names per case, loads and allowances one.
        declareCaseOutputs(o,
                           {.loads = {"od7", "od8", "od9"},
                            .allowances = {"od10", "od11", "od12"},
                            .moments = {{{"od13", "od14"}, {"od15", "od16"}, {"od17", "od18"}}},
                            .deflections = {{{"od19", "od20"}, {"od21", "od22"}, {"od23", "od24"}}}},
                           {.directIndent = [] { return std::string(" "); }, .bullet = ""});
        o.empty();
    });
}

// Relies on the output list that the constructor sets up through declareOutputTexts.
std::optional<ReportRequest> PurlinPage::composeReport() {
    return composeOutputs("report4");
}

} // namespace ritora
