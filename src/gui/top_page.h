// The start page: a coloured panel with a picture, the product label and the member buttons.
#pragma once

class QWidget;

namespace ritora {

// The readme button is named "readme", the member buttons "member1" … "member8".
QWidget* makeTopPage(QWidget* parent);

} // namespace ritora
