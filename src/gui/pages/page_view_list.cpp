// The one list of page views and figures: a new view is its own files and one entry here.
#include "gui/pages/page_view_list.h"

#include "app/page.h"

#include <QPainter>
#include <QRectF>
#include <QWidget>

namespace ritora {

// Ties page ids to the factories that build their Qt views and to the painters of their report
// figures, all in one static table. The factories and painters are declared by hand here, so a
// signature that differs from its definition fails at link time. hasPageView, makePageView and
// paintReportFigure scan the table from the top and stop at the first match. Three pages share
// makeBeamView, which is handed the Page itself.
QWidget* makeBasicDataView(Page& page, QWidget* parent);
QWidget* makeJoistView(Page& page, QWidget* parent);
QWidget* makeSmallBeamView(Page& page, QWidget* parent);
QWidget* makeBeamView(Page& page, QWidget* parent);
QWidget* makeColumnView(Page& page, QWidget* parent);
QWidget* makeEavesView(Page& page, QWidget* parent);
void paintJoistFigure(QPainter& painter);
QWidget* makeRafterView(Page& page, QWidget* parent);
void paintRafterFigure(QPainter& painter);
QWidget* makePurlinView(Page& page, QWidget* parent);
void paintPurlinFigure(QPainter& painter);

const std::vector<PageView>& pageViewList() {
    // Built on the first call and kept until exit, so references to its entries stay valid.
    static const std::vector<PageView> list = {
        {PageId::BasicData, makeBasicDataView, {}},
        {PageId::Joists, makeJoistView, {{"joist", paintJoistFigure}}},
        {PageId::Rafters, makeRafterView, {{"rafter", paintRafterFigure}}},
        {PageId::Purlins, makePurlinView, {{"purlin", paintPurlinFigure}}},
        {PageId::SmallBeams, makeSmallBeamView, {}},
        {PageId::RoofBeams, makeBeamView, {}},
        {PageId::EavesGirders, makeBeamView, {}},
        {PageId::FloorBeams, makeBeamView, {}},
        {PageId::Columns, makeColumnView, {}},
        {PageId::Eaves, makeEavesView, {}},
    };
    return list;
}

bool hasPageView(PageId id) {
    for (const auto& entry : pageViewList())
        if (entry.page == id)
            return true;
    return false;
}

QWidget* makePageView(Page& page, QWidget* parent) {
    for (const auto& entry : pageViewList())
        if (entry.page == page.id())
            return entry.make(page, parent);
    auto* body = new QWidget(parent);
    // The tab index keeps the empty bodies of different pages apart by name.
    body->setObjectName(QStringLiteral("emptyPage%1").arg(tabIndex(page.id())));
    return body;
}

bool paintReportFigure(QPainter& painter, std::string_view id, const QRectF& slot) {
    for (const auto& entry : pageViewList()) {
        for (const auto& figure : entry.figures) {
            if (id != figure.id)
                continue;
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            // Translating before scaling keeps the slot's corner in the painter's incoming units.
            // The axes scale apart: a 144 × 72 slot gives factors 2 and 1.
            painter.translate(slot.topLeft());
            painter.scale(slot.width() / kFigureGrid, slot.height() / kFigureGrid);
            // Set after the transform, so the clip is in grid units; restore() lifts it together
            // with the figure's pen and brush.
            painter.setClipRect(QRectF(0, 0, kFigureGrid, kFigureGrid));
            figure.paint(painter);
            painter.restore();
            return true;
        }
    }
    return false;
}

} // namespace ritora
