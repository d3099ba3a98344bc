// Rafter picture: the inclined member on its two supports under the roof, its horizontal
// length and pitch, and its cross-section.
#include "gui/pages/figure_kit.h"

#include <QPainter>

namespace ritora {

namespace {

// The report places its texts around the picture (mm from the picture's top-left corner):
// "θ=" at (45, 14), "@=" at (13, 26), "L=" at (34, 31), "d=" at (41, 45), "b=" at (20, 69).
// The drawing keeps those places free.
constexpr double kLow = 8, kHigh = 64; // the supports' x: the horizontal length ℓ
constexpr double kLowY = 22, kHighY = 7;

double slopeY(double x) {
    return kLowY + (x - kLow) * (kHighY - kLowY) / (kHigh - kLow);
}

QPointF along(double x, double above) {
    return {x, slopeY(x) - above};
}

} // namespace

void paintRafterFigure(QPainter& p) {
    using namespace figure;
    const double left = 3, right = 67;

    // The roof load on the rafter, hatched red along the slope.
    p.setPen(QPen(Qt::red, 0.3));
    hatch(p, QPolygonF{along(left, 3.2), along(right, 3.2), along(right, 6.4), along(left, 6.4)}, 1.5);

    // The rafter, resting on its two supports.
    p.setPen(QPen(Qt::black, 0.35));
    p.setBrush(kTimber);
    p.drawPolygon(QPolygonF{along(left, 0), along(right, 0), along(right, 2.6), along(left, 2.6)});
    support(p, along(kLow, 0));
    support(p, along(kHigh, 0));

    // The pitch: a small slope triangle beside its text.
    p.setPen(QPen(Qt::black, 0.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF{QPointF(36, 21.5), QPointF(44, 21.5),
                            QPointF(44, 21.5 - 8 * (kLowY - kHighY) / (kHigh - kLow))});

    // The horizontal length between the supports, its line under the "L=" text: a line just
    // under "@=" would read as the spacing's.
    p.setBrush(Qt::black);
    p.drawLine(QPointF(kLow, kLowY + 5.5), QPointF(kLow, 37.5));
    p.drawLine(QPointF(kHigh, kHighY + 5.5), QPointF(kHigh, 37.5));
    dimension(p, QPointF(kLow, 36.3), QPointF(kHigh, 36.3));

    // The cross-section, b × d.
    section(p, QRectF(23, 42, 8, 11), 36, 65.5);
}

} // namespace ritora
