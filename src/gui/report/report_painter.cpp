// Report page painting: texts at their mm positions, then the figure in its slot.
#include "gui/report/report_painter.h"

#include "gui/pages/page_view_list.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace ritora {

namespace {
constexpr double kSheetWidthMm = 210.0;
constexpr double kMmPerInch = 25.4;
} // namespace

QStringList reportFontFamilies() {
    return {QStringLiteral("Liberation Sans"), QStringLiteral("IPAPGothic")};
}

int fitStretch(double naturalWidth, double available) {
    if (naturalWidth <= available || naturalWidth <= 0)
        return 100;
    // Rounded down: a stretch rounded up would leave the line a hair past the margin.
    return std::clamp(static_cast<int>(100.0 * available / naturalWidth), 1, 100);
}

void paintReport(QPainter& painter, const ReportPage& page, const QRectF& pageRect) {
    const double perMm = pageRect.width() / kSheetWidthMm;
    // QFont turns points into pixels by the device's dpi; the sheet may be drawn at
    // another scale (a preview page), so points are corrected to the sheet's own scale.
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 72;
    const double pointScale = perMm * kMmPerInch / deviceDpi;

    painter.save();
    painter.setPen(Qt::black);
    for (const ReportText& line : page.texts) {
        if (line.text.empty())
            continue;
        QFont font;
        font.setFamilies(reportFontFamilies());
        font.setPointSizeF(line.size * pointScale);
        const QString text = QString::fromStdString(line.text);
        // A line that would pass the right margin is condensed to end at it, never cut.
        const double natural = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
        const int stretch = fitStretch(natural, (kSheetWidthMm - kRightMarginMm - line.x) * perMm);
        if (stretch != 100)
            font.setStretch(stretch);
        painter.setFont(font);
        // Data-file colours are 0x00BBGGRR; the layouts' texts are black.
        const Colour c = line.colour;
        painter.setPen(c > 0 ? QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) : QColor(Qt::black));
        const QFontMetricsF metrics(font, painter.device());
        const QPointF origin(pageRect.left() + line.x * perMm,
                             pageRect.top() + line.y * perMm + metrics.ascent());
        painter.drawText(origin, text);
        if (line.underline) {
            // One stroke under the whole line: the font's own underline steps where the
            // Japanese fallback font takes over.
            const double thickness = std::max(metrics.lineWidth(), 0.1 * perMm);
            const double y = origin.y() + metrics.underlinePos() + thickness / 2;
            painter.fillRect(
                QRectF(origin.x(), y - thickness / 2, metrics.horizontalAdvance(text), thickness), Qt::black);
        }
    }
    painter.restore();

    if (page.figure) {
        const ReportFigure& f = *page.figure;
        const QRectF slot(pageRect.left() + f.x * perMm, pageRect.top() + f.y * perMm, f.width * perMm,
                          f.height * perMm);
        paintReportFigure(painter, f.id, slot);
    }
}

} // namespace ritora
