// The column page's view, built from the page's layout declaration in the window's pixels.
#include "app/page.h"
#include "gui/pages/screen_view.h"

namespace ritora {

QWidget* makeColumnView(Page& page, QWidget* parent) {
    ScreenMetrics metrics;
    // Row height, then spacing: rows are one pixel lower than the beam pages' 18.
    metrics.kit = {17, 2};
    metrics.page = {.spacing = 1, .left = 4, .top = 2, .right = 4, .bottom = 0};
    const ScreenMetrics::Spacing group{
        .horizontal = 3, .vertical = 1, .left = 4, .top = 1, .right = 4, .bottom = 1};
    // Keys are matched by text with the page's layout declaration, so rename both together.
    // Designated fields must keep the declaration order of Spacing.
    metrics.blocks = {
        {"基本入力", group},
        {"荷重", group},
        {"columnDirectHead", {.spacing = 0}},
        {"columnTerms", {.spacing = 2}},
        {"columnBand", {.horizontal = 2, .vertical = 1}},
        {"columnResults", {.horizontal = 3, .vertical = 1, .stretchColumn = 13}},
        {"columnWind", {.horizontal = 1, .vertical = 0}},
    };
    // Unlike the basic-data view, no scroll area is put around the page here, so added height is
    // not scrolled.
    return buildScreen(page, parent, metrics);
}

} // namespace ritora
