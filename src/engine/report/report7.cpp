// The eaves girder report "report7": its lines and positions; it carries no figure.
#include "members/eaves_girders.h"
#include "report/layout.h"

namespace ritora {

// Builds og1 to og35 through a small helper that turns a number into a parameter name, with fixed
// headings pushed between the runs. Since everything is appended, the order of the calls is the
// order of the texts on the page.
Layout report7Layout() {
    Layout layout{"report7", {}, std::nullopt};
    // Only og1, the top line, gets 11 pt; the other numbers get 10.
    auto line = [&layout](double y, double x, int n) {
        layout.lines.push_back(parameterLine(y, x, "og" + std::to_string(n), n == 1 ? 11 : 10));
    };
    line(25, 25, 1);
    for (int k = 0; k < 7; ++k)
        line(31 + 5 * k, 35, 2 + k);
    layout.lines.push_back(fixedLine(73, 30, "荷重"));
    for (int k = 0; k < 4; ++k)
        line(79 + 5 * k, 35, 9 + k);
    // Covers og13 to og19 at y 101 to 131, so the heading at 143 stays clear.
    for (int k = 0; k < 7; ++k)
        line(101 + 5 * k, 35, 13 + k);
    layout.lines.push_back(fixedLine(143, 30, "許容応力度"));
    for (int k = 0; k < 6; ++k)
        line(149 + 5 * k, 35, 20 + k);
    layout.lines.push_back(fixedLine(184, 30, "曲げ"));
    for (int k = 0; k < 3; ++k)
        line(190 + 5 * k, 35, 26 + k);
    layout.lines.push_back(fixedLine(209, 30, "たわみ"));
    for (int k = 0; k < 3; ++k)
        line(215 + 5 * k, 35, 29 + k);
    line(235, 30, 32);
    for (int k = 0; k < 3; ++k)
        line(241 + 5 * k, 35, 33 + k);
    return layout;
}

} // namespace ritora
