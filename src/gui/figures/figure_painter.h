// Draws the engine's figures with a painter: the explanatory figures of the dialogs and the
// member picture of a report's slot.
#pragma once

#include "app/page.h"
#include "figures/figure.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <functional>

class QPainter;

namespace ritora {

// The small dialog's pictures and the large one of a dialog of its own (the eaves and verge's
// four panels), in device-independent pixels: four to a figure unit.
inline constexpr QSize kMemberFigureSize(360, 200);
inline constexpr QSize kEavesFigureSize(720, 400);
inline constexpr double kFigurePixelsPerUnit = 4;
constexpr QSize figureSize(PageFigure figure) {
    return figure == PageFigure::Large ? kEavesFigureSize : kMemberFigureSize;
}

// Draws one text of a figure, given at its point in device coordinates, the painter's
// transform reset.
using FigureTextPainter = std::function<void(QPainter& painter, const FigureItem& text, QPointF at)>;

// The figure's box mapped onto target (in the painter's coordinates), its items in order; the
// texts through textPainter.
void paintFigureItems(QPainter& painter, const Figure& figure, const QRectF& target,
                      const FigureTextPainter& textPainter);

// An explanatory figure on a white ground of its picture's size, from the painter's origin.
void paintExplanatoryFigure(QPainter& painter, const Figure& figure, QSize size);

} // namespace ritora
