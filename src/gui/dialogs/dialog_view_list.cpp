// The one list of dialog views: a new dialog's view is its own files and one entry here.
#include "gui/qt_ui.h"

namespace ritora {

QWidget* makeLoadDialogView(Form& dialog, QWidget* parent);
QWidget* makeWindDialogView(Form& form, QWidget* parent);
QWidget* makeTableEditorView(Form& form, QWidget* parent);

const std::vector<DialogView>& dialogViewList() {
    static const std::vector<DialogView> list = {
        {"kobaka", makeLoadDialogView},
        {"nokika", makeLoadDialogView},
        {"yukaka", makeLoadDialogView},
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
    return list;
}

} // namespace ritora
