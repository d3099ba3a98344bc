// The front end's list of pages: each page's view and its own dialog's view.
#pragma once

#include "app/page_id.h"

#include <QSize>

#include <string_view>
#include <vector>

class QWidget;

namespace ritora {

class Form;
class Page;

// What the front end draws for one page of the page table.
struct PageView {
    PageId page;
    const char* name; // the view's object name: "joistView"
    QWidget* (*make)(Page& page, QWidget* parent);
    // The view of the dialog model the page makes itself (its row's `dialog`), at its fixed
    // client size.
    struct OwnDialog {
        QWidget* (*make)(Form& dialog, QWidget* parent) = nullptr;
        QSize client;
    } dialog = {};
};

// Views, each in its own files under pages/, listed in page_view_list.cpp.
const std::vector<PageView>& pageViewList();
// The page's row of that list, or nothing.
const PageView* pageView(PageId id);

// The page's registered view, named by its row, or an empty body for a page without one.
QWidget* makePageView(Page& page, QWidget* parent);
bool hasPageView(PageId id);

} // namespace ritora
