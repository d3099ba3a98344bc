// The joist page: cells, the spacing and direct-load reactions, the check, sheet, file and report.
#include "members/joists.h"

#include "app/program.h"
#include "app/rules.h"
#include "app/user_interface.h"
#include "files/member_file.h"
#include "members/uniform.h"
#include "sheets/sheet.h"

namespace ritora::screen {

namespace {

// 基本入力 and 荷重 beside the side panel, then the allowance and the two result lines.
Layout joistLayout() {
    std::vector<std::vector<Item>> basic{
        {caption("species"), cell("species", 24).at(1, 5), cell("sy").at(6, 1, 4)}};
    // Two quantities a line: strengths, section, span and spacing, section properties.
    addQuantities(basic, {{"fb", "N/c㎡"},
                          {"e", "N/c㎡"},
                          {"width", "cm"},
                          {"height", "cm"},
                          {"span", "cm"},
                          {"spacing", "cm"},
                          {"z", "cm³", Quantity::Computed},
                          {"i", "cm⁴", Quantity::Computed}});
    // With eight quantities at two a line the table has five lines; the sy choice fills column 6
    // over the first four, which leaves that column free on the last line for this command.
    basic.back().push_back(command("figure").at(6));
    return Layout{.root = column({beside({column({group("基本入力", {table("basic", std::move(basic))}),
                                                  uniform::floorLoadLayout()})
                                              .stretched(),
                                          side({"write", "new", "calc"})}),
                                  line({text("長期曲げ許容応力度　Lfb=1.1/3×"), cell("fbCopy"), text("×"),
                                        cell("syValue", 4), text("="), cell("lfb"), text("N/c㎡")}),
                                  rowLine("bend"), rowLine("defl")})
                              .open(),
                  .notShown = {}};
}

} // namespace

} // namespace ritora::screen

