// The member pictures of the reports, drawn as vectors into their slot.
#pragma once

#include <QRectF>
#include <string_view>

class QPainter;

namespace ritora {

// Draws the figure id into slot (device coordinates, the figure's width × height in mm
// scaled). Returns false and draws nothing for an id without a picture.
bool paintReportFigure(QPainter& painter, std::string_view id, const QRectF& slot);

} // namespace ritora
