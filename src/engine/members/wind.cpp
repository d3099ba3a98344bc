// The wind pressure dialog: its cells, opening, activation, the calculation, clear and OK.
#include "members/wind.h"

#include "app/program.h"
#include "app/rules.h"
#include "app/screen_layout.h"
#include "app/user_interface.h"
#include "files/member_file.h"

#include <cmath>
#include <utility>

namespace ritora::screen {

namespace {

// Heights of three digits and two decimals, factors of one digit and two decimals.
constexpr int kHeightChars = 6;
constexpr int kFactorChars = 5;

// 基本入力, the E and q band, the column's band and the eaves' band (each shown while its
// opening page's cells are), the buttons.
Layout windLayout() {
    std::vector<std::vector<Item>> basic;
    for (const auto& [name, unit] : {std::pair{"buildingHeight", "m"}, std::pair{"eavesHeight", "m"},
                                     std::pair{"pitch", "°"}, std::pair{"vo", "m/秒"}})
        basic.push_back({caption(name), cell(name, kHeightChars), text(unit)});
    basic.push_back({caption(WindBlock::kIndexCell), cell(WindBlock::kIndexCell, 24).at(1, 3)});
    // Each band is built as one named block whose visibility hangs on a single cell, z1 or z2.
    // openFrom() switches every cell of a band together, so that one cell can speak for the whole
    // band.
    const auto band = [](std::string name, std::vector<Block> lines) {
        return column(std::move(lines)).named(std::move(name));
    };
    return Layout{
        .root = column({
            group("基本入力", {table("basic", std::move(basic))}),
            band("eq", {line({text("E="), cell("er", kFactorChars), text("²×"), cell("gf", kFactorChars),
                              text("="), cell("e", kFactorChars), text("平均高さ"),
                              cell("meanHeight", kHeightChars), text("m")}),
                        line({text("q=0.6×"), cell("eCopy", kFactorChars), text("×"),
                              cell("voCopy", kFactorChars), text("²="), cell("q")})}),
            band("columnBand", {line({text("当該部分の地盤面からの高さ"), cell("z1", kHeightChars), text("m"),
                                      text("kz="), cell("kz1", kFactorChars)}),
                                line({text("Cf=0.8×"), cell("kz1Copy", kFactorChars), text("+"),
                                      cell("addedTerm", kFactorChars), text("="), cell("cf", kFactorChars)}),
                                line({text("w="), cell("columnQ"), text("×"), cell("cfCopy", kFactorChars),
                                      text("="), cell("w"), text("N/㎡")})})
                .shownWhile("z1"),
            band("eavesBand",
                 {line({text("当該部分の地盤面からの高さ"), cell("z2", kHeightChars), text("m"), text("kz="),
                        cell("kz2", kFactorChars)}),
                  line({text("Cf1=0.8×"), cell("kz2Copy", kFactorChars), text("+"),
                        cell("pitchTerm", kFactorChars), text("+1.0 ="), cell("cf1", kFactorChars)}),
                  line({text("w1="), cell("eavesQ1"), text("×"), cell("cf1Copy", kFactorChars), text("="),
                        cell("w1"), text("N/㎡")}),
                  line({text("Cf2="), cell("cf2", kFactorChars)}),
                  line({text("w2="), cell("eavesQ2"), text("×"), cell("cf2Copy", kFactorChars), text("="),
                        cell("w2"), text("N/㎡")})})
                .shownWhile("z2"),
            line({command("clear"), command("calc"), command("cancel"), command("ok")}, "buttons"),
        }),
        .notShown = {}};
}

} // namespace

} // namespace ritora::screen

