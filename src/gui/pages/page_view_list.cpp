// The one list of page views: a new view is a file under pages/ and one line here.
#include "gui/pages/page_views.h"

namespace ritora {

const std::vector<PageViewEntry>& pageViewList() {
    // Each view's file declares its factory, e.g. QWidget* makeJoistView(Page&, QWidget*),
    // and adds {index, makeJoistView} below.
    static const std::vector<PageViewEntry> list = {};
    return list;
}

} // namespace ritora
