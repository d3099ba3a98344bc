// The joist report "report2": its lines, positions and figure.
#include "report/layout.h"

namespace ritora {

Layout report2Layout() {
    auto at = [](double y, double x, const char* parameter, double size = 10, bool underline = false) {
        return LayoutLine{y, x, parameter, {}, size, underline};
    };
    Layout layout{"report2", {}, ReportFigure{"joist", 15, 120, 72, 72}};
    layout.lines = {
        at(25, 25, "ob1", 11),
        at(35, 30, "ob2"),
        at(41, 143, "ob15"),
        at(42, 30, "ob3"),
        at(44, 180, "ob16"),
        at(49, 30, "ob4"),
        at(56, 30, "ob5"),
        at(60, 156, "ob17"),
        at(63, 30, "ob6"),
        at(70, 30, "ob7"),
        at(83, 135, "ob18"),
        LayoutLine{90, 30, {}, "荷重", 10, false},
        at(100, 35, "ob8"),
        at(107, 35, "ob9"),
        at(127, 30, "ob10"),
        at(147, 30, "ob11"),
        at(157, 45, "ob12", 10, true),
        at(177, 30, "ob13"),
        at(187, 45, "ob14", 10, true),
    };
    return layout;
}

} // namespace ritora
