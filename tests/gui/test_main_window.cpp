// Main window: start-up state, caption following the pages, the close question, text files.
#include "gui_fixture.h"

#include "app/program.h"
#include "gui/page_tabs.h"
#include "gui/qt_ui.h"
#include "gui/window.h"

#include <QAction>
#include <QClipboard>
#include <QPlainTextEdit>

#include <fstream>
#include <memory>
#include <sstream>

using namespace ritora;
using ritora::test::DialogWatchdog;

namespace {

// One window over a fresh program state in its own start folder.
struct Session {
    test::StartFolder folder;
    DialogWatchdog watchdog;
    QtUi ui;
    Program program{ui, folder.path()};
    std::unique_ptr<MainWindow> window;

    Session() {
        window = std::make_unique<MainWindow>(program, &ui);
        program.start();
        window->show();
    }
    PageTabs* tabs() const { return window->findChild<PageTabs*>("pages"); }
    QPlainTextEdit* pane() const { return window->findChild<QPlainTextEdit*>("textPane"); }
    void trigger(const char* action) const {
        QAction* a = window->findChild<QAction*>(action);
        QVERIFY2(a, action);
        a->trigger();
    }
};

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
        QCOMPARE(s.tabs()->currentIndex(), kTopPage);
        QCOMPARE(s.window->windowTitle(), QStringLiteral("Ritora"));
        QCOMPARE(s.window->size(), QSize(929, 619));
        QCOMPARE(s.tabs()->tabText(1), QStringLiteral("①根太"));
        QCOMPARE(s.tabs()->tabText(kChartPage), QString());
        QVERIFY(s.window->findChild<QWidget*>("readme"));
        // Pages nobody opened have no view yet.
        QVERIFY(s.tabs()->widget(5)->findChildren<QWidget*>().isEmpty());
        QVERIFY(s.watchdog.unexpected().isEmpty());
    }

    void captionFollowsPage_data() {
        QTest::addColumn<QList<int>>("tabs");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("enginePage");
        QTest::newRow("joist page names itself") << QList<int>{1} << "Ritora - [①根太]" << 1;
        QTest::newRow("back on Top the bare name") << QList<int>{1, kTopPage} << "Ritora" << 11;
        QTest::newRow("chart page keeps the last caption")
            << QList<int>{9, kChartPage} << "Ritora - [軒、けらば]" << 10;
        QTest::newRow("basic data") << QList<int>{4, 0} << "Ritora - [基本データ]" << 0;
    }
    void captionFollowsPage() {
        QFETCH(QList<int>, tabs);
        QFETCH(QString, caption);
        QFETCH(int, enginePage);
        Session s;
        for (int tab : tabs)
            s.tabs()->setCurrentIndex(tab);
        QCOMPARE(s.window->windowTitle(), caption);
        QCOMPARE(s.program.currentPage(), enginePage);
        // A shown page has its view; the engine choosing a page moves the tab too.
        QVERIFY(!s.tabs()->widget(enginePage)->findChildren<QWidget*>().isEmpty());
        s.program.showPage(3);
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
        if (edited)
            QCOMPARE(s.watchdog.seen(), QStringList{"現在の内容を破棄します。よろしいですか。"});
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        QVERIFY2(s.watchdog.unexpected().isEmpty(), qPrintable(s.watchdog.unexpected().join('\n')));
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
        QVERIFY(s.watchdog.unexpected().isEmpty());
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
        QVERIFY(s.watchdog.unexpected().isEmpty());
    }

    void textFileRoundTrip() {
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        // "根太　ﾃｷｽﾄ ①たわみ", an empty line and "L=1/300" in code page 932 with CR LF.
        const std::string bytes = "\x8d\xaa\x91\xbe\x81\x40\xc3\xb7\xbd\xc4\x20\x87\x40\x82\xbd"
                                  "\x82\xed\x82\xdd\r\n\r\nL=1/300\r\n";
        const auto source = s.folder.path() / "sheet.txt";
        std::ofstream(source, std::ios::binary) << bytes;

        s.watchdog.expect("openDialog", DialogWatchdog::choose(QString::fromStdString(source)));
        s.trigger("openText");
        QCOMPARE(s.pane()->toPlainText(), QStringLiteral("根太　ﾃｷｽﾄ ①たわみ\n\nL=1/300"));
        QCOMPARE(s.window->width(), 900);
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
        QVERIFY2(s.watchdog.unexpected().isEmpty(), qPrintable(s.watchdog.unexpected().join('\n')));
    }
};

RITORA_GUI_TEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
