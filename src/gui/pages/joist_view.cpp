// The joist page's view, built from the page's layout declaration.
#include "app/page.h"
#include "gui/pages/screen_view.h"

namespace ritora {

QWidget* makeJoistView(Page& page, QWidget* parent) {
    ScreenMetrics metrics;
    metrics.blocks = {{"basic", {.horizontal = 4}}, {"floorLoads", {.horizontal = 3}}};
    return buildScreen(page, parent, metrics);
}

} // namespace ritora
