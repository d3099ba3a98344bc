// The shared cells, end-shear switch, calculation and formula texts of the beam pages.
#include "members/beam_page.h"

#include "app/colour.h"
#include "app/program.h"
#include "app/rules.h"
#include "app/screen_layout.h"
#include "app/user_interface.h"
#include "members/uniform.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace ritora {

namespace {

// Held in long double so the round-log formulas in calculate() and endShear() stay in extended
// precision until a result is stored.
constexpr long double kPi = 3.14159265358979323846264338327950288L;
// The load case c, 0 to 2, indexes these three arrays and every per-case array below, so their
// order must agree. The words also end cell and row names: "roof" and case 1 give "roofSnowShort",
// "bend" gives "bendSnowShort". Changing a word therefore renames cells that the dialog and the
// file lines refer to.
const char* const kCaseNames[] = {"Long", "SnowShort", "SnowLong"};
const char* const kCaseSymbols[] = {"L", "SS", "SL"};
// Multiplies both Fb and Fs. The factors that users read, such as 1.1/3×, are literal texts in
// beamLayout(), bendAllowanceText() and shearAllowanceText(), and do not follow a change made
// here.
constexpr long double kFactors[] = {pointload::kLongTerm, pointload::kSnowShortTerm,
                                    pointload::kSnowLongTerm};

// Inside a guarded calculation: an empty cell reads as 0 without a conversion.
double valueOrZero(const Cell& cell) {
    return cell.text().empty() ? 0.0 : num(cell);
}

} // namespace

// There is no range check, so c must be 0, 1 or 2. The result points to a literal and stays valid.
const char* BeamPage::caseName(int c) {
    return kCaseNames[c];
}
// Gives "lfb", "ssfb" or "slfb". The cell names are lower case, while the captions the constructor
// sets for the same cells are "Lfb", "SSfb" and "SLfb".
std::string BeamPage::fbAllow(int c) {
    return std::string(c == 0 ? "l" : c == 1 ? "ss" : "sl") + "fb";
}
std::string BeamPage::fsAllow(int c) {
    return std::string(c == 0 ? "l" : c == 1 ? "ss" : "sl") + "fs";
}

