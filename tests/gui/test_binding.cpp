// Cell binding: user actions reach the cells and their reactions, engine changes reach widgets.
#include "gui_fixture.h"

#include "app/page.h"
#include "app/program.h"
#include "gui/binding.h"
#include "gui/qt_ui.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace ritora;

namespace {

// A form whose reactions count their runs and show the width doubled, as a check would.
class SamplePage : public ritora::Form {
public:
    // The reactions hold references to cells while more cells are added, so add() has to leave
    // earlier cells in place. The doubled width is text joined to itself, not a sum: "105" shows
    // as "105105", which tells the tests exactly which text the last run saw.
    explicit SamplePage(Program& program) : ritora::Form(program, "sample") {
        Cell& width = add(CellKind::Input, "width", "1");
        Cell& area = add(CellKind::Display, "area", "A");
        width.onChange = [&width, &area, this] {
            ++widthRuns;
            area.setText(width.text() + width.text());
        };
        Cell& species = add(CellKind::Choice, "species");
        species.setItems({"すぎ", "ひのき", "べいまつ"});
        // Records the index at the time of the reaction, so the tests can check both which line
        // was chosen and how often the reaction ran.
        species.onChoose = [this, &species] { chosen.push_back(species.index()); };
        Cell& direct = add(CellKind::Check, "direct").setCaption("直接入力");
        direct.onChange = [this] { ++checkRuns; };
        Cell& shape = add(CellKind::Radio, "shape").setCaption("屋根形状");
        shape.setItems({"切妻", "寄棟"});
        addCommand("calc", "計　算(&C)", [this] { ++calcRuns; });
    }
    int widthRuns = 0;
    int checkRuns = 0;
    int calcRuns = 0;
    std::vector<int> chosen;
};

// One page with its widgets, built afresh by the tests that need it. The member order matters:
// members are initialised from top to bottom, so the folder and ui come before the program, the
// page before the form bound to it, and the form before the widgets asked of it.
struct Bound {
    test::StartFolder folder;
    QtUi ui;
    Program program{ui, folder.path()};
    SamplePage page{program};
    QWidget body;
    PageForm form{page, &body};
    QLineEdit* width = form.input("width");
    QLabel* area = form.display("area");
    QComboBox* species = form.choice("species");
    QCheckBox* direct = form.check("direct");
    QGroupBox* shape = form.radio("shape");
    QPushButton* calc = form.command("calc");

    Bound() {
        auto* layout = new QVBoxLayout(&body);
        // The list type is spelled out because the pointers have different widget classes, from
        // which no common element type can be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{width, area, species, direct, shape, calc})
            layout->addWidget(w);
        // The body must be shown, since isVisible() is false for a child of a hidden window and
        // the tests read it.
        body.show();
    }
};

QColor role(QWidget* w, QPalette::ColorRole r) {
    return w->palette().color(r);
}

} // namespace

// QtTest runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class BindingTest : public QObject {
    Q_OBJECT

