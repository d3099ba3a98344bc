// The column report "report9": its lines and positions; it carries no figure.
#include "members/columns.h"
#include "report/layout.h"

namespace ritora {

// Lists oi1 to oi47 in order of number and of y, mostly 4 mm apart, under headings for loads,
// allowable stresses and buckling. No line is underlined and all keep the default 10 pt, the top
// line included. The buckling part pairs a line at x 35 with one at x 45 just below it, as oi37 at
// 210 and oi38 at 214.
Layout report9Layout() {
    Layout layout{"report9", {}, std::nullopt};
    // The sheet is nearly full: oi47 at 256 leaves 9 mm to the footer at 265, so an added line
    // means closing up a gap above, such as the 7 mm between oi22 and oi23. Positions are written
    // out one by one, so shifting a block means editing each of its lines.
    layout.lines = {
        parameterLine(25, 25, "oi1"),
        parameterLine(30, 35, "oi2"),
        parameterLine(34, 35, "oi3"),
        parameterLine(38, 35, "oi4"),
        parameterLine(42, 35, "oi5"),
        parameterLine(46, 35, "oi6"),
        parameterLine(50, 35, "oi7"),
        parameterLine(54, 35, "oi8"),
        parameterLine(58, 35, "oi9"),
        parameterLine(62, 35, "oi10"),
        parameterLine(66, 35, "oi11"),
        parameterLine(70, 35, "oi12"),
        parameterLine(74, 35, "oi13"),
        fixedLine(84, 30, "荷重"),
        parameterLine(89, 35, "oi14"),
        parameterLine(93, 35, "oi15"),
        parameterLine(97, 35, "oi16"),
        parameterLine(101, 35, "oi17"),
        parameterLine(105, 35, "oi18"),
        parameterLine(109, 35, "oi19"),
        parameterLine(113, 35, "oi20"),
        parameterLine(117, 35, "oi21"),
        parameterLine(121, 35, "oi22"),
        parameterLine(128, 35, "oi23"),
        parameterLine(132, 35, "oi24"),
        parameterLine(136, 35, "oi25"),
        parameterLine(140, 35, "oi26"),
        parameterLine(144, 35, "oi27"),
        fixedLine(154, 31, "許容応力度"),
        parameterLine(159, 35, "oi28"),
        parameterLine(163, 35, "oi29"),
        parameterLine(167, 35, "oi30"),
        parameterLine(171, 35, "oi31"),
        parameterLine(175, 35, "oi32"),
        parameterLine(179, 35, "oi33"),
        parameterLine(183, 35, "oi34"),
        parameterLine(187, 35, "oi35"),
        parameterLine(191, 35, "oi36"),
        fixedLine(205, 29, "座屈"),
        parameterLine(210, 35, "oi37"),
        parameterLine(214, 45, "oi38"),
        parameterLine(219, 35, "oi39"),
        parameterLine(223, 45, "oi40"),
        parameterLine(228, 35, "oi41"),
        parameterLine(232, 45, "oi42"),
        parameterLine(237, 35, "oi43"),
        parameterLine(242, 45, "oi44"),
        parameterLine(247, 35, "oi45"),
        parameterLine(251, 45, "oi46"),
        // The wind values have no place of their own: under their heading.
        parameterLine(256, 45, "oi47"),
    };
    return layout;
}

} // namespace ritora
