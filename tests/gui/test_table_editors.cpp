// The table editors through the window: opened from a page's button, edited in the grid, OK
// into the page's list; the title bar's close keeping the edits, Esc dropping them.
#include "gui_fixture.h"

#include "app/program.h"
#include "files/text_file.h"
#include "gui/page_tabs.h"
#include "gui/qt_ui.h"
#include "gui/window.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

using namespace ritora;
using ritora::test::DialogWatchdog;

namespace {

// Members are destroyed in reverse order, so the window goes before the program it refers to, and
// the start folder outlives everything that was given its path or its files.
struct Session {
    test::StartFolder folder;
    DialogWatchdog watchdog;
    QtUi ui;
    std::unique_ptr<Program> program;
    std::unique_ptr<MainWindow> window;

    // Each string of limits is one line of tawa.txt. With no argument the file is not written
    // here, and the start folder's own state stands.
    explicit Session(const std::vector<std::string>& limits = {}) {
        // Both tables are written before the program is built, so it starts with exactly two
        // roofs. The row and item counts in the tests rest on these two lines.
        writeLines(folder.data("yane.txt"), {"試験瓦,612,令84条", "試験鉄板,95,"});
        if (!limits.empty())
            writeLines(folder.data("tawa.txt"), limits);
        program = std::make_unique<Program>(ui, folder.path());
        window = std::make_unique<MainWindow>(*program, &ui);
        program->start();
        window->show();
    }
    // Clicks the tab itself, as a user would, so the page is the current one before its widgets
    // are used.
    QWidget* page(int index) {
        auto* tabs = window->findChild<PageTabs*>("pages");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        return tabs->widget(index);
    }
    // Presses the page's button and gives the dialog it showed.
    QDialog* open(int pageIndex, const char* button) {
        auto* b = page(pageIndex)->findChild<QPushButton*>(QString::fromLatin1(button));
        if (!b)
            qFatal("no button %s", button);
        QTest::mouseClick(b, Qt::LeftButton);
        // The first visible dialog is taken, whatever its name, so no other dialog may be standing
        // when this is called. Without one the result is null, which callers check.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }
};

// The default button is marked with a star, as in "*OK". The order is that of the dialog's child
// objects, not of their places on screen.
QStringList buttons(QDialog* dialog) {
    QStringList texts;
    for (auto* b : dialog->findChildren<QPushButton*>())
        texts << (b->isDefault() ? u'*' + b->text() : b->text());
    return texts;
}

// Types into a cell as a user does: F2 on the current cell opens its editor, Enter ends it.
void typeInto(QTableWidget* grid, int row, int column, const QString& text) {
    grid->setCurrentCell(row, column);
    QTest::keyClick(grid, Qt::Key_F2);
    // The delegate's editor, found as a child: an offscreen dialog need not take the focus.
    QLineEdit* editor = nullptr;
    // An editor closed earlier may still be a hidden child waiting for its deletion, so only a
    // visible one counts.
    for (auto* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    QVERIFY(editor);
    // Selects the old text so that the typing replaces it instead of adding to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    test::typeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits after the key press has been handled.
    QTRY_COMPARE(grid->item(row, column)->text(), text);
}

} // namespace

// Each test builds its own Session, so a table edited in one is not seen by the next.
class TableEditorsTest : public QObject {
    Q_OBJECT

private slots:
    void rowAddedInTheGridReachesThePagesList() {
        Session s;
        QDialog* dialog = s.open(0, "roofEditor");
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("yane"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("屋根材編集"));
        QVERIFY(!dialog->isModal());
        QCOMPARE(buttons(dialog), (QStringList{"行挿入", "行削除", "*OK", "キャンセル"}));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QVERIFY(dialog->minimumSize() == dialog->maximumSize());
        auto* grid = dialog->findChild<QTableWidget*>("grid");
        // Row 0 holds the column titles, so the two lines of yane.txt make three rows, and grid
        // row n is line n of the table.
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("重量(N/㎡)"));

        // The last row selected: the new row comes below it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(2, 0)).center());
        QTest::mouseClick(dialog->findChild<QPushButton*>("insert"), Qt::LeftButton);
        QCOMPARE(grid->rowCount(), 4);
        typeInto(grid, 3, 0, QStringLiteral("新しい屋根"));
        typeInto(grid, 3, 1, QStringLiteral("480"));
        QTest::mouseClick(dialog->findChild<QPushButton*>("ok"), Qt::LeftButton);
        QTRY_VERIFY(!dialog->isVisible());

        // The page's list has no title row: the two roofs from the file are items 0 and 1, the new
        // one is item 2.
        auto* list = s.page(0)->findChild<QComboBox*>("roofName");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(2), QStringLiteral("新しい屋根"));
        // The third column was never filled in, yet its comma is written, so the line keeps its
        // three fields.
        QCOMPARE(QString::fromStdString(readLines(s.folder.data("yane.txt")).back()),
                 QStringLiteral("新しい屋根,480,"));
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    void aLineBreakInAGridCellEndsItsText() {
        Session s;
        QDialog* dialog = s.open(0, "roofEditor");
        QVERIFY(dialog);
        auto* grid = dialog->findChild<QTableWidget*>("grid");
        // As a paste into the cell's editor commits it: a line break would split the table line.
        grid->item(1, 2)->setText(QStringLiteral("令84条\r\n瓦"));
        // The text is cut at the first break, and the words after it are dropped, not joined on.
        // The check follows setText directly, so the cut happens within that call.
        QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("令84条"));
        // A lone line feed ends the text just as the pair of carriage return and line feed does.
        grid->item(2, 0)->setText(QStringLiteral("鉄板\n追記"));
        QCOMPARE(grid->item(2, 0)->text(), QStringLiteral("鉄板"));
        QTest::mouseClick(dialog->findChild<QPushButton*>("ok"), Qt::LeftButton);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(readLines(s.folder.data("yane.txt")),
                 (std::vector<std::string>{"試験瓦,612,令84条", "鉄板,95,"}));
    }

