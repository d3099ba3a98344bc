// Joist picture: elevation with load strip, supports and span, and the cross-section.
#include "gui/pages/figure_kit.h"
#include "gui/pages/page_view_list.h"

#include <QPainter>
#include <QPolygonF>

namespace ritora {

namespace {

// The picture is laid out on a 72 × 72 unit grid (mm at full size). The dimension texts
// of the report sit at fixed places around it: "L=" above the span line, "@=" right of
// it, "d=" right of the section and "b=" under it, so the drawing leaves those free.
void paintJoist(QPainter& p) {
    const double left = 8, right = 56; // support points: the span L

    // Load strip: the uniform load the joist carries, hatched red.
    p.setPen(QPen(Qt::red, 0.3));
    figure::hatch(p, QPolygonF(QRectF(4, 4, 56, 6)), 1.5);

    // Beam in elevation, on blue supports under its ends.
    p.setPen(QPen(Qt::black, 0.35));
    p.setBrush(figure::kTimber);
    p.drawRect(QRectF(3, 12, 58, 4));
    for (double x : {left, right})
        figure::support(p, QPointF(x, 16));

    // Span dimension: extension lines from the supports, the line under them.
    p.setPen(QPen(Qt::black, 0.2));
    p.setBrush(Qt::black);
    p.drawLine(QPointF(left, 23), QPointF(left, 33));
    p.drawLine(QPointF(right, 23), QPointF(right, 33));
    figure::dimension(p, QPointF(left, 31), QPointF(right, 31));

    // Cross-section: the joist on end with a floor board on it, height d and width b.
    figure::section(p, QRectF(20, 38, 8, 18), 32, 65);
}

} // namespace

void paintJoistFigure(QPainter& painter) {
    paintJoist(painter);
}

} // namespace ritora
