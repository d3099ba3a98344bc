// The control bar's menus, the tool bar and the window-level commands; each one calls the engine.
#include "app/program.h"
#include "gui/binding.h"
#include "gui/dialog_title.h"
#include "gui/figures/help_file.h"
#include "gui/text_pane_view.h"
#include "gui/tool_icons.h"
#include "gui/window.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace ritora {

namespace {

QToolButton* menuButton(const QString& name, const QString& text, QMenu* menu, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

QAction* MainWindow::action(const QString& name, const QString& text, void (MainWindow::*run)()) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, run);
    return a;
}

void MainWindow::buildControlBar() {
    Program& p = m_program;
    TextPane& pane = p.textPane();
    auto command = [this](const QString& name, const QString& text, auto run) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, run);
        return a;
    };

    auto* file = new QMenu(this);
    file->setObjectName(QStringLiteral("fileMenu"));
    QAction* newPage = command("newPage", "新規(&N)", [&p] { p.newPage(); });
    file->addAction(newPage);
    // Ctrl+O and Ctrl+S open and save the member file, as in every desktop program; the window
    // carries them too, since a menu that is not shown takes no keys.
    QAction* openFile = command("openFile", "開く(&O)", [&p] { p.openMemberFile(); });
    openFile->setShortcut(QKeySequence::Open);
    file->addAction(openFile);
    file->addSeparator();
    QAction* saveFile = command("saveFile", "上書き保存", [&p] { p.saveMemberFile(); });
    saveFile->setShortcut(QKeySequence::Save);
    file->addAction(saveFile);
    addActions({openFile, saveFile});
    QAction* saveAs = command("saveFileAs", "名前を付けて保存", [&p] { p.saveMemberFileAs(); });
    file->addAction(saveAs);
    file->addSeparator();
    m_report = command("report", "レポートＡ４(&R)", [&p] { p.report(); });
    file->addAction(m_report);
    file->addSeparator();
    file->addAction(command("clearText", "テキスト消去(&C)", [&pane] { pane.clear(); }));
    QAction* openText = command("openText", "ﾃｷｽﾄ開く(&H)", [&pane] { pane.open(); });
    file->addAction(openText);
    file->addSeparator();
    file->addAction(command("saveText", "ﾃｷｽﾄ上書き保存(&S)", [&pane] { pane.save(); }));
    file->addAction(command("saveTextAs", "名前を付けて保存(&A)", [&pane] { pane.saveAs(); }));
    file->addSeparator();
    QAction* printText = command("printText", "テキスト印刷(&P)", [&pane] { pane.print(); });
    file->addAction(printText);
    file->addSeparator();
    file->addAction(action("exit", "終了(&X)", &MainWindow::exitCommand));

    // Cut and copy stay usable at all times (with nothing selected they do nothing), as does
    // the menu's paste; only the tool bar's paste button shows whether there is text to paste.
    auto* edit = new QMenu(this);
    edit->setObjectName(QStringLiteral("editMenu"));
    auto cut = [&pane] { pane.cut(); };
    auto copy = [&pane] { pane.copy(); };
    auto paste = [&pane] { pane.paste(); };
    edit->addAction(command("cut", "切り取り(&T)", cut));
    edit->addAction(command("copy", "コピー(&C)", copy));
    edit->addAction(command("paste", "貼り付け(&P)", paste));
    edit->addSeparator();
    edit->addAction(action("showToolBar", "ツールバーの表示(&S)", &MainWindow::showToolBar));

    auto* help = new QMenu(this);
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addAction(action("help", "ヘルプ(&H)", &MainWindow::helpCommand));
    help->addAction(action("about", "バージョン情報(&A)", &MainWindow::aboutCommand));

    auto* menus = addToolBar(QStringLiteral("メニュー"));
    menus->setObjectName(QStringLiteral("menuBar"));
    menus->setMovable(false);
    // Only the tool bar can be closed and shown again; without the menus or the name field
    // there would be no way back, so the window's bar list does not offer them.
    menus->toggleViewAction()->setVisible(false);
    menus->addWidget(menuButton("fileButton", "ファイル(&F)", file, menus));
    menus->addWidget(menuButton("editButton", "編集(&E)", edit, menus));
    menus->addWidget(menuButton("helpButton", "ヘルプ(&H)", help, menus));

    // The tool bar's buttons carry their own hints and the paste button its own enabled
    // state, so they are actions of their own beside the menu items.
    m_toolBar = addToolBar(QStringLiteral("ツールバー"));
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setFloatable(true);
    m_toolBar->setMovable(true);
    // Icons painted on first show: the style's image files cost start-up time and its
    // generic pictures did not say cut, copy or paste.
    auto tool = [this, command](const QString& name, ToolIcon icon, const QString& hint, auto run) {
        QAction* a = command(name, QString(), run);
        a->setIcon(toolIcon(icon));
        a->setToolTip(hint);
        m_toolBar->addAction(a);
        return a;
    };
    tool("toolNew", ToolIcon::New, "新規", [&p] { p.newPage(); });
    tool("toolOpenText", ToolIcon::OpenText, "ﾃｷｽﾄ開く", [&pane] { pane.open(); });
    // This button alone carries no hint; a screen reader still gets its name.
    QAction* saveAsTool = tool("toolSaveFileAs", ToolIcon::Save, QString(), [&p] { p.saveMemberFileAs(); });
    m_toolBar->widgetForAction(saveAsTool)->setAccessibleName(QStringLiteral("名前を付けて保存"));
    m_toolBar->addSeparator();
    tool("toolPrintText", ToolIcon::Print, "ﾃｷｽﾄ印刷", [&pane] { pane.print(); });
    m_toolBar->addSeparator();
    tool("toolCut", ToolIcon::Cut, "切り取り", cut);
    tool("toolCopy", ToolIcon::Copy, "コピー", copy);
    m_pasteTool = tool("toolPaste", ToolIcon::Paste, "貼り付け", paste);
    m_textView->onPasteEnabled = [this](bool enabled) { m_pasteTool->setEnabled(enabled); };
    m_pasteTool->setEnabled(pane.pasteEnabled());
    // Text copied in another program makes the paste button usable too.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [&pane] { pane.updatePasteEnabled(); });

    auto* names = addToolBar(QStringLiteral("名称"));
    names->setObjectName(QStringLiteral("nameBar"));
    names->toggleViewAction()->setVisible(false);
    auto* jobName = new QLineEdit(names);
    jobName->setObjectName(QStringLiteral("jobName"));
    // Its own copy of the window's font: the bar takes the field out of the window for a moment
    // when adding it and when closing, and a field that only inherits would lay its text out
    // again in the application's font, loading that font and its fallbacks for nothing.
    jobName->setFont(font());
    jobName->setMinimumWidth(240);
    bind(jobName, p.jobName());
    names->addWidget(jobName);
    m_jobName = jobName;
    p.onDataFile = [this](const std::string& path, bool saved) { dataFileShown(path, saved); };
}

