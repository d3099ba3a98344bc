// The reactions the uniformly loaded member pages share.
#include "members/uniform.h"

#include "app/colour.h"
#include "app/program.h"
#include "app/rules.h"
#include "app/user_interface.h"
#include "loads/ref_table.h"

namespace ritora::uniform {

// Wires up the reactions of pages with uniformly loaded members and computes and prints their
// floor loads. Choosing a species fills cells from a reference table, a change of spacing updates
// a working value and the factor cells, and a check box swaps computed loads for direct inputs.
// The handlers keep references to the page, its cells and the working value, which must therefore
// outlive them. FloorLoadGroup creates its cells first and attaches these handlers afterwards,
// because they find cells by name. The remaining functions calculate the row loads and the
// long-term allowance from the cells and turn the cells into report and sheet lines.
void followSpecies(Page& page, std::vector<std::pair<int, const char*>> fields) {
    Cell& species = page.cell("species");
    species.onChoose = [&page, &species, fields = std::move(fields)] {
        std::vector<FieldTarget> targets;
        for (const auto& [field, cell] : fields)
            targets.push_back({field, &page.cell(cell), 100});
        page.program().lookUp("jyusyu", species.index(), targets);
    };
}

// The spacing divided by 100 goes into s and, as text, into each factor cell: 45.5 gives 0.455. An
// empty spacing changes nothing, so the last factor stays in force.
void followSpacing(Page& page, const char* spacing, std::vector<const char*> factorCells, WorkingValue& s) {
    Cell& cell = page.cell(spacing);
    s.keptFrom(cell);
    cell.onChange = [&page, &cell, &s, factorCells = std::move(factorCells)] {
        const std::string& text = cell.text();
        if (text.empty())
            return;
        // Not guarded: a spacing that is no number gets the conversion message.
        const auto value = readNumber(text);
        if (!value) {
            // s is spoiled before the message appears; the factor cells keep their last texts.
            s.spoil();
            page.program().ui().error("'" + text + "' は有効な浮動小数点数ではありません");
            return;
        }
        s.set(*value / 100);
        for (const char* factor : factorCells)
            page.cell(factor).setText(showNumber(s.value()));
    };
}

// The name pointers are kept in the handler, so the strings behind them must live as long as the
// page, as literals and cell names do. The starting state set here fits an unticked box, because
// the handler acts only on a change.
void followDirectLoads(Page& page, const char* check, std::vector<const char*> direct,
                       std::vector<const char*> computed, bool panelColours) {
    Cell& box = page.cell(check);
    // The direct inputs start disabled on silver; the computed cells keep their start look.
    for (const char* name : direct) {
        page.cell(name).setEnabled(false);
        page.cell(name).setBackground(colour::silver);
    }
    box.onChange = [&page, &box, direct = std::move(direct), computed = std::move(computed), panelColours] {
        const bool on = box.checked();
        for (const char* name : direct) {
            page.cell(name).setEnabled(on);
            page.cell(name).setBackground(on ? colour::white : colour::silver);
        }
        for (const char* name : computed) {
            Cell& cell = page.cell(name);
            cell.setEnabled(!on);
            // Display cells are enabled and disabled like the others, but are recoloured only when
            // panelColours is set.
            if (panelColours || cell.kind() != CellKind::Display)
                cell.setBackground(on ? colour::silver : colour::white);
        }
    };
}

// s is the spacing already divided by 100, and the second division turns N/m into N/cm: (600 +
// 1800) × 0.455 / 100 = 10.92. The caller passes s itself, so the factor cell's text is not read
// back.
void showRowLoad(Page& page, const std::string& row, long double s) {
    show(page.cell(row + "W"),
         roundHalfUp(stored(finite((ext(num(page.cell(row + "G"))) + num(page.cell(row + "P"))) * s / 100)),
                     2));
}

// Works from the cell texts alone, so it prints what the page shows at that moment:
// "(600+1800)×0.455/100=10.92" after the caption.
std::string rowLoadText(const Page& page, const std::string& caption, const std::string& row) {
    auto text = [&page, &row](const char* name) -> const std::string& {
        return page.cell(row + name).text();
    };
    return "・" + caption + "：(" + text("G") + "+" + text("P") + ")×" + text("S") + "/100=" + text("W") +
           "N/㎝";
}

// Each report parameter is declared twice, under opposite conditions on the "direct" box, so only
// one of the two texts applies.
void declareFloorLoadOutputs(OutputList& o, const Page& page, const char* bendParameter,
                             const char* deflParameter, const char* directUnit) {
    const auto direct = [&page] { return page.cell("direct").checked(); };
    const auto fromRows = [&page] { return !page.cell("direct").checked(); };
    // Copied into a string so that the lambdas do not depend on the caller's pointer.
    const std::string unit = directUnit;
    auto directText = [&page, unit](const char* caption, const char* name) {
        return std::string(caption) + "：" + page.cell(name).text() + unit;
    };
    // Direct loads share one sheet line; the report gives each its own.
    o.sheet([directText] {
         return " 荷重　" + directText("長期曲げ用", "directBend") + "　" +
                directText("長期たわみ用", "directDefl");
     }).when(direct);
    o.report(bendParameter, [directText] {
         return "・" + directText("長期曲げ用", "directBend");
     }).when(direct);
    o.report(deflParameter, [directText] {
         return "・" + directText("長期たわみ用", "directDefl");
     }).when(direct);
    o.sheet(" 荷重").when(fromRows);
    o.both(bendParameter, [&page] { return rowLoadText(page, "長期曲げ用", "bend"); }).when(fromRows);
    o.both(deflParameter, [&page] { return rowLoadText(page, "長期たわみ用", "defl"); }).when(fromRows);
}

// The strength is first copied beside the result and the calculation reads that copy, which keeps
// the printed line consistent. A null coefficient means no further factor. The returned value is
// the rounded one, so later steps use the same figure as the page shows.
double showLongTermAllowance(Page& page, const char* strength, const char* copy, const char* result,
                             const char* coefficient) {
    page.cell(copy).setText(page.cell(strength).text());
    long double value = ext(num(page.cell(copy))) * kLongTerm;
    if (coefficient)
        value *= num(page.cell(coefficient));
    const double rounded = roundHalfUp(stored(value), 1);
    show(page.cell(result), rounded);
    return rounded;
}

namespace {

// One list serves the declaration, the direct-load switch and fileCells, so a name added here
// takes part in all three.
const std::vector<const char*> kRowCells = {"bendG", "bendP", "bendS", "bendW",
                                            "deflG", "deflP", "deflS", "deflW"};
const std::vector<const char*> kDirectCells = {"directBend", "directDefl"};
// The inputs as the load group shows them: its row, then the column "固定" or "積載".
const std::pair<const char*, const char*> kInputCaptions[] = {
    {"bendG", "長期曲げ用 固定"},   {"bendP", "長期曲げ用 積載"},     {"deflG", "長期たわみ用 固定"},
    {"deflP", "長期たわみ用 積載"}, {"directBend", "曲げ用"},         {"directDefl", "たわみ用"},
    {"bendS", "長期曲げ用 ＠/100"}, {"deflS", "長期たわみ用 ＠/100"}, {"bendW", "長期曲げ用 荷重"},
    {"deflW", "長期たわみ用 荷重"}};

} // namespace

// The prefix is ignored and the cells get their bare names. The spacing cell must already be on
// the page, since followSpacing looks it up at once.
FloorLoadGroup::FloorLoadGroup(Form& form, const std::string& /*prefix*/, Page& page, const char* spacing,
                               WorkingValue& s, bool panelColours) {
    for (const char* name : kRowCells) {
        const std::string n = name;
        // G and P are typed in; S and W are results, so they are display cells.
        add(form, n.ends_with('G') || n.ends_with('P') ? CellKind::Input : CellKind::Display, n);
    }
    add(form, CellKind::Check, kDirect, "荷重直接入力");
    for (const char* name : kDirectCells)
        add(form, CellKind::Input, name);
    // Runs after both loops because the captions cover the row cells and the direct inputs alike.
    for (const auto& [name, caption] : kInputCaptions)
        form.cell(name).setCaption(caption);
    // Both rows share one spacing, so "bendS" and "deflS" change together.
    followSpacing(page, spacing, {"bendS", "deflS"}, s);
    followDirectLoads(page, kDirect, kDirectCells, kRowCells, panelColours);
}

// Leaves out the direct inputs, which directCells hands over separately.
std::vector<std::string> FloorLoadGroup::fileCells() const {
    return {kRowCells.begin(), kRowCells.end()};
}

const std::vector<const char*>& FloorLoadGroup::directCells() {
    return kDirectCells;
}

screen::Block floorLoadLayout() {
    using namespace screen;
    // Loads per ㎡ and per cm, and the spacing factor: four digits and a decimal part.
    constexpr int kLoadChars = 6;
    // The headings sit at columns 2 and 4, over the G and P cells: counting from 0, title,
    // bracket, G, plus sign, P.
    std::vector<std::vector<Item>> lines{
        {text("固定").aligned(Align::Centre).at(2), text("積載").aligned(Align::Centre).at(4)}};
    for (const auto& [title, prefix] : {std::pair{"長期曲げ用", "bend"}, std::pair{"長期たわみ用", "defl"}}) {
        const std::string p = prefix;
        lines.push_back({text(title), text("("), cell(p + "G", kLoadChars), text("+"),
                         cell(p + "P", kLoadChars), text(")"), text("×"), cell(p + "S", kLoadChars),
                         text("/100  ="), cell(p + "W", kLoadChars), text("N/cm")});
    }
    // The labels are the captions the constructor gave to the two direct inputs, so their wording
    // is changed there.
    lines.push_back({pieces({command("check"), cell(FloorLoadGroup::kDirect), caption("directBend"),
                             cell("directBend", kLoadChars), caption("directDefl"),
                             cell("directDefl", kLoadChars), text("N/cm")},
                            "floorDirect")
                         .at(0, 12)});
    return group("荷重", {table("floorLoads", std::move(lines))});
}

} // namespace ritora::uniform
