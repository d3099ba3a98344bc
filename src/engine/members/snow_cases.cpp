// The load cases, allowable lines and result panels of the rafter and purlin pages.
#include "members/snow_cases.h"

#include "app/program.h"
#include "app/rules.h"
#include "members/uniform.h"

namespace ritora {

namespace {

// Builds the cells, calculation, output texts and screen blocks for a member checked under three
// load cases, always indexed long-term, snow short-term, snow long-term. The declare methods
// create cells whose names are put together from shared prefixes, and the handlers, formulas and
// layouts find them again by those names. Declaring the load rows must come before declaring the
// direct loads, which reads the names recorded there. In a calculation the loads reach m_w from
// the direct inputs or from the load cells, and the panel check turns them into moments, stresses,
// deflections and verdicts. The formula texts print m_w too, so they agree with the results.
const std::array<const char*, 3> kDirectCells = {"directLong", "directSnowShort", "directSnowLong"};
// The sheet's captions and formulas of the allowances.
const std::array<const char*, 3> kAllowCaptions = {
    "・長期曲げ：Lfb=1.1/3×", "・積雪時短期曲げ：SSfb=2/3×0.8×", "・積雪時長期曲げ：SLfb=1.1/3×1.3×"};
const std::array<const char*, 3> kAllowSymbols = {"Lfb", "SSfb", "SLfb"};
const std::array<const char*, 3> kMomentSymbols = {"LM", "SSM", "SLM"};
const std::array<const char*, 3> kDeltaSymbols = {"Lδ", "SSδ", "SLδ"};
// These endings complete the row names, as in "bendSS", and resultPanelLayout spells the same
// three again; a change in one place must be made in both.
const std::array<const char*, 3> kRowSuffixes = {"L", "SS", "SL"};
const std::array<const char*, 3> kCaseTitles = {"長期", "積雪時短期", "積雪時長期"};
const std::array<const char*, 3> kDirectCaptions = {"長期用：", "積雪時短期用：", "積雪時長期用："};
// The load rows as the page heads them, for the cells' captions.
const std::array<const char*, 3> kRowCaptions = {"長期用", "積雪時短期用", "積雪時長期用"};

// Joins case and quantity into a cell name: case 1 with "G" gives "snowShortG".
std::string caseCell(std::size_t k, const char* what) {
    return std::string(kCaseNames[k]) + what;
}

} // namespace

// M = wL²/8 and δ = 5wL⁴/(384EI). The long-term divisor is 192 because 384 × 0.5 moves the halving
// of E into the number, so checkPanel can use the same E for each case.
const Support kSimpleSupport{8, true, {192, 384, 384}, {"384×0.5×", "384×", "384×"}};
// M = wL²/2 and δ = wL⁴/(8EI), with 8 × 0.5 = 4 for the long-term case.
const Support kCantilever{2, false, {4, 8, 8}, {"8×0.5×", "8×", "8×"}};

std::vector<const RowBase*> ResultPanel::rows() const {
    return {bend[0], bend[1], bend[2], defl[0], defl[1], defl[2]};
}

SnowCasePage::SnowCasePage(Program& program, const PageEntry& entry) : Page(program, entry) {
    holds(m_s, m_c, m_z, m_i, m_l, m_w, m_withSy, m_thetaCells, m_loadRowCells);
}

// Long-term gets no "S" cell, so "longS" must not be looked up. With cosSquared the cases have 4,
// 6 and 6 cells, without it 4, 5 and 5. The names are recorded in two lists: all of them for the
// direct-load switch, the angles alone for followPitch.
void SnowCasePage::declareLoadRows(bool cosSquared) {
    auto row = [this](CellKind kind, std::string name, std::string caption = {}) {
        Cell& c = add(kind, std::move(name));
        if (!caption.empty())
            c.setCaption(std::move(caption));
        // The name is taken back from the cell because the parameter has already been moved from.
        m_loadRowCells.push_back(c.name());
    };
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string caption = kRowCaptions[k];
        row(CellKind::Input, caseCell(k, "G"), caption + " 固定");
        row(CellKind::Display, caseCell(k, "Theta"), caption + " 勾配");
        m_thetaCells.push_back(caseCell(k, "Theta"));
        if (k > 0) {
            row(CellKind::Input, caseCell(k, "S"), caption + " 積雪");
            if (cosSquared) {
                row(CellKind::Display, caseCell(k, "Theta2"), caption + " 勾配 cos²");
                m_thetaCells.push_back(caseCell(k, "Theta2"));
            }
        }
        row(CellKind::Display, caseCell(k, "Factor"), caption + " ＠/100");
        row(CellKind::Display, caseCell(k, "W"), caption + " 荷重");
    }
}

