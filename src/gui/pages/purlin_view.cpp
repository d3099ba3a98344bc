// The purlin page's view, built from the page's layout declaration.
#include "app/page.h"
#include "gui/pages/screen_view.h"

namespace ritora {

QWidget* makePurlinView(Page& page, QWidget* parent) {
    ScreenMetrics metrics;
    metrics.page = {.spacing = 3, .left = 4, .top = 4, .right = 4, .bottom = 4};
    metrics.blocks = {{"basic", {.horizontal = 4, .vertical = 2}},
                      {"snowLoads", {.spacing = 2}},
                      {"snowDirect", {.spacing = 3}},
                      {"Results", {.spacing = 2}}};
    return buildScreen(page, parent, metrics);
}

} // namespace ritora