namespace {

// Fills a table line by line. Column 0 holds the captions, columns 1 to count the slots, and what
// follows depends on the dialog's shape. The cells are looked up by the names under which the
// constructor added them.
screen::Block beamLoadLayout(const LoadDialog& dialog) {
    using namespace screen;
    const LoadDialogShape& shape = dialog.shape();
    const bool pairs = shape.floorSlots > 0;
    // A slot holds the widest load the dialog gives whole (N); its distance stands in the same
    // width. A uniform load runs to three digits and two decimals (N/㎝).
    const std::string slotWidest = "12345.67";
    const std::string uniformWidest = "123.45";
    const int count = dialog.slotCount();
    std::vector<std::vector<Item>> lines(pairs ? 7 : 6);
    auto at = [&lines](int l) -> std::vector<Item>& { return lines[static_cast<std::size_t>(l)]; };
    const char* const rowCaptions[] = {"距離(㎝)", "長期(N)", "雪短期(N)", "雪長期(N)"};
    for (int r = 0; r < 4; ++r)
        at(r + 1).push_back(text(rowCaptions[r]).at(0));
    for (int i = 1; i <= count; ++i) {
        const std::string p = LoadDialog::slotName(i);
        at(0).push_back(text(std::to_string(i)).aligned(Align::Centre).at(i));
        Item distance = cell(p + "Distance").fitting(slotWidest).at(i);
        // A floor slot uses the case lines differently: its bending load stands in the long-term
        // line, its deflection load in the snow short-term line, and the last case line stays
        // empty. The tints and hints tell the user so, as the row captions do not fit these cells.
        if (dialog.isFloorSlot(i)) {
            // A floor point load: one value for bending and one for deflection.
            at(1).push_back(distance.tinted(Tint::FloorSlot));
            at(2).push_back(
                cell(p + "Bend").fitting(slotWidest).tinted(Tint::Bending).hinted("曲げ用").at(i));
            at(3).push_back(
                cell(p + "Defl").fitting(slotWidest).tinted(Tint::Deflection).hinted("たわみ用").at(i));
        } else {
            at(1).push_back(distance);
            for (int c = 0; c < 3; ++c)
                at(c + 2).push_back(cell(p + BeamPage::caseName(c)).fitting(slotWidest).at(i));
        }
    }
    // The next free column, moved on by each block that takes one. With six slots and floor loads
    // the bracket takes column 7, its labels column 8, and the uniform loads begin at 9.
    int column = count + 1;
    if (pairs) {
        // The notes name slots 1-3 and 4-6 literally, so they suit three roof and three floor
        // slots. With a floor strip they may span two columns at most, because the strip begins at
        // column 3 of the same line.
        at(5).push_back(pieces({text("1-3：屋根集中荷重").inSmall(colour::blue),
                                text("4-6：床集中荷重").inSmall(colour::blue)},
                               "beamNotes")
                            .stackedUp()
                            .at(1, shape.floorStrip ? 2 : 3));
        // The pair's bracket and its two labels after the last floor slot, in the small type of
        // the slot notes.
        at(2).push_back(bracket().at(column++, 1, 2));
        at(2).push_back(text("曲げ用").inSmall().at(column));
        at(3).push_back(text("たわみ用").inSmall().at(column));
        ++column;
    }
    // A uniform load's three cells; the snow rows' cells of a load that acts in all three cases
    // are hidden (the dialog writes copies into them).
    auto cases = [&](const std::string& p, int col) {
        for (int c = 0; c < 3; ++c)
            at(c + 2).push_back(cell(p + BeamPage::caseName(c)).fitting(uniformWidest).at(col));
    };
    // Kept while column moves on: the numbering of the uniform columns and the width of their
    // common heading are both counted from here.
    const int uniform = column;
    if (shape.floorStrip) {
        // Four uniform columns beside six slots of loads in five digits would pass the tab's width:
        // the roof's three cases keep their column, the wall and floor loads, which have one
        // value for all cases, stand on the line under the floor slots.
        at(0).push_back(text("等分布(N/㎝)").at(column, 2));
        at(1).push_back(text("屋根").aligned(Align::Centre).at(column));
        cases("roof", column);
        ++column;
        std::vector<Item> strip{text("壁"),
                                cell("wallLong").fitting(uniformWidest),
                                text("床"),
                                text("曲げ"),
                                cell("floorBendLong").fitting(uniformWidest).tinted(Tint::Bending),
                                text("たわみ"),
                                cell("floorDeflLong").fitting(uniformWidest).tinted(Tint::Deflection),
                                text("(N/㎝)")};
        // The snow cells of these loads are placed after the unit text, where they leave no
        // visible gap: the constructor hides them.
        for (const char* p : {"wall", "floorBend", "floorDefl"})
            for (int c = 1; c < 3; ++c)
                strip.push_back(cell(p + std::string(BeamPage::caseName(c))).fitting(uniformWidest));
        // Ends under the roof's column. With six slots column is now 10, so the strip covers
        // columns 3 to 9 and the button on the next line covers 7 to 9.
        at(5).push_back(pieces(std::move(strip), "beamStrip").aligned(Align::End).at(3, column - 3));
        at(6).push_back(command("loads").at(column - 3, 3));
    } else {
        // Without floor loads the uniform columns go on with the slots' numbers: "6 屋根", "7 壁".
        for (const auto& [strip, title] : {std::pair{"roof", "屋根"}, std::pair{"wall", "壁"}}) {
            if (strip == std::string("roof") ? !shape.roofStrip : !shape.wallStrip)
                continue;
            // Counts on from the last slot without gaps. With five slots the roof is 5 + 1 = 6 and
            // the wall 7; on a page without a roof strip the wall itself becomes 6.
            at(1).push_back(text(std::to_string(column - uniform + count + 1) + " " + title)
                                .aligned(Align::Centre)
                                .at(column));
            cases(strip, column);
            ++column;
        }
        // The heading and the units appear if at least one strip was placed; the units then take a
        // column of their own.
        if (column > uniform) {
            at(0).push_back(text("等分布").aligned(Align::Centre).at(uniform, column - uniform));
            for (int r = 2; r <= 4; ++r)
                at(r).push_back(text("(N/㎝)").at(column));
            ++column;
        }
        // The button spans three columns ending at the last one used. The lower bound of 1 keeps
        // it out of the caption column when there are few columns: two slots without strips give 3
        // − 3 = 0, which becomes 1.
        at(5).push_back(command("loads").at(std::max(1, column - 3), 3));
    }
    return group("荷重", {table("beamLoads", std::move(lines))});
}

// What a beam page shows where: basic inputs, the load slots and uniform loads as the dialog's
// shape has them, the allowances and the result rows.
screen::Layout beamLayout(const Form& page, bool roundLog, const LoadDialog& dialog) {
    {
        using namespace screen;
        // Taken out of the group below so that the hint can be added on pages that allow round
        // logs. There an empty height is what makes the section round; see calculate().
        Item height = cell("height");
        if (roundLog)
            height = height.hinted("丸太の場合高さを無記入");
        Block basic = group(
            "基本入力",
            {beside({column({line({cell("species", 20)}),
                             line({caption("fb", "="), cell("fb", 6), caption("fs", "="), cell("fs", 6),
                                   caption("e", "="), cell("e"), text("N/c㎡")}),
                             // The span's unit would touch the pitch's caption.
                             line({caption("width"), cell("width"), caption("height"), height,
                                   caption("span"), cell("span").fitting("1234.5"), text("㎝"), gap(),
                                   caption("pitch"), cell("pitch").fitting("26.57"), text("°")},
                                  "beamSizes"),
                             line({cell("endShear"), text("端部仕口"), cell("jointWidth").fitting("123.5"),
                                   text("×"), cell("jointHeight").fitting("123.5"), text("㎝")}),
                             line({caption("z", "="), cell("z", 7), text("㎝³"), gap(), caption("i", "="),
                                   cell("i", 8), text("㎝⁴"), gap(), caption("ae", "="),
                                   cell("ae", 6).hinted("せん断検討時の有効断面積"), text("c㎡")},
                                  "beamSection")})
                         .named("beamLines"),
                     table("beamNotch", {{cell("notch")}, {command("figure")}})})
                 .named("beamBasic")});

        // Empty columns part the head, the bending half and the shear half, whose captions would touch.
        const char* const heads[] = {"長期許容応力度", "積雪時短期許容応力度", "積雪時長期許容応力度"};
        const char* const bend[] = {"Lfb=1.1/3×", "SSfb=2/3×0.8×", "SLfb=1.1/3×1.3×"};
        const char* const shear[] = {"Lfs=1.1/3×", "SSfs=2/3×0.8×", "SLfs=1.1/3×1.3×"};
        std::vector<std::vector<Item>> allowances;
        std::vector<std::vector<Item>> results(9);
        for (int c = 0; c < 3; ++c) {
            allowances.push_back({text(heads[c]).at(0), text(bend[c]).at(2), cell(BeamPage::fbCopy(c), 4),
                                  text("="), cell(BeamPage::fbAllow(c), 6), text("N/c㎡"),
                                  text(shear[c]).at(8), cell(BeamPage::fsCopy(c), 4), text("="),
                                  cell(BeamPage::fsAllow(c), 5), text("N/c㎡")});
            const std::string name = BeamPage::caseName(c);
            results[static_cast<std::size_t>(c)] = {row("bend" + name)};
            results[3 + static_cast<std::size_t>(c)] = {row("defl" + name)};
            results[6 + static_cast<std::size_t>(c)] = {row("shear" + name)};
        }
        // The side panel stands beside the basic inputs alone: the load group takes the whole
        // width, which its slots of five-digit loads need.
        return screen::Layout{
            column({beside({basic.stretched(), side({"write", "new", "calc"})}).named("beamTop"),
                    beamLoadLayout(dialog), table("beamAllowances", std::move(allowances)),
                    table("beamResults", std::move(results))})
                .open(),
            // The roof beam's file keeps a caption of its side panel, which no view shows.
            page.findCell("sidePanel") ? std::vector<std::string>{"sidePanel"} : std::vector<std::string>{}};
    }
}

} // namespace

