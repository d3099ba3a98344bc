// The basic-data page's view, built from the page's layout declaration, in a scroll area.
#include "app/page.h"
#include "gui/pages/screen_view.h"

#include <QScrollArea>

namespace ritora {

QWidget* makeBasicDataView(Page& page, QWidget* parent) {
    // The whole page has to fit the tab at the window's start size, so rows are tight and the
    // widths given in pixels keep the columns of the three dead-load blocks aligned.
    constexpr int kRowHeight = 21;
    constexpr int kSpacing = 2;
    const ScreenMetrics::Spacing tight{.spacing = kSpacing, .left = 3, .top = 2, .right = 3, .bottom = 3};
    // The roof's "(" and "+" column is as wide as the walls' captions, so the two blocks line up.
    constexpr int kSignColumn = 12;
    ScreenMetrics metrics;
    metrics.kit = {kRowHeight, kSpacing};
    metrics.page = {.spacing = 3, .left = 3, .top = 3, .right = 3, .bottom = 3};
    metrics.blocks = {
        {"固定荷重Ｇ", tight},
        {"角度変換", tight},
        {"積載荷重Ｐ", tight},
        {"積雪荷重Ｓ", tight},
        {"単位重量", tight},
        {"たわみ制限", tight},
        {"loads", {.spacing = 3}},
        {"sideLoads", {.spacing = 3}},
        {"roof", {.spacing = kSpacing, .stretchColumn = -1, .minimumColumns = {{1, kSignColumn}}}},
        {"roofTerm", {.spacing = kSpacing}},
        {"roofTotal", {.spacing = kSpacing}},
        {"floor", {.spacing = kSpacing, .minimumColumns = {{1, kSignColumn}}}},
        {"live", {.stretchColumn = -1}},
        {"snow", {.spacing = kSpacing, .stretchColumn = -1}},
        {"limits", {.horizontal = 6, .stretchColumn = 1}},
    };
    // Names 14 characters, the drop-down shows them whole; weights 6; the purlin term 3; the
    // pitch conversion 4; the snow cells 5.
    metrics.cellPixels = {{3, 32}, {4, 36}, {5, 40}, {6, 44}, {13, 90}, {14, 96}};
    // The editors' buttons, "変換", "変　更" and "樹種編集".
    metrics.commandPixels = {{4, 36}, {5, 48}, {6, 56}, {7, 64}};

    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(buildScreen(page, nullptr, metrics));
    return scroll;
}

} // namespace ritora