private slots:
    void coloursFromStoredValues_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("red is the low byte") << int(colour::red) << QColor(255, 0, 0);
        QTest::newRow("blue is the high byte") << int(colour::blue) << QColor(0, 0, 255);
        // The three channels, 255, 128 and 192, all differ, so any swapped pair of bytes fails
        // here even where the pure colours could hide it.
        QTest::newRow("pink mixes all three") << int(colour::pink) << QColor(255, 128, 192);
        // System colours resolve against the palette the test function sets up.
        QTest::newRow("window text is the theme's") << int(colour::windowText) << QColor(1, 2, 3);
        QTest::newRow("button face is the theme's") << int(colour::buttonFace) << QColor(4, 5, 6);
        QTest::newRow("window is the edit background") << int(colour::window) << QColor(7, 8, 9);
    }
    void coloursFromStoredValues() {
        QFETCH(int, stored);
        QFETCH(QColor, expected);
        // Three unlike colours stand in the palette, so a system colour taken from the wrong role
        // gives a wrong result instead of passing by chance.
        QPalette p;
        p.setColor(QPalette::WindowText, QColor(1, 2, 3));
        p.setColor(QPalette::Button, QColor(4, 5, 6));
        p.setColor(QPalette::Base, QColor(7, 8, 9));
        QCOMPARE(toQColor(stored, p), expected);
    }

    void filtersForQt_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("qt");
        // The stored form alternates description and pattern, parted by bars. A description that
        // already names its pattern in brackets goes over unchanged.
        QTest::newRow("text files") << "テキスト(*.txt)|*.txt"
                                    << "テキスト(*.txt)";
        // Qt reads the pattern from the brackets, so a description without them must gain "
        // (*.nda)" or the filter would match nothing useful.
        QTest::newRow("description without pattern gets it") << "ネダ|*.nda"
                                                             << "ネダ (*.nda)";
        // Two description and pattern pairs become two Qt filters, joined by a double semicolon.
        QTest::newRow("two kinds") << "A(*.a)|*.a|B(*.b)|*.b"
                                   << "A(*.a);;B(*.b)";
    }
    void filtersForQt() {
        QFETCH(QString, stored);
        QFETCH(QString, qt);
        QCOMPARE(toQtFilter(stored.toStdString()), qt);
    }

    void typingRunsTheReactionOncePerKey() {
        Bound f;
        QCOMPARE(f.width->text(), QStringLiteral("1"));
        QCOMPARE(f.width->objectName(), QStringLiteral("width"));
        // A text the program wrote shows from its start; the user's click after it puts the
        // caret at its end.
        QCOMPARE(f.width->cursorPosition(), 0);
        f.width->setFocus();
        // Moves the caret to the end without selecting; with a selection the first key would
        // replace the "1".
        f.width->end(false);
        // Two keys take the text from "1" through "10" to "105", so the reaction must have run
        // exactly twice.
        QTest::keyClicks(f.width, QStringLiteral("05"));
        QCOMPARE(f.page.cell("width").text(), std::string("105"));
        QCOMPARE(f.page.widthRuns, 2);
        QCOMPARE(f.area->text(), QStringLiteral("105105"));
        // The caret stays where the user types, not at the end after each echo.
        f.width->setCursorPosition(1);
        // The key goes in after the first digit: "105" becomes "1905" and the caret moves from 1
        // to 2. A caret thrown to the end by the echo would stand at 4.
        QTest::keyClick(f.width, Qt::Key_9);
        QCOMPARE(f.width->text(), QStringLiteral("1905"));
        QCOMPARE(f.width->cursorPosition(), 2);
    }

    void aPastedLineBreakEndsTheText_data() {
        QTest::addColumn<bool>("inList");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        // The cell holds "1" with the caret behind it, so "2\r\n3" gives "12": the text before the
        // break goes in, and the break and the "3" are dropped.
        QTest::newRow("edit box, CR LF") << false << "2\r\n3"
                                         << "12";
        QTest::newRow("edit box, LF alone") << false << "2\n3"
                                            << "12";
        QTest::newRow("edit box, nothing before the break") << false << "\n3"
                                                            << "1";
        QTest::newRow("choice list") << true << "すぎ\rひのき"
                                     << "1すぎ";
    }
    void aPastedLineBreakEndsTheText() {
        QFETCH(bool, inList);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        Bound f;
        Cell& cell = f.page.cell(inList ? "species" : "width");
        if (inList)
            cell.setText("1");
        // The editable choice list takes its text through an inner line edit, which must cut at a
        // break just as the plain input does.
        QLineEdit* edit = inList ? f.species->lineEdit() : f.width;
        // A single-line cell must never hold a line break: each is one line of a data file.
        QGuiApplication::clipboard()->setText(pasted);
        edit->setCursorPosition(1);
        edit->paste();
        // Cell and widget are both checked, because cutting the text on one side alone would leave
        // them showing different values.
        QCOMPARE(QString::fromStdString(cell.text()), kept);
        QCOMPARE(edit->text(), kept);
    }

    void engineStateReachesWidgets() {
        Bound f;
        Cell& width = f.page.cell("width");
        width.setText("12.5");
        QCOMPARE(f.width->text(), QStringLiteral("12.5"));
        QCOMPARE(f.page.widthRuns, 1); // a program change runs the reaction once, not again
        width.setEnabled(false);
        width.setBackground(colour::silver);
        QVERIFY(!f.width->isEnabled());
        QCOMPARE(role(f.width, QPalette::Base), QColor(192, 192, 192));
        Cell& area = f.page.cell("area");
        area.setFontColour(colour::red);
        area.setVisible(false);
        QCOMPARE(role(f.area, QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(!f.area->isVisible());
        // Going back to the system colour must give the theme's own text colour again, not leave
        // the red in the widget's palette.
        area.setFontColour(colour::windowText);
        QCOMPARE(role(f.area, QPalette::WindowText),
                 QApplication::palette(f.area).color(QPalette::WindowText));
    }

    void choiceListBothWays() {
        Bound f;
        Cell& species = f.page.cell("species");
        QCOMPARE(f.species->count(), 3);
        // Setting the index from code does not emit activated(), which Qt keeps for the user's
        // picks, so the signal is sent by hand below.
        f.species->setCurrentIndex(1);
        emit f.species->activated(1); // as a pick from the drop-down
        QCOMPARE(species.index(), 1);
        QCOMPARE(species.text(), std::string("ひのき"));
        QCOMPARE(f.page.chosen, std::vector<int>{1});
        // Typing over the choice keeps the typed text and drops the chosen line.
        f.species->lineEdit()->selectAll();
        // The text was selected first, so the first character replaces the old choice and the rest
        // follow it. The characters are not ASCII, hence typeText().
        test::typeText(f.species->lineEdit(), QStringLiteral("からまつ"));
        QCOMPARE(species.text(), std::string("からまつ"));
        QCOMPARE(species.index(), -1);
        QCOMPARE(f.species->currentText(), QStringLiteral("からまつ"));
        species.setItems({"なら"});
        species.choose(0);
        QCOMPARE(f.species->count(), 1);
        QCOMPARE(f.species->currentText(), QStringLiteral("なら"));
        QCOMPARE(f.page.chosen, (std::vector<int>{1, 0}));
    }

    void checkRadioAndCommand() {
        Bound f;
        // The click lands near the left edge, on the box itself: the layout may stretch the widget
        // well beyond its caption, and a click on the empty part does not toggle it.
        QTest::mouseClick(f.direct, Qt::LeftButton, {}, QPoint(5, f.direct->height() / 2));
        QVERIFY(f.page.cell("direct").checked());
        QCOMPARE(f.page.checkRuns, 1);
        f.page.cell("direct").setChecked(false);
        QVERIFY(!f.direct->isChecked());
        // The program's change runs the reaction too, so the count goes from 1 to 2.
        QCOMPARE(f.page.checkRuns, 2);

        // The group's buttons are found by the cell's name and the line's index, counted from 0,
        // so "shape.1" is the second line.
        auto* second = f.shape->findChild<QRadioButton*>("shape.1");
        QVERIFY(second);
        second->click();
        QCOMPARE(f.page.cell("shape").index(), 1);
        f.page.cell("shape").choose(0);
        QVERIFY(f.shape->findChild<QRadioButton*>("shape.0")->isChecked());
        // Index -1 means no line is chosen, and both buttons must go off, a state that clicking
        // within an exclusive group cannot reach.
        f.page.cell("shape").choose(-1);
        QVERIFY(!second->isChecked() && !f.shape->findChild<QRadioButton*>("shape.0")->isChecked());

        // The box and the group say their cells' declared captions.
        QCOMPARE(f.direct->text(), QStringLiteral("直接入力"));
        QCOMPARE(f.shape->title(), QStringLiteral("屋根形状"));
        QCOMPARE(f.calc->text(), QStringLiteral("計　算(&C)"));
        f.calc->click();
        QCOMPARE(f.page.calcRuns, 1);
    }

    // A load dialog stays open beside the window: built once over its model, never modal.
    void dialogsShowWithoutBlockingAndKeepTheirView() {
        test::StartFolder folder;
        int built = 0;
        // The view builder is registered under the form's name, "sample", and its run count shows
        // whether a second showing builds the view anew.
        QtUi ui({{"sample", [&built](ritora::Form& dialog, QWidget* parent) {
                      ++built;
                      auto* view = new QWidget(parent);
                      PageForm form(dialog, view);
                      form.input("width");
                      return view;
                  }}});
        Program program(ui, folder.path());
        SamplePage dialog(program);
        ui.showDialog(dialog);
        QWidget* shown = nullptr;
        // The dialog's window is looked up among the top-level widgets by the input it contains.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->findChild<QLineEdit*>("width"))
                shown = w;
        QVERIFY(shown);
        QTRY_VERIFY(shown->isVisible());
        QVERIFY(!shown->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        dialog.cell("width").setText("455");
        shown->hide();
        ui.showDialog(dialog);
        // The count is still 1 after hiding and showing again, and the text set before the hiding
        // is still there.
        QCOMPARE(built, 1);
        QTRY_VERIFY(shown->isVisible());
        QCOMPARE(shown->findChild<QLineEdit*>("width")->text(), QStringLiteral("455"));
        // The window is deleted while its page is still alive. Locals are destroyed in reverse
        // order, so the page and the program would otherwise go before the ui.
        delete shown;
    }
};

// The test class has Q_OBJECT inside a source file, so the generated moc file must be included at
// the end; without it the class does not link.
RITORA_GUI_TEST_MAIN(BindingTest)
#include "test_binding.moc"