// The order of the steps matters. The dialog comes first because it supplies the names of the load
// cells, and the result rows must exist before endShearTicked() goes through them.
BeamPage::BeamPage(Program& program, const PageEntry& entry, const BeamPageShape& shape)
    : Page(program, entry), m_shape(shape) {
    holds(m_forces, m_slots, m_deflectionSlots, m_uniformRoof, m_uniformWall, m_uniformFloorBend,
          m_uniformFloorDefl, m_c, m_z, m_i, m_l);
    // The program takes ownership of the dialog. The raw pointer is taken before the move, as the
    // unique_ptr is empty afterwards, and the page uses it from then on.
    auto dialog = std::make_unique<LoadDialog>(program, entry, shape.dialog);
    m_dialog = dialog.get();
    program.addDialog(std::move(dialog));

    // 基本入力
    add(CellKind::Choice, "species").setCaption("樹種");
    fillFrom("species", "jyusyu");
    add(CellKind::Input, "fb").setCaption("Fb");
    add(CellKind::Input, "fs").setCaption("Fs");
    add(CellKind::Input, "e").setCaption("E");
    add(CellKind::Choice, "width", "12.0").setCaption("巾").setItems({"9.0", "10.5", "12.0", "13.5"});
    add(CellKind::Choice, "height", "15.0")
        .setCaption("高さ")
        .setItems({"9.0", "10.5", "12.0", "15.0", "18.0", "21.0", "24.0", "27.0", "30.0", "33.0", "36.0",
                   "39.0", "42.0", "45.0"});
    add(CellKind::Input, "span").setCaption("長さ");
    add(CellKind::Input, "pitch").setCaption("屋根勾配");
    add(CellKind::Check, "endShear", "端部せん断検定");
    add(CellKind::Input, "jointWidth").setCaption("端部仕口 巾");
    add(CellKind::Input, "jointHeight").setCaption("端部仕口 高さ");
    add(CellKind::Display, "z").setCaption("Z");
    add(CellKind::Display, "i").setCaption("I");
    add(CellKind::Display, "ae").setCaption("Ae");
    add(CellKind::Radio, "notch")
        .setCaption("欠損低減")
        .setItems({"中間に欠き込みなし", "中間に片面欠き込み", "中間に両面欠き込み"});
    cell("notch").startsAt(0);

    // 荷重: the slots and uniform loads under the dialog's names.
    for (int i = 1; i <= m_dialog->slotCount(); ++i) {
        add(CellKind::Input, LoadDialog::slotName(i) + "Distance");
        for (const auto& name : m_dialog->slotLoadCells(i))
            add(CellKind::Input, name);
    }
    for (const auto& name : m_dialog->uniformCells())
        add(CellKind::Input, name);
    // Comes after both loops above, since it looks up cells by name that they have added.
    for (const auto& name : m_dialog->copiedCells())
        cell(name).setCaption(LoadDialog::loadCellCaption(name));
    // The snow rows' wall and floor cells only receive copies.
    for (const auto& name : m_dialog->uniformCells())
        if (!name.starts_with("roof") && name.find("Snow") != std::string::npos)
            cell(name).setVisible(false);

    // 許容応力度
    for (int c = 0; c < 3; ++c) {
        add(CellKind::Display, fbCopy(c), "Fb");
        add(CellKind::Display, fbAllow(c)).setCaption(std::string(kCaseSymbols[c]) + "fb");
        add(CellKind::Display, fsCopy(c), "Fs");
        add(CellKind::Display, fsAllow(c)).setCaption(std::string(kCaseSymbols[c]) + "fs");
    }

    // The load cases as the result lines head them.
    const char* const cases[] = {"長期", "積雪時短期", "積雪時長期"};
    // The shear titles say "積雪短期" where the bending and deflection titles say "積雪時短期", so they
    // need an array of their own.
    const char* const shearCases[] = {"長期", "積雪短期", "積雪長期"};
    for (int c = 0; c < 3; ++c) {
        const std::string s = kCaseSymbols[c];
        // m_bend, m_defl and m_shear keep the rows' addresses by load case. The calculation, the
        // result texts and the file lines all reach the rows through these pointers.
        m_bend[static_cast<std::size_t>(c)] =
            &declareRow<BendingRow>(std::string("bend") + kCaseNames[c], s + "M", s + "σb", s + "fb")
                 .titled(std::string(cases[c]) + "曲げ");
    }
    for (int c = 0; c < 3; ++c)
        m_defl[static_cast<std::size_t>(c)] = &declareRow<DeflectionRow>(std::string("defl") + kCaseNames[c],
                                                                         std::string(kCaseSymbols[c]) + "δ")
                                                   .titled(std::string(cases[c]) + "たわみ");
    for (int c = 0; c < 3; ++c) {
        const std::string s = kCaseSymbols[c];
        // The row is told whether the page allows round logs. endShear() and shearText() later
        // test row.alpha to learn whether this row has a cell for the shear factor.
        m_shear[static_cast<std::size_t>(c)] =
            &declareRow<ShearRow>(std::string("shear") + kCaseNames[c], s + "σs", s + "fs", shape.roundLog,
                                  s + "Q")
                 .titled(std::string(shearCases[c]) + "せん断");
    }

    uniform::followSpecies(*this, {{3, "fb"}, {4, "fs"}, {5, "e"}});
    cell("endShear").onChange = [this] { endShearTicked(); };
    // Called once by hand, because onChange answers later changes and the cells must match the
    // tick box from the beginning.
    endShearTicked();

    // The constructor's parameter hides the member function program(), and the lambda captures
    // this alone, hence the explicit this->.
    addCommand("loads", "荷重入力", [this] { this->program().ui().showDialog(*m_dialog); });
    declareScreen([this] { return beamLayout(*this, m_shape.roundLog, *m_dialog); });
}

