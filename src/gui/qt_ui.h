// The engine's questions, file choices, printing and clipboard answered with Qt's dialogs.
#pragma once

#include "app/user_interface.h"
#include "gui/figures/figure_dialogs.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QPrinter;

namespace ritora {

// "テキスト(*.txt)|*.txt" → "テキスト(*.txt)": description and pattern pairs as Qt filters.
QString toQtFilter(const std::string& filter);

// A dialog's view, built on first showing over its model.
struct DialogView {
    const char* form; // the dialog model's name: "kobaka"
    std::function<QWidget*(Form& dialog, QWidget* parent)> make;
};
// The dialog views, each in its own files under dialogs/, listed in dialog_view_list.cpp.
const std::vector<DialogView>& dialogViewList();

// The printing of the text pane behind "テキスト印刷": the printer takes the report's margins
// before its dialog shows, and the lines are printed one a line inside them, a new page when
// the next one no longer fits.
void setTextPrintMargins(QPrinter& printer);
bool printLines(QPrinter& printer, const QFont& font, const std::vector<std::string>& lines);

class QtUi : public UserInterface {
public:
    QtUi() : m_dialogViews(dialogViewList()) {}
    // Tests show dialogs of their own.
    explicit QtUi(std::vector<DialogView> views) : m_dialogViews(std::move(views)) {}

    // Dialogs are centred on the parent, the main window once it exists.
    void setParent(QWidget* parent) { m_parent = parent; }
    // The text pane's font, in which the pane is printed.
    void setPrintFont(const QFont& font) { m_printFont = font; }

    void message(const std::string& text) override;
    void error(const std::string& text) override;
    bool ask(const std::string& text, const std::string& title, Icon icon, YesMeans yes) override;
    std::optional<std::string> chooseOpenFile(const FileChoice& choice) override;
    std::optional<std::string> chooseSaveFile(const FileChoice& choice) override;
    bool printText(const std::vector<std::string>& lines) override;
    void showReport(const ReportPage& page) override;
    void showDialog(Form& dialog) override;
    void closeDialog(Form& dialog) override;
    void showFigure(PageId page) override;
    // The readme is the window's alone: the engine never asks for it.
    void showReadme();
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    void clearClipboard() override;

private:
    std::optional<std::string> chooseFile(const FileChoice& choice, bool save);

    QPointer<QWidget> m_parent;
    QFont m_printFont;
    std::vector<DialogView> m_dialogViews;
    // Built once and kept, so a dialog shows again as the user left it.
    std::map<std::string, QPointer<QWidget>> m_dialogs;
    FigureDialogs m_figures;
};

} // namespace ritora
