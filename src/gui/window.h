// The main window over one program state: tab pages, text pane, control bar and tool bar.
#pragma once

#include <QMainWindow>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QToolBar;
class QUrl;

namespace ritora {

class Program;
class PageTabs;
class QtUi;
class TextPaneView;

class MainWindow : public QMainWindow {
public:
    // The window shows the program's state and sends every command to it. With a QtUi the
    // window becomes the parent of its dialogs and lends its font to printing.
    explicit MainWindow(Program& program, QtUi* ui = nullptr);
    ~MainWindow() override;

    Program& program() const { return m_program; }
    // What opens the help file; the desktop's browser unless a test looks instead.
    void setUrlOpener(std::function<bool(const QUrl&)> open) { m_openUrl = std::move(open); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildCentre();
    void buildControlBar();
    QAction* action(const QString& name, const QString& text, void (MainWindow::*run)());
    void ensurePageBuilt(int index);
    void tabChanged(int index);
    void pageShown();
    void windowStateChanged();

    void exitCommand();
    void helpCommand();
    void aboutCommand();
    void showToolBar();
    void dataFileShown(const std::string& path, bool saved);

    Program& m_program;
    QtUi* m_ui = nullptr;
    std::function<bool(const QUrl&)> m_openUrl;
    PageTabs* m_tabs = nullptr;
    std::vector<bool> m_built;
    QPlainTextEdit* m_text = nullptr;
    TextPaneView* m_textView = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLineEdit* m_jobName = nullptr;
    QAction* m_pasteTool = nullptr;
    QAction* m_report = nullptr;
    bool m_syncingTab = false;
    // The engine's size command last applied; none yet at construction.
    int m_appliedSizeCommands = -1;
    bool m_placed = false;
};

} // namespace ritora
