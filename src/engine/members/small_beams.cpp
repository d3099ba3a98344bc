// The floor small-beam page: cells, reactions, the check with notch and end shear, sheet, file
// and report.
#include "members/small_beams.h"

#include "app/colour.h"
#include "app/program.h"
#include "app/rules.h"
#include "app/user_interface.h"
#include "files/member_file.h"
#include "members/uniform.h"
#include "sheets/sheet.h"

namespace ritora::screen {

namespace {

// 基本入力 with the notch and the end joint, and 荷重, beside the side panel; then the two
// allowances and the bending, deflection and end-shear lines.
Layout smallBeamLayout() {
    // Section sizes and joint sizes: "45.0" and a drop-down arrow, or three digits and a decimal.
    constexpr int kSizeChars = 7;
    constexpr int kJointChars = 5;
    std::vector<std::vector<Item>> basic{
        {caption("species"), cell("species", 24).at(1, 5), cell("notch").at(6, 1, 3)}};
    // Two quantities a line: strengths, section, span and spacing.
    addQuantities(basic, {{"fb", "N/c㎡"},
                          {"fs", "N/c㎡"},
                          {"e", "N/c㎡"},
                          {"width", "cm", Quantity::Listed, "", kSizeChars},
                          {"height", "cm", Quantity::Listed, "", kSizeChars},
                          {"span", "cm"},
                          {"spacing", "cm"}});
    // Row 0 is the species, and the quantities fill two places a row, so row 3 is height and span.
    // The index has to follow if the list changes.
    basic[3].push_back(command("figure").at(6));
    // The end-shear check and the end joint it needs.
    basic.push_back(
        {pieces({cell("endShear"), gap(), text("端部仕口"), text("巾"), cell("jointWidth", kJointChars),
                 text("㎝"), text("高さ"), cell("jointHeight", kJointChars), text("㎝")},
                "joint")
             .at(0, 7)});
    addQuantities(basic, {{"z", "cm³", Quantity::Computed}, {"i", "cm⁴", Quantity::Computed}});
    basic.push_back(
        {caption("ae").at(0), cell("ae").at(1).hinted("せん断検討時の有効断面積"), text("c㎡").at(2)});
    // The shear lines are tied to the cells "lfs" and "shearQ", which endShearTicked() switches on
    // and off; the captions in those lines follow along.
    return Layout{.root = column({beside({column({group("基本入力", {table("basic", std::move(basic))}),
                                                  uniform::floorLoadLayout()})
                                              .stretched(),
                                          side({"write", "new", "calc"})}),
                                  line({text("長期許容曲げ応力度"), text("Lfb=1.1/3×"), cell("fbCopy"),
                                        text("="), cell("lfb"), text("N/c㎡")}),
                                  line({text("長期許容せん断応力度"), text("Lfs=1.1/3×"), cell("fsCopy"),
                                        text("="), cell("lfs"), text("N/c㎡")})
                                      .enabledWhile("lfs"),
                                  rowLine("bend"), rowLine("defl"), rowLine("shear").enabledWhile("shearQ")})
                              .open(),
                  .notShown = {}};
}

} // namespace

} // namespace ritora::screen

