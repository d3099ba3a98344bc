// The explanatory pictures: each member's static model with the symbols its page uses.
#pragma once

#include "app/user_interface.h"

#include <QSize>

class QPainter;

namespace ritora {

// The small dialog's pictures and the eaves and verge's four panels, in device-independent
// pixels.
inline constexpr QSize kMemberFigureSize(360, 200);
inline constexpr QSize kEavesFigureSize(720, 400);

// Paints the figure on a white ground of its size, from the painter's origin.
void paintFigure(QPainter& painter, Figure figure);

} // namespace ritora
