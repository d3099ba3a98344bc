// The rafter page: cells, the spacing, pitch, direct-load and eaves-tip reactions, the check,
// sheet, file and report.
#include "members/rafters.h"

#include "app/program.h"
#include "app/rules.h"
#include "app/user_interface.h"
#include "files/member_file.h"
#include "members/uniform.h"

#include <cmath>
#include <numbers>

namespace ritora::screen {

namespace {

// 基本入力 beside the side panel; the load rows need the page's whole width. Then the three
// allowances and both result panels in one place: the one "軒先計算" does not show is hidden.
Layout rafterLayout() {
    std::vector<std::vector<Item>> basic{
        {caption("species"), cell("species", 24).at(1, 5), cell("sy").at(6, 1, 4)}};
    // Two quantities a line: strengths, section, lengths and pitch, section properties.
    addQuantities(basic, {{"fb", "N/c㎡"},
                          {"e", "N/c㎡"},
                          {"width", "cm"},
                          {"height", "cm"},
                          {"length", "cm"},
                          {"spacing", "cm"},
                          {"pitch", "°"},
                          {"z", "cm³", Quantity::Computed},
                          {"i", "cm⁴", Quantity::Computed},
                          {"slope", "㎝", Quantity::Computed, "="}});
    basic[4].push_back(command("figure").at(6));
    basic[5].push_back(cell("eavesTip").at(6));
    std::vector<Block> blocks{beside({group("基本入力", {table("basic", std::move(basic))}).stretched(),
                                      side({"write", "new", "calc"})}),
                              snowCaseLoadLayout(true)};
    for (Block& l : allowanceLayout(true))
        blocks.push_back(std::move(l));
    blocks.push_back(resultPanelLayout("", ""));
    // Both panels are laid out, and showPanel() decides which of them is visible.
    blocks.push_back(resultPanelLayout("tip", "軒先計算"));
    return Layout{.root = column(std::move(blocks)).open(), .notShown = {}};
}

} // namespace

} // namespace ritora::screen