void BeamPage::onCreate() {
    m_dialog->create();
}

// Brings the drawing span in line with the opened file, then lets the dialog draw. An unreadable
// span shows a message and returns false before the stored span is touched or anything is drawn.
bool BeamPage::afterOpen() {
    const Cell& span = cell("span");
    // A reference into the program's shared values. If the file has no span, the value already
    // there is kept and used for the drawing.
    double& drawing = program().values().drawingSpan;
    if (!span.text().empty()) {
        const auto value = readNumber(span.text());
        if (!value) {
            program().ui().error("'" + span.text() + "' は有効な浮動小数点数ではありません");
            return false;
        }
        drawing = *value;
    }
    return m_dialog->drawAfterOpen(drawing);
}

// Enables or greys the joint's Ae, its sizes, the Fs allowances and the shear rows' cells. It
// changes no texts, so results from an earlier calculation stay in the greyed cells.
void BeamPage::endShearTicked() {
    const bool on = shearChecked();
    std::vector<Cell*> cells = {&cell("jointWidth"), &cell("jointHeight"), &cell("ae")};
    for (int c = 0; c < 3; ++c) {
        cells.push_back(&cell(fsCopy(c)));
        cells.push_back(&cell(fsAllow(c)));
        for (const auto& name : m_shear[static_cast<std::size_t>(c)]->fileCells())
            cells.push_back(&cell(name));
    }
    for (Cell* c : cells) {
        c->setEnabled(on);
        c->setBackground(on ? colour::white : colour::silver);
    }
}

// With the box unticked calculate() skips endShear(), so the shear verdicts may still come from an
// earlier run. They are taken out of the list here, compared by address.
std::vector<Cell*> BeamPage::verdictsThatRun() const {
    std::vector<Cell*> cells = verdictCells();
    if (!shearChecked())
        for (const ShearRow* row : m_shear)
            std::erase(cells, &row->verdict);
    return cells;
}

// An exact comparison with 0 of the value stored for this page's beam. It matters for the snow
// long-term case: calculate() hands it to judge(), and endShear() replaces that case's shear
// verdict with "－".
bool BeamPage::noSnow() const {
    return program().values().f[static_cast<std::size_t>(entry().beam)] == 0;
}

// The roof load differs by case, while the wall and floor loads are the same in all three. With
// roof 12.5, wall 3, floor 4 for bending and 2 for deflection, the sum is 19.5 for bending and
// shear and 17.5 for deflection.
long double BeamPage::uniformLoad(int c, bool deflection) const {
    return ext(m_uniformRoof[static_cast<std::size_t>(c)]) + m_uniformWall +
           (deflection ? m_uniformFloorDefl : m_uniformFloorBend);
}