    // A figure typed that is no number: OK says which row and column, and the dialog stays
    // open over the edit.
    void okWithANonNumberKeepsTheDialogOpen() {
        Session s;
        const auto before = readLines(s.folder.data("jyusyu.txt"));
        QDialog* dialog = s.open(0, "speciesEditor");
        QVERIFY(dialog);
        auto* grid = dialog->findChild<QTableWidget*>("grid");
        typeInto(grid, 1, 3, QStringLiteral("x"));
        // The answer is registered before the click, because the message box comes up in response
        // to it and needs someone to press its OK.
        s.watchdog.expect("messageBox", DialogWatchdog::click(QMessageBox::Ok));
        QTest::mouseClick(dialog->findChild<QPushButton*>("ok"), Qt::LeftButton);
        QTRY_COMPARE(s.watchdog.seen().size(), 1);
        QCOMPARE(s.watchdog.seen().front(),
                 QStringLiteral("1行目（%1）の「Fb」が数値ではありません：x").arg(grid->item(1, 0)->text()));
        QVERIFY(dialog->isVisible());
        QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("x"));
        // The refused OK has written nothing: the file still reads as it did before the dialog
        // opened.
        QCOMPARE(readLines(s.folder.data("jyusyu.txt")), before);
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    void titleBarCloseKeepsTheEditsEscapeDropsThem() {
        Session s;
        const auto before = readLines(s.folder.data("jyusyu.txt"));
        QDialog* dialog = s.open(0, "speciesEditor");
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLabel*>("note")->text(), QStringLiteral("N/m㎡"));
        auto* grid = dialog->findChild<QTableWidget*>("grid");
        const QString name = grid->item(1, 0)->text();
        typeInto(grid, 1, 0, QStringLiteral("書きかけ"));
        // close() takes the same path as the title bar's button. The dialog is hidden but not
        // destroyed, so the grid pointer stays valid.
        dialog->close();
        QTRY_VERIFY(!dialog->isVisible());
        // The same dialog object comes back, still holding the unfinished text.
        QCOMPARE(s.open(0, "speciesEditor"), dialog);
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("書きかけ"));

        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
        // Escape puts the cell back while the dialog is hidden, without waiting for it to be
        // opened again.
        QCOMPARE(grid->item(1, 0)->text(), name);
        QCOMPARE(readLines(s.folder.data("jyusyu.txt")), before);
    }

    void restoredLimitsShowOnTheBasicDataPage() {
        // Seven equal lines fill rows 1 to 7, with a value that differs from the restored 1/225
        // checked below, so the change can be seen.
        Session s(std::vector<std::string>(7, "1/250,1/250,1/250"));
        auto* limits = s.page(0)->findChild<QTableWidget*>("limitGrid");
        QCOMPARE(limits->item(7, 2)->text(), QStringLiteral("1/250"));
        QDialog* dialog = s.open(0, "limitEditor");
        QVERIFY(dialog);
        QCOMPARE(buttons(dialog), (QStringList{"元に戻す", "*OK", "キャンセル"}));
        QTest::mouseClick(dialog->findChild<QPushButton*>("restore"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>("ok"), Qt::LeftButton);
        // The restored figures reach the page's grid through OK, with no reload of the page.
        QCOMPARE(limits->item(7, 2)->text(), QStringLiteral("1/225"));
        QCOMPARE(readLines(s.folder.data("tawa.txt")).front(), std::string("1/300,-,-"));
    }

    // A short limit table shows its rows only; restored and accepted, every member's row.
    void limitRowsFollowTheEditedTable() {
        Session s(std::vector<std::string>{"1/300,-,-", "1/200,1/150,1/200"});
        auto* limits = s.page(0)->findChild<QTableWidget*>("limitGrid");
        // Reads the grid anew at each call, so it serves both before and after the edit.
        const auto hidden = [limits] {
            QList<int> rows;
            for (int r = 0; r < limits->rowCount(); ++r)
                if (limits->isRowHidden(r))
                    rows.push_back(r);
            return rows;
        };
        // Two lines fill rows 1 and 2 under the title row 0, which leaves 3 to 7 of the eight rows
        // hidden.
        QCOMPARE(hidden(), (QList<int>{3, 4, 5, 6, 7}));
        QDialog* dialog = s.open(0, "limitEditor");
        QVERIFY(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton*>("restore"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>("ok"), Qt::LeftButton);
        QCOMPARE(hidden(), QList<int>{});
        QCOMPARE(limits->item(7, 2)->text(), QStringLiteral("1/225"));
    }
};

RITORA_GUI_TEST_MAIN(TableEditorsTest)
#include "test_table_editors.moc"
