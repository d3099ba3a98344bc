// The text pane widget following the engine's pane as a sheet appends its lines.
#include "../engine/scripted_ui.h"
#include "gui_fixture.h"

#include "app/window_state.h"
#include "gui/binding.h"
#include "gui/text_pane_view.h"
#include "sheets/text_pane.h"

#include <QPlainTextEdit>
#include <QTextDocument>

using namespace ritora;

class TextPaneViewTest : public QObject {
    Q_OBJECT

private slots:
    void appendedLinesAddToTheShownText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("appended");
        QTest::addColumn<QString>("shown");
        QTest::newRow("after the user's text, each line after a break")
            << "メモ" << QStringList{"①根太", "", "曲げ≦OK"} << "メモ\n①根太\n\n曲げ≦OK";
        QTest::newRow("on an empty pane the first line has no break before it")
            << "" << QStringList{"①根太", "曲げ≦OK"} << "①根太\n曲げ≦OK";
        QTest::newRow("a first empty line is a line of its own")
            << "" << QStringList{"", "①根太"} << "\n①根太";
    }
    // Each line goes in at the end: nothing shown before is removed (a rebuild of the document
    // would drop the user's undo history and cost the whole text per line), and the caret stays
    // where the user left it.
    void appendedLinesAddToTheShownText() {
        QFETCH(QString, typed);
        QFETCH(QStringList, appended);
        QFETCH(QString, shown);
        test::ScriptedUi ui;
        WindowState window;
        TextPane pane(ui, window);
        QPlainTextEdit edit;
        TextPaneView view(&edit, pane);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        test::typeText(&edit, typed);
        const int caret = edit.textCursor().position();

        int removals = 0;
        connect(edit.document(), &QTextDocument::contentsChange, this,
                [&removals](int, int removed, int) { removals += removed > 0; });
        for (const QString& line : appended) {
            pane.appendLine(fromQt(line));
            QCOMPARE(edit.blockCount(), qMax<int>(1, static_cast<int>(pane.lines().size())));
        }
        QCOMPARE(edit.toPlainText(), shown);
        QCOMPARE(toQt(pane.text()), shown);
        QCOMPARE(removals, 0);
        QCOMPARE(edit.textCursor().position(), caret);
        QVERIFY(edit.document()->isModified());
    }
};

RITORA_GUI_TEST_MAIN(TextPaneViewTest)
#include "test_text_pane_view.moc"