// Call this after declareLoadRows. Before it m_loadRowCells is empty, and ticking the box would
// leave the computed rows enabled beside the direct inputs.
void SnowCasePage::declareDirectLoads() {
    add(CellKind::Check, "direct", "荷重直接入力");
    for (std::size_t k = 0; k < 3; ++k)
        add(CellKind::Input, kDirectCells[k]).setCaption(std::string(kRowCaptions[k]) + " 直接入力");
    // The cells' names live as long as the page.
    std::vector<const char*> computed;
    // The pointers come from the cells and not from m_loadRowCells, whose short strings would move
    // if the vector grew.
    for (const auto& name : m_loadRowCells)
        computed.push_back(cell(name).name().c_str());
    uniform::followDirectLoads(*this, "direct", {kDirectCells.begin(), kDirectCells.end()}, computed);
}

// Remembers withSy because allowableText must know later whether cells such as "lfbSy" exist
// before it reads them.
void SnowCasePage::declareAllowables(bool withSy) {
    m_withSy = withSy;
    for (std::size_t k = 0; k < kAllowCells.size(); ++k) {
        const std::string p = kAllowCells[k];
        add(CellKind::Display, p + "Fb", "Fb");
        if (withSy)
            add(CellKind::Display, p + "Sy", "sy");
        add(CellKind::Display, p).setCaption(kAllowSymbols[k]);
    }
}

// A prefix capitalises the row name: "tip" gives "tipBendL" and "tipDeflSS", while an empty one
// gives "bendL" and "deflSS". resultPanelLayout builds its names by the same rule. The panel only
// points to the declared rows, bending rows first.
ResultPanel SnowCasePage::declarePanel(const std::string& prefix, const std::string& title) {
    ResultPanel panel;
    const std::string bend = prefix.empty() ? "bend" : prefix + "Bend";
    const std::string defl = prefix.empty() ? "defl" : prefix + "Defl";
    for (std::size_t k = 0; k < 3; ++k)
        panel.bend[k] =
            &declareRow<BendingRow>(bend + kRowSuffixes[k], kMomentSymbols[k], "", kAllowSymbols[k])
                 .titled(std::string(kCaseTitles[k]) + "曲げ", title);
    for (std::size_t k = 0; k < 3; ++k)
        panel.defl[k] = &declareRow<DeflectionRow>(defl + kRowSuffixes[k], kDeltaSymbols[k])
                             .titled(std::string(kCaseTitles[k]) + "たわみ", title);
    return panel;
}

// The "pitch" cell must exist by now, but the angle names are read when the handler runs, so the
// load rows may be declared before or after. Emptying the pitch leaves the last angles standing.
void SnowCasePage::followPitch() {
    Cell& pitch = cell("pitch");
    pitch.onChange = [this, &pitch] {
        if (pitch.text().empty())
            return;
        for (const auto& name : m_thetaCells)
            cell(name).setText(pitch.text());
    };
}

// Only the snow long-term input may be left empty: it then shows and counts as "0". The other two
// go to num as they are typed. The values enter m_w without rounding.
void SnowCasePage::takeDirectLoads() {
    Cell& snowLong = cell(kDirectCells[kSnowLong]);
    if (snowLong.text().empty())
        snowLong.setText("0");
    for (std::size_t k = 0; k < 3; ++k)
        m_w[k] = num(cell(kDirectCells[k]));
}

// Writes the cell only and leaves m_w alone; readLoads brings the shown value into the
// calculation. A load of 12.346 is shown as 12.35.
void SnowCasePage::showLoad(std::size_t k, long double w) {
    show(cell(caseCell(k, "W")), roundHalfUp(stored(finite(w)), 2));
}

