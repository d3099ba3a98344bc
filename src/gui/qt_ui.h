// The engine's questions, file choices, printing and clipboard answered with Qt's dialogs.
#pragma once

#include "app/user_interface.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace ritora {

// "テキスト(*.txt)|*.txt" → "テキスト(*.txt)": description and pattern pairs as Qt filters.
QString toQtFilter(const std::string& filter);

class QtUi : public UserInterface {
public:
    // Dialogs are centred on the parent, the main window once it exists.
    void setParent(QWidget* parent) { m_parent = parent; }
    // The text pane's font, in which the pane is printed.
    void setPrintFont(const QFont& font) { m_printFont = font; }

    void message(const std::string& text) override;
    void error(const std::string& text) override;
    bool ask(const std::string& text, const std::string& title, Icon icon) override;
    std::optional<std::string> chooseOpenFile(const FileChoice& choice) override;
    std::optional<std::string> chooseSaveFile(const FileChoice& choice) override;
    bool printText(const std::vector<std::string>& lines) override;
    void showReport(const ReportPage& page) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    void clearClipboard() override;

private:
    std::optional<std::string> chooseFile(const FileChoice& choice, bool save);

    QPointer<QWidget> m_parent;
    QFont m_printFont;
};

} // namespace ritora
