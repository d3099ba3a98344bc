// The purlin and ridge-beam report "report4": its lines, positions and figure.
#include "members/purlins.h"
#include "report/layout.h"

namespace ritora {

// Builds the purlin layout as one fixed table in order down the sheet. The lines od1 to od6 stand
// left of the picture, od25 to od29 belong to the figure, and the load, allowance, bending and
// deflection blocks follow from the picture's lower edge down.
Layout report4Layout() {
    Layout layout{"report4", {}, ReportFigure{"purlin", 15, 120, 72, 72}};
    // The figure lines are mixed in by height, not by name, so od27 at 18 mm comes before od1 at
    // 25 mm. Their positions fit the picture's square, 15 to 87 mm down and 120 to 192 mm across,
    // and depend on it staying there.
    layout.lines = {
        figureLine(18, 183, "od27"),
        parameterLine(25, 25, "od1", 11),
        parameterLine(32, 35, "od2"),
        parameterLine(37, 35, "od3"),
        figureLine(40, 146, "od25"),
        parameterLine(42, 35, "od4"),
        figureLine(42, 180, "od26"),
        parameterLine(47, 35, "od5"),
        parameterLine(52, 35, "od6"),
        figureLine(57, 158, "od28"),
        fixedLine(80, 30, "荷重"),
        figureLine(81, 138, "od29"),
        parameterLine(87, 35, "od7"),
        parameterLine(92, 35, "od8"),
        parameterLine(97, 35, "od9"),
        fixedLine(112, 30, "許容応力度"),
        parameterLine(119, 35, "od10"),
        parameterLine(124, 35, "od11"),
        parameterLine(129, 35, "od12"),
        fixedLine(144, 30, "曲げ"),
        parameterLine(151, 35, "od13"),
        parameterLine(156, 40, "od14", 10, true),
        parameterLine(163, 35, "od15"),
        parameterLine(168, 40, "od16", 10, true),
        parameterLine(175, 35, "od17"),
        parameterLine(180, 40, "od18", 10, true),
        fixedLine(195, 30, "たわみ"),
        parameterLine(202, 35, "od19"),
        parameterLine(207, 40, "od20", 10, true),
        parameterLine(214, 35, "od21"),
        parameterLine(219, 40, "od22", 10, true),
        parameterLine(226, 35, "od23"),
        parameterLine(231, 40, "od24", 10, true),
    };
    return layout;
}

} // namespace ritora
