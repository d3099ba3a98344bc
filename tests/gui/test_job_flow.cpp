// A designer's whole joist job through the main window's widgets and menus: basic data,
// fixing it, a new start, the joist check, its sheet, data file and report, and closing; then
// every other member page's job, one row of a table each.
#include "../engine/worked_inputs.h"
#include "gui_fixture.h"

#include "app/program.h"
#include "files/text_file.h"
#include "gui/page_tabs.h"
#include "gui/qt_ui.h"
#include "gui/window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include <memory>

using namespace ritora;
using ritora::test::DialogWatchdog;

namespace {

// One program with its window over a start folder, as one run of the program.
struct Run {
    // Declared before program and window because program takes it by reference and window by
    // pointer. Members are destroyed in reverse order, so the window goes first, then the program,
    // and this interface outlives both.
    QtUi ui;
    Program program;
    std::unique_ptr<MainWindow> window;

    // The window is built on the program before program.start() runs and shown only afterwards, so
    // whatever start does already has a window to act on. A caller still has to wait for the
    // window to be exposed before it sends clicks.
    explicit Run(const std::filesystem::path& folder) : program(ui, folder) {
        window = std::make_unique<MainWindow>(program, &ui);
        program.start();
        window->show();
    }

    // The tab widget is looked up by object name on each call, so nothing is cached. The index is
    // the tab's position counted from 0, as kJoistPage and tabIndex() give it.
    QWidget* page(int index) const { return window->findChild<PageTabs*>("pages")->widget(index); }
    // Clicks the middle of the tab instead of setting the index, so the page change goes through
    // the same mouse event as a user's. A failed QCOMPARE in a helper like this marks the test as
    // failed and, with Qt Test's default settings, returns from the helper alone; the calling test
    // goes on.
    void showPage(int index) const {
        PageTabs* tabs = window->findChild<PageTabs*>("pages");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QCOMPARE(tabs->currentIndex(), index);
    }
    // Finds a widget by type and name below one page. The search starts at the page because names
    // such as "calc", "species" and "location" recur from page to page. A miss, which includes a
    // right name with the wrong type, ends the test program through qFatal, so callers use the
    // result without a null check.
    template <typename W> W* on(int pageIndex, const char* name) const {
        auto* w = page(pageIndex)->findChild<W*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no %s on page %d", name, pageIndex);
        return w;
    }
    // Reads a label, which is how most result cells are built. A cell that is an input needs
    // on<QLineEdit>() instead, since looking it up as a QLabel ends in qFatal.
    QString shown(int pageIndex, const char* name) const { return on<QLabel>(pageIndex, name)->text(); }
    // Sends a press and a release to the middle of the button, so the click passes through the
    // widget's own event handling and not through a direct call of its slot.
    void press(int pageIndex, const char* button) const {
        QTest::mouseClick(on<QPushButton>(pageIndex, button), Qt::LeftButton);
    }
    // Replaces an input's text as a user does: select all, then type over it.
    void type(int pageIndex, const char* name, const QString& text) const {
        // The select-all step is what makes this a replacement: without it the typed text would
        // join what the cell already held, such as a default or a value pushed from another page.
        // Focus is set first so that the keys arrive as they would from a user.
        QLineEdit* edit = on<QLineEdit>(pageIndex, name);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        test::typeText(edit, text);
    }
    // Opens the list and clicks the wanted line, as a user picks from it.
    void choose(int pageIndex, const char* name, int line) const {
        auto* combo = on<QComboBox>(pageIndex, name);
        QVERIFY2(line < combo->count(), name);
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        // Opening and closing the popup may need several turns of the event loop. The item's
        // rectangle is read only after the list is visible, since before that it may not be laid
        // out.
        QTRY_VERIFY(list->isVisible());
        const QRect item = list->visualRect(list->model()->index(line, 0));
        // visualRect() gives viewport coordinates, so the click has to go to the viewport and not
        // to the list view itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(combo->currentIndex(), line);
    }
    // The file menu's item of that caption, run as a click on it would.
    void fileCommand(const QString& caption) const {
        // The caption must match in full, mnemonic included, as in "開く(&O)". The first match is
        // triggered and ends the search; QFAIL is reached only when no item matched.
        for (QAction* a : window->findChild<QMenu*>("fileMenu")->actions())
            if (a->text() == caption) {
                // trigger() runs the command within this call. Dialogs that the command opens are
                // answered while it runs, so the callers queue their watchdog expectations before
                // they call fileCommand().
                a->trigger();
                return;
            }
        QFAIL(qPrintable(caption));
    }
    QStringList paneLines() const {
        // Empty lines are kept, so an index into the list is a line number in the pane and blank
        // lines can be compared too. An empty pane gives a list with one empty string, not an
        // empty list.
        return window->findChild<QPlainTextEdit*>("textPane")->toPlainText().split(u'\n');
    }
};

// "名前を付けて保存" answered with the file: the name and filters the dialog offered,
// "*.nda|ネダ(*.nda)".
QString saveAs(Run& run, DialogWatchdog& watchdog, const QString& file) {
    // Filled by reference from the handler while fileCommand() below is running, so it can be
    // returned straight afterwards. The file path is captured by value.
    QString offered;
    watchdog.expect("saveDialog", [&offered, file](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        offered =
            dialog->findChild<QLineEdit*>("fileNameEdit")->text() + u'|' + dialog->nameFilters().join(u';');
        // The name and filters are read before this answer goes in, so the result shows what the
        // dialog proposed and not the path the test gave it.
        DialogWatchdog::choose(file)(w);
    });
    // The watchdog must already hold the answer at this point, because the save dialog comes up
    // inside this call.
    run.fileCommand(QStringLiteral("名前を付けて保存"));
    return offered;
}

// Every named widget's shown state on a page: what a restore must bring back.
QStringList pageState(QWidget* page) {
    // Builds one "name=value" line per named widget, in the order findChildren() walks the tree,
    // so two snapshots of the same page can be compared line by line. A label also gives its text
    // colour: a passing verdict reads like "bendVerdict=73.1% #0000ff". Without the colour, a
    // restore that brought back the text but not the red or blue would go unnoticed.
    QStringList state;
    // Names starting with "qt_" belong to widgets Qt creates inside its own controls, and unnamed
    // widgets could not be told apart in a failure, so both are passed over.
    for (QWidget* w : page->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_"))
            continue;
        // Each kind of widget adds what a user can see of it. Plain push buttons hold no checked
        // state and are left out, which is why the colour of the "fix" button has to be compared
        // on its own. The enabled state is noted for line edits alone.
        if (auto* label = qobject_cast<QLabel*>(w))
            state << name + u'=' + label->text() + u' ' + label->palette().color(QPalette::WindowText).name();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            state << name + u'=' + combo->currentText();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            state << name + u'=' + edit->text() +
                         (edit->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
        else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
            state << name + u'=' + (button->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
    }
    return state;
}

// "cell=text", so that a failed comparison in a loop names its cell.
QString named(const char* cell, const QString& text) {
    return QString::fromLatin1(cell) + u'=' + text;
}
// The expected texts are UTF-8 literals, with signs such as "≦" among them, and are decoded here
// so that both sides of a QCOMPARE are QStrings built in the same way.
QString named(const char* cell, const char* text) {
    return named(cell, QString::fromUtf8(text));
}

// A file that can't be opened gives empty bytes, so a save that wrote nothing fails at the next
// count or content check. The file is opened without text mode, because translation would hide the
// CR LF pairs the tests count.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A data file of the kind's count of lines, each ended by CR LF and no bare LF.
void expectLineCount(const QByteArray& bytes, int lines) {
    // Each CR LF pair contains one LF, so equal counts prove that no LF stands alone: 38 pairs
    // with 39 LFs would mean one bare LF. A last line without its ending would make both counts
    // one too small.
    QCOMPARE(bytes.count("\r\n"), lines);
    QCOMPARE(bytes.count('\n'), lines);
}

// Each of the sheet's lines stands somewhere in the pane.
void expectPaneHolds(const QStringList& pane, std::initializer_list<QString> lines) {
    // Compares whole lines, leading half-width and full-width blanks included, but not their order
    // or neighbours. Where the order matters, the tests compare a slice of the pane or its last
    // line instead.
    for (const QString& line : lines)
        QVERIFY2(pane.contains(line), qPrintable(line));
}

// Answers the output options dialog with the choice of that caption.
DialogWatchdog::Answer outputTo(const QString& caption) {
    // The caption is captured by value because the handler runs later, when the dialog appears,
    // long after this function has returned.
    return [caption](QWidget* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("出力オプション"));
        QRadioButton* chosen = nullptr;
        for (auto* radio : w->findChildren<QRadioButton*>())
            if (radio->text() == caption)
                chosen = radio;
        QVERIFY2(chosen, qPrintable(caption));
        // Both the choice and the OK button are clicked, so the dialog closes by its own accept
        // path and the command that opened it goes on with the chosen output.
        chosen->click();
        w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
}

// The wind pressure dialog, found among the top-level windows once its page opened it.
QDialog* windDialog() {
    // The dialog is a window of its own, so a search below the page would not find it.
    // topLevelWidgets() lists hidden windows as well; a non-null result therefore doesn't mean the
    // dialog is on screen, and callers wait for isVisible() separately. The result is null if no
    // such window exists.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"kaze")
            return qobject_cast<QDialog*>(w);
    return nullptr;
}

// Types over one of the dialog's inputs as a user does.
void typeInto(QDialog* dialog, const char* name, const QString& text) {
    // Works like Run::type(), select all and then type, but searches the dialog, whose inputs can
    // share names with the page's, such as "pitch".
    auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!edit)
        qFatal("no %s in the dialog", name);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    test::typeText(edit, text);
}

// Reads labels only. In the load dialogs the unit loads are labels, while the computed loads are
// line edits and are read through cellIn in beamJob().
QString shownIn(QDialog* dialog, const char* name) {
    auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    if (!label)
        qFatal("no %s in the dialog", name);
    return label->text();
}

// Picks a line of one of the dialog's lists from its opened popup.
void chooseIn(QDialog* dialog, const char* name, int line) {
    auto* combo = dialog->findChild<QComboBox*>(QString::fromLatin1(name));
    // The null check comes first in the condition, so a missing list is reported by name and
    // count() is never called on a null pointer.
    QVERIFY2(combo && line < combo->count(), name);
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    const QRect item = list->visualRect(list->model()->index(line, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentIndex(), line);
}

// Searching below the dialog keeps its "calc" and "loads" buttons apart from the page's buttons of
// the same names.
void pressIn(QDialog* dialog, const char* name) {
    auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    if (!button)
        qFatal("no %s in the dialog", name);
    QTest::mouseClick(button, Qt::LeftButton);
}

constexpr int kJoistPage = 1;
constexpr int kBasic = tabIndex(PageId::BasicData);

} // namespace

namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;
using Colours = std::vector<std::pair<const char*, QColor>>;
using Tables = std::vector<std::pair<const char*, std::vector<std::string>>>;

// The wind dialog as the page's orange button opens it: its band, what it starts with, what
// is typed and chosen, what "計  算" shows, what "OK" gives the page, what the open gives back.
struct WindSteps {
    const char* button;
    const char* band;
    const char* otherBand;
    Texts starts;
    Texts typed;
    int roughness;
    Texts results;
    Texts given;
    Texts reopened;
};

// A point-loaded beam's load dialog: its unit loads beside the roof's, the slots typed, what
// "荷重計算" shows and "OK" copies into the page, the figure's red arrows (x) and orange bar.
struct LoadSteps {
    const char* dialog;
    const char* title;
    Texts units;
    Texts typed;
    Texts loads;
    std::vector<int> arrows;
    bool bar;
    const char* scratch;
};

using Steps = void (*)(const Run&, int page);

// One member page's job: what it types and chooses, what it sees, and its own steps.
struct PageJob {
    const char* name;
    PageId page;
    Tables tables;
    std::vector<std::pair<const char*, int>> chosen;
    Texts looked;        // what the lists' lookups filled
    Steps own = nullptr; // the page's own widgets, before the inputs are typed
    Texts typed;
    const WindSteps* wind = nullptr;
    const LoadSteps* loads = nullptr;
    Texts results;
    Colours colours;
    std::vector<const char*> sheet; // lines the pane holds
    const char* lastLine = nullptr;
    const char* offered;          // "*.kbr|コバリ(*.kbr)"
    int lines;                    // the file's line count; 0: not counted
    std::vector<QByteArray> held; // runs of the file's bytes
    QByteArray ending;
    Texts cleared; // after the page's new
    Colours clearedColours;
    Steps ownCleared = nullptr;
    Steps ownReopened = nullptr;
};

// What a panel, box or list shows, as "cell=text"; "(none)" when the page has no such widget.
QString shownBy(QWidget* where, const char* cell) {
    QWidget* w = where->findChild<QWidget*>(QString::fromLatin1(cell));
    QString text = QStringLiteral("(none)");
    if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        text = combo->currentText();
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        text = edit->text();
    return named(cell, text);
}
void expectShown(QWidget* where, const Texts& expected) {
    for (const auto& [cell, text] : expected)
        QCOMPARE(shownBy(where, cell), named(cell, text));
}
void expectColours(const Run& run, int p, const Colours& expected) {
    for (const auto& [cell, colour] : expected)
        QCOMPARE(named(cell, run.on<QLabel>(p, cell)->palette().color(QPalette::WindowText).name()),
                 named(cell, colour.name()));
}

void windDialogGives(const Run& run, int p, const WindSteps& steps) {
    QPushButton* wind = run.on<QPushButton>(p, "wind");
    QCOMPARE(wind->text(), QString::fromUtf8(steps.button));
    QTest::mouseClick(wind, Qt::LeftButton);
    QDialog* dialog = windDialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("風圧力計算"));
    QVERIFY(dialog->findChild<QWidget*>(steps.band)->isVisible());
    QVERIFY(!dialog->findChild<QWidget*>(steps.otherBand)->isVisible());
    expectShown(dialog, steps.starts);
    for (const auto& [cell, text] : steps.typed)
        typeInto(dialog, cell, QString::fromUtf8(text));
    chooseIn(dialog, "roughness", steps.roughness);
    QCOMPARE(dialog->findChild<QPushButton*>("calc")->text(), QStringLiteral("計  算"));
    pressIn(dialog, "calc");
    expectShown(dialog, steps.results);
    pressIn(dialog, "ok");
    QTRY_VERIFY(!dialog->isVisible());
    expectShown(run.page(p), steps.given);
}
// The dialog's inputs came back with the file.
void windDialogReopened(const WindSteps& steps) {
    QDialog* dialog = windDialog();
    QVERIFY(dialog);
    expectShown(dialog, steps.reopened);
    QCOMPARE(dialog->findChild<QComboBox*>("roughness")->currentIndex(), steps.roughness);
}

// The window's unit weights the beams' load dialogs build on. Their unit loads, by the snow
// round-up: 600/cos 30° + 150 = 842.82 → 842.9; + 1200 → 2042.9; + 360 → 1202.9; the wall
// 200 + 150 + 100 = 450; the floor 600 + 1800 = 2400 and 600 + 1300 = 1900.
void setBasicValues(Run& run) {
    worked::setBasicWeights(run.program.values());
}

// The figure as the dialog shows it: the beam, the supports, the arrows and the bar at their
// pixels, and no arrow where none belongs.
void checkFigure(QDialog* dialog, const LoadSteps& steps, bool arrows) {
    const QImage figure = dialog->findChild<QWidget*>("figure")->grab().toImage();
    QCOMPARE(figure.size(), QSize(330, 135));
    QCOMPARE(figure.pixelColor(100, 62), QColor(Qt::blue));
    QCOMPARE(figure.pixelColor(50, 85), QColor(Qt::red));
    QCOMPARE(figure.pixelColor(280, 85), QColor(Qt::red));
    for (int x : steps.arrows)
        QCOMPARE(figure.pixelColor(x, 30), arrows ? QColor(Qt::red) : QColor(Qt::white));
    QCOMPARE(figure.pixelColor(100, 30), QColor(Qt::white));
    QCOMPARE(figure.pixelColor(100, 50), steps.bar && arrows ? QColor(255, 148, 96) : QColor(Qt::white));
}

QDialog* showLoadDialog(const Run& run, int p, const LoadSteps& steps) {
    run.press(p, "loads");
    QDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(steps.dialog))
            dialog = qobject_cast<QDialog*>(w);
    if (!dialog)
        qFatal("no %s", steps.dialog);
    if (!QTest::qWaitFor([dialog] { return dialog->isVisible(); }))
        qFatal("%s not shown", steps.dialog);
    return dialog;
}

