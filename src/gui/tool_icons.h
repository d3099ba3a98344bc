// Tool bar icons drawn with QPainter when first shown, so that start-up loads no image files.
#pragma once

#include <QIcon>

namespace ritora {

enum class ToolIcon { New, OpenText, Save, Print, Cut, Copy, Paste };

QIcon toolIcon(ToolIcon kind);

} // namespace ritora
