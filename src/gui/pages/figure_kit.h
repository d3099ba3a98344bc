// Drawing pieces the member figures share: arrow heads, dimension lines, hatched strips and
// supports, on the 72 × 72 unit grid of a report figure.
#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>

class QPainter;

namespace ritora::figure {

inline const QColor kTimber(235, 215, 170);

// A member in elevation or section: timber colour under a black outline.
void beam(QPainter& p, const QPolygonF& outline);
// A load arrow from the tail to the tip, its head at the tip.
void arrow(QPainter& p, QPointF from, QPointF tip);
// A dimension line with arrow heads at both ends.
void dimension(QPainter& p, QPointF a, QPointF b);
// The outline of the area, hatched with the pen's colour at the given step.
void hatch(QPainter& p, const QPolygonF& area, double step);
// A blue triangle with its tip at the point of support.
void support(QPainter& p, QPointF tip);
// The timber cross-section b × d with its diagonals, a hatched board on it and the two
// dimension lines: d to the right at rightX, b below at belowY.
void section(QPainter& p, const QRectF& timber, double rightX, double belowY);

} // namespace ritora::figure