namespace ritora {

namespace {

// Indexed by load case. Entry 0 stays empty because momentLine() and deflectionLine() choose the
// long-term caption themselves.
const std::array<const char*, 3> kSnowCaptions = {"", "積雪時短期：", "積雪時長期："};

void addPanel(FileKind& k, const ResultPanel& panel) {
    for (const RowBase* row : panel.rows())
        addRow(k, *row);
}

// Bending verdicts come first, then deflection verdicts. The data file stores the colours in this
// order, so it has to stay stable.
std::vector<Cell*> verdictsOf(const ResultPanel& panel) {
    std::vector<Cell*> cells;
    for (const BendingRow* row : panel.bend)
        cells.push_back(&row->verdict);
    for (const DeflectionRow* row : panel.defl)
        cells.push_back(&row->verdict);
    return cells;
}

} // namespace

// Cells are declared first, then the reactions and commands, and last the outputs, the screen and
// the file. The order matters where a later step looks up an earlier cell, as the tip panel does
// with the caption of "eavesTip".
RafterPage::RafterPage(Program& program, const PageEntry& entry) : SnowCasePage(program, entry) {
    // 基本入力
    add(CellKind::Choice, "species").setCaption("樹種");
    fillFrom("species", "jyusyu");
    add(CellKind::Input, "fb").setCaption("Fb");
    add(CellKind::Input, "e").setCaption("E");
    add(CellKind::Check, "eavesTip", "軒先計算");
    add(CellKind::Input, "width").setCaption("巾");
    add(CellKind::Input, "height").setCaption("高さ");
    add(CellKind::Input, "length").setCaption("水平長さ");
    add(CellKind::Input, "spacing").setCaption("＠");
    add(CellKind::Input, "pitch").setCaption("勾配");
    add(CellKind::Display, "z", "Z");
    add(CellKind::Display, "i", "I");
    add(CellKind::Display, "slope").setCaption("L");
    add(CellKind::Radio, "sy").setCaption("システム係数 sy").setItems({"面材を張る", "その他", "なし"});
    cell("sy").startsAt(0);

    // 荷重: ( G × cos θ [+ S × cos² θ] ) × s / 100 for each case.
    declareLoadRows(true);
    declareDirectLoads();
    declareAllowables(true);
    m_panel = declarePanel("");
    m_tip = declarePanel("tip", cell("eavesTip").caption());
    add(CellKind::Input, "location").setCaption("場所");

    // "新規" keeps what the species and the basic data gave, the eaves-tip switch and the
    // panel not shown; reset() gives the shown panel back its symbols.
    keepOnNew({"species", "fb", "e", "eavesTip", "pitch", "longG", "snowShortG", "snowShortS", "snowLongG",
               "snowLongS"});
    for (const auto& theta : thetaCells())
        keepOnNew({theta.c_str()});
    // Both panels go on the keep list, because which of them is shown is only known when "新規"
    // runs. reset() then restores the shown one by itself.
    for (const ResultPanel* panel : {&m_panel, &m_tip})
        for (const RowBase* row : panel->rows())
            for (const auto& name : row->fileCells())
                keepOnNew({name.c_str()});

    uniform::followSpecies(*this, {{3, "fb"}, {5, "e"}});
    // m_s carries the spacing for the load formulas: loadsFromRows() takes it from there and not
    // from the "spacing" cell.
    uniform::followSpacing(*this, "spacing", {"longFactor", "snowShortFactor", "snowLongFactor"}, m_s);
    followPitch();
    cell("eavesTip").onChange = [this] { showPanel(); };
    // onChange answers later changes only, so this first call hides one panel for the switch's
    // starting state.
    showPanel();

    // Refreshes the loads alone. Z, I, the slope length, the allowances and the verdicts stay as
    // the last calculation left them.
    addCommand("check", "変更確認", [this] {
        guarded(this->program().ui(), [this] {
            // m_c has to be set before loadsFromRows(), which uses it without looking at the pitch
            // cell.
            m_c = stored(cosDegrees(ext(num(cell("pitch")))));
            loadsFromRows();
        });
    });
    addSheet([this] { writeOutputs(); });
    addCommand("new", "新規", [this] { this->program().newPage(*this); });
    addCalculation("計　算(&C)", [this] { return calculate(); });

    declareOutputTexts();
    declareScreen(screen::rafterLayout);

    // The order of these calls is the field order of the data file, so a field moved or inserted
    // here changes the file's layout. Both panels are stored whichever is shown, the tip's after
    // its switch, each with its verdict colours.
    declareFile([this](FileKind& k) {
        addTexts(k,
                 {"species", "fb", "e", "width", "height", "length", "spacing", "pitch", "z", "i", "slope"});
        addIndex(k, "sy");
        addTexts(k, {"longG", "longTheta", "longFactor", "longW"});
        addTexts(k, {"snowShortG", "snowShortTheta", "snowShortS", "snowShortTheta2", "snowShortFactor",
                     "snowShortW"});
        addTexts(
            k, {"snowLongG", "snowLongTheta", "snowLongS", "snowLongTheta2", "snowLongFactor", "snowLongW"});
        addTexts(k, {"lfbFb", "lfbSy", "lfb", "ssfbFb", "ssfbSy", "ssfb", "slfbFb", "slfbSy", "slfb"});
        addPanel(k, m_panel);
        addTexts(k, {"location"});
        addColours(k, verdictsOf(m_panel));
        addFlag(k, "direct");
        addTexts(k, {"directLong", "directSnowShort", "directSnowLong"});
        addFlag(k, "eavesTip");
        addPanel(k, m_tip);
        addColours(k, verdictsOf(m_tip));
    });
}

// Only the shown panel is checked by calculate(), so only its verdicts count as run.
std::vector<Cell*> RafterPage::verdictsThatRun() const {
    return verdictsOf(shownPanel());
}

void RafterPage::onCreate() {
    cell("sy").choose(0);
}

// A row cell is visible exactly when its panel's kind equals the switch: with the switch on, the
// tip's cells give true == true and the ordinary ones false == true. Texts are not touched, so
// switching back brings the earlier results into view again.
void RafterPage::showPanel() {
    const bool tip = eavesTip();
    for (const ResultPanel* panel : {&m_panel, &m_tip})
        for (const RowBase* row : panel->rows())
            for (const auto& name : row->fileCells())
                cell(name).setVisible((panel == &m_tip) == tip);
}

// Works on m_c, which the caller must have set from the pitch, and has to run inside a guarded
// block as both callers do. G takes cos θ once, S twice. With G 500, S 900, θ 60° and s 45, the
// long-term load is 500 × 0.5 × 45 / 100 = 112.5 and a snow case (250 + 225) × 45 / 100 = 213.75,
// before showLoad() writes them.
void RafterPage::loadsFromRows() {
    const long double c = m_c;
    const long double s = m_s.usePositive();
    showLoad(0, ext(num(cell("longG"))) * c * s / 100);
    // Case 0 is the long-term load without snow and was handled above; cases 1 and 2 are snow
    // short-term and snow long-term.
    for (std::size_t k = 1; k < 3; ++k) {
        const std::string p = kCaseNames[k];
        showLoad(k, (ext(num(cell(p + "G"))) * c + ext(num(cell(p + "S"))) * c * c) * s / 100);
    }
}

// Each step feeds the next: the coefficients and section values, then the slope length, the loads,
// the allowable stresses and at last the check. The whole body is guarded, and results are written
// to their cells as it goes.
bool RafterPage::calculate() {
    return guarded(program().ui(), [this] {
        // The Sy cells are filled first because the allowable stresses below read the coefficient
        // back from them. The Fb copies only show the value; the calculation takes it from the
        // input cell.
        const std::string sy = systemCoefficientText(cell("sy").index());
        for (const char* p : kAllowCells)
            cell(std::string(p) + "Sy").setText(sy);
        for (const char* p : kAllowCells)
            cell(std::string(p) + "Fb").setText(text("fb"));
        // Expressions in extended precision, every rounded result stored as a double.
        const long double fb = num(cell("fb"));
        const long double b = positive(cell("width"));
        const long double h = positive(cell("height"));
        const long double length = positive(cell("length"));
        const long double theta = num(cell("pitch"));

        m_z = roundHalfUp(stored(finite(h * h * b / 6)), 1);
        show(cell("z"), m_z);
        m_i = roundHalfUp(stored(finite(h * h * h * b / 12)), 1);
        show(cell("i"), m_i);

        // The slope length, rounded, is the span of every later step.
        m_c = stored(cosDegrees(theta));
        // A horizontal length of 182 at 30° gives 182 / 0.8660 = 210.155, kept as 210.2. The
        // unrounded value is not used again.
        m_l = roundHalfUp(stored(finite(length / m_c)), 1);
        show(cell("slope"), m_l);

        if (cell("direct").checked()) {
            takeDirectLoads();
        } else {
            // loadsFromRows() writes the load cells and readLoads() takes the working loads from
            // them, so the two cannot be swapped.
            loadsFromRows();
            readLoads();
        }

        for (std::size_t k = 0; k < 3; ++k)
            showAllowable(k, ext(num(cell(std::string(kAllowCells[k]) + "Sy"))) * fb * kAllowFactors[k]);

        // Comes last because it needs the loads, section values, span and allowances set above.
        // The switch picks panel and support together, and the hidden panel keeps its old results.
        checkPanel(shownPanel(), support(), 2, m_l, true);
    });
}

void RafterPage::reset() {
    // The panel not shown keeps its verdict colours as well as its texts.
    const ResultPanel& hidden = eavesTip() ? m_panel : m_tip;
    // The colours have to be saved before restoreStart() and put back after it. The switch itself
    // is on the keep list, so the hidden and the shown panel remain the same ones throughout.
    std::vector<std::pair<Cell*, Colour>> colours;
    for (Cell* v : verdictsOf(hidden))
        colours.emplace_back(v, v->fontColour());
    restoreStart();
    // The keep list shields both panels from restoreStart(), so the shown one is restored cell by
    // cell here.
    for (const RowBase* row : shownPanel().rows())
        for (const auto& name : row->fileCells())
            cell(name).restoreStart();
    for (const auto& [v, c] : colours)
        v->setFontColour(c);
    // Z and I are emptied, not given back their symbols.
    cell("z").setText("");
    cell("i").setText("");
}

std::string RafterPage::sizeText() const {
    return "巾" + text("width") + "㎝、高さ" + text("height") + "㎝、水平長さ" + text("length") +
           "㎝、ピッチ" + text("spacing") + "㎝、勾配 " + text("pitch") + "°";
}

std::string RafterPage::slopeText() const {
    return "L=" + text("length") + "/cos" + text("pitch") + "°=" + text("slope") + "cm";
}

std::string RafterPage::tipSectionText() const {
    return "Z=" + text("z") + "cm3、I=" + text("i") + "cm4、L=" + text("slope") + "cm";
}

// calculate() writes the same coefficient into all three Sy cells, so the long-term one can stand
// for the others.
std::string RafterPage::syText() const {
    return "システム係数sy=" + text("lfbSy");
}

// Writes out the formula of loadsFromRows() from the row's own cells, with the angle and spacing
// factor shown there, not from the working values.
std::string RafterPage::loadText(std::size_t k) const {
    const std::string p = kCaseNames[k];
    const std::string tail = "×" + text(p + "Factor") + "/100=" + text(p + "W") + "N/cm";
    if (k == 0)
        return "・" + loadCaption(k) + "(" + text("longG") + "×cos" + text("longTheta") + "°)" + tail;
    return "・" + loadCaption(k) + "{" + text(p + "G") + "×cos" + text(p + "Theta") + "°+" + text(p + "S") +
           "×(cos" + text(p + "Theta2") + "°)^2}" + tail;
}

// Only the long-term caption depends on the panel; the snow captions serve both.
std::string RafterPage::momentLine(std::size_t k) const {
    const char* caption = k > 0 ? kSnowCaptions[k] : eavesTip() ? "長期：" : "長期曲げ：";
    return momentText(shownPanel(), k, caption, support(), showNumber(m_l));
}

std::string RafterPage::deflectionLine(std::size_t k) const {
    // The eaves tip writes the working I, the ordinary check the I cell.
    const std::string inertia = eavesTip() ? showNumber(m_i) : text("i");
    return deflectionText(shownPanel(), k, k > 0 ? kSnowCaptions[k] : "長期：", support(), showNumber(m_l),
                          inertia);
}

void RafterPage::declareOutputTexts() {
    declareOutputs([this](OutputList& o) {
        // The conditions are functions, so the switch is read when an output is composed and not
        // when the page is built.
        const auto tip = [this] { return eavesTip(); };
        const auto ordinary = [this] { return !eavesTip(); };
        o.both("oc1", [this] { return (eavesTip() ? "○垂木（軒先）：" : "○垂木：") + text("location"); });
        o.report("oc30", [this] { return "θ=" + text("pitch") + "°"; }).when(ordinary);
        o.empty();
        o.both("oc2", [this] { return captioned("species", " "); });
        o.both("oc3", [this] { return strengthText(); }).indented("  ");
        o.report("oc27", [this] { return "@=" + text("spacing") + "cm"; }).when(ordinary);
        o.both("oc4", [this] { return sizeText(); }).indented("  ");
        o.report("oc26", [this] { return "L=" + text("length") + "cm"; }).when(ordinary);
        o.both("oc5", [this] { return tipSectionText(); }).indented("  ").when(tip);
        o.both("oc6", [this] { return syText(); }).indented("  ").when(tip);
        // "oc5" and "oc6" are declared twice, for the tip above and for the ordinary check here.
        // The opposite conditions let only one of each pair through.
        o.both("oc5", [this] { return zText(); }).indented("  ").when(ordinary);
        o.both("oc6", [this] { return iText(); }).indented("  ").when(ordinary);
        o.both("oc7", [this] { return slopeText(); }).indented("  ").when(ordinary);
        o.report("oc28", [this] { return "d=" + text("height") + "cm"; }).when(ordinary);
        o.both("oc8", [this] { return syText(); }).indented("  ").when(ordinary);
        o.report("oc29", [this] { return "b=" + text("width") + "cm"; }).when(ordinary);
        o.empty();
        // The last deflection name is "oc31" because "oc26" to "oc30" are taken by the report-only
        // texts above.
        declareCaseOutputs(o,
                           {.loads = {"oc9", "oc10", "oc11"},
                            .allowances = {"oc12", "oc13", "oc14"},
                            .moments = {{{"oc15", "oc16"}, {"oc17", "oc18"}, {"oc19", "oc20"}}},
                            .deflections = {{{"oc21", "oc22"}, {"oc23", "oc24"}, {"oc25", "oc31"}}}},
                           {.directIndent = [this] { return std::string(eavesTip() ? "" : " "); },
                            .bullet = "・",
                            // The ordinary report's snow short-term moment line has no bullet.
                            .plainSnowShortMoment = ordinary});
    });
}

// The two checks have separate report forms, so the names used above must suit the form chosen
// here.
std::optional<ReportRequest> RafterPage::composeReport() {
    return composeOutputs(eavesTip() ? "report11" : "report3");
}

} // namespace ritora
