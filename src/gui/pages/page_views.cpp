// Page views: looks up a page's registered view and falls back to an empty body.
#include "gui/pages/page_views.h"

#include "app/page.h"

#include <QWidget>

namespace ritora {

bool hasPageView(int index) {
    for (const auto& entry : pageViewList())
        if (entry.index == index)
            return true;
    return false;
}

QWidget* makePageView(Page& page, QWidget* parent) {
    for (const auto& entry : pageViewList())
        if (entry.index == page.index())
            return entry.make(page, parent);
    auto* body = new QWidget(parent);
    body->setObjectName(QStringLiteral("emptyPage%1").arg(page.index()));
    return body;
}

} // namespace ritora