// Each step relies on the ones before it: section, allowable stresses, loads, moments,
// deflections, shear. Results are rounded as they are shown, and later steps go on with the
// rounded values, so the printed figures can be followed by hand.
bool BeamPage::calculate() {
    // Taken before the guarded block; with no item chosen the previous factor stays.
    const int notch = cell("notch").index();
    if (notch >= 0 && notch <= 2)
        m_c = notch == 0 ? 1.0 : notch == 1 ? 0.9 : 0.8;
    // Everything summed below starts from zero, so loads from an earlier run do not linger and a
    // strip the shape lacks counts as 0 in uniformLoad().
    m_forces = {};
    // One entry for each slot, in two lists of equal length: this one for bending and shear, the
    // other for deflection. The loop in step 4 indexes both with i − 1.
    m_slots.assign(static_cast<std::size_t>(m_dialog->slotCount()), {});
    m_deflectionSlots = m_slots;
    m_uniformRoof = {};
    m_uniformWall = m_uniformFloorBend = m_uniformFloorDefl = 0;

    return guarded(program().ui(), [this] {
        // 1. Section.
        const long double b = positive(cell("width"));
        Cell& height = cell("height");
        // A typed "0" is cleared in the cell itself, not just treated as empty, because endShear()
        // decides between log and rectangle by looking at the cell again. Other spellings such as
        // "0.0" are not converted and go on to positive().
        if (m_shape.roundLog && height.text() == "0")
            height.setText("");
        const bool roundLog = m_shape.roundLog && height.text().empty();
        if (roundLog) {
            // For a log the width is the diameter, and the notch factor is not applied. A diameter
            // of 12 gives Z = π×1728/32 ≈ 169.6 and I = π×20736/64 ≈ 1017.9.
            m_z = roundHalfUp(stored(finite(kPi * b * b * b / 32)), 1);
            m_i = roundHalfUp(stored(finite(kPi * b * b * b * b / 64)), 1);
        } else {
            const long double h = positive(height);
            if (m_shape.roundLog) {
                // The same formulas as in the other branch, multiplied in another order. In
                // floating point the order can change the last digits, and near a half that
                // changes the rounded result, so the two should not be merged. For 12 × 15 with
                // factor 0.9 both stand for Z = 405 and I = 3037.5.
                m_z = roundHalfUp(stored(finite(b * h * h / 6 * m_c)), 1);
                m_i = roundHalfUp(stored(finite(m_c * b * h * h * h / 12)), 1);
            } else {
                m_z = roundHalfUp(stored(finite(h * h * b / 6 * m_c)), 1);
                m_i = roundHalfUp(stored(finite(m_c * (h * h) * (h * b) / 12)), 1);
            }
        }
        show(cell("z"), m_z);
        show(cell("i"), m_i);

        // 2. Allowable bending stresses.
        m_l = positive(cell("span"));
        const double fb = num(cell("fb"));
        // The text is copied, not the number, so the allowance lines show Fb just as it was typed.
        for (int c = 0; c < 3; ++c)
            cell(fbCopy(c)).setText(text("fb"));
        for (int c = 0; c < 3; ++c) {
            show(cell(fbAllow(c)), roundHalfUp(stored(finite(ext(fb) * kFactors[c])), 1));
            // The row receives the rounded text, so the allowance it holds is the one printed
            // above.
            m_bend[static_cast<std::size_t>(c)]->allowable.setText(text(fbAllow(c)));
        }

        // 3. Copies.
        for (int c = 0; c < 3; ++c) {
            // Column 0 of that grid holds the member's name, so case c has its limit in column c +
            // 1. The limit is copied at calculation time; a later change to the grid shows here
            // after the next calculation.
            m_defl[static_cast<std::size_t>(c)]->limit.setText(
                program().grid(m_shape.limitRow, c + 1).text());
            m_bend[static_cast<std::size_t>(c)]->z.setText(text("z"));
        }

        // 4. Loads.
        for (int i = 1; i <= m_dialog->slotCount(); ++i) {
            // s feeds the moments and the shear, d the deflections. Both get the same distance;
            // for roof slots they also get the same loads.
            auto& s = m_slots[static_cast<std::size_t>(i - 1)];
            auto& d = m_deflectionSlots[static_cast<std::size_t>(i - 1)];
            const std::string p = LoadDialog::slotName(i);
            s.distance = d.distance = valueOrZero(cell(p + "Distance"));
            if (m_dialog->isFloorSlot(i)) {
                const double bend = valueOrZero(cell(p + "Bend"));
                const double defl = valueOrZero(cell(p + "Defl"));
                // A floor slot has no load cases, so its one value fills all three. Bend 1800 and
                // Defl 1300 give s {1800, 1800, 1800} and d {1300, 1300, 1300}.
                s.load = {bend, bend, bend};
                d.load = {defl, defl, defl};
            } else {
                for (int c = 0; c < 3; ++c)
                    s.load[static_cast<std::size_t>(c)] = valueOrZero(cell(p + kCaseNames[c]));
                d.load = s.load;
            }
        }
        const LoadDialogShape& dialog = m_shape.dialog;
        if (dialog.roofStrip)
            for (int c = 0; c < 3; ++c)
                m_uniformRoof[static_cast<std::size_t>(c)] =
                    valueOrZero(cell(std::string("roof") + kCaseNames[c]));
        // The long-term cell stands for all cases, since uniformLoad() adds this one value
        // whatever the case. The snow cells hold copies and are not read here.
        if (dialog.wallStrip)
            m_uniformWall = valueOrZero(cell("wallLong"));
        if (dialog.floorStrip) {
            m_uniformFloorBend = valueOrZero(cell("floorBendLong"));
            m_uniformFloorDefl = valueOrZero(cell("floorDeflLong"));
        }

        // 5. Reactions, moments and deflection numerators.
        if (m_shape.ordered) {
            // From here on an index need not be the slot's number on the page, so everything that
            // is read by slot name has to be read before this point.
            m_slots = pointload::orderByDistance(m_slots);
            m_deflectionSlots = pointload::orderByDistance(m_deflectionSlots);
        }
        // The two calls fill m_forces from different lists: reactions and moments from the bending
        // loads, deflections from the deflection loads. The end shear therefore rests on the
        // bending loads too.
        pointload::reactionsAndMoments(m_l, m_slots, m_forces);
        pointload::deflections(m_l, m_deflectionSlots, m_forces);

        // 6, 7. Moments, bending stresses and verdicts.
        for (int c = 0; c < 3; ++c) {
            BendingRow& row = *m_bend[static_cast<std::size_t>(c)];
            show(row.moment,
                 roundHalfUp(stored(pointload::withUniformMoment(m_forces.moment[static_cast<std::size_t>(c)],
                                                                 uniformLoad(c, false), m_l)),
                             1));
            // Divides the moment as shown, read back from its cell, by the rounded Z. A shown
            // moment of 123456.7 and Z = 450 give 274.3.
            show(row.stress, roundHalfUp(stored(finite(ext(num(row.moment)) / m_z)), 1));
            row.judge(c == 2 && noSnow());
        }

        // 8. Deflections.
        const double e = num(cell("e"));
        for (int c = 0; c < 3; ++c) {
            DeflectionRow& row = *m_defl[static_cast<std::size_t>(c)];
            // Uses the deflection loads and the rounded I, and keeps two decimals where the other
            // results keep one. The last argument is true for the long-term case alone.
            show(row.delta,
                 roundHalfUp(stored(pointload::deflection(m_forces.deflection[static_cast<std::size_t>(c)],
                                                          uniformLoad(c, true), m_l, e, m_i, c == 0)),
                             2));
            row.judge(m_l, c == 2 && noSnow());
        }

        // 9. End shear.
        if (shearChecked())
            endShear(roundLog ? 4.0 / 3 : 1.5);
    });
}

