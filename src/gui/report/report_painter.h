// Paints a composed report page onto any paint device: printer, preview or PDF.
#pragma once

#include "report/report.h"

#include <QRectF>
#include <QStringList>

class QPainter;

namespace ritora {

// Font family list of every report text: Liberation Sans stands in for Arial, and the
// proportional IPAPGothic carries the Japanese glyphs Liberation Sans lacks.
QStringList reportFontFamilies();

// No text runs past this margin from the sheet's right edge.
inline constexpr double kRightMarginMm = kReportRightMarginMm;
// The sheet's other margins: the layouts write from 25 mm at the left and 15 mm at the top
// down to the footer's line at 265 mm. The printed text pane keeps the same ones.
inline constexpr double kLeftMarginMm = 25.0;
inline constexpr double kTopMarginMm = 15.0;
inline constexpr double kBottomMarginMm = 28.0;

// The horizontal stretch (percent) that fits a line of the given natural width into the
// available width: 100 when it fits already.
int fitStretch(double naturalWidth, double available);

// pageRect is the whole A4 sheet in device coordinates; positions in the page are mm from
// its top-left corner. A text's y is the top of its line (the font's ascent above the
// baseline), x the start of its first character; sizes are points of the printed sheet.
void paintReport(QPainter& painter, const ReportPage& page, const QRectF& pageRect);

} // namespace ritora
