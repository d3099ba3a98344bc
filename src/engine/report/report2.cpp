// The joist report "report2": its lines, positions and figure.
#include "report/layout.h"

namespace ritora {

// Builds the joist layout as one fixed table, with ob1 to ob7 beside the picture, ob8 to ob14
// below it and ob15 to ob18 as texts of the figure.
Layout report2Layout() {
    // The picture covers 15 to 87 mm down and 120 to 192 mm across; the figure lines sit inside
    // that square by their own sheet positions, so they must be moved with it.
    Layout layout{"report2", {}, ReportFigure{"joist", 15, 120, 72, 72}};
    layout.lines = {
        parameterLine(25, 25, "ob1", 11),
        parameterLine(35, 30, "ob2"),
        figureLine(41, 143, "ob15"),
        parameterLine(42, 30, "ob3"),
        figureLine(44, 180, "ob16"),
        parameterLine(49, 30, "ob4"),
        parameterLine(56, 30, "ob5"),
        figureLine(60, 156, "ob17"),
        parameterLine(63, 30, "ob6"),
        parameterLine(70, 30, "ob7"),
        figureLine(83, 135, "ob18"),
        fixedLine(90, 30, "荷重"),
        parameterLine(100, 35, "ob8"),
        parameterLine(107, 35, "ob9"),
        parameterLine(127, 30, "ob10"),
        parameterLine(147, 30, "ob11"),
        parameterLine(157, 45, "ob12", 10, true),
        parameterLine(177, 30, "ob13"),
        parameterLine(187, 45, "ob14", 10, true),
    };
    return layout;
}

} // namespace ritora