// Takes the rounded figures, so a load shown as 12.35 enters the moment as 12.35 and the printed
// formula can be followed by hand.
void SnowCasePage::readLoads() {
    for (std::size_t k = 0; k < 3; ++k)
        m_w[k] = num(cell(caseCell(k, "W")));
}

// f arrives with its factors already applied. checkPanel copies the text shown here into the
// bending rows, so this has to run first.
void SnowCasePage::showAllowable(std::size_t k, long double f) {
    show(cell(kAllowCells[k]), roundHalfUp(stored(finite(f)), 1));
}

void SnowCasePage::checkPanel(const ResultPanel& panel, const Support& support, int gridRow, long double l,
                              bool zFromCopy) {
    for (std::size_t k = 0; k < 3; ++k) {
        panel.bend[k]->allowable.setText(text(kAllowCells[k]));
        panel.bend[k]->z.setText(text("z"));
        // The limits stand in columns 1 to 3 of the grid row, one per case, hence k + 1.
        panel.defl[k]->limit.setText(program().grid(gridRow, static_cast<int>(k) + 1).text());
    }
    for (std::size_t k = 0; k < 3; ++k)
        show(
            panel.bend[k]->moment,
            roundHalfUp(stored(finite(l * l * m_w[k] / static_cast<long double>(support.momentDivisor))), 2));

    // The snow long-term case is judged only where long-term snow lies (heavy-snow areas).
    const bool noSnow = text(caseCell(kSnowLong, "S")) == "0";
    for (std::size_t k = 0; k < 3; ++k) {
        BendingRow& row = *panel.bend[k];
        // The copy is the text shown in the row, read back as a number; m_z is the value held by
        // the calculation.
        const long double z = zFromCopy ? num(row.z) : m_z;
        // Divides the moment as shown, already rounded to 2 decimals: 61750 / 100 gives 617.5.
        show(row.stress, roundHalfUp(stored(finite(ext(num(row.moment)) / z)), 1));
        // The flag is true only for the snow long-term case, and only when its snow cell reads
        // exactly "0".
        row.judge(k == kSnowLong && noSnow);
    }

    // Long-term with half of E for creep: 5wL⁴ / (384 × 0.5E × I), or wL⁴ / (8 × 0.5E × I).
    const long double e = num(cell("e"));
    // Continuing the example with E = 700000, I = 500 and the long-term divisor 192: 5 × 12.35 ×
    // 1.6e9 / (192 × 700000 × 500) = 1.470, shown as 1.47.
    const long double l4 = l * l * l * l;
    const long double five = support.fiveTimes ? 5.0L : 1.0L;
    for (std::size_t k = 0; k < 3; ++k)
        show(panel.defl[k]->delta,
             roundHalfUp(stored(finite(five * m_w[k] * l4 /
                                       (static_cast<long double>(support.deflDivisor[k]) * e * m_i))),
                         2));
    for (std::size_t k = 0; k < 3; ++k)
        panel.defl[k]->judge(l, k == kSnowLong && noSnow);
}

std::string SnowCasePage::strengthText() const {
    return "Fb=" + text("fb") + "N/c㎡、E=" + text("e") + "N/c㎡";
}

std::string SnowCasePage::zText() const {
    return "Z=" + text("width") + "×" + text("height") + "^2/6=" + text("z") + "cm3";
}

std::string SnowCasePage::iText() const {
    return "I=" + text("width") + "×" + text("height") + "^3/12=" + text("i") + "cm4";
}

std::string SnowCasePage::loadCaption(std::size_t k) {
    return kDirectCaptions[k];
}

std::string SnowCasePage::directLoad(std::size_t k) const {
    return std::string(kDirectCaptions[k]) + text(kDirectCells[k]) + "N/cm";
}

std::string SnowCasePage::directLoadText(std::size_t k) const {
    return "・" + directLoad(k);
}

std::string SnowCasePage::directLoadsLine() const {
    return "荷重　" + directLoad(0) + "　" + directLoad(1) + "　" + directLoad(2);
}

