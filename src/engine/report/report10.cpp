// The eaves and verge report "report10": its lines and positions; it carries no figure.
#include "members/eaves.h"
#include "report/layout.h"

namespace ritora {

Layout report10Layout() {
    Layout layout{"report10", {}, std::nullopt};
    // The underlined lines spell out size 10 because the underline argument comes after it.
    layout.lines = {
        parameterLine(25, 25, "oj1"),
        parameterLine(32, 35, "oj2"),
        parameterLine(37, 35, "oj3"),
        parameterLine(42, 35, "oj4"),
        parameterLine(47, 35, "oj5"),
        parameterLine(52, 35, "oj6"),
        fixedLine(67, 30, "荷重"),
        parameterLine(74, 35, "oj7"),
        parameterLine(79, 35, "oj8"),
        parameterLine(84, 35, "oj9"),
        parameterLine(99, 30, "oj10"),
        fixedLine(114, 30, "①垂木断面の検討"),
        parameterLine(121, 35, "oj11"),
        parameterLine(126, 45, "oj12", 10, true),
        fixedLine(141, 30, "②垂木-軒桁接合部 引抜力"),
        parameterLine(148, 35, "oj13"),
        parameterLine(153, 45, "oj14", 10, true),
        fixedLine(168, 30, "③垂木-母屋接合部 引抜力"),
        parameterLine(175, 35, "oj15"),
        parameterLine(180, 45, "oj16", 10, true),
        fixedLine(195, 30, "④母屋-束接合部 引抜力"),
        parameterLine(202, 35, "oj17"),
        parameterLine(207, 45, "oj18", 10, true),
    };
    return layout;
}

} // namespace ritora