// Needs the section and loads that calculate() has just worked out, as it reads m_forces, m_l and
// the size cells. alpha must match the shape of the section: 4/3 for a log, 1.5 for a rectangle.
void BeamPage::endShear(double alpha) {
    // Inside the calculation's guard.
    const long double be = positive(cell("jointWidth"));
    const long double he = positive(cell("jointHeight"));
    // The same test as in calculate(); it agrees because a height of "0" has been cleared there by
    // now.
    const bool roundLog = m_shape.roundLog && text("height").empty();
    long double ae;
    if (roundLog) {
        // calculate() has already required a positive width, and a positive height for the
        // rectangular branch, so neither division below meets a zero.
        const long double d = num(cell("width"));
        // The joint's area squared over the log's full area. A joint of 6 × 10 in a log of
        // diameter 12 gives 3600 / 113.1 ≈ 31.8.
        ae = (he * be) * (he * be) / (d * (d * kPi) / 4);
    } else {
        // The joint's area reduced by the ratio of joint height to beam height: 6 × 10 in a beam
        // 15 high gives 10 × 60 / 15 = 40.
        ae = he * (he * be) / num(cell("height"));
    }
    show(cell("ae"), roundHalfUp(stored(finite(ae)), 1));
    for (ShearRow* row : m_shear) {
        row->ae.setText(text("ae"));
        // Rows without this cell belong to pages where every section is rectangular; for them
        // shearText() prints 3/2 itself.
        if (row->alpha)
            row->alpha->setText(roundLog ? "4/3" : "3/2");
    }

    const double fs = num(cell("fs"));
    for (int c = 0; c < 3; ++c)
        cell(fsCopy(c)).setText(text("fs"));
    for (int c = 0; c < 3; ++c) {
        show(cell(fsAllow(c)), roundHalfUp(stored(finite(ext(fs) * kFactors[c])), 1));
        m_shear[static_cast<std::size_t>(c)]->allowable.setText(text(fsAllow(c)));
    }

    for (int c = 0; c < 3; ++c) {
        ShearRow& row = *m_shear[static_cast<std::size_t>(c)];
        // Shear takes the uniform load meant for bending, hence the false.
        show(row.q, roundHalfUp(stored(pointload::withUniformShear(pointload::shearForce(m_forces, c),
                                                                   uniformLoad(c, false), m_l)),
                                1));
        // Calculated from Q and Ae as shown. Q = 1200, Ae = 40 and α = 1.5 give 45.
        show(row.stress, roundHalfUp(stored(finite(ext(num(row.q)) / num(row.ae) * alpha)), 1));
        stressVerdict(num(row.stress), num(row.allowable), row.sign, row.verdict);
        // Has to follow stressVerdict(), which would otherwise write its own verdict over the
        // dash.
        if (c == 2 && noSnow())
            row.verdict.setText("－");
    }
}

std::string BeamPage::strengthText() const {
    return captioned("fb", "=") + "N/c㎡、" + captioned("fs", "=") + "N/c㎡、" + captioned("e", "=") +
           "N/c㎡";
}

// The caller says whether the section is a log. For a log the width is called the diameter and the
// height, which is empty, is left out.
std::string BeamPage::sizeText(bool roundLog) const {
    if (roundLog)
        return "直径" + text("width") + "㎝、長さ" + text("span") + "㎝、勾配 " + text("pitch") + "°";
    return captioned("width") + "㎝、" + captioned("height") + "㎝、" + captioned("span") + "㎝、勾配 " +
           text("pitch") + "°";
}

// The percentages correspond to the factors 0.9 and 0.8 in calculate(). With no item chosen the
// text is empty.
std::string BeamPage::notchText() const {
    switch (cell("notch").index()) {
    case 0:
        return "欠損低減なし";
    case 1:
        return "欠損低減 10%";
    case 2:
        return "欠損低減 20%";
    default:
        return {};
    }
}

namespace {

// Item 0 and no choice (−1) both give an empty text, as a factor of 1 is not printed.
std::string notchFactor(int index) {
    return index == 1 ? "×0.9" : index == 2 ? "×0.8" : "";
}

} // namespace

std::string BeamPage::jointText() const {
    return captioned("jointWidth") + "㎝、高さ" + text("jointHeight") + "㎝";
}

// Put together from the cells' present texts; nothing is calculated here. Sizes 12.0 and 15.0 with
// a notch on one side begin "Z=12.0×15.0^2/6×0.9=". This is the rectangular formula, so the height
// must be filled in.
std::string BeamPage::zText() const {
    return "Z=" + text("width") + "×" + text("height") + "^2/6" + notchFactor(cell("notch").index()) + "=" +
           text("z") + "cm3";
}

std::string BeamPage::iText() const {
    return "I=" + text("width") + "×" + text("height") + "^3/12" + notchFactor(cell("notch").index()) + "=" +
           text("i") + "cm4";
}

// The printed form of endShear()'s rectangular branch; roundLogAeText() stands for the log branch.
std::string BeamPage::aeText() const {
    return "Ae=" + text("jointWidth") + "×" + text("jointHeight") + "×(" + text("jointHeight") + "/" +
           text("height") + ")=" + text("ae") + "c㎡";
}

std::string BeamPage::roundLogAeText() const {
    return "Ae=(" + text("jointWidth") + "×" + text("jointHeight") + ")^2/(π×+" + text("width") +
           "^2/4)=" + text("ae") + "c㎡";
}

// One line for each case, taken from the dialog's cells by prefix: "snowShort" reads
// "snowShortRoof", "snowShortPitch" and so on. The long-term line has no snow term.
std::vector<std::string> BeamPage::unitLoadTexts() const {
    auto line = [this](const char* caption, const std::string& p, bool snow) {
        std::string t = caption + dialogText(p + "Roof") + "/cos" + dialogText(p + "Pitch") + "°+" +
                        dialogText(p + "BeamCeiling");
        if (snow)
            t += "+" + dialogText(p + "Snow");
        return t + "=" + dialogText(p + "Unit") + "N/㎡";
    };
    return {line("・長期用：", "long", false), line("・積雪時短期用：", "snowShort", true),
            line("・積雪時長期用：", "snowLong", true)};
}

