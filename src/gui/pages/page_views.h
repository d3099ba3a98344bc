// The registry of page views: the Qt body of each tab page, built when the tab is first shown.
#pragma once

#include <functional>
#include <vector>

class QWidget;

namespace ritora {

class Page;

using PageViewFactory = std::function<QWidget*(Page& page, QWidget* parent)>;

// The view registered for the page's index, or an empty body.
QWidget* makePageView(Page& page, QWidget* parent);
// Whether a view is registered for the page index.
bool hasPageView(int index);

// Views, each in its own file under pages/, listed in page_view_list.cpp.
struct PageViewEntry {
    int index;
    PageViewFactory make;
};
const std::vector<PageViewEntry>& pageViewList();

} // namespace ritora