namespace ritora {

namespace {

// The result lines' leading six full-width spaces.
constexpr const char* kResultIndent = "　　　　　　";

// The limit grid's row of ④床の小梁, column 長期50%E.
constexpr int kLimitRow = 4;

} // namespace

// Declares the cells before the rows, reactions and commands that refer to them. The result rows
// are kept as pointers, because the calculation, the texts and the file description all work on
// the same rows.
SmallBeamPage::SmallBeamPage(Program& program, const PageEntry& entry) : Page(program, entry) {
    holds(m_k, m_s, m_z, m_i, m_l, m_wb, m_wd, m_lfb, m_lfs);
    // 基本入力
    add(CellKind::Choice, "species").setCaption("樹種");
    fillFrom("species", "jyusyu");
    add(CellKind::Input, "fb").setCaption("Fb");
    add(CellKind::Input, "fs").setCaption("Fs");
    add(CellKind::Input, "e").setCaption("E");
    // Width and height start at 12.0 and 15.0 and offer fixed sizes. They are still read as
    // numbers, through positive(), when the calculation runs.
    add(CellKind::Choice, "width", "12.0").setCaption("巾").setItems({"9.0", "10.5", "12.0", "13.5"});
    add(CellKind::Choice, "height", "15.0")
        .setCaption("高さ")
        .setItems({"9.0", "10.5", "12.0", "15.0", "18.0", "21.0", "24.0", "27.0", "30.0", "33.0", "36.0",
                   "39.0", "42.0", "45.0"});
    add(CellKind::Input, "span").setCaption("長さ");
    add(CellKind::Input, "spacing").setCaption("＠");
    add(CellKind::Radio, "notch").setCaption("欠損低減").setItems({"根太掘りなし", "根太掘りあり"});
    // Started or begun by "新規", a new member is without the notch reduction.
    cell("notch").startsAt(0);
    add(CellKind::Check, "endShear", "端部せん断検定");
    add(CellKind::Input, "jointWidth").setCaption("端部仕口 巾");
    add(CellKind::Input, "jointHeight").setCaption("端部仕口 高さ");
    add(CellKind::Display, "z").setCaption("Z");
    add(CellKind::Display, "i").setCaption("I");
    add(CellKind::Display, "ae").setCaption("Ae");

    // 荷重: 長期曲げ用 and 長期たわみ用, and their direct inputs.
    // Only the G and P inputs turn silver under direct loads.
    m_loads = &declareRow<uniform::FloorLoadGroup>("loads", *this, "spacing", m_s, false);

    // 長期許容曲げ応力度 Lfb=1.1/3×Fb and 長期許容せん断応力度 Lfs=1.1/3×Fs
    add(CellKind::Display, "fbCopy", "Fb");
    add(CellKind::Display, "lfb").setCaption("Lfb");
    add(CellKind::Display, "fsCopy", "Fs");
    add(CellKind::Display, "lfs").setCaption("Lfs");

    m_bend = &declareRow<BendingRow>("bend", "M", "Lσb", "Lfb").titled("長期曲げ");
    m_defl = &declareRow<DeflectionRow>("defl", "δ").titled("長期たわみ");
    m_shear = &declareRow<ShearRow>("shear", "Lσs", "Lfs").titled("端部せん断");

    add(CellKind::Input, "location").setCaption("場所");

    // Species, strengths and floor loads carry over to the next member; its section, span, joint
    // and notch choice begin afresh.
    keepOnNew({"species", "fb", "fs", "e", "bendG", "bendP", "deflG", "deflP"});

    uniform::followSpecies(*this, {{3, "fb"}, {5, "e"}, {4, "fs"}});
    cell("endShear").onChange = [this] { endShearTicked(); };
    // Brings the shear cells into line with the unticked or ticked start state, as onChange has
    // not run yet.
    endShearTicked();

    addCommand("check", "変更確認", [this] { guarded(this->program().ui(), [this] { changeCheck(); }); });
    addSheet([this] { writeOutputs(); });
    addCommand("new", "新規", [this] { this->program().newPage(*this); });
    addCalculation("計　算(&C)", [this] { return calculate(); });

    declareOutputTexts();
    declareScreen(screen::smallBeamLayout);

    // The call order is the field order of the data file. The shear row and all verdict colours
    // are stored even when the shear check is off, so the layout does not depend on the tick.
    declareFile([this](FileKind& k) {
        addTexts(k, {"species", "fb", "fs", "e", "width", "height", "span", "spacing"});
        addFlag(k, "endShear");
        addTexts(k, {"jointWidth", "jointHeight", "z", "i", "ae"});
        addIndex(k, "notch");
        addRow(k, *m_loads);
        addTexts(k, {"fbCopy", "lfb", "fsCopy", "lfs"});
        addRow(k, *m_bend);
        addRow(k, *m_defl);
        addRow(k, *m_shear);
        addTexts(k, {"location"});
        addColours(k, verdictCells());
        addFlag(k, "direct");
        addTexts(k, {"directBend", "directDefl"});
    });
}

// Turns the shear part on or off as a whole. The values in the cells are left alone, so ticking
// the box again shows the earlier entries.
void SmallBeamPage::endShearTicked() {
    const bool on = shearChecked();
    for (const char* name : {"jointWidth", "jointHeight", "ae", "fsCopy", "lfs"})
        cell(name).setEnabled(on);
    for (const std::string& name : m_shear->fileCells())
        cell(name).setEnabled(on);
    for (Cell* c : {&cell("jointWidth"), &cell("jointHeight"), &cell("fsCopy"), &cell("lfs"), &m_shear->q,
                    &m_shear->verdict})
        c->setBackground(on ? colour::white : colour::silver);
}

// Without the tick, endShear() is not called, and its verdict must not count among those of this
// calculation.
std::vector<Cell*> SmallBeamPage::verdictsThatRun() const {
    if (shearChecked())
        return verdictCells();
    return {&m_bend->verdict, &m_defl->verdict};
}

// Rewrites the two loads only; the section values, stresses and verdicts remain those of the last
// calculation.
void SmallBeamPage::changeCheck() {
    // Unlike the calculation, it takes the spacing factors back from their cells.
    uniform::showRowLoad(*this, "bend", num(cell("bendS")));
    uniform::showRowLoad(*this, "defl", num(cell("deflS")));
}

// Takes the section values first, then the loads, the allowances, bending and deflection, with end
// shear last because it uses the load and span found before it.
bool SmallBeamPage::calculate() {
    // Taken before the guarded block; with no item chosen the previous factor stays.
    if (cell("notch").index() == 0)
        m_k = 1.0;
    else if (cell("notch").index() == 1)
        m_k = 0.9;

    return guarded(program().ui(), [this] {
        const long double b = positive(cell("width"));
        const long double h = positive(cell("height"));
        m_z = roundHalfUp(stored(finite(h * h * b / 6 * m_k)), 1);
        show(cell("z"), m_z);
        m_i = roundHalfUp(stored(finite(h * h * h * b / 12 * m_k)), 1);
        show(cell("i"), m_i);

        // Direct loads bypass the G, P and spacing formula altogether. Bending and deflection have
        // separate loads in either case.
        if (cell("direct").checked()) {
            m_wb = num(cell("directBend"));
            m_wd = num(cell("directDefl"));
        } else {
            uniform::showRowLoad(*this, "bend", m_s.usePositive());
            uniform::showRowLoad(*this, "defl", m_s.usePositive());
            // The loads are read back from their cells, so the check works with the figures the
            // user sees.
            m_wb = num(cell("bendW"));
            m_wd = num(cell("deflW"));
        }

        // Lfb is 1.1/3 of Fb: an Fb of 2220 gives 814. The call also fills the "fbCopy" and "lfb"
        // cells, so the text can be copied on the next line.
        m_lfb = uniform::showLongTermAllowance(*this, "fb", "fbCopy", "lfb");
        m_bend->allowable.setText(text("lfb"));

        // Has to be in place before judge() below, which compares the deflection with this row's
        // limit. Column 1 is the long-term one with half of E.
        m_defl->limit.setText(program().grid(kLimitRow, 1).text());
        // The bending stress divides by this copy, so it must be set before the stress is worked
        // out.
        m_bend->z.setText(text("z"));
        m_shear->ae.setText(text("ae"));

        m_l = positive(cell("span"));
        const long double l = m_l;
        // Simply supported beam, M = w × L² / 8. With w 10 N/cm and L 364 cm this is 132496 × 10 /
        // 8 = 165620 Ncm.
        show(m_bend->moment, roundHalfUp(stored(finite(l * l * m_wb / 8)), 1));
        // Divides the rounded figures in the cells, not the raw ones, so the printed sum can be
        // repeated by hand: 165620 / 405 = 408.94, shown to one decimal as 408.9.
        show(m_bend->stress, roundHalfUp(stored(finite(ext(num(m_bend->moment)) / num(m_bend->z))), 1));
        ratioVerdict(num(m_bend->stress), m_lfb, m_bend->sign, m_bend->verdict);

        // Long-term deflection with half of E for creep: 5wL⁴ / (384 × 0.5E × I).
        const long double l4 = l * l * l * l;
        // 192 is 384 × 0.5, the halved E already worked in. With w 10, L 364, E 700000 and I
        // 3037.5 the result is 2.1501, rounded to two decimals as 2.15. The deflection load m_wd
        // is used here, not the bending load.
        show(m_defl->delta,
             roundHalfUp(stored(finite(5.0L * m_wd * l4 / (192.0L * num(cell("e")) * m_i))), 2));
        m_defl->judge(m_l);

        // Left until the end because endShear() relies on m_wb and m_l from this run.
        if (shearChecked())
            endShear();
    });
}

// Called only from calculate(), after the bending load and span are known.
void SmallBeamPage::endShear() {
    // Inside the calculation's guard.
    const long double be = positive(cell("jointWidth"));
    const long double he = positive(cell("jointHeight"));
    // Effective area of the reduced end, be × he × (he / h): a joint 12 wide and 10 high in a beam
    // 15 high keeps 12 × 10 × 10 / 15 = 80 cm². The row's copy is refreshed at once because the
    // stress below divides by it.
    show(cell("ae"), roundHalfUp(stored(finite(be * he * he / num(cell("height")))), 1));
    m_shear->ae.setText(text("ae"));

    m_lfs = uniform::showLongTermAllowance(*this, "fs", "fsCopy", "lfs");
    m_shear->allowable.setText(text("lfs"));

    // The end reaction w × L / 2, taken from the bending load: 10 × 364 / 2 = 1820 N.
    show(m_shear->q, roundHalfUp(stored(finite(ext(m_wb) * m_l / 2)), 1));
    // The 3/2 is the peak over the mean shear stress in a rectangular section. 1820 / 80 × 3 / 2 =
    // 34.125, shown as 34.1 and compared in that rounded form with Lfs.
    show(m_shear->stress, roundHalfUp(stored(finite(ext(num(m_shear->q)) / num(m_shear->ae) * 3 / 2)), 1));
    stressVerdict(num(m_shear->stress), m_lfs, m_shear->sign, m_shear->verdict);
}

std::string SmallBeamPage::strengthText() const {
    return "Fb=" + text("fb") + "N/c㎡、Fs=" + text("fs") + "N/c㎡、E=" + text("e") + "N/c㎡";
}

std::string SmallBeamPage::sizeText() const {
    return "巾" + text("width") + "㎝、高さ" + text("height") + "㎝、長さ" + text("span") + "㎝、ピッチ" +
           text("spacing") + "㎝";
}

std::string SmallBeamPage::notchText(bool reduced) {
    return reduced ? "欠損低減 10%" : "欠損低減なし";
}

std::string SmallBeamPage::jointText() const {
    return "端部仕口 巾" + text("jointWidth") + "㎝、高さ" + text("jointHeight") + "㎝";
}

// The factor is printed only when reduced is set, and the result is always the Z cell. For 12.0 by
// 15.0 with a notch the text reads "Z=12.0×15.0^2/6×0.9=" and then the cell's value.
std::string SmallBeamPage::zText(bool reduced) const {
    return "Z=" + text("width") + "×" + text("height") + (reduced ? "^2/6×0.9=" : "^2/6=") + text("z") +
           "cm3";
}

std::string SmallBeamPage::iText(bool reduced) const {
    return "I=" + text("width") + "×" + text("height") + (reduced ? "^3/12×0.9=" : "^3/12=") + text("i") +
           "cm4";
}

// Same area as in endShear(), written as width × height × ratio of the heights.
std::string SmallBeamPage::aeText() const {
    return "Ae=" + text("jointWidth") + "×" + text("jointHeight") + "×(" + text("jointHeight") + "/" +
           text("height") + ")=" + text("ae") + "c㎡";
}

std::string SmallBeamPage::bendAllowanceText() const {
    return "・長期曲げ：Lfb=1.1/3×" + text("fbCopy") + "=" + text("lfb") + "N/c㎡";
}

std::string SmallBeamPage::shearAllowanceText() const {
    return "・長期せん断：Lfs=1.1/3×" + text("fsCopy") + "=" + text("lfs") + "N/c㎡";
}

// Prints the working load m_wb, so the line is right for direct loads as well as for those from
// the floor rows.
std::string SmallBeamPage::momentText() const {
    return "長期曲げ M=" + showNumber(m_wb) + "×" + text("span") + "^2/8=" + m_bend->moment.text() + "Ncm";
}

// Writes 384×0.5 where the calculation has 192, to show the halved E openly.
std::string SmallBeamPage::deflectionText() const {
    return "・長期たわみ δ=5×" + showNumber(m_wd) + "×" + text("span") + "^4/(384×0.5×" + text("e") + "×" +
           text("i") + ")=" + m_defl->delta.text() + "㎝";
}

std::string SmallBeamPage::shearForceText() const {
    return "・長期せん断 Q=" + showNumber(m_wb) + "×" + text("span") + "/2=" + m_shear->q.text() + "N";
}

std::string SmallBeamPage::shearStressText() const {
    return "3/2×Q/Ae=" + m_shear->q.text() + "×3/2/" + m_shear->ae.text() + "=" + m_shear->stress.text() +
           m_shear->verdictText();
}

bool SmallBeamPage::reduced(Output output) const {
    // The sheet reduces unless the first item is chosen, the report only for "根太掘りあり".
    const int notch = cell("notch").index();
    // The two outputs differ only when neither item is chosen: the sheet then prints the reduction
    // and the report does not.
    return output == Output::Sheet ? notch != 0 : notch == 1;
}

// The texts are functions run when an output is composed, so they show the cells and working
// values of that moment. Declaration order is the order on the sheet.
void SmallBeamPage::declareOutputTexts() {
    declareOutputs([this](OutputList& o) {
        const auto shear = [this] { return shearChecked(); };
        o.both("oe1", [this] { return "○床の小梁：" + text("location"); });
        o.empty();
        o.both("oe2", [this] { return captioned("species", " "); });
        o.both("oe3", [this] { return strengthText(); }).indented("  ");
        o.both("oe4", [this] { return sizeText(); }).indented("  ");
        o.both("oe5", [this](Output out) { return notchText(reduced(out)); }).indented("  ");
        o.both("oe6", [this] { return jointText(); }).indented("  ").when(shear);
        o.both("oe7", [this](Output out) { return zText(reduced(out)); }).indented("  ");
        o.both("oe8", [this](Output out) { return iText(reduced(out)); }).indented("  ");
        o.both("oe9", [this] { return aeText(); }).indented("  ").when(shear);
        o.empty();
        uniform::declareFloorLoadOutputs(o, *this, "oe10", "oe11", "N/cm");
        o.empty();
        o.sheet(" 許容応力度");
        o.both("oe12", [this] { return bendAllowanceText(); });
        o.both("oe13", [this] { return shearAllowanceText(); }).when(shear);
        // This blank line depends on the shear check too, so the sheet leaves no double gap when
        // the shear lines drop out.
        o.empty().when(shear);
        // The bullet is added as the indent here, while deflectionText() and shearForceText()
        // already begin with theirs.
        o.both("oe14", [this] { return momentText(); }).indented("・");
        o.both("oe15", [this] { return m_bend->text(); }).indented(kResultIndent);
        o.empty();
        o.both("oe16", [this] { return deflectionText(); });
        o.both("oe17", [this] { return m_defl->text(); }).indented(kResultIndent);
        o.empty().when(shear);
        o.both("oe18", [this] { return shearForceText(); }).when(shear);
        o.both("oe19", [this] { return shearStressText(); }).indented(kResultIndent).when(shear);
    });
}

std::optional<ReportRequest> SmallBeamPage::composeReport() {
    return composeOutputs("report5");
}

} // namespace ritora
