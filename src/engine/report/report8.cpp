// The floor beam report "report8": its lines and positions; it carries no figure.
#include "members/floor_beams.h"
#include "report/layout.h"

namespace ritora {

// Fits oh1 to oh43 on one sheet by stepping 4 mm within each run. The load section is split into
// roof lines, oh12 to oh14, and floor lines, oh15 and oh16, set at x 40 under their own
// subheadings; oh17 returns to x 35.
Layout report8Layout() {
    Layout layout{"report8", {}, std::nullopt};
    auto line = [&layout](double y, double x, int n) {
        layout.lines.push_back(parameterLine(y, x, "oh" + std::to_string(n), n == 1 ? 11 : 10));
    };
    line(25, 25, 1);
    for (int k = 0; k < 10; ++k)
        line(30 + 4 * k, 35, 2 + k);
    layout.lines.push_back(fixedLine(74, 30, "荷重"));
    layout.lines.push_back(fixedLine(79, 35, "屋根"));
    for (int k = 0; k < 3; ++k)
        line(85 + 4 * k, 40, 12 + k);
    layout.lines.push_back(fixedLine(101, 35, "床"));
    line(107, 40, 15);
    line(111, 40, 16);
    line(119, 35, 17);
    // Ten lines, oh18 at 127 to oh27 at 163, end 8 mm above the next heading.
    for (int k = 0; k < 10; ++k)
        line(127 + 4 * k, 35, 18 + k);
    layout.lines.push_back(fixedLine(171, 30, "許容応力度"));
    for (int k = 0; k < 6; ++k)
        line(176 + 4 * k, 35, 28 + k);
    layout.lines.push_back(fixedLine(204, 30, "曲げ"));
    for (int k = 0; k < 3; ++k)
        line(209 + 4 * k, 35, 34 + k);
    layout.lines.push_back(fixedLine(225, 30, "たわみ"));
    for (int k = 0; k < 3; ++k)
        line(230 + 4 * k, 35, 37 + k);
    line(246, 30, 40);
    // The last line, oh43, sits at 251 + 8 = 259, only 6 mm above the footer, so another line
    // would not fit at this step.
    for (int k = 0; k < 3; ++k)
        line(251 + 4 * k, 35, 41 + k);
    return layout;
}

} // namespace ritora
