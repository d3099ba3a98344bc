// The front end's list of pages: each page's view, its figures and its own dialog's view.
#pragma once

#include "app/page_id.h"

#include <QSize>

#include <string_view>
#include <vector>

class QPainter;
class QRectF;
class QWidget;

namespace ritora {

class Form;
class Page;

// Report figures are drawn on a 72 × 72 unit grid (mm at full size) and scaled to their slot.
inline constexpr double kFigureGrid = 72.0;

struct ReportFigurePainter {
    const char* id; // the layout's figure id: "joist"
    void (*paint)(QPainter& painter);
};

// What the front end draws for one page of the page table.
struct PageView {
    PageId page;
    const char* name; // the view's object name: "joistView"
    QWidget* (*make)(Page& page, QWidget* parent);
    // The explanatory figure its row's `figure` asks for, drawn in figure units.
    void (*figure)(QPainter& painter) = nullptr;
    // The view of the dialog model the page makes itself (its row's `dialog`), at its fixed
    // client size.
    struct OwnDialog {
        QWidget* (*make)(Form& dialog, QWidget* parent) = nullptr;
        QSize client;
    } dialog = {};
    std::vector<ReportFigurePainter> reportFigures = {};
};

// Views, each in its own files under pages/, listed in page_view_list.cpp.
const std::vector<PageView>& pageViewList();
// The page's row of that list, or nothing.
const PageView* pageView(PageId id);

// The page's registered view, named by its row, or an empty body for a page without one.
QWidget* makePageView(Page& page, QWidget* parent);
bool hasPageView(PageId id);

// Draws the figure id into slot (device coordinates). Returns false and draws nothing for an
// id without a picture.
bool paintReportFigure(QPainter& painter, std::string_view id, const QRectF& slot);

} // namespace ritora
