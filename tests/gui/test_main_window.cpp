// Main window: start-up state, caption following the pages, the close question, text files.
#include "window_session.h"

#include "app/page.h"
#include "app/program.h"
#include "files/text_file.h"
#include "gui/binding.h"
#include "gui/page_tabs.h"
#include "gui/qt_ui.h"
#include "gui/window.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <fstream>
#include <memory>
#include <sstream>

using namespace ritora;
using ritora::test::DialogWatchdog;

namespace {

// One window over a fresh program state in its own start folder.
struct Session : test::WindowSession {
    QPlainTextEdit* pane() const { return window->findChild<QPlainTextEdit*>("textPane"); }
    void trigger(const char* action) const {
        QAction* a = window->findChild<QAction*>(action);
        QVERIFY2(a, action);
        a->trigger();
    }
};

// A bar's or menu's items in order, "-" for a separator: menu items by caption, tool bar
// buttons by hint, buttons placed on a bar by their text.
QString itemsOf(const QWidget* holder) {
    QStringList items;
    const bool bar = qobject_cast<const QToolBar*>(holder);
    for (QAction* a : holder->actions()) {
        if (a->isSeparator())
            items << QStringLiteral("-");
        else if (auto* placed = qobject_cast<QWidgetAction*>(a))
            items << qobject_cast<QToolButton*>(placed->defaultWidget())->text();
        else
            items << (bar ? a->toolTip() : a->text());
    }
    return items.join(u'|');
}

// The caption a message box gives one of its standard buttons.
QString box(QMessageBox::StandardButton button) {
    QMessageBox box;
    box.setStandardButtons(button);
    return box.button(button)->text();
}

// Hex, so that a mismatch shows which byte differs.
QByteArray hexOf(const std::string& bytes) {
    return QByteArray::fromStdString(bytes).toHex(' ');
}

QByteArray fileHex(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return hexOf(out.str());
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsOnTopPage() {
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        QCOMPARE(s.tabs()->count(), kPageCount);
        QCOMPARE(s.tabs()->currentIndex(), tabIndex(PageId::Top));
        QCOMPARE(s.window->windowTitle(), QStringLiteral("Ritora"));
        QCOMPARE(s.window->size(), QSize(929, 619));
        QCOMPARE(s.tabs()->tabText(1), QStringLiteral("①根太"));
        QCOMPARE(s.tabs()->tabText(tabIndex(PageId::Chart)), QString());
        QCOMPARE(s.window->findChild<QLineEdit*>("jobName")->text(), QStringLiteral("名称："));
        QVERIFY(s.window->findChild<QWidget*>("readme"));
        // Pages nobody opened have no view yet.
        QVERIFY(s.tabs()->widget(5)->findChildren<QWidget*>().isEmpty());
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    // All twelve tabs fit the tab area in two rows of 90-pixel tabs; a click shows its page.
    void tabsWrapIntoRows() {
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        PageTabs* tabs = s.tabs();
        QCOMPARE(tabs->width(), 591);
        QCOMPARE(tabs->rowCount(), 2);
        for (int i = 0; i < tabs->count(); ++i) {
            QCOMPARE(tabs->tabRect(i).width(), 90);
            QVERIFY2(tabs->rect().contains(tabs->tabRect(i)), qPrintable(QString::number(i)));
        }
        QCOMPARE(tabs->tabAt(tabs->tabRect(6).center()), 6);
        QVERIFY(tabs->tabRect(6).top() >= tabs->tabRect(5).bottom());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(5).center());
        QCOMPARE(s.program.currentPage(), PageId::RoofBeams);
        // The chosen tab's row moves next to the page.
        QVERIFY(tabs->tabRect(5).top() >= tabs->tabRect(6).bottom());
        QCOMPARE(s.window->windowTitle(), QStringLiteral("Ritora - [⑤小屋梁]"));
        QVERIFY(tabs->widget(5)->isVisible());
        QVERIFY(!tabs->widget(tabIndex(PageId::Top))->isVisible());
    }

    void controlKeysStepThroughTabs_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Ctrl+Tab to the next page") << 1 << int(Qt::Key_Tab) << 2;
        QTest::newRow("Ctrl+Tab from Top wraps to the first")
            << tabIndex(PageId::Top) << int(Qt::Key_Tab) << 0;
        QTest::newRow("Ctrl+Shift+Tab from the first wraps to Top")
            << 0 << int(Qt::Key_Backtab) << tabIndex(PageId::Top);
        QTest::newRow("Ctrl+PgUp to the previous page") << 1 << int(Qt::Key_PageUp) << 0;
    }
    void controlKeysStepThroughTabs() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        Session s;
        s.tabs()->setCurrentIndex(from);
        // The keys reach the tabs from a widget on the page that leaves them alone.
        auto* onPage = s.tabs()->widget(from)->findChild<QPushButton*>();
        QVERIFY(onPage);
        const Qt::KeyboardModifiers shift = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyClick(onPage, Qt::Key(key), Qt::ControlModifier | shift);
        QCOMPARE(s.tabs()->currentIndex(), to);
        QCOMPARE(tabIndex(s.program.currentPage()), to);
    }

    void barsAndMenusInOrder_data() {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("items");
        QTest::newRow("control bar: three menu buttons") << "menuBar"
                                                         << "ファイル(&F)|編集(&E)|ヘルプ(&H)";
        QTest::newRow("file menu in its seven groups")
            << "fileMenu"
            << "新規(&N)|開く(&O)|-|上書き保存|名前を付けて保存|-|レポートＡ４(&R)|-|テキスト消去(&C)|"
               "ﾃｷｽﾄ開く(&H)|-|"
               "ﾃｷｽﾄ上書き保存(&S)|名前を付けて保存(&A)|-|テキスト印刷(&P)|-|終了(&X)";
        QTest::newRow("edit menu") << "editMenu"
                                   << "切り取り(&T)|コピー(&C)|貼り付け(&P)|-|ツールバーの表示(&S)";
        QTest::newRow("help menu") << "helpMenu"
                                   << "ヘルプ(&H)|バージョン情報(&A)";
        QTest::newRow("tool bar hints") << "toolBar"
                                        << "新規|ﾃｷｽﾄ開く||-|ﾃｷｽﾄ印刷|-|切り取り|コピー|貼り付け";
    }
    void barsAndMenusInOrder() {
        QFETCH(QString, holder);
        QFETCH(QString, items);
        Session s;
        auto* widget = s.window->findChild<QWidget*>(holder);
        QVERIFY(widget);
        QCOMPARE(itemsOf(widget), items);
    }

    // Closed from the window's bar list, the tool bar comes back from the edit menu; the menus
    // and the name field are not in that list, since nothing could bring them back.
    void toolBarClosesAndReturns() {
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        auto* toolBar = s.window->findChild<QToolBar*>("toolBar");
        QCOMPARE(toolBar->windowTitle(), QStringLiteral("ツールバー"));
        std::unique_ptr<QMenu> list(s.window->createPopupMenu());
        QStringList offered;
        for (QAction* a : list->actions())
            if (a->isVisible() && !a->isSeparator())
                offered << a->text();
        QCOMPARE(offered, QStringList{"ツールバー"});
        toolBar->toggleViewAction()->trigger();
        QVERIFY(!toolBar->isVisible());
        s.trigger("showToolBar");
        QVERIFY(toolBar->isVisible());
    }

    // Every tool bar button has a picture of its own, and a disabled one is drawn differently.
    void toolIconsAreDistinct() {
        Session s;
        QList<QImage> seen;
        for (const char* name : {"toolNew", "toolOpenText", "toolSaveFileAs", "toolPrintText", "toolCut",
                                 "toolCopy", "toolPaste"}) {
            const QIcon icon = s.window->findChild<QAction*>(name)->icon();
            const QImage image = icon.pixmap(QSize(24, 24)).toImage();
            int inked = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    inked += qAlpha(image.pixel(x, y)) > 0;
            QVERIFY2(inked > 40, name);
            QVERIFY2(!seen.contains(image), name);
            seen << image;
            QVERIFY2(icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage() != image, name);
        }
    }

    // The paste button shows whether the clipboard holds text, at start and after any change
    // of the clipboard; the edit menu's commands stay usable.
    void pasteButtonFollowsClipboard_data() {
        QTest::addColumn<QString>("atStart");
        QTest::newRow("empty clipboard at start") << QString();
        QTest::newRow("text on the clipboard at start") << QStringLiteral("梁せい");
    }
    void pasteButtonFollowsClipboard() {
        QFETCH(QString, atStart);
        QGuiApplication::clipboard()->setText(atStart);
        Session s;
        auto* pasteTool = s.window->findChild<QAction*>("toolPaste");
        QCOMPARE(pasteTool->isEnabled(), !atStart.isEmpty());
        for (const char* name : {"cut", "copy", "paste", "toolCut", "toolCopy"})
            QVERIFY2(s.window->findChild<QAction*>(name)->isEnabled(), name);
        QGuiApplication::clipboard()->setText(QStringLiteral("他のソフトから"));
        QTRY_VERIFY(pasteTool->isEnabled());
        QGuiApplication::clipboard()->clear();
        QTRY_VERIFY(!pasteTool->isEnabled());
    }

    void captionFollowsPage_data() {
        QTest::addColumn<QList<int>>("tabs");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("enginePage");
        QTest::addColumn<bool>("report");
        QTest::newRow("joist page names itself") << QList<int>{1} << "Ritora - [①根太]" << 1 << true;
        QTest::newRow("back on Top the bare name, no report")
            << QList<int>{1, tabIndex(PageId::Top)} << "Ritora" << 11 << false;
        QTest::newRow("chart page keeps the last caption, no report")
            << QList<int>{9, tabIndex(PageId::Chart)} << "Ritora - [軒、けらば]" << 10 << false;
        QTest::newRow("basic data") << QList<int>{4, 0} << "Ritora - [基本データ]" << 0 << true;
        QTest::newRow("back from the chart page to the caption it kept")
            << QList<int>{9, tabIndex(PageId::Chart), 9} << "Ritora - [軒、けらば]" << 9 << true;
    }
    void captionFollowsPage() {
        QFETCH(QList<int>, tabs);
        QFETCH(QString, caption);
        QFETCH(int, enginePage);
        QFETCH(bool, report);
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        // Showing a page sets the caption only: the size the user gave the window stays.
        const QSize usersSize(1000, 700);
        s.window->resize(usersSize);
        QTRY_COMPARE(s.window->size(), usersSize);
        for (int tab : tabs)
            s.tabs()->setCurrentIndex(tab);
        QCOMPARE(s.window->windowTitle(), caption);
        QCOMPARE(s.window->size(), usersSize);
        QCOMPARE(tabIndex(s.program.currentPage()), enginePage);
        QCOMPARE(s.window->findChild<QAction*>("report")->isEnabled(), report);
        // A shown page has its view; the engine choosing a page moves the tab too.
        QVERIFY(!s.tabs()->widget(enginePage)->findChildren<QWidget*>().isEmpty());
        s.program.showPage(PageId::Purlins);
        QCOMPARE(s.tabs()->currentIndex(), 3);
        QCOMPARE(s.window->windowTitle(), QStringLiteral("Ritora - [③もや・棟木]"));
    }

    void closeAsksBeforeDiscarding_data() {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<bool>("closed");
        QTest::newRow("No keeps the window open") << true << false << false;
        QTest::newRow("Yes closes") << true << true << true;
        QTest::newRow("an untouched pane closes without asking") << false << false << true;
    }
    void closeAsksBeforeDiscarding() {
        QFETCH(bool, edited);
        QFETCH(bool, answerYes);
        QFETCH(bool, closed);
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        if (edited) {
            s.pane()->setFocus();
            test::typeText(s.pane(), QStringLiteral("メモ"));
            QVERIFY(s.program.textPane().modified());
            s.watchdog.expect("questionBox",
                              DialogWatchdog::click(answerYes ? QMessageBox::Yes : QMessageBox::No));
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("残り"));
        s.window->close();
        QCOMPARE(s.window->isVisible(), !closed);
        QCOMPARE(s.watchdog.pending(), 0);
        QCOMPARE(s.watchdog.seen(),
                 edited ? QStringList{"現在の内容を破棄します。よろしいですか。"} : QStringList{});
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    // Alt+C presses the page's calculate button, every time: a shared mnemonic would only move
    // the focus between the buttons that carry it. Only from the text pane does it clear.
    void altCCalculatesOnThePageAndClearsInThePane() {
        Session s;
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        s.program.showPage(PageId::BasicData);
        s.program.textPane().appendLine("残したい計算書");
        auto* input = s.tabs()->widget(0)->findChild<QLineEdit*>("purlin");
        QVERIFY(input);
        input->setFocus();
        QCOMPARE(QApplication::focusWidget(), input);
        // The stop message, then the cell it stopped at and why.
        const QString fault = QStringLiteral("未記入のものがあります\n屋根材の重量：空欄");
        for (int press = 1; press <= 2; ++press) {
            s.watchdog.expect("messageBox", DialogWatchdog::click(QMessageBox::Ok));
            // The offscreen platform gives the activation back after a box only when asked.
            s.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
            QTest::keyClick(s.window->focusWidget(), Qt::Key_C, Qt::AltModifier);
            QTRY_COMPARE(s.watchdog.seen(), QStringList(press, fault));
            QCOMPARE(s.window->focusWidget(), input);
        }

        s.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        s.pane()->setFocus();
        s.watchdog.expect("questionBox", DialogWatchdog::click(QMessageBox::No));
        QTest::keyClick(s.pane(), Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(s.watchdog.seen(), QStringList(2, fault) << QStringLiteral(
                                            "現在のテキスト内容を消去します。よろしいですか。"));
        QCOMPARE(s.pane()->toPlainText(), QStringLiteral("残したい計算書"));
        // The clear button keeps its caption.
        QCOMPARE(s.window->findChild<QPushButton*>("clearTextButton")->text(),
                 QStringLiteral("テキスト消去(&C)"));
        QCOMPARE(s.watchdog.pending(), 0);
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    // Clearing the pane narrows the window to hide it again; the pages keep their width (two
    // rows of tabs, the basic-data page whole) and the pane lies past the right edge.
    void clearingThePaneKeepsThePagesWhole() {
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        s.program.showPage(PageId::BasicData);
        s.program.textPane().appendLine("計算書");
        s.watchdog.expect("questionBox", DialogWatchdog::click(QMessageBox::Yes));
        QTest::mouseClick(s.window->findChild<QPushButton*>("clearTextButton"), Qt::LeftButton);
        QTRY_COMPARE(s.watchdog.pending(), 0);
        QCOMPARE(s.pane()->toPlainText(), QString());
        QTRY_COMPARE(s.window->frameGeometry().size(), QSize(601, 655));
        QCoreApplication::processEvents();
        PageTabs* tabs = s.tabs();
        QCOMPARE(tabs->width(), 591);
        QCOMPARE(tabs->rowCount(), 2);
        QVERIFY2(tabs->mapTo(s.window.get(), QPoint(tabs->width(), 0)).x() <= s.window->width(),
                 "the tabs are whole inside the window");
        QVERIFY2(s.pane()->mapTo(s.window.get(), QPoint()).x() >= tabs->width(),
                 "the pane lies beside the tabs");
        auto* view = s.window->findChild<QScrollArea*>("basicDataView");
        QVERIFY(view);
        QVERIFY2(!view->horizontalScrollBar()->isVisible() && !view->verticalScrollBar()->isVisible(),
                 "the basic-data page needs no scrolling");
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    // Enter at a question whose Yes throws work away answers No: the text stays, the window
    // stays open. A pane emptied by hand is still modified and asked about.
    void enterAtADiscardQuestionKeepsTheWork_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("question");
        QTest::newRow("closing the window") << "close"
                                            << "現在の内容を破棄します。よろしいですか。";
        QTest::newRow("clearing the pane") << "clearText"
                                           << "現在のテキスト内容を消去します。よろしいですか。";
    }
    void enterAtADiscardQuestionKeepsTheWork() {
        QFETCH(QString, command);
        QFETCH(QString, question);
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        auto run = [&] {
            if (command == "close")
                s.window->close();
            else
                QTest::mouseClick(s.window->findChild<QPushButton*>("clearTextButton"), Qt::LeftButton);
        };
        s.pane()->setFocus();
        test::typeText(s.pane(), QStringLiteral("メモ"));
        QString defaultButton;
        s.watchdog.expect("questionBox", [&defaultButton](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box && box->defaultButton());
            defaultButton = box->defaultButton()->text();
            QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(focus, Qt::Key_Return);
        });
        run();
        QTRY_COMPARE(s.watchdog.seen(), QStringList{question});
        QCOMPARE(defaultButton, box(QMessageBox::No));
        QVERIFY(s.window->isVisible());
        QCOMPARE(s.pane()->toPlainText(), QStringLiteral("メモ"));

        // Emptied by hand, still marked modified: asked all the same; Yes goes on.
        s.pane()->selectAll();
        QTest::keyClick(s.pane(), Qt::Key_Delete);
        QVERIFY(s.program.textPane().modified());
        s.watchdog.expect("questionBox", DialogWatchdog::click(QMessageBox::Yes));
        run();
        QTRY_COMPARE(s.watchdog.seen(), (QStringList{question, question}));
        QTRY_COMPARE(s.window->isVisible(), command != "close");
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    // The file menu's commands that replace work ask the same way: Enter keeps it.
    void enterKeepsTheWorkOfAReplacingCommand_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("question");
        QTest::newRow("新規 on a typed page") << "newPage"
                                              << "このページの入力を破棄します。よろしいですか。";
        QTest::newRow("ﾃｷｽﾄ開く over a typed pane") << "openText"
                                                    << "現在の内容を破棄します。よろしいですか。";
    }
    void enterKeepsTheWorkOfAReplacingCommand() {
        QFETCH(QString, action);
        QFETCH(QString, question);
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        s.program.showPage(PageId::Joists);
        auto* span = s.window->findChild<QLineEdit*>("span");
        span->setFocus();
        test::typeText(span, QStringLiteral("364"));
        s.pane()->setFocus();
        test::typeText(s.pane(), QStringLiteral("メモ"));
        s.watchdog.expect("questionBox", [](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        });
        s.trigger(qPrintable(action));
        QTRY_COMPARE(s.watchdog.seen(), QStringList{question});
        QCOMPARE(span->text(), QStringLiteral("364"));
        QCOMPARE(s.pane()->toPlainText(), QStringLiteral("メモ"));
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    // The Tab key walks each page as it is laid out, and every cell it reaches tells a screen
    // reader what it holds: its own name, never only the title of the group around it.
    void tabWalksThePageAndEachCellSaysWhatItHolds_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("runs");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("basic data: the pitch input before its button")
            << 0
            << QStringList{"roofName>roofWeight>purlin>roofPitch", "slopeRise>convert",
                           "liveJoist>liveBeam>liveDefl"}
            << QStringList{"roofWeight=屋根材の重量", "liveDefl=たわみ検討用", "snowPitch=屋根勾配θ",
                           "unitHeavy=多雪"};
        QTest::newRow("joists") << 1 << QStringList{"species>fb>e>width>height>span>spacing>sy.0"}
                                << QStringList{"species=樹種", "fb=Fb", "width=巾", "location=場所"};
        QTest::newRow("roof beams: the pitch after the span")
            << tabIndex(PageId::RoofBeams) << QStringList{"species>fb>fs>e>width>height>span>pitch>endShear"}
            << QStringList{"species=樹種", "span=長さ", "pitch=屋根勾配"};
    }
    void tabWalksThePageAndEachCellSaysWhatItHolds() {
        QFETCH(int, page);
        QFETCH(QStringList, runs);
        QFETCH(QStringList, named);
        Session s;
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        s.program.showPage(pageAt(page));
        QWidget* view = s.tabs()->widget(page);
        QWidget* first = view->findChild<QWidget*>(runs.front().section(u'>', 0, 0));
        QVERIFY(first);
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        // Round the page once by the Tab key, as a designer would.
        QStringList order;
        QMap<QString, QString> names;
        for (int step = 0; step < 200; ++step) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus || !view->isAncestorOf(focus) || (step > 0 && focus == first))
                break;
            order << focus->objectName();
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(focus);
            QVERIFY(a);
            names[focus->objectName()] = a->text(QAccessible::Name);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        const QString walked = order.join(u'>');
        for (const QString& run : runs)
            QVERIFY2(walked.contains(run), qPrintable(walked));
        for (const QString& spot : named)
            QCOMPARE(spot.section(u'=', 0, 0) + u'=' + names.value(spot.section(u'=', 0, 0)), spot);
        // No cell borrows its group's title, and no two read the same.
        QStringList groups;
        for (auto* group : view->findChildren<QGroupBox*>())
            groups << group->title();
        QSet<QString> seen;
        const Page& model = s.program.page(pageAt(page));
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            if (!model.findCell(fromQt(it.key())))
                continue;
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
            // A name that is only a group's title, or the title numbered.
            const QString bare = QString(it.value()).remove(QRegularExpression(QStringLiteral(" \\d+$")));
            QVERIFY2(!groups.contains(bare), qPrintable(it.key() + u'=' + it.value()));
            QVERIFY2(!seen.contains(it.value()), qPrintable(it.key() + u'=' + it.value()));
            seen << it.value();
        }
    }

    void exitAsksFirst() {
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        s.watchdog.expect("questionBox", DialogWatchdog::click(QMessageBox::No));
        s.trigger("exit");
        QVERIFY(s.window->isVisible());
        s.watchdog.expect("questionBox", DialogWatchdog::click(QMessageBox::Yes));
        s.trigger("exit");
        QVERIFY(!s.window->isVisible());
        QCOMPARE(s.watchdog.seen(), QStringList(2, "本当に終了してもよろしいですか？"));
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    void aboutBoxNamesTheVersionAndTheStartFolder() {
        Session s;
        QString shown;
        s.watchdog.expect("aboutBox", [&shown](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            shown = box->windowTitle() + u'|' + box->text();
            box->accept();
        });
        s.trigger("about");
        // The version the build defines, also in a window that was not started by the program's main.
        QCOMPARE(shown,
                 QStringLiteral("バージョン情報|Ritora\nバージョン " RITORA_VERSION " (09s)\n開始フォルダ ") +
                     QString::fromStdString(s.folder.path().string()));
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    void clipboardCommandsUseTheWidgetSelection() {
        QGuiApplication::clipboard()->clear();
        Session s;
        QAction* pasteTool = s.window->findChild<QAction*>("toolPaste");
        QVERIFY(pasteTool && !pasteTool->isEnabled());
        // A character outside the basic plane is two units in the widget, one in the engine.
        s.program.textPane().appendLine("𠮷梁せい");
        QCOMPARE(s.pane()->toPlainText(), QStringLiteral("𠮷梁せい"));
        QTextCursor cursor = s.pane()->textCursor();
        cursor.setPosition(2);
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        s.pane()->setTextCursor(cursor);
        s.trigger("copy");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("梁"));
        QVERIFY(pasteTool->isEnabled());
        cursor.movePosition(QTextCursor::End);
        s.pane()->setTextCursor(cursor);
        s.trigger("paste");
        QCOMPARE(s.pane()->toPlainText(), QStringLiteral("𠮷梁せい梁"));
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    // Save as adds the kind's extension in the dialog itself, which then asks about a file of
    // the final name.
    void saveAsDialogAddsTheKindsExtension() {
        Session s;
        s.program.showPage(PageId::Columns);
        const QString typed = QString::fromStdString((s.folder.path() / "noext1").string());
        QString suffix;
        s.watchdog.expect("saveDialog", [&suffix, typed](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            suffix = dialog->defaultSuffix();
            DialogWatchdog::choose(typed)(w);
        });
        s.trigger("saveFileAs");
        QTRY_COMPARE(s.watchdog.pending(), 0);
        QCOMPARE(suffix, QStringLiteral("hsr"));
        QTRY_VERIFY(std::filesystem::exists(s.folder.path() / "noext1.hsr"));
        QVERIFY(!std::filesystem::exists(s.folder.path() / "noext1"));
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    // A joist file chosen on the column page opens on the joist page, which the window shows.
    void aFileOpensOnItsOwnPage() {
        Session s;
        s.program.showPage(PageId::Joists);
        s.program.page(PageId::Joists).cell("fb").setText("2000");
        const auto file = s.folder.path() / "joist.nda";
        QVERIFY(s.program.writeMemberFile(file.string()));
        s.program.page(PageId::Joists).cell("fb").setText("");
        s.tabs()->setCurrentIndex(tabIndex(PageId::Columns));
        s.watchdog.expect("openDialog", DialogWatchdog::choose(QString::fromStdString(file.string())));
        s.trigger("openFile");
        QTRY_COMPARE(s.tabs()->currentIndex(), tabIndex(PageId::Joists));
        QCOMPARE(s.tabs()->widget(tabIndex(PageId::Joists))->findChild<QLineEdit*>("fb")->text(),
                 QStringLiteral("2000"));
        QCOMPARE(s.window->windowTitle(), QStringLiteral("Ritora - [①根太]"));
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    // Ctrl+O and Ctrl+S open and save the member file from anywhere in the window.
    void controlOAndControlSOpenAndSaveTheMemberFile() {
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        s.program.showPage(PageId::Joists);
        auto* span = s.window->findChild<QLineEdit*>("span");
        span->setFocus();
        QString filter;
        s.watchdog.expect("openDialog", [&filter](QWidget* w) {
            filter = qobject_cast<QFileDialog*>(w)->selectedNameFilter();
            static_cast<QDialog*>(w)->reject();
        });
        QTest::keyClick(span, Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(s.watchdog.pending(), 0);
        QCOMPARE(filter, QStringLiteral("ネダ(*.nda)"));

        const auto file = s.folder.path() / "joist.nda";
        // The window active again once the dialog has gone, as the window system makes it.
        s.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        test::typeText(span, QStringLiteral("364"));
        s.watchdog.expect("saveDialog", DialogWatchdog::choose(QString::fromStdString(file.string())));
        QTest::keyClick(span, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(std::filesystem::exists(file));
        QCOMPARE(readLines(file)[5], std::string("364"));
        // The file is now current: saved again without a dialog (an unexpected one would show).
        s.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        test::typeText(span, QStringLiteral("0"));
        QTest::keyClick(s.pane(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(readLines(file)[5], std::string("3640"));
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    void textFileRoundTrip() {
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        // "根太　ﾃｷｽﾄ ①たわみ", an empty line and "L=1/300" in code page 932 with CR LF.
        const std::string bytes = "\x8d\xaa\x91\xbe\x81\x40\xc3\xb7\xbd\xc4\x20\x87\x40\x82\xbd"
                                  "\x82\xed\x82\xdd\r\n\r\nL=1/300\r\n";
        const auto source = s.folder.path() / "sheet.txt";
        std::ofstream(source, std::ios::binary) << bytes;
        // The user's height, which the open's new width leaves alone.
        s.window->resize(700, 500);
        QTRY_COMPARE(s.window->height(), 500);

        s.watchdog.expect("openDialog", DialogWatchdog::choose(QString::fromStdString(source)));
        s.trigger("openText");
        QCOMPARE(s.pane()->toPlainText(), QStringLiteral("根太　ﾃｷｽﾄ ①たわみ\n\nL=1/300"));
        // The text command sets the outer width; the client area is narrower by the frame.
        QCOMPARE(s.window->frameGeometry().width(), 900);
        QCOMPARE(s.window->height(), 500);
        QVERIFY(!s.program.textPane().modified());

        // Saved under a name without extension: used as typed, the same bytes come back.
        const auto copy = s.folder.path() / "copy";
        s.watchdog.expect("saveDialog", DialogWatchdog::choose(QString::fromStdString(copy)));
        s.trigger("saveTextAs");
        QCOMPARE(fileHex(copy), hexOf(bytes));

        // After a save under a name, saving writes back without a dialog.
        QTextCursor end = s.pane()->textCursor();
        end.movePosition(QTextCursor::End);
        s.pane()->setTextCursor(end);
        s.pane()->setFocus();
        test::typeText(s.pane(), QStringLiteral("\n追記"));
        s.trigger("saveText");
        QCOMPARE(fileHex(copy), hexOf(bytes + "\x92\xc7\x8b\x4c\r\n"));
        QCOMPARE(s.watchdog.pending(), 0);
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }
};

RITORA_GUI_TEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
