// The front end's list of pages: each page's view and its report figures.
#pragma once

#include "app/page_id.h"

#include <string_view>
#include <vector>

class QPainter;
class QRectF;
class QWidget;

namespace ritora {

class Page;

// Report figures are drawn on a 72 × 72 unit grid (mm at full size) and scaled to their slot.
inline constexpr double kFigureGrid = 72.0;

struct ReportFigurePainter {
    const char* id; // the layout's figure id: "joist"
    void (*paint)(QPainter& painter);
};

struct PageView {
    PageId page;
    QWidget* (*make)(Page& page, QWidget* parent);
    std::vector<ReportFigurePainter> figures;
};

// Views, each in its own files under pages/, listed in page_view_list.cpp.
const std::vector<PageView>& pageViewList();

// The page's registered view, or an empty body for a page without one.
QWidget* makePageView(Page& page, QWidget* parent);
bool hasPageView(PageId id);

// Draws the figure id into slot (device coordinates). Returns false and draws nothing for an
// id without a picture.
bool paintReportFigure(QPainter& painter, std::string_view id, const QRectF& slot);

} // namespace ritora
