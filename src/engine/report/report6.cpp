// The roof beam report "report6": its lines and positions; it carries no figure.
#include "members/roof_beams.h"
#include "report/layout.h"

namespace ritora {

// Generates most of its lines in loops, each covering a run of consecutive of numbers at a steady
// 5 mm step. A run's first number plus its count gives the next number, as 13 + 7 = 20, so
// changing one run's length means renumbering all that follow.
Layout report6Layout() {
    Layout layout{"report6", {}, std::nullopt};
    layout.lines = {parameterLine(25, 25, "of1", 11)};
    const double head[] = {31, 36, 41, 46, 51, 56, 61};
    for (int k = 0; k < 7; ++k)
        layout.lines.push_back(parameterLine(head[k], 35, "of" + std::to_string(2 + k)));
    layout.lines.push_back(fixedLine(73, 30, "荷重"));
    layout.lines.push_back(parameterLine(79, 35, "of9"));
    // Gives of10 to of12 at y 84, 89 and 94. The next loop starts at 99, so the two runs read as
    // one block.
    for (int k = 0; k < 3; ++k)
        layout.lines.push_back(parameterLine(84 + 5 * k, 35, "of" + std::to_string(10 + k)));
    for (int k = 0; k < 7; ++k)
        layout.lines.push_back(parameterLine(99 + 5 * k, 35, "of" + std::to_string(13 + k)));
    layout.lines.push_back(fixedLine(141, 30, "許容応力度"));
    for (int k = 0; k < 6; ++k)
        layout.lines.push_back(parameterLine(147 + 5 * k, 35, "of" + std::to_string(20 + k)));
    layout.lines.push_back(fixedLine(184, 30, "曲げ"));
    for (int k = 0; k < 3; ++k)
        layout.lines.push_back(parameterLine(190 + 5 * k, 35, "of" + std::to_string(26 + k)));
    layout.lines.push_back(fixedLine(212, 30, "たわみ"));
    for (int k = 0; k < 3; ++k)
        layout.lines.push_back(parameterLine(218 + 5 * k, 35, "of" + std::to_string(29 + k)));
    layout.lines.push_back(parameterLine(240, 30, "of32"));
    // The last line, of35, lands at 246 + 10 = 256, leaving 9 mm to the footer at 265.
    for (int k = 0; k < 3; ++k)
        layout.lines.push_back(parameterLine(246 + 5 * k, 35, "of" + std::to_string(33 + k)));
    return layout;
}

} // namespace ritora
