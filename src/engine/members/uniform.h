// What the pages of uniformly loaded members share: the species lookup, the spacing reaction
// and the switch to direct loads.
#pragma once

#include "app/page.h"

#include <utility>
#include <vector>

namespace ritora::uniform {

// Choosing a species writes the fields of its jyusyu line, N/m㎡ × 100, into the cells:
// {{3, "fb"}, {5, "e"}}.
void followSpecies(Page& page, std::vector<std::pair<int, const char*>> fields);

// The spacing reaction: a spacing that reads sets s = ＠/100 and shows it in the factor cells;
// an empty spacing leaves the previous s in force. A text that is no number gets the
// platform's conversion message and leaves s as it was.
void followSpacing(Page& page, const char* spacing, std::vector<const char*> factorCells, double& s);

// "荷重直接入力": ticked, the direct inputs are enabled on white and the computed load cells
// disabled on silver; unticked, the other way round.
void followDirectLoads(Page& page, const char* check, std::vector<const char*> direct,
                       std::vector<const char*> computed);

} // namespace ritora::uniform
