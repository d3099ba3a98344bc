// The one list of page views and figures: a new view is its own files and one entry here.
#include "gui/pages/page_view_list.h"

#include "app/page.h"
#include "gui/figures/member_figures.h"

#include <QPainter>
#include <QRectF>
#include <QWidget>

namespace ritora {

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
QWidget* makeLoadDialogView(Form& dialog, QWidget* parent);

const std::vector<PageView>& pageViewList() {
    static const std::vector<PageView> list = {
        {.page = PageId::BasicData, .name = "basicDataView", .make = makeBasicDataView},
        {.page = PageId::Joists,
         .name = "joistView",
         .make = makeJoistView,
         .figure = paintJoistsFigure,
         .reportFigures = {{"joist", paintJoistFigure}}},
        {.page = PageId::Rafters,
         .name = "rafterView",
         .make = makeRafterView,
         .figure = paintRaftersFigure,
         .reportFigures = {{"rafter", paintRafterFigure}}},
        {.page = PageId::Purlins,
         .name = "purlinView",
         .make = makePurlinView,
         .figure = paintPurlinsFigure,
         .reportFigures = {{"purlin", paintPurlinFigure}}},
        {.page = PageId::SmallBeams,
         .name = "smallBeamView",
         .make = makeSmallBeamView,
         .figure = paintSmallBeamsFigure},
        {.page = PageId::RoofBeams,
         .name = "roofBeamView",
         .make = makeBeamView,
         .figure = paintRoofBeamsFigure,
         .dialog = {makeLoadDialogView, QSize(505, 466)}},
        {.page = PageId::EavesGirders,
         .name = "eavesGirderView",
         .make = makeBeamView,
         .figure = paintEavesGirdersFigure,
         .dialog = {makeLoadDialogView, QSize(562, 496)}},
        {.page = PageId::FloorBeams,
         .name = "floorBeamView",
         .make = makeBeamView,
         .figure = paintFloorBeamsFigure,
         .dialog = {makeLoadDialogView, QSize(592, 536)}},
        {.page = PageId::Columns, .name = "columnView", .make = makeColumnView, .figure = paintColumnsFigure},
        {.page = PageId::Eaves, .name = "eavesView", .make = makeEavesView, .figure = paintEavesFigure},
    };
    return list;
}

const PageView* pageView(PageId id) {
    for (const auto& entry : pageViewList())
        if (entry.page == id)
            return &entry;
    return nullptr;
}

bool hasPageView(PageId id) {
    return pageView(id) != nullptr;
}

QWidget* makePageView(Page& page, QWidget* parent) {
    if (const PageView* view = pageView(page.id())) {
        QWidget* body = view->make(page, parent);
        body->setObjectName(QString::fromLatin1(view->name));
        return body;
    }
    auto* body = new QWidget(parent);
    body->setObjectName(QStringLiteral("emptyPage%1").arg(tabIndex(page.id())));
    return body;
}

bool paintReportFigure(QPainter& painter, std::string_view id, const QRectF& slot) {
    for (const auto& entry : pageViewList()) {
        for (const auto& figure : entry.reportFigures) {
            if (id != figure.id)
                continue;
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(slot.topLeft());
            painter.scale(slot.width() / kFigureGrid, slot.height() / kFigureGrid);
            painter.setClipRect(QRectF(0, 0, kFigureGrid, kFigureGrid));
            figure.paint(painter);
            painter.restore();
            return true;
        }
    }
    return false;
}

} // namespace ritora