// "荷重入力" shows the dialog beside the window; its areas and widths become the page's
// loads on "荷重計算" and "OK".
void loadDialogGives(const Run& run, int p, const LoadSteps& steps, const test::StartFolder& folder) {
    QDialog* dialog = showLoadDialog(run, p, steps);
    QCOMPARE(dialog->windowTitle(), QString::fromUtf8(steps.title));
    QVERIFY(!dialog->isModal());
    Texts units{
        {"longUnit", "842.9"}, {"snowShortUnit", "2042.9"}, {"snowLongUnit", "1202.9"}, {"span", "360 ㎝"}};
    units.insert(units.end(), steps.units.begin(), steps.units.end());
    expectShown(dialog, units);
    Texts typed{{"calcA", "2"}, {"calcB", "2"}};
    typed.insert(typed.end(), steps.typed.begin(), steps.typed.end());
    for (const auto& [cell, text] : typed)
        typeInto(dialog, cell, QString::fromUtf8(text));
    pressIn(dialog, "areaCalc");
    pressIn(dialog, "areaAdd");
    QCOMPARE(dialog->findChild<QPlainTextEdit*>("scratch")->toPlainText(), QStringLiteral("2×2=4"));
    pressIn(dialog, "loads");
    expectShown(dialog, steps.loads);
    checkFigure(dialog, steps, true);
    pressIn(dialog, "ok");
    QTRY_VERIFY(!dialog->isVisible());
    expectShown(run.page(p), steps.loads);
    QCOMPARE(readLines(folder.data(steps.scratch)), std::vector<std::string>{"2×2=4"});
}
// The page's new and the dialog's "クリア" wipe both.
void loadDialogCleared(const Run& run, int p, const LoadSteps& steps) {
    QDialog* dialog = showLoadDialog(run, p, steps);
    pressIn(dialog, "clear");
    expectShown(dialog, {{"slot1Distance", ""}});
    checkFigure(dialog, steps, false);
    pressIn(dialog, "cancel");
    QTRY_VERIFY(!dialog->isVisible());
}
// The open brings back the dialog's cells and, without "荷重計算", its arrows and bar.
void loadDialogReopened(const Run& run, int p, const LoadSteps& steps) {
    QDialog* dialog = showLoadDialog(run, p, steps);
    expectShown(dialog, steps.typed);
    expectShown(dialog, steps.loads);
    checkFigure(dialog, steps, true);
    pressIn(dialog, "cancel");
}

