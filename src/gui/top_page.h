// The start page: a coloured panel with a picture, the product label and the member buttons.
#pragma once

#include "app/page_id.h"

#include <functional>

class QWidget;

namespace ritora {

struct TopPageActions {
    std::function<void(PageId)> showFigure;
    std::function<void()> showReadme;
};

// The readme button is named "readme", the member buttons "member1" … "member8"; each
// member button shows the figure of the page its caption names.
QWidget* makeTopPage(QWidget* parent, const TopPageActions& actions);

} // namespace ritora
