// The view of the point-loaded beam pages ⑤小屋梁, ⑥軒桁 and ⑦床梁・胴差, built from the page's
// layout declaration in the tight pixels the load slots need.
#include "app/page.h"
#include "gui/pages/screen_view.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLayout>

namespace ritora {

namespace {

constexpr int kRowHeight = 18;
constexpr int kSpacing = 1;

} // namespace

QWidget* makeBeamView(Page& page, QWidget* parent) {
    ScreenMetrics metrics;
    metrics.kit = {kRowHeight, kSpacing};
    metrics.page = {.spacing = kSpacing, .left = 0, .top = 0, .right = 0, .bottom = 0};
    metrics.blocks = {
        {"beamTop", {.spacing = 2}},
        // Tight margins: the size line holds the span and the pitch with their units in the tab's width.
        {"基本入力", {.left = 3, .top = 2, .right = 3, .bottom = 2}},
        {"beamBasic", {.spacing = 2}},
        {"beamLines", {.spacing = kSpacing}},
        {"beamSizes", {.gap = 3}},
        {"beamSection", {.gap = 4}},
        {"beamNotch", {.spacing = kSpacing, .stretchColumn = -1}},
        {"荷重", {.horizontal = 2, .vertical = kSpacing, .left = 4, .top = 2, .right = 4, .bottom = 2}},
        {"beamNotes", {.spacing = 0}},
        {"beamStrip", {.spacing = 3}},
        {"beamAllowances", {.horizontal = 0, .vertical = 1, .minimumColumns = {{1, 3}, {7, 3}}}},
        {"beamResults", {.spacing = kSpacing}},
    };
    QWidget* body = buildScreen(page, parent, metrics);
    // The two size lists as narrow as their four characters and their button.
    const int listWidth = body->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8 + 18;
    for (const char* name : {"width", "height"})
        body->findChild<QComboBox*>(QString::fromLatin1(name))->setFixedSize(listWidth, kRowHeight);
    // The notch group's own margins would make it taller than the five lines beside it.
    QLayout* notch = body->findChild<QGroupBox*>(QStringLiteral("notch"))->layout();
    notch->setContentsMargins(2, 0, 2, 2);
    notch->setSpacing(kSpacing);
    return body;
}

} // namespace ritora
