// The member figures' shared drawing pieces.
#include "gui/pages/figure_kit.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace ritora::figure {

namespace {

// Draws the shared pieces of the member figures on the caller's painter. arrowHead serves both
// arrow and dimension, and draws nothing when its two points coincide, as there is no direction to
// divide out. The head is filled with the current brush: arrow takes it from the pen, while
// dimension relies on its caller. Apart from hatch, which leaves the brush cleared, the pieces
// hand the painter back with its pen and brush as they were.
void arrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0)
        return;
    const QPointF u = d / len, n(-u.y(), u.x());
    const double a = 1.6, w = 0.6;
    p.drawPolygon(QPolygonF{tip, tip - u * a + n * w, tip - u * a - n * w});
}

} // namespace

void beam(QPainter& p, const QPolygonF& outline) {
    p.save();
    p.setPen(QPen(Qt::black, 0.35));
    p.setBrush(kTimber);
    p.drawPolygon(outline);
    p.restore();
}

void arrow(QPainter& p, QPointF from, QPointF tip) {
    p.save();
    p.setBrush(p.pen().color());
    p.drawLine(from, tip);
    arrowHead(p, tip, from);
    p.restore();
}

void dimension(QPainter& p, QPointF a, QPointF b) {
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
}

void hatch(QPainter& p, const QPolygonF& area, double step) {
    const QRectF box = area.boundingRect();
    QPainterPath clip;
    clip.addPolygon(area);
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    // Starting one box height to the left lets the slanted lines reach the top left corner. A box
    // 6 high at x = 4 starts at -2. The step must be above zero or the loop does not end.
    for (double x = box.left() - box.height(); x < box.right(); x += step)
        p.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(area);
}

void support(QPainter& p, QPointF tip) {
    const QColor blue(Qt::blue);
    p.save();
    p.setPen(QPen(blue, 0.3));
    p.setBrush(blue);
    p.drawPolygon(QPolygonF{tip, tip + QPointF(-3, 5), tip + QPointF(3, 5)});
    p.restore();
}

void section(QPainter& p, const QRectF& timber, double rightX, double belowY) {
    p.save();
    p.setPen(QPen(Qt::red, 0.25));
    hatch(p, QRectF(timber.left() - 8, timber.top() - 3, timber.width() + 16, 3), 1.2);
    p.setPen(QPen(Qt::black, 0.35));
    p.setBrush(kTimber);
    p.drawRect(timber);
    p.setPen(QPen(Qt::black, 0.2));
    p.drawLine(timber.topLeft(), timber.bottomRight());
    p.drawLine(timber.topRight(), timber.bottomLeft());
    // Black fill for the heads that dimension draws; the timber colour is still set here.
    p.setBrush(Qt::black);
    p.drawLine(QPointF(timber.right() + 1, timber.top()), QPointF(rightX + 2, timber.top()));
    p.drawLine(QPointF(timber.right() + 1, timber.bottom()), QPointF(rightX + 2, timber.bottom()));
    dimension(p, QPointF(rightX, timber.top()), QPointF(rightX, timber.bottom()));
    p.drawLine(QPointF(timber.left(), timber.bottom() + 1), QPointF(timber.left(), belowY + 1.5));
    p.drawLine(QPointF(timber.right(), timber.bottom() + 1), QPointF(timber.right(), belowY + 1.5));
    dimension(p, QPointF(timber.left(), belowY), QPointF(timber.right(), belowY));
    p.restore();
}

} // namespace ritora::figure
