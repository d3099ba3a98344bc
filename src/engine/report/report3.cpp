// The rafter reports: "report3" for the ordinary check with its figure, "report11" for the eaves tip.
#include "members/rafters.h"
#include "report/layout.h"

namespace ritora {

namespace {

// The load, allowance and result lines and their headings, at the same places in both reports.
void addChecks(Layout& layout) {
    // The list deduces its type from its elements, so every line here must come from a maker with
    // the same return type. The names jump from oc25 to oc31 because oc26 to oc30 are the figure
    // lines of report3.
    const auto more = {
        parameterLine(89, 35, "oc9"),
        parameterLine(94, 35, "oc10"),
        parameterLine(99, 35, "oc11"),
        fixedLine(114, 30, "許容応力度"),
        parameterLine(121, 35, "oc12"),
        parameterLine(126, 35, "oc13"),
        parameterLine(131, 35, "oc14"),
        fixedLine(146, 30, "曲げ"),
        parameterLine(153, 35, "oc15"),
        parameterLine(158, 40, "oc16", 10, true),
        parameterLine(165, 35, "oc17"),
        parameterLine(170, 40, "oc18", 10, true),
        parameterLine(177, 35, "oc19"),
        parameterLine(182, 40, "oc20", 10, true),
        fixedLine(197, 30, "たわみ"),
        parameterLine(203, 35, "oc21"),
        parameterLine(208, 40, "oc22", 10, true),
        parameterLine(215, 35, "oc23"),
        parameterLine(220, 40, "oc24", 10, true),
        parameterLine(227, 35, "oc25"),
        parameterLine(232, 40, "oc31", 10, true),
    };
    layout.lines.insert(layout.lines.end(), more.begin(), more.end());
}

} // namespace

Layout report3Layout() {
    // 125 mm plus the width of 72 mm ends at 197 mm, inside the 200 mm that the right margin
    // leaves.
    Layout layout{"report3", {}, ReportFigure{"rafter", 15, 125, 72, 72}};
    layout.lines = {
        parameterLine(25, 25, "oc1", 11), figureLine(29, 170, "oc30"),  parameterLine(32, 32, "oc2"),
        parameterLine(37, 32, "oc3"),     figureLine(41, 138, "oc27"),  parameterLine(42, 32, "oc4"),
        figureLine(46, 159, "oc26"),      parameterLine(47, 32, "oc5"), parameterLine(52, 32, "oc6"),
        parameterLine(57, 32, "oc7"),     figureLine(60, 166, "oc28"),  parameterLine(62, 32, "oc8"),
        fixedLine(82, 30, "荷重"),        figureLine(84, 145, "oc29"),
    };
    // Must follow the assignment above, which replaces the whole list: checks added earlier would
    // be lost. The last line above is at 84 mm and the checks start at 89 mm, so the lines still
    // run down the sheet.
    addChecks(layout);
    return layout;
}

// Without a picture the figure lines oc26 to oc30 have no place here, while oc5 to oc8 are
// indented to 35 mm instead of the 32 mm of report3.
Layout report11Layout() {
    Layout layout{"report11", {}, std::nullopt};
    layout.lines = {
        parameterLine(25, 25, "oc1", 11), parameterLine(32, 32, "oc2"), parameterLine(37, 32, "oc3"),
        parameterLine(42, 32, "oc4"),     parameterLine(47, 35, "oc5"), parameterLine(52, 35, "oc6"),
        parameterLine(57, 35, "oc7"),     parameterLine(62, 35, "oc8"), fixedLine(82, 30, "荷重"),
    };
    addChecks(layout);
    return layout;
}

} // namespace ritora