void MainWindow::dataFileShown(const std::string& path, bool saved) {
    // The name field stands for the job, so its tool tip names the file; the open and save
    // commands show no message of their own, so the note waits in the status tip.
    const QFileInfo file(toQt(path));
    m_jobName->setToolTip(
        QStringLiteral("データファイル：%1\n%2").arg(file.fileName(), file.absoluteFilePath()));
    const QString note =
        (saved ? QStringLiteral("保存しました：%1") : QStringLiteral("開きました：%1")).arg(file.fileName());
    m_jobName->setStatusTip(note);
}

void MainWindow::exitCommand() {
    if (m_program.confirmExit())
        close();
}

void MainWindow::helpCommand() {
    if (m_openUrl)
        openHelpFile(m_openUrl, this);
    else
        openHelpFile([](const QUrl& url) { return QDesktopServices::openUrl(url); }, this);
}

void MainWindow::aboutCommand() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("バージョン情報"),
                    QStringLiteral("Ritora\nバージョン %1 (%2)\n開始フォルダ %3")
                        .arg(QStringLiteral(RITORA_VERSION), toQt(m_program.values().vj),
                             toQt(m_program.startFolder().string())),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("aboutBox"));
    fitTitle(&box);
    box.exec();
}

void MainWindow::showToolBar() {
    m_toolBar->show();
}

} // namespace ritora