namespace ritora {

JoistPage::JoistPage(Program& program, const PageEntry& entry) : Page(program, entry) {
    holds(m_s, m_z, m_i, m_l, m_wb, m_wd);
    // 基本入力
    add(CellKind::Choice, "species").setCaption("樹種");
    fillFrom("species", "jyusyu");
    add(CellKind::Input, "fb").setCaption("Fb");
    add(CellKind::Input, "e").setCaption("E");
    add(CellKind::Input, "width").setCaption("巾");
    add(CellKind::Input, "height").setCaption("高さ");
    add(CellKind::Input, "span").setCaption("長さ");
    add(CellKind::Input, "spacing").setCaption("＠");
    add(CellKind::Display, "z", "Z");
    add(CellKind::Display, "i", "I");
    add(CellKind::Radio, "sy").setCaption("システム係数 sy").setItems({"面材を張る", "その他", "なし"});
    cell("sy").startsAt(0);

    // 荷重: 長期曲げ用 and 長期たわみ用, and their direct inputs.
    m_loads = &declareRow<uniform::FloorLoadGroup>("loads", *this, "spacing", m_s, true);

    // 長期曲げ許容応力度　Lfb=1.1/3×Fb×sy
    add(CellKind::Display, "fbCopy", "Fb");
    add(CellKind::Display, "syValue", "sy");
    add(CellKind::Display, "lfb").setCaption("Lfb");

    m_bend = &declareRow<BendingRow>("bend", "M", "Lσb", "Lfb").titled("長期曲げ");
    m_defl = &declareRow<DeflectionRow>("defl", "δ").titled("長期たわみ");

    add(CellKind::Input, "location").setCaption("場所");

    // "新規" keeps what the species and the basic data gave.
    keepOnNew({"species", "fb", "e", "bendG", "bendP", "deflG", "deflP"});

    uniform::followSpecies(*this, {{3, "fb"}, {5, "e"}});

    // Recomputes the two load cells from the rows, whether or not the direct loads are ticked;
    // the working loads stay those of the last calculation, and a sheet after it calculates first.
    addCommand("check", "変更確認", [this] { guarded(this->program().ui(), [this] { showRowLoads(); }); });
    addSheet([this] { writeOutputs(); });
    addCommand("new", "新規", [this] { this->program().newPage(*this); });
    // calculate() hands back what guarded() returns, so the caller learns whether the run went
    // through.
    addCalculation("計　算(&C)", [this] { return calculate(); });

    declareOutputTexts();

    declareScreen(screen::joistLayout);

    // Computed texts (Z, I, Lfb and the two check rows) are stored beside the inputs. The working
    // doubles such as m_wb and m_wd are not listed, so the formula texts that print them depend on
    // a calculation having run.
    declareFile([this](FileKind& k) {
        addTexts(k, {"species", "fb", "e", "width", "height", "span", "spacing", "z", "i"});
        addIndex(k, "sy");
        addRow(k, *m_loads);
        addTexts(k, {"fbCopy", "syValue", "lfb"});
        addRow(k, *m_bend);
        addRow(k, *m_defl);
        addTexts(k, {"location"});
        addColours(k, verdictCells());
        addFlag(k, "direct");
        addTexts(k, {"directBend", "directDefl"});
    });
}

void JoistPage::onCreate() {
    cell("sy").choose(0);
}

// Both cells are worked out with the same spacing factor m_s. calculate() calls this when the
// direct loads are not ticked and then reads the two cells back, so the loads it uses are the ones
// on screen.
void JoistPage::showRowLoads() {
    uniform::showRowLoad(*this, "bend", m_s.usePositive());
    uniform::showRowLoad(*this, "defl", m_s.usePositive());
}

// Works down the page: section properties, loads, allowable stress, bending check, deflection
// check. Each step reads results of the steps before it, partly from members and partly from cells
// just filled, so the order has to stay.
bool JoistPage::calculate() {
    return guarded(program().ui(), [this] {
        cell("syValue").setText(systemCoefficientText(cell("sy").index()));

        // Expressions in extended precision, every rounded result stored as a double.
        const long double b = positive(cell("width"));
        const long double h = positive(cell("height"));
        m_l = positive(cell("span"));
        const long double l = m_l;

        // Z = bh²/6, kept to one decimal. A joist 4.5 wide and 10.5 high gives 110.25 × 4.5 / 6 =
        // 82.6875, stored and shown as 82.7; the bending stress below uses the rounded 82.7.
        m_z = roundHalfUp(stored(finite(h * h * b / 6)), 1);
        show(cell("z"), m_z);
        // I = bh³/12, rounded like Z: the same joist gives 1157.625 × 4.5 / 12 = 434.109, kept as
        // 434.1.
        m_i = roundHalfUp(stored(finite(h * h * h * b / 12)), 1);
        show(cell("i"), m_i);

        // Ticked direct loads replace the loads of the rows altogether, and the row cells are then
        // left as they were.
        if (cell("direct").checked()) {
            m_wb = num(cell("directBend"));
            m_wd = num(cell("directDefl"));
        } else {
            showRowLoads();
            m_wb = num(cell("bendW"));
            m_wd = num(cell("deflW"));
        }

        uniform::showLongTermAllowance(*this, "fb", "fbCopy", "lfb", "syValue");
        // The allowance must be in the row before judge() compares against it, so it is copied as
        // soon as the call above has filled the lfb cell.
        m_bend->allowable.setText(text("lfb"));

        // The deflection limit is a setting of the program's grid, read again at each calculation,
        // so a changed setting takes effect with the next one.
        m_defl->limit.setText(program().grid(1, 1).text());
        m_bend->z.setText(text("z"));

        // M = wL²/8 for a simply supported span. A load of 10 N/cm over 91 cm gives 8281 × 10 / 8
        // = 10351.25, shown as 10351.3.
        show(m_bend->moment, roundHalfUp(stored(finite(l * l * m_wb / 8)), 1));
        // The rounded M is read back from its cell and divided by the rounded Z, so the figures on
        // the sheet reproduce the stress: 10351.3 / 82.7 = 125.17, shown as 125.2.
        show(m_bend->stress, roundHalfUp(stored(finite(ext(num(m_bend->moment)) / m_z)), 1));
        m_bend->judge();

        // Long-term deflection with half of E for creep: 5wL⁴ / (384 × 0.5E × I).
        const long double l4 = l * l * l * l;
        // 384 × 0.5 is folded into 192. With 8 N/cm, 91 cm, E = 700000 and I = 434.1 the result is
        // 0.047, shown as 0.05 because deflections keep two decimals.
        show(m_defl->delta,
             roundHalfUp(stored(finite(5.0L * m_wd * l4 / (192.0L * num(cell("e")) * m_i))), 2));
        // The span goes along because the verdict on a deflection depends on it.
        m_defl->judge(m_l);
    });
}

void JoistPage::reset() {
    // This has to come first: it puts the starting texts back, and the lines below then empty two
    // of them.
    restoreStart();
    // Z and I are emptied, not given back their symbols.
    cell("z").setText("");
    cell("i").setText("");
}

std::string JoistPage::strengthText() const {
    return "Fb=" + text("fb") + "N/c㎡、E=" + text("e") + "N/c㎡";
}

std::string JoistPage::sizeText() const {
    return "巾" + text("width") + "㎝、高さ" + text("height") + "㎝、長さ" + text("span") + "㎝、ピッチ" +
           text("spacing") + "㎝";
}

std::string JoistPage::zText() const {
    return "Z=" + text("width") + "×" + text("height") + "^2/6=" + text("z") + "cm3";
}

std::string JoistPage::iText() const {
    return "I=" + text("width") + "×" + text("height") + "^3/12=" + text("i") + "cm4";
}

std::string JoistPage::syText() const {
    return "システム係数sy=" + text("syValue");
}

std::string JoistPage::allowableText() const {
    return "長期曲げ許容応力度 Lfb=1.1/3×" + text("fbCopy") + "×" + text("syValue") + "=" + text("lfb") +
           "N/c㎡";
}

// The load is printed from m_wb and not from a cell, because it may have come from the row or from
// the direct input; the remaining figures are the cell texts as shown.
std::string JoistPage::momentText() const {
    return "長期曲げ M=" + showNumber(m_wb) + "×" + text("span") + "^2/8=" + m_bend->moment.text() + "Ncm";
}

// Prints the factor as 384×0.5, although calculate() divides by the equal 192, so that the halved
// E stays visible to the reader. The load comes from m_wd for the same reason as in momentText().
std::string JoistPage::deflectionText() const {
    return "・長期たわみ δ=5×" + showNumber(m_wd) + "×" + text("span") + "^4/(384×0.5×" + text("e") + "×" +
           text("i") + ")=" + m_defl->delta.text() + "㎝";
}

void JoistPage::declareOutputTexts() {
    // The lambdas read cells and working values when they are run, not when they are declared, so
    // the list can be set up in the constructor. The texts ob15 to ob18 are for the report alone
    // and repeat span, spacing, height and width as L, @, d and b.
    declareOutputs([this](OutputList& o) {
        o.both("ob1", [this] { return "○根太：" + text("location"); });
        o.empty();
        o.both("ob2", [this] { return captioned("species", " "); });
        o.report("ob15", [this] { return "L=" + text("span") + "cm"; });
        o.both("ob3", [this] { return strengthText(); }).indented("  ");
        o.report("ob16", [this] { return "@=" + text("spacing") + "cm"; });
        o.both("ob4", [this] { return sizeText(); }).indented("  ");
        o.both("ob5", [this] { return zText(); }).indented("  ");
        o.report("ob17", [this] { return "d=" + text("height") + "cm"; });
        o.both("ob6", [this] { return iText(); }).indented("  ");
        o.both("ob7", [this] { return syText(); }).indented("  ");
        o.report("ob18", [this] { return "b=" + text("width") + "cm"; });
        o.empty();
        uniform::declareFloorLoadOutputs(o, *this, "ob8", "ob9", "N/㎝");
        o.empty();
        o.both("ob10", [this] { return allowableText(); });
        o.empty();
        o.both("ob11", [this] { return momentText(); }).indented("・");
        o.both("ob12", [this] { return m_bend->text(); }).indented("   ");
        o.empty();
        o.both("ob13", [this] { return deflectionText(); });
        o.both("ob14", [this] { return m_defl->text(); }).indented("   ");
    });
}

std::optional<ReportRequest> JoistPage::composeReport() {
    program().textPane().appendLine("");
    return composeOutputs("report2");
}

} // namespace ritora