namespace ritora {

namespace {

// In all four rows gfLow equals gfSpan + gfHigh, for example 2.5 = 0.4 + 2.1, so gf runs without a
// jump through H = 10 and H = 40. Changing one of the three numbers alone breaks that.
struct Roughness {
    double zb;
    double zg;
    double alpha;
    double gfLow;  // H ≤ 10
    double gfSpan; // the interpolated part for 10 < H < 40
    double gfHigh; // H ≥ 40, and the base of the interpolation
};

// The ground-roughness constants of categories Ⅰ to Ⅳ.
constexpr Roughness kRoughness[] = {
    {5, 250, 0.1, 2.0, 0.2, 1.8},
    {5, 350, 0.15, 2.2, 0.2, 2.0},
    {5, 450, 0.2, 2.5, 0.4, 2.1},
    {10, 550, 0.27, 3.1, 0.8, 2.3},
};

// The pitch term and Cf2 are decimals of the pitch that no double holds (0.825 at 15°, −0.35
// at 20°): half-up reads them as those decimals, so 0.825 rounds as the tie it is and −0.35,
// cut toward zero, stays −0.35.
double roundTerm(long double x) {
    return roundHalfUp(stored(finite(x)), 2);
}

constexpr long double kLeewardSuction = 0.5L;

long double power(long double base, long double exponent) {
    return finite(std::pow(base, exponent));
}

// openFrom() shows or hides exactly these names, so a cell added to a band in the layout must be
// listed here too, or it stays visible whichever page opens the dialog.
const std::vector<const char*> kColumnBand = {"z1", "kz1",     "kz1Copy", "addedTerm",
                                              "cf", "columnQ", "cfCopy",  "w"};
const std::vector<const char*> kEavesBand = {"z2",      "kz2", "kz2Copy", "pitchTerm", "cf1",     "eavesQ1",
                                             "cf1Copy", "w1",  "cf2",     "eavesQ2",   "cf2Copy", "w2"};

} // namespace

void addWindBlock(FileKind& kind) {
    for (const std::string& name : WindBlock::cellNames()) {
        if (name == WindBlock::kIndexCell)
            addIndex(kind, "kaze." + name);
        else
            addTexts(kind, {"kaze." + name});
    }
}

// The position in this list is the row number in kRoughness: calculate() indexes that table with
// the chosen line. Both must keep the same order and length.
const std::vector<std::string>& WindDialog::roughnessItems() {
    static const std::vector<std::string> items = {
        "Ⅰ(都市計画区域外で極めて平坦な区域)", "Ⅱ(都市計画区域内で海岸から500m以内の区域等)",
        "Ⅲ(Ⅰ　Ⅱ　Ⅳ以外の区域)", "Ⅳ)都市計画区域内で都市化が極めて著しい区域)"};
    return items;
}

const std::vector<const char*>& WindDialog::columnBand() {
    return kColumnBand;
}

const std::vector<const char*>& WindDialog::eavesBand() {
    return kEavesBand;
}

// The row is declared before the category list is filled, because the index cell belongs to
// WindBlock. Of the four commands only the calculation runs inside guarded().
WindDialog::WindDialog(Program& program) : Form(program, "kaze") {
    holds(m_active, m_zb, m_zg, m_alpha, m_gf, m_pitchTerm);
    m_block = &declareRow<WindBlock>("wind");
    cell(WindBlock::kIndexCell).setItems(roughnessItems());
    addCommand("clear", "クリア", [this] { clear(); });
    addCommand("calc", "計  算", [this] { guarded(this->program().ui(), [this] { calculate(); }); });
    addCommand("cancel", "キャンセル", [this] { close(); });
    addCommand("ok", "OK", [this] { accept(); });
    declareScreen(screen::windLayout);
}

// The order matters: activated() writes the basic-data pitch, and the opening page's own pitch
// then replaces it. Reversed, the basic-data value would win. A page without a "pitch" cell keeps
// the basic-data one. Any page other than Columns gets the eaves band.
void WindDialog::openFrom(PageId page) {
    const bool column = page == PageId::Columns;
    program().ui().showDialog(*this);
    // Showing activates the dialog, which takes the basic-data pitch first.
    activated();
    for (const char* name : kColumnBand)
        cell(name).setVisible(column);
    for (const char* name : kEavesBand)
        cell(name).setVisible(!column);
    if (const Cell* pitch = program().page(page).findCell("pitch"))
        cell("pitch").setText(pitch->text());
}

// m_active limits the pitch transfer to the first activation after a close() or deactivated(). A
// return to the front after deactivated() therefore also replaces a pitch typed by hand or taken
// from the opening page.
void WindDialog::activated() {
    if (m_active)
        return;
    m_active = true;
    takeBasicPitch();
}

void WindDialog::takeBasicPitch() {
    if (const Cell* basic = program().findCell("basic.roofPitch"))
        cell("pitch").setText(basic->text());
}

// Both conditions are needed before the index may select a kRoughness row: clear() empties the
// text to mean no choice, and a negative index has no row.
bool WindDialog::categoryChosen() const {
    const Cell& roughness = cell(WindBlock::kIndexCell);
    return !roughness.text().empty() && roughness.index() >= 0;
}

// Values are worked out first and shown together at the end, except voCopy and meanHeight, which
// are written at once. Without a category those two are refreshed while the other result cells
// keep their previous text.
void WindDialog::calculate() {
    // An empty z1 or z2 counts as 0, so the height in the hidden band need not be filled in. kz()
    // then works from zb instead.
    auto optional = [this](const char* name) { return cell(name).text().empty() ? 0.0 : num(cell(name)); };
    const long double z1 = optional("z1");
    const long double z2 = optional("z2");
    // This copy must come before vo is read back from voCopy below, since clear() leaves the
    // symbol "Vo" in that cell.
    cell("voCopy").setText(cell("vo").text());
    const long double theta = num(cell("pitch"));
    // The rounded mean, not the exact one, drives the later comparisons and formulas. Heights of
    // 8.5 and 6 give h = 7.25.
    const double h =
        roundHalfUp(stored(finite((ext(num(cell("buildingHeight"))) + num(cell("eavesHeight"))) / 2)), 2);
    show(cell("meanHeight"), h);

    if (!categoryChosen())
        return;
    const Roughness& r = kRoughness[cell(WindBlock::kIndexCell).index()];
    m_zb = r.zb;
    m_zg = r.zg;
    m_alpha = r.alpha;
    // Between 10 and 40 the weight of gfSpan falls linearly from 1 to 0. In the third category h =
    // 25 gives (1 − 15/30) × 0.4 + 2.1 = 2.3.
    if (h <= 10)
        m_gf = r.gfLow;
    else if (h < 40)
        m_gf = roundHalfUp(stored((1 - (ext(h) - 10) / 30) * r.gfSpan + r.gfHigh), 2);
    else
        m_gf = r.gfHigh;

    // Heights up to zb count as zb. In the third category h = 7.25 gives 1.7 × (7.25/450)^0.2 =
    // 0.74, while h = 4 would use 5/450.
    const long double erBase = h > m_zb ? ext(h) / m_zg : ext(m_zb) / m_zg;
    const double er = roundHalfUp(stored(1.7L * power(erBase, m_alpha)), 2);
    // Each stage continues from the rounded value that is shown, so the figures can be followed by
    // hand from the cells: 0.74² × 2.5 = 1.37, and with vo = 30, q = 0.6 × 1.37 × 900 = 739.8.
    const double e = roundHalfUp(stored(ext(er) * er * m_gf), 2);
    const long double vo = num(cell("voCopy"));
    const double q = roundHalfUp(stored(finite(0.6L * e * vo * vo)), 2);

    // The early return also keeps h = 0 out of the divisions, because zb is positive in every
    // category. With h = 7.25 and z = 3 in the third category, z is raised to zb: (5/7.25)^0.4 =
    // 0.86.
    auto kz = [this, h](long double z) {
        if (h <= m_zb)
            return 1.0;
        const long double base = z > m_zb ? z / h : ext(m_zb) / h;
        return roundHalfUp(stored(power(base, 2 * ext(m_alpha))), 2);
    };
    const double kz1 = kz(z1);
    const double kz2 = kz(z2);
    const double cf = roundHalfUp(stored(finite(0.8L * kz1 + num(cell("addedTerm")))), 2);
    // Pressures are rounded to one decimal, coefficients to two. Continuing with kz = 0.86 and an
    // added term of 0.2, cf = 0.89 and w = 739.8 × 0.89 = 658.4.
    const double w = roundHalfUp(stored(ext(q) * cf), 1);

    // These starting values are the case above 45°, which no branch below handles. The suction
    // minimum then turns them into 0.5 and −0.5.
    long double cf2 = 0;
    long double term = -1.0L;
    // The branches meet at their limits: 10° gives 1.0 and 0 from either side, 30° gives 0.3 and
    // −0.7. In each of them term equals cf2 − 1, so the two formulas must be changed together. At
    // 20° they give 0.65 and −0.35.
    if (theta <= 10) {
        cf2 = 1.0L;
        term = 0;
    } else if (theta <= 30) {
        cf2 = (270 - 7 * theta) / 200;
        term = -0.7L * (theta - 10) / 20;
    } else if (theta <= 45) {
        cf2 = (45 - theta) / 50;
        term = -0.7L - 0.3L * (theta - 30) / 15;
    }
    // The leeward face takes a suction of 0.5 at every pitch, so no rafter sees less; the
    // pitch term stays Cf2 − 1.0.
    if (cf2 < kLeewardSuction) {
        // This takes over from about 24.3°, where (270 − 7θ)/200 drops to 0.5. Both values are
        // replaced so that they keep differing by 1.
        cf2 = kLeewardSuction;
        term = kLeewardSuction - 1.0L;
    }
    const double cf2Rounded = roundTerm(cf2);
    m_pitchTerm = roundTerm(term);
    // The rounded pitch term is used, as shown in its cell. At 20° with kz2 = 0.86, cf1 = 0.688 −
    // 0.35 + 1.0 = 1.34.
    const double cf1 = roundHalfUp(stored(0.8L * kz2 + m_pitchTerm + 1.0L), 2);
    const double w1 = roundHalfUp(stored(ext(q) * cf1), 1);
    const double w2 = roundHalfUp(stored(ext(q) * cf2Rounded), 1);

    // Copies take the text of the cell just shown rather than formatting the number again, so a
    // value reads the same wherever it appears in the formulas.
    auto showWith = [this](const char* name, double value, std::initializer_list<const char*> copies) {
        show(cell(name), value);
        for (const char* copy : copies)
            cell(copy).setText(cell(name).text());
    };
    showWith("er", er, {});
    showWith("gf", m_gf, {});
    showWith("e", e, {"eCopy"});
    showWith("kz1", kz1, {"kz1Copy"});
    showWith("kz2", kz2, {"kz2Copy"});
    showWith("q", q, {"columnQ", "eavesQ1", "eavesQ2"});
    showWith("cf", cf, {"cfCopy"});
    showWith("w", w, {});
    showWith("pitchTerm", m_pitchTerm, {});
    showWith("cf1", cf1, {"cf1Copy"});
    showWith("w1", w1, {});
    showWith("cf2", cf2Rounded, {"cf2Copy"});
    showWith("w2", w2, {});
}

// Copy cells, er and gf get the symbol of their quantity, so that the empty dialog reads as
// formulas, while the other results become blank. The pitch and the working values of the last
// calculation are left as they are.
void WindDialog::clear() {
    for (const char* name : {"buildingHeight", "eavesHeight", "z1", "z2"})
        cell(name).setText("");
    cell("vo").setText("30");
    cell("addedTerm").setText("0.2");
    const std::pair<const char*, const char*> symbols[] = {
        {"er", "Er"},      {"gf", "Gf"},      {"eCopy", "E"},     {"voCopy", "Vo"},
        {"kz1Copy", "kz"}, {"kz2Copy", "kz"}, {"columnQ", "q"},   {"eavesQ1", "q"},
        {"eavesQ2", "q"},  {"cfCopy", "Cf"},  {"cf1Copy", "cf1"}, {"cf2Copy", "Cf2"}};
    for (const auto& [name, symbol] : symbols)
        cell(name).setText(symbol);
    for (const char* name :
         {"e", "meanHeight", "q", "kz1", "kz2", "cf", "w", "pitchTerm", "cf1", "w1", "cf2", "w2"})
        cell(name).setText("");
    // An empty text chooses no line.
    cell(WindBlock::kIndexCell).setText("");
}

// The target follows the program's current page, not the page given to openFrom(). The result
// cells' text is copied as it stands, without calculating again, and on any other page OK only
// closes the dialog.
void WindDialog::accept() {
    const PageId active = program().currentPage();
    if (active == PageId::Columns) {
        if (Cell* target = program().findCell("columns.windPressure"))
            target->setText(cell("w").text());
    } else if (active == PageId::Eaves) {
        if (Cell* target = program().findCell("eaves.w1Pressure"))
            target->setText(cell("w1").text());
        if (Cell* target = program().findCell("eaves.w2Pressure"))
            target->setText(cell("w2").text());
    }
    close();
}

// Resetting m_active lets the next opening take the basic-data pitch afresh.
void WindDialog::close() {
    m_active = false;
    program().ui().closeDialog(*this);
}

} // namespace ritora
