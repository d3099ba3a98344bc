// The one list of page views: a new view is its own files and one entry here.
#include "gui/pages/page_view_list.h"

#include "app/page.h"

#include <QWidget>

namespace ritora {

// The factories are declared here by hand, so each signature must match its definition exactly; a
// difference in the parameters compiles and only fails at link time. The dialog factory takes a
// Form, the others a Page.
QWidget* makeBasicDataView(Page& page, QWidget* parent);
QWidget* makeJoistView(Page& page, QWidget* parent);
QWidget* makeSmallBeamView(Page& page, QWidget* parent);
QWidget* makeBeamView(Page& page, QWidget* parent);
QWidget* makeColumnView(Page& page, QWidget* parent);
QWidget* makeEavesView(Page& page, QWidget* parent);
QWidget* makeRafterView(Page& page, QWidget* parent);
QWidget* makePurlinView(Page& page, QWidget* parent);
QWidget* makeLoadDialogView(Form& dialog, QWidget* parent);

const std::vector<PageView>& pageViewList() {
    // Built on the first call and kept, so the pointers pageView() returns into it stay valid
    // while the program runs. The three beam pages share both factories and differ only in page,
    // name and dialog size.
    static const std::vector<PageView> list = {
        {.page = PageId::BasicData, .name = "basicDataView", .make = makeBasicDataView},
        {.page = PageId::Joists, .name = "joistView", .make = makeJoistView},
        {.page = PageId::Rafters, .name = "rafterView", .make = makeRafterView},
        {.page = PageId::Purlins, .name = "purlinView", .make = makePurlinView},
        {.page = PageId::SmallBeams, .name = "smallBeamView", .make = makeSmallBeamView},
        {.page = PageId::RoofBeams,
         .name = "roofBeamView",
         .make = makeBeamView,
         .dialog = {makeLoadDialogView, QSize(505, 466)}},
        {.page = PageId::EavesGirders,
         .name = "eavesGirderView",
         .make = makeBeamView,
         .dialog = {makeLoadDialogView, QSize(562, 496)}},
        {.page = PageId::FloorBeams,
         .name = "floorBeamView",
         .make = makeBeamView,
         .dialog = {makeLoadDialogView, QSize(592, 536)}},
        {.page = PageId::Columns, .name = "columnView", .make = makeColumnView},
        {.page = PageId::Eaves, .name = "eavesView", .make = makeEavesView},
    };
    return list;
}

const PageView* pageView(PageId id) {
    // The first match wins, so a second row for the same page would never be reached.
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
        // The factory has to return a widget, since it is named at once; a name the factory set
        // itself is replaced by the row's.
        QWidget* body = view->make(page, parent);
        body->setObjectName(QString::fromLatin1(view->name));
        return body;
    }
    // A page without a row still gets a body, named after its tab: tab index 3 gives "emptyPage3".
    auto* body = new QWidget(parent);
    body->setObjectName(QStringLiteral("emptyPage%1").arg(tabIndex(page.id())));
    return body;
}

} // namespace ritora
