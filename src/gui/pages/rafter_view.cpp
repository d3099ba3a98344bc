// The rafter page's view, built from the page's layout declaration.
#include "app/page.h"
#include "gui/pages/screen_view.h"

namespace ritora {

QWidget* makeRafterView(Page& page, QWidget* parent) {
    // Tight, so that the eaves-tip panel with its title line fits the tab as the ordinary one.
    ScreenMetrics metrics;
    metrics.page = {.spacing = 2, .left = 4, .top = 4, .right = 4, .bottom = 4};
    metrics.blocks = {{"basic", {.horizontal = 4, .vertical = 2}},
                      {"snowLoads", {.spacing = 2}},
                      {"snowDirect", {.spacing = 3}},
                      {"Results", {.spacing = 2}},
                      {"tipResults", {.spacing = 2}}};
    return buildScreen(page, parent, metrics);
}

} // namespace ritora