// Prints the strength copied beside the allowance, such as "lfbFb", and not the "fb" cell, so the
// line shows the figures of its own row.
std::string SnowCasePage::allowableText(std::size_t k) const {
    const std::string p = kAllowCells[k];
    return kAllowCaptions[k] + text(p + "Fb") + (m_withSy ? "×" + text(p + "Sy") : std::string()) + "=" +
           text(p) + "N/c㎡";
}

// The load comes from m_w and the result from the moment cell; the caller supplies the length as
// text, since pages name their spans differently.
std::string SnowCasePage::momentText(const ResultPanel& panel, std::size_t k, const std::string& caption,
                                     const Support& support, const std::string& length) const {
    const Cell& m = panel.bend[k]->moment;
    return caption + m.startText() + "=" + showNumber(m_w[k]) + "×" + length + "^2/" +
           std::to_string(support.momentDivisor) + "=" + m.text() + "Ncm";
}

std::string SnowCasePage::deflectionText(const ResultPanel& panel, std::size_t k, const std::string& caption,
                                         const Support& support, const std::string& length,
                                         const std::string& inertia) const {
    const Cell& d = panel.defl[k]->delta;
    return caption + d.startText() + "=" + (support.fiveTimes ? "5×" : "") + showNumber(m_w[k]) + "×" +
           length + "^4/(" + support.deflText[k] + text("e") + "×" + inertia + ")=" + d.text() + "㎝";
}

// The texts are lambdas that read the cells and the panel when they are called, so the cells need
// not hold results yet. Texts for direct loads and for load rows hang on opposite states of one
// check box, which lets both use the parameters in names.loads without both filling them.
void SnowCasePage::declareCaseOutputs(OutputList& o, const CaseParameters& names,
                                      const CaseWording& wording) {
    // The sheet writes the result pairs under their formula lines, six full-width spaces in.
    const char* const pairIndent = "　　　　　　";
    const auto direct = [this] { return cell("direct").checked(); };
    const auto fromRows = [this] { return !cell("direct").checked(); };
    // Direct loads share one sheet line; the report gives each its own.
    o.sheet([this, indent = wording.directIndent] { return indent() + directLoadsLine(); }).when(direct);
    for (std::size_t k = 0; k < 3; ++k)
        o.report(names.loads[k], [this, k] { return directLoadText(k); }).when(direct);
    o.sheet(" 荷重").when(fromRows);
    for (std::size_t k = 0; k < 3; ++k)
        o.both(names.loads[k], [this, k] { return loadText(k); }).when(fromRows);
    o.empty();
    o.sheet(" 許容応力度");
    for (std::size_t k = 0; k < 3; ++k)
        o.both(names.allowances[k], [this, k] { return allowableText(k); });
    o.empty();
    o.sheet(" 曲げ");
    for (std::size_t k = 0; k < 3; ++k) {
        // wording is captured by value because the reference parameter may be gone when the text
        // is asked for.
        o.both(names.moments[k][0], [this, k, wording](Output out) {
            // The function is tested before it is called, since calling an empty std::function
            // throws. The sheet keeps the bullet in every case.
            const bool plain = k == 1 && out == Output::Report && wording.plainSnowShortMoment &&
                               wording.plainSnowShortMoment();
            return (plain ? std::string() : wording.bullet) + momentLine(k);
        });
        // Asks for the panel at output time, so a page with two panels prints the one shown then.
        o.both(names.moments[k][1], [this, k] { return shownPanel().bend[k]->text(); }).indented(pairIndent);
    }
    o.empty();
    o.sheet(" たわみ");
    for (std::size_t k = 0; k < 3; ++k) {
        o.both(names.deflections[k][0],
               [this, k, bullet = wording.bullet] { return bullet + deflectionLine(k); });
        o.both(names.deflections[k][1], [this, k] {
             return shownPanel().defl[k]->text();
         }).indented(pairIndent);
    }
}

