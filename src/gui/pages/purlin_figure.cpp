// Purlin picture: the beam on its two supports under a hatched strip of roof, its span, and
// its cross-section.
#include "gui/pages/figure_kit.h"

#include <QPainter>

namespace ritora {

// The report places its texts around the picture (mm from the picture's top-left corner):
// "θ=" at (63, 3), "L=" at (26, 25), "@=" at (60, 27), "d=" at (38, 42), "b=" at (18, 66).
// The drawing keeps those places free.
void paintPurlinFigure(QPainter& p) {
    using namespace figure;
    const double left = 8, right = 56; // the supports: the span L

    // The strip of roof the purlin carries, hatched red.
    p.setPen(QPen(Qt::red, 0.3));
    hatch(p, QRectF(4, 5, 54, 5), 1.5);

    // The beam on its supports.
    p.setPen(QPen(Qt::black, 0.35));
    p.setBrush(kTimber);
    p.drawRect(QRectF(3, 11.5, 58, 4.5));
    support(p, QPointF(left, 16));
    support(p, QPointF(right, 16));

    // The roof pitch: a small slope triangle under its text.
    p.setPen(QPen(Qt::black, 0.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF{QPointF(62, 12), QPointF(70, 12), QPointF(70, 8)});

    // The span, the text under its line.
    p.setBrush(Qt::black);
    p.drawLine(QPointF(left, 22), QPointF(left, 24.5));
    p.drawLine(QPointF(right, 22), QPointF(right, 24.5));
    dimension(p, QPointF(left, 23.5), QPointF(right, 23.5));

    // The cross-section, b × d.
    section(p, QRectF(20, 39, 10, 11), 34.5, 63.5);
}

} // namespace ritora
