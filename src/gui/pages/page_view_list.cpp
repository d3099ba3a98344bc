// The one list of page views: a new view is a file under pages/ and one line here.
#include "gui/pages/member_views.h"
#include "gui/pages/page_views.h"

namespace ritora {

const std::vector<PageViewEntry>& pageViewList() {
    static const std::vector<PageViewEntry> list = {
        {0, makeBasicDataView},
        {1, makeJoistView},
    };
    return list;
}

} // namespace ritora
