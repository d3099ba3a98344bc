// The floor small-beam page's view, built from the page's layout declaration.
#include "app/page.h"
#include "gui/pages/screen_view.h"

namespace ritora {

QWidget* makeSmallBeamView(Page& page, QWidget* parent) {
    ScreenMetrics metrics;
    metrics.page.spacing = 4;
    metrics.blocks = {{"basic", {.horizontal = 4, .vertical = 3}},
                      {"joint", {.spacing = 4}},
                      {"floorLoads", {.horizontal = 3}}};
    return buildScreen(page, parent, metrics);
}

} // namespace ritora