// A notched floor small beam: the notch and the end-shear box through their widgets; the
// two shear lines' captions grey and return with their cells.
QList<QLabel*> shearCaptions(const Run& run, int p) {
    QList<QLabel*> captions;
    for (QLabel* label : run.page(p)->findChildren<QLabel*>())
        if (label->text() == u"長期許容せん断応力度" || label->text() == u"端部せん断")
            captions << label;
    return captions;
}
void notchAndEndShear(const Run& run, int p) {
    QTest::mouseClick(run.on<QRadioButton>(p, "notch.1"), Qt::LeftButton);
    QVERIFY(!run.on<QLineEdit>(p, "jointWidth")->isEnabled());
    const QList<QLabel*> captions = shearCaptions(run, p);
    QCOMPARE(captions.size(), 2);
    for (QLabel* label : captions)
        QVERIFY(!label->isEnabled());
    QTest::mouseClick(run.on<QCheckBox>(p, "endShear"), Qt::LeftButton);
    QVERIFY(run.on<QLineEdit>(p, "jointWidth")->isEnabled());
    for (QLabel* label : captions)
        QVERIFY(label->isEnabled());
}
void noNotchNorEndShear(const Run& run, int p) {
    QVERIFY(run.on<QRadioButton>(p, "notch.0")->isChecked());
    QVERIFY(!run.on<QCheckBox>(p, "endShear")->isChecked());
    QVERIFY(!run.on<QLineEdit>(p, "jointWidth")->isEnabled());
}
void endShearBack(const Run& run, int p) {
    QVERIFY(run.on<QLineEdit>(p, "jointWidth")->isEnabled());
}

// The rafter's eaves-tip panel takes the ordinary one's place, and gives it back.
void eavesTipInAndOut(const Run& run, int p) {
    for (const bool tip : {true, false}) {
        QTest::mouseClick(run.on<QCheckBox>(p, "eavesTip"), Qt::LeftButton);
        QTRY_COMPARE(run.on<QLabel>(p, "tipBendLM")->isVisible(), tip);
        QCOMPARE(run.on<QLabel>(p, "bendLM")->isVisible(), !tip);
    }
}

// H = (8+6)/2 = 7 > Zb 5 (category Ⅲ): Er = 1.7 × (7/450)^0.2 = 0.739 → 0.74, Gf 2.5,
// E = 0.74² × 2.5 = 1.369 → 1.37, q = 0.6 × 1.37 × 30² = 739.8; Z1 = 5 is not above Zb:
// kz = (5/7)^0.4 = 0.874 → 0.87, Cf = 0.8 × 0.87 + 0.2 = 0.896 → 0.9, w = 665.82 → 665.8.
const WindSteps kColumnWind = {
    .button = "風圧力w",
    .band = "columnBand",
    .otherBand = "eavesBand",
    // The page's pitch, and the dialog's own starting Vo and added term.
    .starts = {{"pitch", "30"}, {"vo", "30"}, {"addedTerm", "0.2"}},
    .typed = {{"buildingHeight", "8"}, {"eavesHeight", "6"}, {"z1", "5"}},
    .roughness = 2,
    .results = {{"meanHeight", "7"},
                {"er", "0.74"},
                {"gf", "2.5"},
                {"e", "1.37"},
                {"voCopy", "30"},
                {"q", "739.8"},
                {"kz1", "0.87"},
                {"kz1Copy", "0.87"},
                {"cf", "0.9"},
                {"cfCopy", "0.9"},
                {"columnQ", "739.8"},
                {"w", "665.8"}},
    .given = {{"windPressure", "665.8"}},
    .reopened = {{"buildingHeight", "8"}},
};

// Category Ⅰ, H = (28+22)/2 = 25: Gf = (1 − 15/30) × 0.2 + 1.8 = 1.9, Er = 1.7 × 0.1^0.1
// = 1.3504 → 1.35, E = 1.8225 × 1.9 = 3.46275 → 3.46, q = 0.6 × 3.46 × 34² = 2399.856
// → 2399.86; Z2 = 3 ≤ 5: kz = (5/25)^0.2 = 0.725 → 0.72; θ = 30: the leeward Cf2 = 0.5
// over the windward 0.3, term −0.5, Cf1 = 0.576 + 0.5 = 1.076 → 1.08,
// w1 = 2591.8488 → 2591.8, w2 = 1199.93 → 1199.9.
const WindSteps kEavesWind = {
    .button = "風圧力ω",
    .band = "eavesBand",
    .otherBand = "columnBand",
    .starts = {{"pitch", "30"}},
    .typed = {{"buildingHeight", "28"}, {"eavesHeight", "22"}, {"vo", "34"}, {"z2", "3"}},
    .roughness = 0,
    .results = {{"meanHeight", "25"},
                {"er", "1.35"},
                {"gf", "1.9"},
                {"e", "3.46"},
                {"voCopy", "34"},
                {"q", "2399.86"},
                {"kz2", "0.72"},
                {"kz2Copy", "0.72"},
                {"pitchTerm", "-0.5"},
                {"cf1", "1.08"},
                {"cf1Copy", "1.08"},
                {"eavesQ1", "2399.86"},
                {"w1", "2591.8"},
                {"cf2", "0.5"},
                {"cf2Copy", "0.5"},
                {"eavesQ2", "2399.86"},
                {"w2", "1199.9"}},
    .given = {{"w1Pressure", "2591.8"}, {"w2Pressure", "1199.9"}},
    .reopened = {{"vo", "34"}},
};