std::string BeamPage::wallUnitText() const {
    return dialogText("wallOuter") + "+" + dialogText("wallFrame") + "+" + dialogText("wallInner") + "=" +
           dialogText("wallUnit") + "N/㎡";
}

// line is the prefix of the dialog's cells, "floorBend" or "floorDefl", to which Dead, Live and
// Unit are added.
std::string BeamPage::floorUnitText(const char* caption, const char* line) const {
    const std::string p = line;
    return caption + dialogText(p + "Dead") + "+" + dialogText(p + "Live") + "=" + dialogText(p + "Unit") +
           "N/㎡";
}

// A slot without a distance counts as unused and gives an empty text, even if its load cells hold
// something.
std::string BeamPage::slotText(int i) const {
    const std::string p = LoadDialog::slotName(i);
    if (text(p + "Distance").empty())
        return {};
    return std::to_string(i) + ":距離 " + text(p + "Distance") + "㎝、長期 " + text(p + "Long") +
           "N、積雪短期 " + text(p + "SnowShort") + "N、積雪長期 " + text(p + "SnowLong") + "N";
}

std::string BeamPage::floorSlotText(int i) const {
    const std::string p = LoadDialog::slotName(i);
    if (text(p + "Distance").empty())
        return {};
    return std::to_string(i) + ":距離 " + text(p + "Distance") + "㎝、曲げ用 " + text(p + "Bend") +
           "N、たわみ用 " + text(p + "Defl") + "N";
}

// snowLongCaption is used for case 2 alone, so callers may pass nullptr for cases 0 and 1. For
// case 2 it must point to a text, because a string is joined onto it.
std::string BeamPage::bendAllowanceText(int c, const char* snowLongCaption) const {
    const char* lead[] = {"・長期曲げ：Lfb=1.1/3×", "・積雪時短期曲げ：SSfb=2/3×0.8×", snowLongCaption};
    return lead[c] + text(fbCopy(c)) + "=" + text(fbAllow(c)) + "N/c㎡";
}

std::string BeamPage::shearAllowanceText(int c) const {
    const char* lead[] = {"・長期せん断：Lfs=1.1/3×", "・積雪時短期せん断：SSfs=2/3×0.8×",
                          "・積雪時長期せん断：SLfs=1.1/3×1.3×"};
    return lead[c] + text(fsCopy(c)) + "=" + text(fsAllow(c)) + "N/c㎡";
}

std::string BeamPage::bendingText(int c, const char* lead) const {
    return lead + m_bend[static_cast<std::size_t>(c)]->text();
}

// startText() still gives the symbol, such as "Lδ", after a result has replaced it in the cell, so
// the line reads symbol, value, then the row's verdict text.
std::string BeamPage::deflectionText(int c, const char* lead) const {
    const DeflectionRow& row = *m_defl[static_cast<std::size_t>(c)];
    return lead + row.delta.startText() + "=" + row.delta.text() + "㎝→" + row.text();
}

std::string BeamPage::shearText(int c, const char* lead) const {
    const ShearRow& row = *m_shear[static_cast<std::size_t>(c)];
    const std::string symbol = row.q.startText();
    // On pages that allow logs the factor is printed from the row, 4/3 or 3/2 as endShear() wrote
    // it. Elsewhere it is the fixed 3/2.
    if (row.alpha)
        return lead + symbol + "×α/Ae=" + row.q.text() + "×(" + row.alpha->text() + ")/" + row.ae.text() +
               "=" + row.stress.text() + row.verdictText();
    return lead + symbol + "×(3/2)/Ae=" + row.q.text() + "×(3/2)/" + row.ae.text() + "=" + row.stress.text() +
           row.verdictText();
}

// Declares the result lines for the printed sheet and the other output. The texts are produced
// when the lambdas run, so they show the cells as they are then, and the shear lines follow the
// tick box at that moment.
void BeamPage::declareResultOutputs(OutputList& o, const std::string& prefix, int first,
                                    const ResultWording& wording) {
    const auto shear = [this] { return shearChecked(); };
    // The numbers run from first to first + 15 and are fixed in the code: with first = 20 the
    // long-term bending line is 26. Shear lines keep their numbers when they are switched off, so
    // the later ones do not shift. This lambda captures by reference and must not be stored by an
    // output.
    auto name = [&](int k) { return prefix + std::to_string(first + k); };
    o.sheet(" 許容応力度");
    o.both(name(0), [this] { return bendAllowanceText(0, nullptr); });
    o.both(name(1), [this] { return bendAllowanceText(1, nullptr); });
    o.both(name(2), [this, lead = wording.snowLongAllowance] { return bendAllowanceText(2, lead); });
    o.empty();
    o.both(name(3), [this] { return shearAllowanceText(0); }).when(shear);
    // The sheet has the leading "・" in any case; the other output drops it if the wording says so.
    // The mark takes several bytes, so its length is measured instead of cutting one character.
    o.both(name(4), [this, dot = wording.snowShortShearAllowanceDot](Output out) {
         const std::string line = shearAllowanceText(1);
         return dot || out == Output::Sheet ? line : line.substr(std::string("・").size());
     }).when(shear);
    o.both(name(5), [this] { return shearAllowanceText(2); }).when(shear);
    o.empty().when(shear);
    o.sheet(" 曲げ");
    o.both(name(6), [this] { return bendingText(0, "・長期："); });
    o.both(name(7), [this] { return bendingText(1, "・積雪時短期："); });
    // The page's own wording goes to the other output; the sheet has the same lead on every page.
    o.both(name(8), [this, lead = wording.snowLongBending](Output out) {
        return bendingText(2, out == Output::Sheet ? "・積雪時長期：" : lead);
    });
    o.empty();
    o.sheet(" たわみ");
    o.both(name(9), [this] { return deflectionText(0, "・長期："); });
    o.both(name(10), [this] { return deflectionText(1, "・積雪時短期："); });
    o.both(name(11), [this] { return deflectionText(2, "・積雪時長期："); });
    o.empty().when(shear);
    o.both(name(12), "せん断").indented(" ").when(shear);
    o.both(name(13), [this, lead = wording.longShear](Output out) {
         return shearText(0, out == Output::Sheet ? "・長期：" : lead);
     }).when(shear);
    o.both(name(14), [this] { return shearText(1, "・積雪時短期："); }).when(shear);
    o.both(name(15), [this] { return shearText(2, "・積雪時長期："); }).when(shear);
}

