// The floor small-beam report "report5": its lines and positions; it carries no figure.
#include "members/small_beams.h"
#include "report/layout.h"

namespace ritora {

// Sets out oe1 to oe19 in order of both number and y, so the page's text order matches the
// numbering. The last six form three pairs, each an ordinary line with an underlined one 7 mm
// below; the pairs start 22 mm apart, at 136, 158 and 180.
Layout report5Layout() {
    Layout layout{"report5", {}, std::nullopt};
    layout.lines = {
        parameterLine(25, 25, "oe1", 11),
        parameterLine(32, 35, "oe2"),
        parameterLine(37, 35, "oe3"),
        parameterLine(42, 35, "oe4"),
        parameterLine(47, 35, "oe5"),
        parameterLine(52, 35, "oe6"),
        parameterLine(57, 35, "oe7"),
        parameterLine(62, 35, "oe8"),
        parameterLine(67, 35, "oe9"),
        fixedLine(82, 30, "荷重"),
        parameterLine(89, 35, "oe10"),
        parameterLine(94, 35, "oe11"),
        fixedLine(109, 30, "許容応力度"),
        parameterLine(116, 35, "oe12"),
        parameterLine(121, 35, "oe13"),
        parameterLine(136, 35, "oe14"),
        parameterLine(143, 40, "oe15", 10, true),
        parameterLine(158, 35, "oe16"),
        parameterLine(165, 40, "oe17", 10, true),
        parameterLine(180, 35, "oe18"),
        parameterLine(187, 40, "oe19", 10, true),
    };
    return layout;
}

} // namespace ritora