// Slot 1: 4 ㎡ at 180 ㎝ of 360: 842.9 · 4 = 3371.6.
const LoadSteps kRoofBeamLoads = {
    .dialog = "kobaka",
    .title = "小屋梁荷重計算",
    .units = {},
    .typed = {{"slot1Distance", "180"}, {"slot1Area", "4"}},
    .loads = {{"slot1Long", "3371.6"}, {"slot1SnowShort", "8171.6"}, {"slot1SnowLong", "4811.6"}},
    .arrows = {165},
    .bar = false,
    .scratch = "fm1.txt",
};

// Slot 1 as on the roof beam, widths 0.91 m of roof and 2.8 m of wall: 842.9 · 0.91/100
// = 7.67, 2042.9 · 0.0091 = 18.59, 1202.9 · 0.0091 = 10.946 → 10.95, 450 · 0.028 = 12.6
// in the wall cell and its two hidden copies; both widths draw the orange bar.
const LoadSteps kEavesGirderLoads = {
    .dialog = "nokika",
    .title = "軒桁荷重計算",
    .units = {{"wallUnit", "450"}},
    .typed = {{"slot1Distance", "180"}, {"slot1Area", "4"}, {"roofWidth", "0.91"}, {"wallWidth", "2.8"}},
    .loads = {{"slot1Long", "3371.6"},
              {"roofLong", "7.67"},
              {"roofSnowShort", "18.59"},
              {"roofSnowLong", "10.95"},
              {"wallLong", "12.6"},
              {"wallSnowShort", "12.6"},
              {"wallSnowLong", "12.6"}},
    .arrows = {165},
    .bar = true,
    .scratch = "fm2.txt",
};

// Roof slot 1: 1.82 ㎡ at 240 ㎝: 842.9 · 1.82 = 1534.078 → 1534.08, 3718.08, 2189.28.
// Floor slot 4: 2 ㎡ at 120 ㎝: 4800 for bending, 3800 for deflection. A floor width of
// 0.91 m alone: 21.84 and 17.29 N/㎝, the bar drawn, the roof and wall loads empty.
const LoadSteps kFloorBeamLoads = {
    .dialog = "yukaka",
    .title = "床梁・胴差荷重計算",
    .units = {{"floorBendUnit", "2400"}, {"floorDeflUnit", "1900"}},
    .typed = {{"slot1Distance", "240"},
              {"slot1Area", "1.82"},
              {"slot4Distance", "120"},
              {"slot4Area", "2"},
              {"floorWidth", "0.91"}},
    .loads = {{"slot1Long", "1534.08"},
              {"slot1SnowShort", "3718.08"},
              {"slot1SnowLong", "2189.28"},
              {"slot4Bend", "4800"},
              {"slot4Defl", "3800"},
              {"roofLong", ""},
              {"wallLong", ""},
              {"floorBendLong", "21.84"},
              {"floorBendSnowLong", "21.84"},
              {"floorDeflLong", "17.29"}},
    .arrows = {203, 127},
    .bar = true,
    .scratch = "fm3.txt",
};