namespace screen {

// The cell names must match those of declareLoadRows called with the same cosSquared. Fixed column
// numbers keep the closing bracket, factor and load aligned although the long-term row leaves out
// columns 5 to 8 and the purlin rows 7 and 8.
Block snowCaseLoadLayout(bool cosSquared) {
    // Loads per ㎡ and per cm, and the spacing factor: four digits and a decimal part; angles less.
    constexpr int kLoadChars = 6;
    constexpr int kAngleChars = 4;
    const std::pair<const char*, const char*> rows[] = {
        {"長期用", "long"}, {"積雪時短期用", "snowShort"}, {"積雪時長期用", "snowLong"}};
    std::vector<std::vector<Item>> lines{
        {text("固定").aligned(Align::Centre).at(2), text("積雪").aligned(Align::Centre).at(6)}};
    bool withSnow = false;
    for (const auto& [title, prefix] : rows) {
        const std::string p = prefix;
        // The rafter's dead load times cos θ and its snow times cos² θ; the purlin's dead load
        // over cos θ and its snow per horizontal area. The long-term case has no snow.
        std::vector<Item> l{text(title).at(0), text("(").at(1), cell(p + "G", kLoadChars).at(2),
                            text(cosSquared ? "×cos" : "/cos").at(3), cell(p + "Theta", kAngleChars).at(4)};
        if (withSnow) {
            l.insert(l.end(), {text("+").at(5), cell(p + "S", kLoadChars).at(6)});
            if (cosSquared) {
                Item squared = text("×cos").at(7);
                squared.superscript = "2";
                l.insert(l.end(), {squared, cell(p + "Theta2", kAngleChars).at(8)});
            }
        }
        l.insert(l.end(), {text(")").at(9), text("×").at(10), cell(p + "Factor", kLoadChars).at(11),
                           text("/100 =").at(12), cell(p + "W", kLoadChars).at(13), text("N/cm").at(14)});
        lines.push_back(std::move(l));
        // Set after the first pass, so that only the two snow rows get the "+ S" part.
        withSnow = true;
    }
    lines.push_back({pieces({command("check"), cell("direct")}, "snowSwitches").at(0, 16)});
    // The direct loads on a line of their own: beside the rows they would not fit the page.
    const char* const direct[] = {"directLong", "directSnowShort", "directSnowLong"};
    std::vector<Item> directLine;
    for (std::size_t k = 0; k < 3; ++k)
        directLine.insert(directLine.end(), {text(rows[k].first), cell(direct[k], kLoadChars)});
    directLine.push_back(text("N/cm"));
    lines.push_back({pieces(std::move(directLine), "snowDirect").at(0, 16)});
    return group("荷重", {table("snowLoads", std::move(lines))});
}

// withSy has to be the value given to declareAllowables, otherwise the lines name sy cells that
// were not declared or leave out those that were.
std::vector<Block> allowanceLayout(bool withSy) {
    const std::pair<const char*, const char*> formulas[] = {
        {"Lfb=1.1/3×", "lfb"},
        {"積雪時用短期許容応力度　SSfb=2/3×0.8×", "ssfb"},
        {"積雪時用長期許容応力度　SLfb=1.1/3×1.3×", "slfb"}};
    std::vector<Block> lines;
    for (const auto& [formula, result] : formulas) {
        const std::string p = result;
        std::vector<Item> l;
        // Only the long-term formula lacks its heading; the other two carry theirs in the formula
        // string.
        if (p == "lfb")
            l.push_back(text("長期許容応力度"));
        l.insert(l.end(), {text(formula), cell(p + "Fb")});
        if (withSy)
            l.insert(l.end(), {text("×"), cell(p + "Sy", 4)});
        l.insert(l.end(), {text("="), cell(p), text("N/c㎡")});
        lines.push_back(line(std::move(l)));
    }
    return lines;
}

Block resultPanelLayout(const std::string& prefix, const std::string& title) {
    const std::string bend = prefix.empty() ? "bend" : prefix + "Bend";
    const std::string defl = prefix.empty() ? "defl" : prefix + "Defl";
    std::vector<Block> lines;
    if (!title.empty())
        lines.push_back(line({text(title).inBold()}));
    const char* const cases[] = {"L", "SS", "SL"};
    for (const char* suffix : cases)
        lines.push_back(rowLine(bend + suffix));
    for (const char* suffix : cases)
        lines.push_back(rowLine(defl + suffix));
    // One cell decides for the whole column: with the prefix "tip" the block "tipResults" follows
    // "tipBendLM".
    return column(std::move(lines)).named(prefix + "Results").shownWhile(bend + "LM");
}

} // namespace screen

} // namespace ritora
