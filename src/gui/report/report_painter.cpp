// Report page painting: texts at their mm positions, then the figure in its slot.
#include "gui/report/report_painter.h"

#include "gui/figures/figure_painter.h"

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

namespace {

// One line of the sheet: the top of its text at `at` (device coordinates), condensed to end
// within `available` device units.
void paintLine(QPainter& painter, const std::string& line, double size, double pointScale, QPointF at,
               double available, bool underline, Colour c, double perMm) {
    QFont font;
    font.setFamilies(reportFontFamilies());
    font.setPointSizeF(size * pointScale);
    const QString text = QString::fromStdString(line);
    // A line that would pass the right margin is condensed to end at it, never cut.
    const double natural = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    const int stretch = fitStretch(natural, available);
    if (stretch != 100)
        font.setStretch(stretch);
    painter.setFont(font);
    // Data-file colours are 0x00BBGGRR; the layouts' texts are black.
    painter.setPen(c > 0 ? QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) : QColor(Qt::black));
    const QFontMetricsF metrics(font, painter.device());
    const QPointF origin(at.x(), at.y() + metrics.ascent());
    painter.drawText(origin, text);
    if (underline) {
        // One stroke under the whole line: the font's own underline steps where the
        // Japanese fallback font takes over.
        const double thickness = std::max(metrics.lineWidth(), 0.1 * perMm);
        const double y = origin.y() + metrics.underlinePos() + thickness / 2;
        painter.fillRect(QRectF(origin.x(), y - thickness / 2, metrics.horizontalAdvance(text), thickness),
                         Qt::black);
    }
}

constexpr double kMmPerPoint = kMmPerInch / 72;

} // namespace

void paintReport(QPainter& painter, const ReportPage& page, const QRectF& pageRect) {
    const double perMm = pageRect.width() / kSheetWidthMm;
    // QFont turns points into pixels by the device's dpi; the sheet may be drawn at
    // another scale (a preview page), so points are corrected to the sheet's own scale.
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 72;
    const double pointScale = perMm * kMmPerInch / deviceDpi;

    painter.save();
    painter.setPen(Qt::black);
    for (const ReportText& line : page.texts) {
        // The figure's dimension texts are drawn with its picture.
        if (line.text.empty() || (line.inFigure && page.figure))
            continue;
        paintLine(painter, line.text, line.size, pointScale,
                  QPointF(pageRect.left() + line.x * perMm, pageRect.top() + line.y * perMm),
                  (kSheetWidthMm - kRightMarginMm - line.x) * perMm, line.underline, line.colour, perMm);
    }
    painter.restore();

    if (const auto figure = reportFigure(page)) {
        const ReportFigure& f = *page.figure;
        const QRectF slot(pageRect.left() + f.x * perMm, pageRect.top() + f.y * perMm, f.width * perMm,
                          f.height * perMm);
        // The texts as the sheet's other lines are drawn, the drawing smoothed.
        const bool smoothTexts = painter.testRenderHint(QPainter::Antialiasing);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        paintFigureItems(painter, *figure, slot, [&](QPainter& p, const FigureItem& text, QPointF at) {
            p.setRenderHint(QPainter::Antialiasing, smoothTexts);
            if (!text.text.empty())
                paintLine(p, text.text, text.size / kMmPerPoint, pointScale, at, text.fitWidth * perMm, false,
                          0, perMm);
        });
        painter.restore();
    }
}

} // namespace ritora
