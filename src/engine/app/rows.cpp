// The row shapes' cells, file lines, verdicts and texts.
#include "app/rows.h"

#include "app/rules.h"
#include "app/screen_layout.h"

namespace ritora {

// Adds the row's six cells to the form under the prefix p and binds the members to them, so a
// prefix "a" gives "aM", "aZ", "aSigma" and so on. C++ initialises members in the order the class
// declares them, not the order of this list, so moving a declaration also changes the order in
// which the cells are added. The symbols passed in become start texts, which captionAs() and
// text() read back later.
BendingRow::BendingRow(Form& form, const std::string& p, const std::string& momentSymbol,
                       const std::string& stressSymbol, const std::string& allowableSymbol)
    : moment(add(form, CellKind::Display, p + "M", momentSymbol)),
      z(add(form, CellKind::Display, p + "Z", "Z")),
      stress(add(form, CellKind::Display, p + "Sigma", stressSymbol)),
      sign(add(form, CellKind::Display, p + "Sign")),
      allowable(add(form, CellKind::Display, p + "Allow", allowableSymbol)),
      verdict(add(form, CellKind::Display, p + "Verdict", "判定")) {
    // This has to wait for the body: verdict is bound to its cell by then.
    addVerdict(form, verdict);
}

namespace {

// A row's cell named by the row's title and the cell's symbol ("長期曲げ Lσb"), or the word for
// a cell that shows no symbol of its own.
void captionAs(const std::string& title, Cell& cell, const std::string& symbol) {
    // The start text is used, not the current one, so a figure already calculated never ends up in
    // the caption. A moment cell that starts as "LM" under the title "長期曲げ" becomes "長期曲げ LM"; a
    // cell that starts empty takes the fallback symbol.
    cell.setCaption(title + " " + (cell.startText().empty() ? symbol : cell.startText()));
}

// An empty panel gives the bare title, without a leading space.
std::string headed(const std::string& panel, const std::string& title) {
    return panel.empty() ? title : panel + " " + title;
}

} // namespace

// Keeps the bare title for screenLine() and puts the panel only into the cells' captions. Returns
// the row itself, so the call can be chained to its construction.
BendingRow& BendingRow::titled(std::string title, const std::string& panel) {
    // The title is moved away here; the lines below must read caption, not title.
    caption = std::move(title);
    const std::string full = headed(panel, caption);
    captionAs(full, moment, "M");
    captionAs(full, z, "Z");
    captionAs(full, stress, "σb");
    captionAs(full, sign, "≦");
    captionAs(full, allowable, "fb");
    captionAs(full, verdict, "判定");
    return *this;
}

// The order of the names is the order of the row's lines in the file, so a change here also
// changes which line belongs to which cell.
std::vector<std::string> BendingRow::fileCells() const {
    return {moment.name(), z.name(), stress.name(), sign.name(), allowable.name(), verdict.name()};
}

// The left side is the moment's start text, the rest are current texts. With the symbol "M",
// moment 120000, Z 300 and stress 400 it begins "M/Z=120000/300=400N/c㎡". Sign and verdict are
// taken as they stand, so judge() comes first.
std::string BendingRow::text() const {
    return moment.startText() + "/Z=" + moment.text() + "/" + z.text() + "=" + stress.text() + "N/c㎡" +
           sign.text() + allowable.text() + "N/c㎡→" + verdict.text();
}

// Works on the figures in the stress and allowable cells, so both must be filled before the call;
// the outcome goes to sign and verdict.
void BendingRow::judge(bool dashForNoSnow) {
    ratioVerdict(num(stress), num(allowable), sign, verdict, dashForNoSnow);
}

// Only delta and verdict get a start text; n and sign take their captions from the fallback
// symbols in titled().
DeflectionRow::DeflectionRow(Form& form, const std::string& p, const std::string& deltaSymbol)
    : delta(add(form, CellKind::Display, p + "Delta", deltaSymbol)), n(add(form, CellKind::Display, p + "N")),
      sign(add(form, CellKind::Display, p + "Sign")), limit(add(form, CellKind::Display, p + "Limit")),
      verdict(add(form, CellKind::Display, p + "Verdict", "判定")) {
    // The limit copied from the grid, which may hold "-" for a load case without a check.
    limit.setCaption("たわみ制限");
    // As in the other rows, the verdict cell is registered once its member is bound.
    addVerdict(form, verdict);
}

// Works as BendingRow::titled() does, except that the limit is captioned directly: its caption is
// the same wording whatever text the cell started with.
DeflectionRow& DeflectionRow::titled(std::string title, const std::string& panel) {
    caption = std::move(title);
    const std::string full = headed(panel, caption);
    captionAs(full, delta, "δ");
    captionAs(full, n, "1/n");
    captionAs(full, sign, "≦");
    limit.setCaption(full + " たわみ制限");
    captionAs(full, verdict, "判定");
    return *this;
}

std::vector<std::string> DeflectionRow::fileCells() const {
    return {delta.name(), n.name(), sign.name(), limit.name(), verdict.name()};
}

// Since δ/Ｌ is written as 1/n, n is the span divided by the deflection: 0.5 cm over 200 cm reads
// "δ/Ｌ=1/400". A larger n therefore means a stiffer member.
std::string DeflectionRow::text() const {
    return "δ/Ｌ=1/" + n.text() + sign.text() + limit.text() + "→" + verdict.text();
}

// Unlike in the bending row, delta and limit go over as cells, not as numbers, so a "-" in the
// limit is still visible to the rule. The span is not among the row's cells and has to come from
// the caller.
void DeflectionRow::judge(long double span, bool dashForNoSnow) {
    deflectionVerdict(span, delta, limit, n, sign, verdict, dashForNoSnow);
}

// Without withAlpha no alpha cell is added to the form and the pointer stays null, so each use of
// alpha in this row tests it first. The other members are bound in both cases.
ShearRow::ShearRow(Form& form, const std::string& p, const std::string& stressSymbol,
                   const std::string& allowableSymbol, bool withAlpha, const std::string& forceSymbol)
    : q(add(form, CellKind::Display, p + "Q", forceSymbol)),
      alpha(withAlpha ? &add(form, CellKind::Display, p + "Alpha", "α") : nullptr),
      ae(add(form, CellKind::Display, p + "Ae", "Ae")),
      stress(add(form, CellKind::Display, p + "Sigma", stressSymbol)),
      sign(add(form, CellKind::Display, p + "Sign")),
      allowable(add(form, CellKind::Display, p + "Allow", allowableSymbol)),
      verdict(add(form, CellKind::Display, p + "Verdict", "判定")) {
    addVerdict(form, verdict);
}

ShearRow& ShearRow::titled(std::string title, const std::string& panel) {
    caption = std::move(title);
    const std::string full = headed(panel, caption);
    captionAs(full, q, "Q");
    // A row without the factor has no cell to caption.
    if (alpha)
        captionAs(full, *alpha, "α");
    captionAs(full, ae, "Ae");
    captionAs(full, stress, "σs");
    captionAs(full, sign, "≦");
    captionAs(full, allowable, "fs");
    captionAs(full, verdict, "判定");
    return *this;
}

// Gives seven names with alpha and six without. The two kinds of row therefore take a different
// number of file lines, and withAlpha must be the same when a file is written and when it is read.
std::vector<std::string> ShearRow::fileCells() const {
    std::vector<std::string> cells{q.name()};
    if (alpha)
        cells.push_back(alpha->name());
    // The remaining cells follow alpha, or q directly when there is none.
    for (const Cell* c : {&ae, &stress, &sign, &allowable, &verdict})
        cells.push_back(c->name());
    return cells;
}

// Only the tail of the sentence, beginning with the unit of the stress: the caller writes the
// formula and the stress figure in front of it.
std::string ShearRow::verdictText() const {
    return "N/c㎡" + sign.text() + allowable.text() + "N/c㎡→" + verdict.text();
}

DialogSlot::DialogSlot(Form& form, const std::string& p)
    : distance(add(form, CellKind::Input, p + "Distance")), area(add(form, CellKind::Input, p + "Area")),
      longTerm(add(form, CellKind::Input, p + "Long")),
      snowShort(add(form, CellKind::Input, p + "SnowShort")),
      snowLong(add(form, CellKind::Input, p + "SnowLong")) {}

// The file order of the slot: distance and area, then the long-term, short-term snow and long-term
// snow loads.
std::vector<std::string> DialogSlot::fileCells() const {
    return {distance.name(), area.name(), longTerm.name(), snowShort.name(), snowLong.name()};
}

// The prefix is ignored and the cell names are fixed ("longRoof", "snowShortRoof",
// "snowLongRoof"), so two groups in one form would ask for the same names.
UnitLoadGroup::UnitLoadGroup(Form& form, const std::string& /*prefix*/) {
    // Builds one load case. The pitch and the unit load are display cells, the others inputs; the
    // snow pointer is null for a case without snow.
    auto line = [&form](const std::string& p, const std::string& caption, bool snow) {
        Line l{};
        l.roof = &add(form, CellKind::Input, p + "Roof").setCaption(caption + " 屋根荷重");
        l.pitch = &add(form, CellKind::Display, p + "Pitch").setCaption(caption + " 屋根勾配");
        l.beamCeiling = &add(form, CellKind::Input, p + "BeamCeiling").setCaption(caption + " 梁と天井荷重");
        l.snow = snow ? &add(form, CellKind::Input, p + "Snow").setCaption(caption + " 積雪荷重") : nullptr;
        l.unit = &add(form, CellKind::Display, p + "Unit").setCaption(caption + " 単位荷重");
        return l;
    };
    longTerm = line("long", "長期", false);
    snowShort = line("snowShort", "雪短期", true);
    snowLong = line("snowLong", "雪長期", true);
}

// Goes through the load cases in turn and skips the null snow cell of the long-term one: four
// names, then five and five, 14 in all.
std::vector<std::string> UnitLoadGroup::fileCells() const {
    std::vector<std::string> cells;
    for (const Line* l : {&longTerm, &snowShort, &snowLong})
        for (const Cell* c : {l->roof, l->pitch, l->beamCeiling, l->snow, l->unit})
            if (c)
                cells.push_back(c->name());
    return cells;
}

namespace {

// One cell of the wind table: its kind, its name in the form and its start text. The constructor
// and cellNames() both go through the table, so a new entry becomes a form cell and a file line at
// the same position.
struct WindCell {
    CellKind kind;
    const char* name;
    const char* text;
};

// In file order. The operands of the formulas show their symbols until the first calculation;
// the results start empty, as "クリア" leaves them.
const WindCell kWindCells[] = {
    {CellKind::Input, "buildingHeight", ""},
    {CellKind::Input, "eavesHeight", ""},
    {CellKind::Input, "pitch", ""},
    {CellKind::Choice, WindBlock::kIndexCell, ""},
    {CellKind::Input, "vo", "30"},
    {CellKind::Display, "er", "Er"},
    {CellKind::Display, "gf", "Gf"},
    {CellKind::Display, "e", ""},
    {CellKind::Display, "meanHeight", ""},
    {CellKind::Display, "eCopy", "E"},
    {CellKind::Display, "voCopy", "Vo"},
    {CellKind::Display, "q", ""},
    {CellKind::Input, "z1", ""},
    {CellKind::Display, "kz1", ""},
    {CellKind::Display, "kz1Copy", "kz"},
    {CellKind::Input, "addedTerm", "0.2"},
    {CellKind::Display, "cf", ""},
    {CellKind::Display, "columnQ", "q"},
    {CellKind::Display, "cfCopy", "Cf"},
    {CellKind::Display, "w", ""},
    {CellKind::Input, "z2", ""},
    {CellKind::Display, "kz2", ""},
    {CellKind::Display, "kz2Copy", "kz"},
    {CellKind::Display, "pitchTerm", ""},
    {CellKind::Display, "cf1", ""},
    {CellKind::Display, "eavesQ1", "q"},
    {CellKind::Display, "cf1Copy", "Cf1"},
    {CellKind::Display, "w1", ""},
    {CellKind::Display, "cf2", ""},
    {CellKind::Display, "eavesQ2", "q"},
    {CellKind::Display, "cf2Copy", "Cf2"},
    {CellKind::Display, "w2", ""},
};

} // namespace

// The inputs as the dialog heads them, the results by the symbols of their formulas.
const std::pair<const char*, const char*> kWindCaptions[] = {{"buildingHeight", "建物の高さ"},
                                                             {"eavesHeight", "軒の高さ"},
                                                             {"pitch", "屋根勾配"},
                                                             {WindBlock::kIndexCell, "地表面粗度区分"},
                                                             {"vo", "基準風速"},
                                                             {"z1", "柱 当該部分の地盤面からの高さ"},
                                                             {"addedTerm", "Cf の加算値"},
                                                             {"z2", "軒 当該部分の地盤面からの高さ"},
                                                             {"e", "E"},
                                                             {"meanHeight", "平均高さ"},
                                                             {"q", "速度圧 q"},
                                                             {"kz1", "柱 kz"},
                                                             {"cf", "柱 Cf"},
                                                             {"w", "柱 w"},
                                                             {"kz2", "軒 kz"},
                                                             {"pitchTerm", "軒 勾配の項"},
                                                             {"cf1", "軒 Cf1"},
                                                             {"w1", "軒 w1"},
                                                             {"cf2", "軒 Cf2"},
                                                             {"w2", "軒 w2"}};

// The names come straight from the table, without the prefix, so a form has room for one wind
// block.
WindBlock::WindBlock(Form& form, const std::string& /*prefix*/) {
    for (const auto& c : kWindCells)
        add(form, c.kind, c.name, c.text);
    // Runs after the cells are added, because it looks them up by name; each name in the caption
    // table must also be in the cell table. The operand copies such as "eCopy" and "kz1Copy" are
    // given no caption here.
    for (const auto& [name, caption] : kWindCaptions)
        form.cell(name).setCaption(caption);
}

std::vector<std::string> WindBlock::fileCells() const {
    return cellNames();
}

// Needs no block or form, as it reads the table alone; the names can be had before a dialog is
// built.
std::vector<std::string> WindBlock::cellNames() {
    std::vector<std::string> cells;
    for (const auto& c : kWindCells)
        cells.emplace_back(c.name);
    return cells;
}

namespace {

// Moments run to six digits and a decimal; sections and stresses to four, "100.1%" is the
// widest verdict.
constexpr int kSignChars = 2;
// "123456.7" fills the eight characters.
constexpr int kMomentChars = 8;
// "1234.5" and "100.1%" both fill the six.
constexpr int kStressChars = 6;

// Column 7 is set here for the three row shapes, which keeps their signs under each other.
screen::Item signCell(const Cell& c) {
    return screen::cell(c.name(), kSignChars).aligned(screen::Align::Centre).at(7);
}

} // namespace

// Places the row on columns 0 to 10: figures in the odd columns up to 5, their units and operators
// between them, then sign, allowable, unit and verdict. The other two shapes use the same numbers,
// so changing a column here means changing it there too.
std::vector<screen::Item> BendingRow::screenLine() const {
    return {screen::text(caption).at(0),
            screen::cell(moment.name(), kMomentChars).at(1),
            screen::text("N㎝ /").at(2),
            screen::cell(z.name(), kStressChars).at(3),
            screen::text("㎝³ =").at(4),
            screen::cell(stress.name(), kStressChars).at(5),
            screen::text("N/c㎡").at(6),
            signCell(sign),
            screen::cell(allowable.name(), kStressChars).at(8),
            screen::text("N/c㎡ →").at(9),
            screen::cell(verdict.name(), kStressChars).at(10)};
}

// Columns 4 to 6 stay empty, as there is no second operand; the limit stands in column 8, where
// the stress rows show their allowable.
std::vector<screen::Item> DeflectionRow::screenLine() const {
    // The arrow at the end of its column, where the stress lines' "N/c㎡ →" ends.
    return {screen::text(caption).at(0),
            screen::cell(delta.name(), kStressChars).at(1),
            screen::text("cm → 1/").at(2),
            screen::cell(n.name(), kStressChars).at(3),
            signCell(sign),
            screen::cell(limit.name(), kStressChars).at(8),
            screen::text("→").aligned(screen::Align::End).at(9),
            screen::cell(verdict.name(), kStressChars).at(10)};
}

// With alpha the line reads Q × α / Ae, without it Q × 3/2 / Ae: a force of 3000 N on 150 c㎡ then
// gives 30 N/c㎡.
std::vector<screen::Item> ShearRow::screenLine() const {
    std::vector<screen::Item> line{screen::text(caption).at(0), screen::cell(q.name(), kMomentChars).at(1)};
    // The three items share column 2, so their order in the list matters. The alpha field is three
    // characters wide, enough for "1.5".
    if (alpha)
        line.insert(line.end(), {screen::text("N ×").at(2), screen::cell(alpha->name(), kSignChars + 1).at(2),
                                 screen::text("/").at(2)});
    else
        line.push_back(screen::text("N ×3/2 /").at(2));
    line.insert(line.end(),
                {screen::cell(ae.name(), kStressChars).at(3), screen::text("c㎡ =").at(4),
                 screen::cell(stress.name(), kStressChars).at(5), screen::text("N/c㎡").at(6), signCell(sign),
                 screen::cell(allowable.name(), kStressChars).at(8), screen::text("N/c㎡ →").at(9),
                 screen::cell(verdict.name(), kStressChars).at(10)});
    return line;
}

} // namespace ritora
