// Report layouts as data: fixed texts and parameter lines at fixed positions, and the footer.
#pragma once

#include "app/page.h"
#include "report/report.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ritora {

// One line of a layout: a fixed text (parameter empty) or a parameter the page fills.
struct LayoutLine {
    double y = 0;
    double x = 0;
    std::string parameter;
    std::string fixedText;
    double size = 10;
    bool underline = false;
    bool inFigure = false; // a dimension text of the layout's figure
};

// The two shapes of a layout line.
inline LayoutLine fixedLine(double y, double x, std::string text, double size = 10) {
    return LayoutLine{y, x, {}, std::move(text), size, false};
}
inline LayoutLine parameterLine(double y, double x, std::string parameter, double size = 10,
                                bool underline = false) {
    return LayoutLine{y, x, std::move(parameter), {}, size, underline};
}
// A parameter placed around the figure's picture, drawn with it.
inline LayoutLine figureLine(double y, double x, std::string parameter) {
    return LayoutLine{y, x, std::move(parameter), {}, 10, false, true};
}

struct Layout {
    std::string name;
    std::vector<LayoutLine> lines;
    std::optional<ReportFigure> figure;
};

// The footer parameter, the same on every report.
inline constexpr const char* kFooterParameter = "di";

const Layout* findLayout(std::string_view name);
// Every layout the program carries.
const std::vector<Layout>& layouts();

// The page's parameters laid out by their report's layout, with the footer "di" set;
// nothing when no layout has that name. A parameter line not given prints nothing.
std::optional<ReportPage> layOut(const ReportRequest& request, const std::string& footer);

// The page as text, one line per placed text in the page's order, then the figure:
// "y<TAB>x<TAB>size<TAB>U or -<TAB>text" (a coloured text followed by "<TAB>red", "<TAB>blue";
// the text as escapeField gives it, so a tab or control character of a cell stays in its field)
// and "figure<TAB>id<TAB>y<TAB>x<TAB>width<TAB>height", numbers in their shortest form. Golden
// cases and the command line's tests compare it; nothing else reads it back.
std::string pageText(const ReportPage& page);

} // namespace ritora
