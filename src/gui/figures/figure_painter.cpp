// The figures' items as painter calls.
#include "gui/figures/figure_painter.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace ritora {

namespace {

// Figure colours are 0x00BBGGRR, as the data files hold them.
QColor qColour(Colour c) {
    // The lowest byte is red, so 0x00FF8000 gives red 0, green 128 and blue 255.
    return {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF};
}

QPolygonF polygonOf(const std::vector<FigurePoint>& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& p : points)
        polygon.append(QPointF(p.x, p.y));
    return polygon;
}

void paintShape(QPainter& p, const FigureItem& item) {
    // A width of 0 must select no pen at all, because Qt draws a zero-width pen as a one-pixel
    // line at any scale.
    if (item.strokeWidth > 0)
        p.setPen(QPen(qColour(item.stroke), item.strokeWidth));
    else
        p.setPen(Qt::NoPen);
    // The test is for a fill being present, not for its value: colour 0 is a valid black fill.
    if (item.fill)
        p.setBrush(qColour(*item.fill));
    else
        p.setBrush(Qt::NoBrush);
    // The points are indexed unchecked: a line and a rectangle need two, an arc one, its centre.
    const auto& pts = item.points;
    switch (item.shape) {
    case FigureShape::Line:
        p.drawLine(QPointF(pts[0].x, pts[0].y), QPointF(pts[1].x, pts[1].y));
        break;
    case FigureShape::Polyline:
        p.drawPolyline(polygonOf(pts));
        break;
    case FigureShape::Polygon:
        p.drawPolygon(polygonOf(pts));
        break;
    case FigureShape::Rect:
        p.drawRect(QRectF(QPointF(pts[0].x, pts[0].y), QPointF(pts[1].x, pts[1].y)));
        break;
    case FigureShape::Arc: {
        const double r = item.radius;
        // Qt takes the circle's bounding square and angles in sixteenths of a degree,
        // counter-clockwise from three o'clock: 90 degrees is passed as 1440.
        p.drawArc(QRectF(pts[0].x - r, pts[0].y - r, r * 2, r * 2),
                  static_cast<int>(std::lround(item.startDegrees * 16)),
                  static_cast<int>(std::lround(item.spanDegrees * 16)));
        break;
    }
    // Texts are drawn by paintFigureItems through its text painter and do not reach this switch
    // from there.
    case FigureShape::Text:
        break;
    }
}

// An explanatory figure's text: the figures' gothic at its pixel size, not scaled with the
// drawing, placed by its anchor about its point.
void paintLabel(QPainter& p, const FigureItem& item, QPointF at) {
    // The size is in figure units: 3.25 units at 4 pixels each make a 13 pixel font.
    const int size = static_cast<int>(std::lround(item.size * kFigurePixelsPerUnit));
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(size);
    p.setFont(font);
    p.setPen(qColour(item.stroke));
    // The box is only room for aligning the text. With the point at x = 100 it spans 100 to 500
    // for Start, -300 to 100 for End, and -100 to 300 when centred.
    const double w = 400, h = size * 2.0;
    double left = at.x() - w / 2;
    Qt::Alignment horizontal = Qt::AlignHCenter;
    if (item.anchor == FigureAnchor::Start) {
        left = at.x();
        horizontal = Qt::AlignLeft;
    } else if (item.anchor == FigureAnchor::End) {
        left = at.x() - w;
        horizontal = Qt::AlignRight;
    }
    const Qt::Alignment vertical = item.baseline == FigureBaseline::Top ? Qt::AlignTop : Qt::AlignVCenter;
    const double top = item.baseline == FigureBaseline::Top ? at.y() : at.y() - h / 2;
    p.drawText(QRectF(left, top, w, h), static_cast<int>(horizontal | vertical),
               QString::fromStdString(item.text));
}

} // namespace

void paintFigureItems(QPainter& painter, const Figure& figure, const QRectF& target,
                      const FigureTextPainter& textPainter) {
    painter.save();
    painter.translate(target.topLeft());
    // The axes scale separately, so a target of other proportions stretches the shapes. Neither
    // figure dimension may be 0.
    painter.scale(target.width() / figure.width, target.height() / figure.height);
    for (const FigureItem& item : figure.items) {
        if (item.shape == FigureShape::Text) {
            // The point has to be mapped before the reset below, which discards the translation
            // and scale it depends on.
            const QPointF at = painter.transform().map(QPointF(item.points[0].x, item.points[0].y));
            painter.save();
            painter.resetTransform();
            textPainter(painter, item, at);
            painter.restore();
            continue;
        }
        // Saved for each item, so that one item's clip, pen and brush do not carry over to the
        // next.
        painter.save();
        if (figure.clipped)
            painter.setClipRect(QRectF(0, 0, figure.width, figure.height));
        // A negative index means no clip of its own; otherwise it must be a valid index into the
        // figure's clips. Intersecting keeps the figure's box in force as well.
        if (item.clip >= 0) {
            QPainterPath clip;
            clip.addPolygon(polygonOf(figure.clips[static_cast<std::size_t>(item.clip)]));
            painter.setClipPath(clip, Qt::IntersectClip);
        }
        paintShape(painter, item);
        painter.restore();
    }
    painter.restore();
}

void paintExplanatoryFigure(QPainter& painter, const Figure& figure, QSize size) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    paintFigureItems(painter, figure, QRectF(QPointF(0, 0), QSizeF(size)), paintLabel);
    painter.restore();
}

} // namespace ritora
