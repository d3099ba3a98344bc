// The eaves and verge page's view, built from the page's layout declaration in the window's
// pixels.
#include "app/page.h"
#include "gui/pages/screen_view.h"

#include <QPushButton>

namespace ritora {

QWidget* makeEavesView(Page& page, QWidget* parent) {
    ScreenMetrics metrics;
    metrics.kit = {0, 2};
    metrics.page = {.spacing = 2, .left = 4, .top = 4, .right = 4, .bottom = 4};
    metrics.blocks = {
        {"eavesBasic", {.horizontal = 4, .vertical = 2}},
        // Narrow margins: the ω1 and ω2 rows are the widest lines of the page.
        {"荷重", {.horizontal = 2, .vertical = 2, .left = 4, .top = 4, .right = 4, .bottom = 4}},
        {"eavesOmega", {.spacing = 2}},
        {"eavesDirect", {.spacing = 2}},
        {"eavesJoints", {.horizontal = 3, .vertical = 1}},
    };
    QWidget* body = buildScreen(page, parent, metrics);
    // No wider than its caption: with it the ω1 row is the widest line of the page.
    auto* wind = body->findChild<QPushButton*>(QStringLiteral("wind"));
    wind->setFixedWidth(wind->fontMetrics().horizontalAdvance(wind->text()) + 12);
    // Low, so that the three editor panels over their lists leave the page within its tab.
    for (const char* joint : {"girderJointEditor", "purlinJointEditor", "strutJointEditor"})
        body->findChild<QPushButton*>(QString::fromLatin1(joint))->setFixedHeight(16);
    return body;
}

} // namespace ritora