// Adds the "location" cell that addLocationLines() names, so a page that writes that line has to
// call this first.
void BeamPage::declareSidePanel() {
    add(CellKind::Input, "location").setCaption("場所");
    keepOnNew({"species", "fb", "fs", "e", "pitch"});
    addSheet([this] { writeOutputs(); });
    addCommand("new", "新規", [this] { this->program().newPage(*this); });
    addCalculation("計　算(&C)", [this] { return calculate(); });
}

void BeamPage::addBasicInputLines(FileKind& k) const {
    addTexts(k, {"species", "fb", "fs", "e", "width", "height", "span", "pitch"});
    addFlag(k, "endShear");
    addTexts(k, {"jointWidth", "jointHeight", "z", "i", "ae"});
    addIndex(k, "notch");
}

void BeamPage::addAllowanceLines(FileKind& k) const {
    for (int c = 0; c < 3; ++c)
        addTexts(k, {fbCopy(c), fbAllow(c), fsCopy(c), fsAllow(c)});
}

// The order of these calls is the order of the lines in the file, so moving one changes how
// existing files are read. The floor slots' page cells come last, after the dialog's lines.
void BeamPage::addFileLines(FileKind& k) const {
    addBasicInputLines(k);
    addSlotLoadLines(k);
    addAllowanceLines(k);
    addResultRowLines(k, true);
    addLocationLines(k);
    addDialogLines(k, m_shape.dialog.roofSlots);
    // Floor slots are numbered on from the roof slots: three roof slots and three floor slots make
    // these 4, 5 and 6.
    for (int i = m_shape.dialog.roofSlots + 1; i <= m_dialog->slotCount(); ++i)
        for (const char* name : {"Distance", "Bend", "Defl"})
            addTexts(k, {LoadDialog::slotName(i) + name});
}

// All distances come first, then the loads case by case. With three slots that is distances 1 to
// 3, long-term loads 1 to 3, each strip's long-term load, then the same for the two snow cases.
// The hidden snow copies of the strips are written too.
void BeamPage::addSlotLoadLines(FileKind& k) const {
    const LoadDialogShape& shape = m_shape.dialog;
    for (int i = 1; i <= shape.roofSlots; ++i)
        addTexts(k, {LoadDialog::slotName(i) + "Distance"});
    for (const char* load : kCaseNames) {
        for (int i = 1; i <= shape.roofSlots; ++i)
            addTexts(k, {LoadDialog::slotName(i) + load});
        for (const auto& strip : m_dialog->strips())
            addTexts(k, {strip + load});
    }
}

// Grouped by kind of check like the result table on the page. shear = false leaves out the shear
// rows for a file that has no such lines.
void BeamPage::addResultRowLines(FileKind& k, bool shear) const {
    for (const BendingRow* row : m_bend)
        addRow(k, *row);
    for (const DeflectionRow* row : m_defl)
        addRow(k, *row);
    if (shear)
        for (const ShearRow* row : m_shear)
            addRow(k, *row);
}

// Takes verdictCells(), not verdictsThatRun(), so the number of colour lines does not depend on
// the end-shear tick.
void BeamPage::addLocationLines(FileKind& k) const {
    addTexts(k, {"location"});
    addColours(k, verdictCells());
}

// slots limits the loop over the complete slot rows alone; the floor slots at the end are written
// whatever its value. Each name gets the dialog's name and a dot in front, which keeps these cells
// apart from the page's cells of the same name.
void BeamPage::addDialogLines(FileKind& k, int slots) const {
    const LoadDialogShape& shape = m_shape.dialog;
    const std::string d = std::string(m_dialog->name()) + ".";
    auto lines = [&](const std::string& prefix, std::initializer_list<const char*> names) {
        for (const char* name : names)
            addTexts(k, {d + prefix + name});
    };
    for (const auto& name : m_dialog->row<UnitLoadGroup>("units")->fileCells())
        addTexts(k, {d + name});
    if (shape.floorLines)
        for (const char* line : {"floorBend", "floorDefl"})
            lines(line, {"Dead", "Live", "Unit"});
    if (shape.wallLine)
        lines("wall", {"Outer", "Frame", "Inner", "Unit"});
    for (int i = 1; i <= slots; ++i)
        for (const auto& name : m_dialog->row<DialogSlot>(LoadDialog::slotName(i))->fileCells())
            addTexts(k, {d + name});
    if (shape.roofStrip)
        lines("roof", {"Width", "Long", "SnowShort", "SnowLong"});
    if (shape.wallStrip)
        lines("wall", {"Width", "Long", "SnowShort", "SnowLong"});
    // One width serves both floor loads, so it is written once, ahead of the bending and
    // deflection values.
    if (shape.floorStrip) {
        lines("floor", {"Width"});
        for (const char* line : {"floorBend", "floorDefl"})
            lines(line, {"Long", "SnowShort", "SnowLong"});
    }
    for (int i = shape.roofSlots + 1; i <= m_dialog->slotCount(); ++i)
        lines(LoadDialog::slotName(i), {"Distance", "Area", "Bend", "Defl"});
}

} // namespace ritora