const std::vector<PageJob>& jobs() {
    const std::vector<std::string> testSpecies = {"試験すぎ,17.7,13.5,22.2,1.8,7000"};
    const std::vector<std::string> sugi = {"すぎ　無等級材,17.7,13.5,22.2,1.8,7000"};
    const Texts beamTyped = {{"span", "360"}, {"pitch", "30"}, {"location", "小屋 X2"}};
    const std::vector<std::pair<const char*, int>> beamChosen = {{"species", 0}, {"height", 6}};
    static const std::vector<PageJob> table = {
        {
            .name = "notched small beam with its end shear",
            .page = PageId::SmallBeams,
            .tables = {{"jyusyu.txt",
                        {"試験べいまつ,22.2,17.7,28.2,2.4,10000", "試験ひのき,20.7,16.2,26.7,2.1,9000"}}},
            .chosen = {{"species", 1}, {"height", 5}},
            .looked = {{"fs", "210"}, {"width", "12.0"}, {"height", "21.0"}},
            .own = notchAndEndShear,
            .typed = {{"span", "364"},
                      {"spacing", "91"},
                      {"bendG", "920"},
                      {"bendP", "1800"},
                      {"deflG", "920"},
                      {"deflP", "600"},
                      {"jointWidth", "12"},
                      {"jointHeight", "9"},
                      {"location", "2階 Y2-Y3"}},
            // The golden notched case, computed by hand there.
            .results = {{"z", "793.8"},
                        {"i", "8334.9"},
                        {"ae", "46.3"},
                        {"bendS", "0.91"},
                        {"bendW", "24.75"},
                        {"deflW", "13.83"},
                        {"lfb", "979"},
                        {"lfs", "77"},
                        {"bendM", "409909.5"},
                        {"bendSigma", "516.4"},
                        {"bendVerdict", "52.7%"},
                        {"deflDelta", "0.84"},
                        {"deflN", "433"},
                        {"deflVerdict", "OK"},
                        {"shearQ", "4504.5"},
                        {"shearSigma", "145.9"},
                        {"shearSign", "＞"},
                        {"shearVerdict", "NG"}},
            .colours = {{"shearVerdict", QColor(Qt::red)}},
            .sheet = {"○床の小梁：2階 Y2-Y3", "  欠損低減 10%", "  Ae=12×9×(9/21.0)=46.3c㎡",
                      "　　　　　　3/2×Q/Ae=4504.5×3/2/46.3=145.9N/c㎡＞77N/c㎡→NG"},
            .offered = "*.kbr|コバリ(*.kbr)",
            .lines = 51,
            .held = {"\r\n12.0\r\n21.0\r\n364\r\n91\r\nTrue\r\n12\r\n9\r\n793.8\r\n"},
            .ending = "\r\n16711680\r\n16711680\r\n255\r\nFalse\r\n\r\n\r\n",
            .cleared = {{"height", "15.0"}, {"shearVerdict", "判定"}},
            .ownCleared = noNotchNorEndShear,
            .ownReopened = endShearBack,
        },
        {
            // LM = 180 · 3371.6/2 = 303444, Z = 12·24²/6 = 1152, Lσb = 263.41 → 263.4,
            // 263.4/814 = 32.4 %.
            .name = "roof beam loaded through its dialog",
            .page = PageId::RoofBeams,
            .tables = {{"jyusyu.txt", testSpecies}},
            .chosen = beamChosen,
            .typed = beamTyped,
            .loads = &kRoofBeamLoads,
            .results = {{"z", "1152"},
                        {"bendLongM", "303444"},
                        {"bendLongSigma", "263.4"},
                        {"bendLongVerdict", "32.4%"}},
            .sheet = {"○小屋梁：小屋 X2", "・長期用：600/cos30°+150=842.9N/㎡",
                      "  1:距離 180㎝、長期 3371.6N、積雪短期 8171.6N、積雪長期 4811.6N"},
            .offered = "*.khr|コヤハリ(*.khr)",
            .lines = 0,
            .cleared = {{"bendLongM", "LM"}},
        },
        {
            // LM = 303444 + (7.67 + 12.6) · 360²/8 = 631818, Lσb = 548.45 → 548.5, 67.4 %.
            .name = "eaves girder loaded through its dialog",
            .page = PageId::EavesGirders,
            .tables = {{"jyusyu.txt", testSpecies}},
            .chosen = beamChosen,
            .typed = beamTyped,
            .loads = &kEavesGirderLoads,
            .results = {{"z", "1152"},
                        {"bendLongM", "631818"},
                        {"bendLongSigma", "548.5"},
                        {"bendLongVerdict", "67.4%"}},
            .sheet = {"○軒桁：小屋 X2", "・壁：200+150+100=450N/㎡",
                      "  6:長期 7.67N/㎝、積雪短期 18.59N/㎝、積雪長期 10.95N/㎝"},
            .offered = "*.nkt|ノキケタ(*.nkt)",
            .lines = 0,
            .cleared = {{"bendLongM", "LM"}},
        },
        {
            // Ordered by distance the floor load comes first: ΣRA = 4800·240/360 + 1534.08·120/360
            // = 3711.36, M(120) = 445363.2 > M(240) = 314726.4; LM = 445363.2 + 21.84·360²/8
            // = 799171.2, Lσb = 693.73 → 693.7, 85.2 %; SSM with the same floor load 4800:
            // 120 · (3200 + 1239.36) + 353808 = 886531.2. Deflection with 3800 in place of 4800:
            // at the loads D(120) = 3949301760 and D(240) = 3731773440, largest between them where
            // the slope is zero, x = 172.978: D = 4424595481.54, δ = D/(0.5·E·I) +
            // 5·17.29·360⁴/(384·E·I·0.5) = 1.696 → 1.7 ㎝ (E·I = 700000 · 13824), 1/211 > 1/300 → NG.
            .name = "floor beam loaded through its dialog",
            .page = PageId::FloorBeams,
            .tables = {{"jyusyu.txt", testSpecies}},
            .chosen = beamChosen,
            .typed = beamTyped,
            .loads = &kFloorBeamLoads,
            .results = {{"bendLongM", "799171.2"},
                        {"bendLongSigma", "693.7"},
                        {"bendLongVerdict", "85.2%"},
                        {"bendSnowShortM", "886531.2"},
                        {"deflLongDelta", "1.7"},
                        {"deflLongVerdict", "NG"}},
            .sheet = {"○床梁・胴差：小屋 X2", "・曲げ用：600+1800=2400N/㎡",
                      "  4:距離 120㎝、曲げ用 4800N、たわみ用 3800N", "  床 曲げ: 21.84N/㎝"},
            .offered = "*.yhr|ユカハリ(*.yhr)",
            .lines = 0,
            .cleared = {{"bendLongM", "LM"}},
        },
        {
            .name = "column with w from the wind dialog",
            .page = PageId::Columns,
            .tables = {{"jyusyu.txt", sugi}, {"dodai.txt", {"ひのき,780,", "べいつが,600,"}}},
            .chosen = {{"species", 0}, {"sillSpecies", 0}},
            .looked = {{"fc", "1770"}, {"fcv", "780"}, {"depth", "12.0"}, {"width", "12.0"}},
            .typed = worked::joined({worked::kColumnSize,
                                     worked::kColumnLoads,
                                     worked::kColumnAreas,
                                     {{"location", "1階 X2Y3"}}}),
            .wind = &kColumnWind,
            // By hand: Z = 12 × 12²/6 = 288, A = 144, Ae = 144 − 3 × 9 = 117, i = √12 → 3.5,
            // λ = 300/3.5 → 85.7, Fk = (1.3 − 0.857) × 1770 → 784.1; T_RL = 600/cos30° + 300 → 992.8,
            // N_RL = 992.8 × 3.3 → 3276.2; q_w = 665.8 × 1.82/100 = 12.118 → 12.1,
            // M = 300² × 12.1/8 = 136125; LN = 3276.2 + 8250 + 4641 = 16167.2, 16167.2/144 → 112.3,
            // 112.3/287.5 → 39.1 %; the snow force 5256.2 − 3276.2 = 1980, N = 0.35 × 1980 + 16167.2
            // = 16860.2, v = 16860.2/(522.7 × 144) + 136125/(1480 × 288) → 0.5, 50 %;
            // embedment 117 × 286 = 33462, 16167.2/33462 → 48.3 %; SN = 18360.2, 18360.2/60840 → 30.2 %.
            .results = {{"longPitch", "30"},
                        {"z", "288"},
                        {"a", "144"},
                        {"ae", "117"},
                        {"gyration", "3.5"},
                        {"lambda", "85.7"},
                        {"fk", "784.1"},
                        {"longUnit", "992.8"},
                        {"snowShortUnit", "1592.8"},
                        {"wallTotal", "850"},
                        {"lfk", "287.5"},
                        {"sfk", "522.7"},
                        {"sfb", "1480"},
                        {"lfcv", "286"},
                        {"bkLongN", "16167.2"},
                        {"bkLongSigma", "112.3"},
                        {"bkLongSign", "≦"},
                        {"bkLongVerdict", "39.1%"},
                        {"bkLongCap", "33462"},
                        {"bkLongEmbVerdict", "48.3%"},
                        {"bkSnowShortVerdict", "30.1%"},
                        {"bkSnowLongCap", "43500.6"},
                        {"bkHorizEmbVerdict", "30.2%"},
                        {"windN", "16860.2"},
                        {"windM", "136125"},
                        {"windV", "0.5"},
                        {"windSign", "≦"},
                        {"windVerdict", "50%"},
                        {"qw", "12.1"}},
            .colours = {{"windVerdict", QColor(Qt::blue)}},
            .sheet = {"○柱：1階 X2Y3", "  水平時軸力(1.82m): 1500N、  風圧力 665.8N/㎡"},
            .offered = "*.hsr|ハシラ(*.hsr)",
            .lines = 150,
            // w after the wall loads; the forces, q_w and the dialog's building height further on.
            .held = {"\r\n850\r\n665.8\r\n", "\r\n1.82\r\n1500\r\n784.1\r\n287.5\r\n",
                     "\r\n286,416,371.8,520,33462,48672,43500.6,60840\r\n16167.2\r\n"},
            .cleared = {{"windPressure", ""}, {"bkLongVerdict", "判定"}, {"windM", "M"}, {"fcv", "780"}},
        },
        {
            // By hand, c = cos30° = 0.866025: ω = 600 × c × 0.455/100 = 2.3642 → 2.36,
            // ω1 = 2591.8 × 0.455/100 = 11.7927 → 11.79, ω2 = 1199.9 × 0.455/100 = 5.4595 → 5.46,
            // w1 = 11.79 − 2.36 = 9.43, w2 = 5.46 − 2.36 = 3.1; M = 3600 × 9.43/(2 × 0.75) = 22632,
            // σ = 22632/27 = 838.22 → 838.2, 838.2/1480 = 56.64 → 56.6 %;
            // R1 = 3.1 × 90/(2c) + 9.43 × 60/c + 9.43 × 3600/(2c × 90) = 161.08 + 653.33 + 217.78
            // = 1032.19 → 1032.2; R2 = 3.1 × 181/(2c) = 323.95 → 324; R3 = 324 × 182/45.5 = 1296.
            .name = "eaves with w1 and w2 from the wind dialog",
            .page = PageId::Eaves,
            .tables = {{"jyusyu.txt", sugi},
                       {"kana.txt",
                        {"ひねり金物(ST-12),3.4,ZN40×5本", "かすがい(C120),2.1,-",
                         "羽子板ボルト(SB・F2),7.5,ボルトM12"}}},
            .chosen = {{"species", 0}},
            .looked = {{"fb", "2220"}},
            .typed = worked::joined({worked::kEaves, {{"location", "2階 北面"}}}),
            .wind = &kEavesWind,
            .results = {{"z", "27"},
                        {"omega", "2.36"},
                        {"omega1", "11.79"},
                        {"omega2", "5.46"},
                        {"w1", "9.43"},
                        {"w2", "3.1"},
                        {"sfb", "1480"},
                        {"bendM", "22632"},
                        {"bendSigma", "838.2"},
                        {"bendSign", "≦"},
                        {"bendVerdict", "56.6%"},
                        {"girderJointR", "1032.2"},
                        {"girderJointSign", "≦"},
                        {"girderJointVerdict", "OK"},
                        {"purlinJointR", "324"},
                        {"purlinJointVerdict", "OK"},
                        {"strutJointR", "1296"},
                        {"strutJointVerdict", "OK"},
                        // The hardware the page chose when shown, looked up.
                        {"girderJointCapacity", "2100"},
                        {"strutJointCapacity", "3400"}},
            .sheet = {"○軒、けらば：2階 北面", "・ω=600×cos30°×0.455/100=2.36N/cm",
                      "・ω1=2591.8×0.455/100=11.79N/cm　w1=11.79-2.36=9.43N/cm",
                      "・ω2=1199.9×0.455/100=5.46N/cm　w2=5.46-2.36=3.1N/cm",
                      "　M=9.43×60^2/{2×(cos30°)^2}=22632Ncm", "　　M/Z=22632/27=838.2N/c㎡≦1480N/c㎡→56.6%",
                      "　Ｒ=3.1×90/(2×cos30°)+9.43×60/cos30°+9.43×60^2/(2×cos30°×90)=1032.2N",
                      "　Ｒ=3.1×90/(2×cos30°)+3.1×91/(2×cos30°)=324N", "　Ｒ=324×182/45.5=1296N"},
            .lastLine = "　　≦3400N(ひねり金物(ST-12))→OK",
            .offered = "*.nok|ノキ(*.nok)",
            .lines = 92,
            // The pressures as the dialog gave them, each before its own load.
            .held = {"\r\n2.36\r\n2591.8\r\n", "\r\n9.43\r\n1199.9\r\n", "\r\n22632\r\n27\r\n838.2\r\n"},
            .cleared = {{"girderJointR", "Ｒ"}, {"w1Pressure", "2591.8"}, {"spacing", ""}},
        },
        {
            .name = "rafter with its eaves-tip panel switched in and out",
            .page = PageId::Rafters,
            .tables = {{"jyusyu.txt", testSpecies}},
            .chosen = {{"species", 0}},
            .looked = {{"fb", "2220"}},
            .own = eavesTipInAndOut,
            .typed = worked::joined({worked::kRafter, {{"location", "Ｂ通り"}}}),
            // The worked rafter of the engine tests and the golden case.
            .results = {{"slope", "215.4"},
                        {"longW", "2.11"},
                        {"snowShortTheta2", "21.8"},
                        {"slfb", "1322.8"},
                        {"bendLVerdict", "44.5%"},
                        {"deflLVerdict", "NG"}},
            .colours = {{"bendLVerdict", QColor(Qt::blue)}},
            .sheet = {"○垂木：Ｂ通り"},
            .offered = "*.tru|タルキ(*.tru)",
            .lines = 121,
            .cleared = {{"bendLM", "LM"}},
            .clearedColours = {{"deflLVerdict", QColor(Qt::blue)}},
        },
        {
            .name = "purlin with its spacing from the preset list",
            .page = PageId::Purlins,
            .tables = {{"jyusyu.txt", testSpecies}},
            .chosen = {{"species", 0}, {"spacing", 0}},
            .looked = {{"fb", "2220"}},
            .typed = {{"pitch", "26.6"},
                      {"longG", "450"},
                      {"snowShortG", "450"},
                      {"snowShortS", "600"},
                      {"snowLongG", "450"},
                      {"snowLongS", "420"},
                      {"location", "Ｂ通り"}},
            // Worked out by hand from the page's steps.
            .results = {{"z", "192.9"},
                        {"longFactor", "0.909"},
                        {"snowLongW", "8.39"},
                        {"slfb", "1058.2"},
                        {"bendSLVerdict", "17%"},
                        {"deflSLVerdict", "OK"}},
            .colours = {{"bendLVerdict", QColor(Qt::blue)}},
            .sheet = {"○もや・棟木：Ｂ通り", "　　　　　　SLM/Z=34662.49/192.9=179.7N/c㎡≦1058.2N/c㎡→17%"},
            .offered = "*.moy|モヤ(*.moy)",
            .lines = 74,
            .cleared = {{"bendLM", "LM"}},
            .clearedColours = {{"deflLVerdict", QColor(Qt::blue)}},
        },
    };
    return table;
}

} // namespace

class JobFlowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs two programs one after the other on the same folder. The first fills and fixes the
    // basic data; the second must find it again, then carries the joist from check to sheet, data
    // file, PDF, preview and printer dialog, and ends with the question on closing.
    void joistJob() {
        test::StartFolder folder;
        // Small tables with known figures in place of the shipped ones.
        writeLines(folder.data("yane.txt"), {"試験瓦,400,注", "試験鉄板,95,注"});
        writeLines(folder.data("yuhari.txt"), {"試験小屋ばり,100,注", "試験床ばり,170,注"});
        writeLines(folder.data("ten.txt"), {"試験天井,150,注"});
        writeLines(folder.data("yuka.txt"), {"試験板張,260,注", "試験畳,340,注"});
        writeLines(folder.data("kabe.txt"), {"試験外壁,640,注", "試験軸組,150,注", "試験内壁,340,注"});
        writeLines(folder.data("seki.txt"), {"試験事務室,2900,1800,800", "試験居室,1800,1300,600"});
        // The page shows strengths a hundred times larger than the table: 22.2 becomes fb 2220 and
        // 7000 becomes e 700000.
        writeLines(folder.data("jyusyu.txt"), {"試験すぎ,17.7,13.5,22.2,1.8,7000"});
        DialogWatchdog watchdog;
        // Dialogs that came unasked, and how many asked for never came.
        auto surprises = [&watchdog] {
            // Joins both kinds of trouble into one string, so a single comparison with an empty
            // QString covers them and a failure prints the dialogs concerned. Each expected dialog
            // that has not come yet adds one "?".
            return watchdog.unexpected().join(u'\n') + QString(watchdog.pending(), u'?');
        };

        // Basic data: every list chosen, pitch and snow depth typed, then calculated.
        auto first = std::make_unique<Run>(folder.path());
        // Held by pointer so that this first run can be destroyed in the middle of the test. Mouse
        // events are sent only once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(first->window.get()));
        first->showPage(kBasic);
        const std::pair<const char*, int> choices[] = {
            {"roofName", 0},      {"roofBeamName", 0},  {"roofCeilingName", 0},  {"floor1Name", 0},
            {"floor2Name", 1},    {"floorBeamName", 1}, {"floorCeilingName", 0}, {"wallOuterName", 0},
            {"wallFrameName", 1}, {"wallInnerName", 2}, {"useName", 1}};
        for (const auto& [list, line] : choices)
            first->choose(kBasic, list, line);
        // Choosing the use fills this cell at once; "calc" has not been pressed yet.
        QCOMPARE(first->on<QLineEdit>(kBasic, "liveDefl")->text(), QStringLiteral("600"));
        first->type(kBasic, "roofPitch", "26.6");
        // The snow section's pitch follows the roof pitch while it is typed, again before any
        // calculation.
        QCOMPARE(first->on<QLineEdit>(kBasic, "snowPitch")->text(), QStringLiteral("26.6"));
        first->type(kBasic, "snowDepth", "30");
        first->press(kBasic, "calc");
        // The totals follow from the small tables: 503.3 + 100 + 150 = 753.3 for the roof, 260 +
        // 340 = 600 and 600 + 170 + 150 = 920 for the floor. For the pitch of 26.6, √cos(1.5 ×
        // 26.6°) gives 0.876.
        const std::pair<const char*, const char*> loads[] = {{"roofTerm", "503.3"},    {"roofTotal", "753.3"},
                                                             {"floorSubtotal", "600"}, {"floorTotal", "920"},
                                                             {"mub", "0.876"},         {"snowWeight", "600"}};
        for (const auto& [cell, text] : loads)
            QCOMPARE(named(cell, first->shown(kBasic, cell)), named(cell, text));
        // The push reached the joist page's load rows before its view was ever built.
        first->showPage(kJoistPage);
        // bendG and deflG are the floor subtotal of 600, not the total of 920. bendP and deflP are
        // the chosen use's 1800 and 600. The same table is used again after the restart.
        const std::pair<const char*, const char*> pushed[] = {
            {"bendG", "600"}, {"bendP", "1800"}, {"deflG", "600"}, {"deflP", "600"}};
        for (const auto& [cell, text] : pushed)
            QCOMPARE(named(cell, first->on<QLineEdit>(kJoistPage, cell)->text()), named(cell, text));

        // Fixed, then a new start in the same folder shows the page as it was, uncalculated.
        first->showPage(kBasic);
        first->press(kBasic, "fix");
        // The colour shows that the data is fixed. pageState() doesn't record button colours, so
        // it is compared here and once more in the second run.
        QCOMPARE(first->on<QPushButton>(kBasic, "fix")->palette().color(QPalette::Button),
                 QColor(255, 128, 192));
        // Taken as plain strings while the page still exists, so it can be compared after the
        // first window and program are gone.
        const QStringList fixedState = pageState(first->page(kBasic));
        first->window->close();
        QVERIFY(!first->window->isVisible());
        // Destroys the first window and program before the second run opens the same folder, so
        // the second has to build its page from the files and cannot share a live program.
        first.reset();

        Run run(folder.path());
        QVERIFY(QTest::qWaitForWindowExposed(run.window.get()));
        run.showPage(kBasic);
        // The comparison comes before anything is pressed in the new run, so every text and tick
        // must have come from the restored data.
        QCOMPARE(pageState(run.page(kBasic)), fixedState);
        QCOMPARE(run.on<QPushButton>(kBasic, "fix")->palette().color(QPalette::Button),
                 QColor(255, 128, 192));
        run.showPage(kJoistPage);
        // The joist loads are back as well, though neither "calc" nor "fix" was pressed in this
        // run.
        for (const auto& [cell, text] : pushed)
            QCOMPARE(named(cell, run.on<QLineEdit>(kJoistPage, cell)->text()), named(cell, text));

        // The joist check.
        run.choose(kJoistPage, "species", 0);
        // Picking the species fills the strength cells straight away. They are line edits, so they
        // are read with on<QLineEdit>() and not with shown().
        QCOMPARE(run.on<QLineEdit>(kJoistPage, "fb")->text(), QStringLiteral("2220"));
        QCOMPARE(run.on<QLineEdit>(kJoistPage, "e")->text(), QStringLiteral("700000"));
        // The location begins with a full-width digit, which has to survive typing, the sheet, the
        // data file and the PDF unchanged.
        const std::pair<const char*, const char*> typed[] = {{"width", "4.5"},
                                                             {"height", "4.5"},
                                                             {"span", "91"},
                                                             {"spacing", "45.5"},
                                                             {"location", "２階 A-1"}};
        for (const auto& [cell, text] : typed)
            run.type(kJoistPage, cell, QString::fromUtf8(text));
        run.press(kJoistPage, "calc");
        // Z = 4.5³/6 = 15.2 and I = 4.5⁴/12 = 34.2. W = (600 + 1800) × 0.455/100 = 10.92, M =
        // 10.92 × 91²/8 = 11303.6, σ = 11303.6/15.2 = 743.7, which is 73.1 % of 1017.5. Each step
        // goes on with the rounded figure: 91/0.41 is 221.95, cut to 221, and 1/221 is more than
        // 1/300, so the deflection fails while the bending passes.
        const std::pair<const char*, const char*> results[] = {
            {"z", "15.2"},          {"i", "34.2"},
            {"bendS", "0.455"},     {"bendW", "10.92"},
            {"deflW", "5.46"},      {"lfb", "1017.5"},
            {"bendM", "11303.6"},   {"bendSigma", "743.7"},
            {"bendSign", "≦"},      {"bendVerdict", "73.1%"},
            {"deflDelta", "0.41"},  {"deflN", "221"},
            {"deflLimit", "1/300"}, {"deflSign", "＞"},
            {"deflVerdict", "NG"}};
        for (const auto& [cell, text] : results)
            QCOMPARE(named(cell, run.shown(kJoistPage, cell)), named(cell, text));
        // Verdicts carry their outcome in the text colour too, blue for a pass and red for NG, so
        // the tests read the label's palette as well as its text.
        auto colourOf = [&run](const char* cell) {
            return run.on<QLabel>(kJoistPage, cell)->palette().color(QPalette::WindowText);
        };
        QCOMPARE(colourOf("bendVerdict"), QColor(Qt::blue));
        QCOMPARE(colourOf("deflVerdict"), QColor(Qt::red));

        // Its sheet, below the header of a new pane, in a window widened to show the pane.
        run.press(kJoistPage, "write");
        const QStringList pane = run.paneLines();
        QVERIFY2(QRegularExpression(R"(^ritora09s   \S+ \S+$)").match(pane.value(0)).hasMatch(),
                 qPrintable(pane.value(0)));
        // These lines are compared as a block directly after the header, so their order and the
        // blank lines between them count, unlike the lines given to expectPaneHolds() below.
        const QStringList opening{"",
                                  "名称：",
                                  "",
                                  QString(38, u'-'),
                                  "",
                                  "○根太：２階 A-1",
                                  "",
                                  "樹種 試験すぎ",
                                  "  Fb=2220N/c㎡、E=700000N/c㎡"};
        QCOMPARE(pane.mid(1, opening.size()), opening);
        expectPaneHolds(pane, {QStringLiteral("・長期たわみ用：(600+600)×0.455/100=5.46N/㎝"),
                               QStringLiteral("   M/Z=11303.6/15.2=743.7N/c㎡≦1017.5N/c㎡→73.1%"),
                               QStringLiteral("・長期たわみ δ=5×5.46×91^4/(384×0.5×700000×34.2)=0.41㎝"),
                               QStringLiteral("   δ/Ｌ=1/221＞1/300→NG")});
        // frameGeometry() includes the window frame, so 900 is the outer width, not the width of
        // the client area.
        QCOMPARE(run.window->frameGeometry().width(), 900);

        // Saved as a joist data file: code page 932, CR LF.
        const QString file = QString::fromStdString((folder.path() / "joist.nda").string());
        // Saving is checked by what the dialog offered and then by the bytes on disk, since each
        // could go wrong without the other.
        QCOMPARE(saveAs(run, watchdog, file), QStringLiteral("*.nda|ネダ(*.nda)"));
        const QByteArray bytes = fileBytes(file);
        expectLineCount(bytes, 38);
        // Compared as bytes and not as decoded text, so that the encoding itself is checked. The
        // 2220 and 700000 that follow are the fb and e cells.
        QVERIFY(bytes.startsWith("\x8e\x8e\x8c\xb1\x82\xb7\x82\xac\r\n2220\r\n700000\r\n"));
        QVERIFY(bytes.contains("\r\n\x82\x51\x8a\x4b\x20\x41\x2d\x31\r\n16711680\r\n255\r\nFalse\r\n"));
        // The name field tells which file the page now belongs to.
        auto* jobName = run.window->findChild<QLineEdit*>("jobName");
        QVERIFY(jobName->toolTip().contains(QStringLiteral("joist.nda")));
        QCOMPARE(jobName->statusTip(), QStringLiteral("保存しました：joist.nda"));
        // The confirmation belongs in the name field's status tip; a tooltip popping up here would
        // mean that the command announced the save a second time.
        QVERIFY2(!QToolTip::isVisible(), "the save command shows no message of its own");

        // The page's new clears it; opening the file brings back every text and colour.
        const QStringList calculated = pageState(run.page(kJoistPage));
        // Taken before "new" so that the reopened file can be held against the calculated page,
        // colours included. The three checks after "new" prove that the page was really emptied;
        // otherwise the comparison after opening could pass on leftovers.
        run.press(kJoistPage, "new");
        QCOMPARE(run.shown(kJoistPage, "bendVerdict"), QStringLiteral("判定"));
        QCOMPARE(run.on<QLineEdit>(kJoistPage, "width")->text(), QString());
        // The deflection verdict was red a moment ago, so blue here shows that "new" resets the
        // colour along with the text.
        QCOMPARE(colourOf("deflVerdict"), QColor(Qt::blue));
        watchdog.expect("openDialog", DialogWatchdog::choose(file));
        run.fileCommand(QStringLiteral("開く(&O)"));
        QCOMPARE(pageState(run.page(kJoistPage)), calculated);
        QCOMPARE(jobName->statusTip(), QStringLiteral("開きました：joist.nda"));
        // Checked after each group of commands, so a stray or missing dialog is reported close to
        // the step that caused it.
        QCOMPARE(surprises(), QString());

        // The report to a PDF file.
        const QString pdf = QString::fromStdString((folder.path() / "joist.pdf").string());
        // Both answers are queued before the command, in the order the dialogs come: first the
        // choice of output, then the file name.
        watchdog.expect("reportOutputOptions", outputTo(QStringLiteral("ファイル (PDF)")));
        watchdog.expect("reportFileDialog", DialogWatchdog::choose(pdf));
        run.fileCommand(QStringLiteral("レポートＡ４(&R)"));
        QCOMPARE(surprises(), QString());
        QProcess pdftotext;
        // The "-" makes pdftotext write to standard output. Finding the joist's title there proves
        // that the PDF holds real text with the Japanese characters intact, not just that a file
        // appeared.
        pdftotext.start("pdftotext", {pdf, "-"});
        QVERIFY2(pdftotext.waitForFinished(30000), "pdftotext (poppler-utils) is needed for this test");
        QVERIFY(
            QString::fromUtf8(pdftotext.readAllStandardOutput()).contains(QStringLiteral("○根太：２階 A-1")));

        // The same name typed without its suffix: the dialog asks before the PDF is replaced,
        // and No leaves it as it was. (Accepted later: the question opens inside accept().)
        const QByteArray written = fileBytes(pdf);
        watchdog.expect("reportOutputOptions", outputTo(QStringLiteral("ファイル (PDF)")));
        watchdog.expect("reportFileDialog", [&folder](QWidget* w) {
            // Names the existing joist.pdf without its suffix, so the clash shows only after the
            // suffix has been added.
            w->findChild<QLineEdit*>("fileNameEdit")
                ->setText(QString::fromStdString((folder.path() / "joist").string()));
            // Accepting is put off to the next turn of the event loop, so this handler has
            // returned before accept() opens the question and the watchdog is free to answer it.
            // With the dialog as context object, the call is dropped if the dialog is destroyed
            // first.
            QTimer::singleShot(0, w, [w] { static_cast<QDialog*>(w)->accept(); });
        });
        // The question box is expected under an empty object name. After No, the file dialog has
        // to be answered once more, which is why a second "reportFileDialog" follows, this time
        // rejected.
        watchdog.expect("", DialogWatchdog::click(QMessageBox::No));
        watchdog.expect("reportFileDialog", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        run.fileCommand(QStringLiteral("レポートＡ４(&R)"));
        QCOMPARE(surprises(), QString());
        // Comparing the full contents catches a replacement even if the new PDF had the same size.
        QCOMPARE(fileBytes(pdf), written);

        // On screen and to the printer: each output's own dialog comes up, closed here unprinted.
        QStringList titles;
        // The preview opens readable: most of the screen, the sheet at its full width.
        std::pair<bool, bool> preview;
        // One pass per output. Both end in reject(), so nothing is printed and the next pass
        // starts from a closed dialog.
        for (const auto& [output, dialog] :
             {std::pair{"プレビュー", "reportPreview"}, {"プリンタ", "reportPrintDialog"}}) {
            watchdog.expect("reportOutputOptions", outputTo(QString::fromUtf8(output)));
            watchdog.expect(dialog, [&titles, &preview](QWidget* w) {
                titles << w->windowTitle();
                // Only the preview contains a QPrintPreviewWidget, so the printer dialog's pass
                // leaves the result alone. The pair starts as false and false, so a preview
                // without that widget fails the check after the loop.
                if (auto* shown = w->findChild<QPrintPreviewWidget*>()) {
                    const QSize desktop = w->screen()->availableGeometry().size();
                    // Means at least 80 % of the available screen, written in whole numbers to
                    // avoid rounding: on a desktop 1920 wide, the window must be at least 1536
                    // wide.
                    preview = {w->width() * 10 >= desktop.width() * 8 &&
                                   w->height() * 10 >= desktop.height() * 8,
                               shown->zoomMode() == QPrintPreviewWidget::FitToWidth};
                }
                static_cast<QDialog*>(w)->reject();
            });
            run.fileCommand(QStringLiteral("レポートＡ４(&R)"));
            QCOMPARE(surprises(), QString());
        }
        QCOMPARE(titles.value(0), QStringLiteral("レポートプレビュー"));
        QCOMPARE(preview, std::pair(true, true));

        // The pane holds unsaved lines: closing asks, No keeps the window, Yes closes it.
        watchdog.expect("questionBox", DialogWatchdog::click(QMessageBox::No));
        // close() asks its question and gets the answer within this call, so the window's
        // visibility can be read on the next line.
        run.window->close();
        QVERIFY(run.window->isVisible());
        watchdog.expect("questionBox", DialogWatchdog::click(QMessageBox::Yes));
        run.window->close();
        QVERIFY(!run.window->isVisible());
        // Looks at the last two dialogs seen, one for No and one for Yes; both must have asked the
        // same thing.
        QCOMPARE(watchdog.seen().mid(watchdog.seen().size() - 2),
                 QStringList(2, QStringLiteral("現在の内容を破棄します。よろしいですか。")));
        QCOMPARE(surprises(), QString());
    }

    // Every member page's job through the window, one row of jobs() each: tables, lists chosen,
    // inputs typed, the page's own widgets and dialogs, the check, its sheet, the data file
    // saved, the page's new, the file opened again, and the window closed.
    void pageJob_data() {
        QTest::addColumn<int>("row");
        for (std::size_t k = 0; k < jobs().size(); ++k)
            QTest::newRow(jobs()[k].name) << static_cast<int>(k);
    }
    void pageJob() {
        QFETCH(int, row);
        const PageJob& job = jobs()[static_cast<std::size_t>(row)];
        test::StartFolder folder;
        for (const auto& [table, lines] : job.tables)
            writeLines(folder.data(table), lines);
        DialogWatchdog watchdog;
        Run run(folder.path());
        QVERIFY(QTest::qWaitForWindowExposed(run.window.get()));
        if (job.loads)
            setBasicValues(run);
        const int p = tabIndex(job.page);
        run.showPage(p);
        for (const auto& [list, line] : job.chosen)
            run.choose(p, list, line);
        expectShown(run.page(p), job.looked);
        if (job.own)
            job.own(run, p);
        for (const auto& [cell, text] : job.typed)
            run.type(p, cell, QString::fromUtf8(text));
        if (job.wind)
            windDialogGives(run, p, *job.wind);
        if (job.loads)
            loadDialogGives(run, p, *job.loads, folder);
        // A dialog that gave the page nothing leaves nothing worth checking.
        if (QTest::currentTestFailed())
            return;

        run.press(p, "calc");
        expectShown(run.page(p), job.results);
        expectColours(run, p, job.colours);

        run.press(p, "write");
        const QStringList pane = run.paneLines();
        for (const char* line : job.sheet)
            QVERIFY2(pane.contains(QString::fromUtf8(line)), line);
        if (job.lastLine)
            QCOMPARE(pane.last(), QString::fromUtf8(job.lastLine));

        const QString offered = QString::fromUtf8(job.offered);
        const QString file = QString::fromStdString((folder.path() / "member.").string()) + offered.mid(2, 3);
        QCOMPARE(saveAs(run, watchdog, file), offered);
        const QByteArray bytes = fileBytes(file);
        if (job.lines)
            expectLineCount(bytes, job.lines);
        for (const QByteArray& held : job.held)
            QVERIFY2(bytes.contains(held), held.constData());
        QVERIFY(bytes.endsWith(job.ending));

        const QStringList calculated = pageState(run.page(p));
        run.press(p, "new");
        expectShown(run.page(p), job.cleared);
        expectColours(run, p, job.clearedColours);
        if (job.ownCleared)
            job.ownCleared(run, p);
        if (job.loads)
            loadDialogCleared(run, p, *job.loads);
        watchdog.expect("openDialog", DialogWatchdog::choose(file));
        run.fileCommand(QStringLiteral("開く(&O)"));
        QCOMPARE(pageState(run.page(p)), calculated);
        if (job.ownReopened)
            job.ownReopened(run, p);
        if (job.wind)
            windDialogReopened(*job.wind);
        if (job.loads)
            loadDialogReopened(run, p, *job.loads);

        watchdog.expect("questionBox", DialogWatchdog::click(QMessageBox::Yes));
        run.window->close();
        QVERIFY(!run.window->isVisible());
        QCOMPARE(watchdog.unexpected(), QStringList{});
        QCOMPARE(watchdog.pending(), 0);
    }
};

// Supplies the program's entry point for this test class. The .moc file is included below it
// because the class with Q_OBJECT is defined in this source file and not in a header.
RITORA_GUI_TEST_MAIN(JobFlowTest)
#include "test_job_flow.moc"
