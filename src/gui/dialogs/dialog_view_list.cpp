// The one list of the program's own dialog views: a new dialog's view is its own files and one
// entry here; a page's own dialog (a beam page's load dialog) is listed with the page's view.
#include "app/page.h"
#include "gui/pages/page_view_list.h"
#include "gui/qt_ui.h"

#include <QWidget>

namespace ritora {

QWidget* makeWindDialogView(Form& form, QWidget* parent);
QWidget* makeTableEditorView(Form& form, QWidget* parent);

const std::vector<DialogView>& dialogViewList() {
    static const std::vector<DialogView> list = [] {
        std::vector<DialogView> views = {
            {"kaze", makeWindDialogView},
            // The table editors.
            {"yane", makeTableEditorView},
            {"yuhari", makeTableEditorView},
            {"ten", makeTableEditorView},
            {"yuka", makeTableEditorView},
            {"kabe", makeTableEditorView},
            {"jyusyu", makeTableEditorView},
            {"tawa", makeTableEditorView},
            {"seki", makeTableEditorView},
            {"dodai", makeTableEditorView},
            {"kana", makeTableEditorView},
        };
        for (const auto& page : pageViewList())
            if (const auto own = page.dialog; own.make)
                views.push_back({pageEntry(page.page).dialog, [own](Form& dialog, QWidget* parent) {
                                     QWidget* view = own.make(dialog, parent);
                                     view->setFixedSize(own.client);
                                     return view;
                                 }});
        return views;
    }();
    return list;
}

} // namespace ritora
