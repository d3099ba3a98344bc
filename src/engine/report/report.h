// A composed A4 report: positioned texts in millimetres from the sheet's top-left corner.
#pragma once

#include "app/colour.h"

#include <optional>
#include <string>
#include <vector>

namespace ritora {

struct ReportText {
    double y = 0;     // mm
    double x = 0;     // mm
    double size = 10; // pt
    bool underline = false;
    std::string text;
    // The layouts print black; a set's summary prints its verdicts in their screen colours.
    Colour colour = 0; // black
    // A dimension text of the figure ("L=91cm"): drawn with the figure, around its picture.
    bool inFigure = false;
};

// The sheet's width and the margin no text passes at its right.
inline constexpr double kReportSheetWidthMm = 210.0;
inline constexpr double kReportRightMarginMm = 10.0;

// The member picture of the joist, rafter and purlin reports.
struct ReportFigure {
    std::string id;                               // "joist", "rafter", "purlin"
    double y = 0, x = 0, width = 72, height = 72; // mm
};

struct ReportPage {
    std::string name; // "report2"
    std::vector<ReportText> texts;
    std::optional<ReportFigure> figure;
};

} // namespace ritora
