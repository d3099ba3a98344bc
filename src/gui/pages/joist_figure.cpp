// Joist picture: elevation with load strip, supports and span, and the cross-section.
#include "gui/pages/page_view_list.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace ritora {

namespace {

// The picture is laid out on a 72 × 72 unit grid (mm at full size). The dimension texts
// of the report sit at fixed places around it: "L=" above the span line, "@=" right of
// it, "d=" right of the section and "b=" under it, so the drawing leaves those free.

void arrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0)
        return;
    const QPointF u = d / len, n(-u.y(), u.x());
    const double a = 1.6, w = 0.6;
    p.drawPolygon(QPolygonF{tip, tip - u * a + n * w, tip - u * a - n * w});
}

// A dimension line with arrow heads at both ends.
void dimension(QPainter& p, QPointF a, QPointF b) {
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
}

void hatch(QPainter& p, const QRectF& r, double step) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    for (double x = r.left() - r.height(); x < r.right(); x += step)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void paintJoist(QPainter& p) {
    const QColor red(Qt::red), blue(Qt::blue);
    const double left = 8, right = 56; // support points: the span L

    // Load strip: the uniform load the joist carries, hatched red.
    p.setPen(QPen(red, 0.3));
    hatch(p, QRectF(4, 4, 56, 6), 1.5);

    // Beam in elevation.
    p.setPen(QPen(Qt::black, 0.35));
    p.setBrush(QColor(235, 215, 170));
    p.drawRect(QRectF(3, 12, 58, 4));

    // Supports: blue triangles under the ends.
    p.setPen(QPen(blue, 0.3));
    p.setBrush(blue);
    for (double x : {left, right})
        p.drawPolygon(QPolygonF{QPointF(x, 16), QPointF(x - 3, 22), QPointF(x + 3, 22)});

    // Span dimension: extension lines from the supports, the line under them.
    p.setPen(QPen(Qt::black, 0.2));
    p.setBrush(Qt::black);
    p.drawLine(QPointF(left, 23), QPointF(left, 33));
    p.drawLine(QPointF(right, 23), QPointF(right, 33));
    dimension(p, QPointF(left, 31), QPointF(right, 31));

    // Cross-section: the joist on end with a floor board on it, height d and width b.
    const QRectF section(20, 38, 8, 18);
    p.setPen(QPen(red, 0.25));
    hatch(p, QRectF(14, 35, 20, 3), 1.2);
    p.setPen(QPen(Qt::black, 0.35));
    p.setBrush(QColor(235, 215, 170));
    p.drawRect(section);
    p.setPen(QPen(Qt::black, 0.2));
    p.drawLine(section.topLeft(), section.bottomRight());
    p.drawLine(section.topRight(), section.bottomLeft());
    p.setBrush(Qt::black);
    p.drawLine(QPointF(section.right() + 1, section.top()), QPointF(34, section.top()));
    p.drawLine(QPointF(section.right() + 1, section.bottom()), QPointF(34, section.bottom()));
    dimension(p, QPointF(32, section.top()), QPointF(32, section.bottom()));
    p.drawLine(QPointF(section.left(), section.bottom() + 1), QPointF(section.left(), 67));
    p.drawLine(QPointF(section.right(), section.bottom() + 1), QPointF(section.right(), 67));
    dimension(p, QPointF(section.left(), 65), QPointF(section.right(), 65));
}

} // namespace

void paintJoistFigure(QPainter& painter) {
    paintJoist(painter);
}

} // namespace ritora
