// What the pages of uniformly loaded members share: the species lookup, the spacing reaction,
// the switch to direct loads, the load rows G + P and the long-term allowance.
#pragma once

#include "app/page.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/screen_layout.h"

#include <string>
#include <utility>
#include <vector>

namespace ritora::uniform {

// Choosing a species writes the fields of its jyusyu line, N/m㎡ × 100, into the cells:
// {{3, "fb"}, {5, "e"}}.
void followSpecies(Page& page, std::vector<std::pair<int, const char*>> fields);

// The spacing reaction: a spacing that reads sets s = ＠/100 and shows it in the factor cells;
// an empty spacing leaves the previous s in force. A text that is no number gets the
// conversion message and leaves s unusable until the spacing reads again.
void followSpacing(Page& page, const char* spacing, std::vector<const char*> factorCells, WorkingValue& s);

// "荷重直接入力": ticked, the direct inputs are enabled on white and the computed load cells
// disabled on silver; unticked, the other way round. Without panelColours only the computed
// inputs change colour; their display panels are disabled and keep theirs.
void followDirectLoads(Page& page, const char* check, std::vector<const char*> direct,
                       std::vector<const char*> computed, bool panelColours = true);

// The two floor load rows of the joist and small-beam pages, "長期曲げ用" and "長期たわみ用",
// each G + P times the spacing factor: "bendG", "bendP", "bendS", "bendW" and "deflG" …
// "deflW", then "荷重直接入力" ("direct") and its inputs "directBend", "directDefl". The
// spacing cell's reaction sets s; ticking the box swaps the rows for the direct inputs (the
// factor and load panels turn silver only with panelColours).
struct FloorLoadGroup : RowBase {
    FloorLoadGroup(Form& form, const std::string& prefix, Page& page, const char* spacing, WorkingValue& s,
                   bool panelColours);

    // The two rows' eight cells, as the data file stores them together.
    std::vector<std::string> fileCells() const override;
    static constexpr const char* kDirect = "direct";
    static const std::vector<const char*>& directCells();
};

// The group "荷重" of the floor load rows: ( G + P ) × s /100 = w under the heads "固定" and
// "積載", then the change check and the direct loads.
screen::Block floorLoadLayout();

// Long-term allowance factor, kept at full precision.
inline constexpr long double kLongTerm = 1.1L / 3;

// A load row "<row>G", "<row>P": w = (G + P) × s / 100, half-up to 2 decimals, shown in
// "<row>W". Inside a guarded calculation; the caller reads the cell back.
void showRowLoad(Page& page, const std::string& row, long double s);
// "・長期曲げ用：(" G "+" P ")×" s "/100=" w "N/㎝", the row's cells as shown.
std::string rowLoadText(const Page& page, const std::string& caption, const std::string& row);

// The floor loads' output texts: with "direct" ticked the two direct inputs on one sheet line
// (each its own report parameter, w in `directUnit`), else " 荷重" and the two rows' lines.
void declareFloorLoadOutputs(OutputList& o, const Page& page, const char* bendParameter,
                             const char* deflParameter, const char* directUnit);

// A long-term allowance line: the strength's text copied into its copy cell, then
// copy × 1.1/3 (× the coefficient cell, if any), half-up to 1 decimal, shown in the result
// cell. Inside a guarded calculation; returns the rounded value.
double showLongTermAllowance(Page& page, const char* strength, const char* copy, const char* result,
                             const char* coefficient = nullptr);

} // namespace ritora::uniform
