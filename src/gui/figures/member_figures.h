// The explanatory pictures: each member's static model with the symbols its page uses.
#pragma once

#include "app/page.h"

#include <QSize>

class QPainter;

namespace ritora {

// The small dialog's pictures and the large ones of a dialog of their own (the eaves and
// verge's four panels), in device-independent pixels.
inline constexpr QSize kMemberFigureSize(360, 200);
inline constexpr QSize kEavesFigureSize(720, 400);
constexpr QSize figureSize(PageFigure figure) {
    return figure == PageFigure::Large ? kEavesFigureSize : kMemberFigureSize;
}

// Draws a figure in its units from the painter's origin; each page's is listed with its view
// in page_view_list.cpp.
using FigurePainter = void (*)(QPainter& painter);
void paintJoistsFigure(QPainter& painter);
void paintRaftersFigure(QPainter& painter);
void paintPurlinsFigure(QPainter& painter);
void paintSmallBeamsFigure(QPainter& painter);
void paintRoofBeamsFigure(QPainter& painter);
void paintEavesGirdersFigure(QPainter& painter);
void paintFloorBeamsFigure(QPainter& painter);
void paintColumnsFigure(QPainter& painter);
void paintEavesFigure(QPainter& painter);

// Paints the figure on a white ground of its size, from the painter's origin.
void paintFigure(QPainter& painter, FigurePainter figure, QSize size);

} // namespace ritora
