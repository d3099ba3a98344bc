// Page views: the joist check and the basic-data lists driven through their widgets, and the
// basic-data page fitting its tab.
#include "../engine/scripted_ui.h"
#include "gui_fixture.h"

#include "app/colour.h"
#include "app/page.h"
#include "app/program.h"
#include "app/rows.h"
#include "files/text_file.h"
#include "gui/binding.h"
#include "gui/pages/page_view_list.h"
#include "gui/pages/view_kit.h"
#include "gui/qt_ui.h"
#include "gui/window.h"

#include <QApplication>
#include <QDialog>
#include <QImage>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

using namespace ritora;

namespace {

// A started program whose roof finishes and deflection limits are the fixture's, not the
// shipped figures, and one page's view shown in a window.
struct Session {
    // Declaration order is also lifetime order. The program is built on the scripted UI and the
    // folder, and the widgets are bound to the program's cells, so members are destroyed in
    // reverse: window first, then program, then UI, then folder. Moving window above program would
    // leave live widgets attached to a destroyed program.
    test::StartFolder folder;
    test::ScriptedUi ui;
    std::unique_ptr<Program> program;
    QWidget window;
    // Not owned here: the view is created as a child of window, which deletes it. The find()
    // method and most tests search below this pointer, so it stays valid exactly as long as the
    // session does.
    QWidget* view = nullptr;

    // beforeView changes the page's declarations before its view is built.
    explicit Session(int pageIndex, const std::function<void(Page&)>& beforeView = {}) {
        // Two roof lines of name, weight and ordinance. The tests rely on these figures: the roof
        // list must count 2 entries, the first filling in 612 and the second 95. Both files have
        // to be on disk before start(), or the program would come up without them.
        writeLines(folder.data("yane.txt"), {"試験瓦,612,令84条", "試験鉄板,95,令84条"});
        // Seven lines of three limits, one line per row of the limit grid below its heading row.
        // The first line gives the joist its 1/300, and the middle field of the last line is the
        // 1/225 that the grid test looks for at row 7, column 2.
        writeLines(folder.data("tawa.txt"),
                   {"1/300,-,-", "1/200,1/150,1/200", "1/200,1/150,1/200", "1/300,-,-", "1/200,1/150,1/200",
                    "1/200,1/150,1/200", "1/300,1/225,1/300"});
        program = std::make_unique<Program>(ui, folder.path());
        program->start();
        auto* layout = new QVBoxLayout(&window);
        // An empty std::function converts to false, so sessions that pass nothing skip this. It
        // runs after start() and before makePageView, which lets a test replace captions on a
        // fully loaded page and still have the view built from the replaced ones.
        if (beforeView)
            beforeView(program->page(pageAt(pageIndex)));
        view = makePageView(program->page(pageAt(pageIndex)), &window);
        layout->addWidget(view);
        // A set size before show() gives the tests that compare text widths with widget widths the
        // same starting layout on each run.
        window.resize(591, 520);
        window.show();
    }

    // Looks a widget up by object name and type anywhere below the view. QVERIFY cannot be used in
    // a function that returns a value, so a missing widget ends the whole test run through qFatal;
    // callers may therefore use the result without a null check. Where a widget may legitimately
    // be absent, the tests call findChild directly.
    template <typename W> W* find(const char* name) {
        auto* w = view->findChild<W*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s in the view", name);
        return w;
    }
};

// What the engine told the user, messages then errors; a test that expects silence compares it
// with the empty list. A question nobody scripted fails the test by itself.
QStringList said(const test::ScriptedUi& ui) {
    // Messages and errors are kept in two lists, so the order between a message and an error is
    // not visible in the result, only the order within each list.
    QStringList all;
    for (const auto& s : ui.messages)
        all << toQt(s);
    for (const auto& s : ui.errors)
        all << toQt(s);
    return all;
}

// Takes the colour from the label's palette, not from painted pixels, so it sees a colour that the
// view sets through WindowText. A view that coloured its labels by some other means, such as a
// style sheet, would need a different check here.
QColor textColour(QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// A 4.5 × 4.5 joist, 91 long at ＠45.5, typed into the joist view's boxes.
void typeWorkedJoist(Session& s) {
    // The first of each pair is the widget's object name, the second the keys to send. The texts
    // are plain ASCII, which the Latin-1 conversion below depends on.
    const std::pair<const char*, const char*> typed[] = {
        {"width", "4.5"},  {"height", "4.5"}, {"span", "91"},    {"spacing", "45.5"}, {"bendG", "600"},
        {"bendP", "1800"}, {"deflG", "600"},  {"deflP", "1800"}, {"fb", "2220"},      {"e", "700000"}};
    for (const auto& [name, text] : typed) {
        QLineEdit* edit = s.find<QLineEdit>(name);
        // Key clicks insert at the cursor, so whatever the box already holds has to go first. The
        // keys then arrive one by one, and the engine sees every intermediate text such as "4."
        // before "4.5".
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. The tests share no state: each one builds its own
// Session, or its own program and main window, so they can run alone or in any order.
class PageViewsTest : public QObject {
    Q_OBJECT

private slots:
    // The view list follows the page table: a row's dialog has a view, and a view's dialog has
    // a row that asks for it.
    void viewListMatchesThePageTable() {
        // First direction, from the page table to the views. An empty dialog name means the page
        // has no dialog: it may then have no view at all, or a view whose dialog has no make
        // function. A page that does name a dialog must find it in the dialog list.
        for (const auto& entry : pageTable()) {
            const PageView* view = pageView(entry.id);
            if (*entry.dialog == '\0') {
                QVERIFY2(!view || !view->dialog.make, entry.name);
                continue;
            }
            // Form names are C strings, so the comparison goes through std::string_view to compare
            // characters; comparing the two pointers would depend on where the literals happen to
            // be stored.
            const auto& dialogs = dialogViewList();
            QVERIFY2(
                std::any_of(dialogs.begin(), dialogs.end(),
                            [&](const DialogView& d) { return std::string_view(d.form) == entry.dialog; }),
                entry.dialog);
        }
        // Second direction, from the views back to the lookup. Comparing addresses and not just
        // page ids also catches a page listed twice: pageView can return only one entry for a
        // page, so the other entry would fail here.
        for (const auto& view : pageViewList())
            QVERIFY2(hasPageView(view.page) && pageView(view.page) == &view, view.name);
    }

    // The joist check typed and calculated once in one window; each row one panel it shows.
    void joistWorkedExample() {
        // Index 1 is the joist page and index 0 the basic-data page; tests for other pages get
        // their index from tabIndex.
        Session s(1);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        typeWorkedJoist(s);
        QTest::mouseClick(s.find<QPushButton>("calc"), Qt::LeftButton);
        // An empty list means the calculation went through without a message or an error. Checking
        // this first gives a clearer failure than a row of wrong results would.
        QCOMPARE(said(s.ui), QStringList{});

        // A default-constructed QColor is invalid, and the loop below skips the colour check for
        // an invalid colour, so this value stands for "colour not checked".
        const QColor any;
        // The figures can be followed by hand. Z = 4.5 × 4.5² / 6 = 15.19, shown as 15.2; I = 4.5⁴
        // / 12 = 34.17, shown as 34.2. M = 10.92 × 91² / 8 = 11303.6 and σ = 11303.6 / 15.2 =
        // 743.7, which uses the rounded Z; the unrounded one would give 744.3. The allowance is
        // 2220 × 1.1 / 3 × 1.25 = 1017.5, and 743.7 / 1017.5 = 73.1 %.
        const struct {
            const char* what;
            const char* cell;
            const char* shown;
            QColor colour;
        } rows[] = {
            {"Z from 4.5 by 4.5", "z", "15.2", any},
            {"I from 4.5 by 4.5", "i", "34.2", any},
            {"spacing factor follows the typed spacing", "bendS", "0.455", any},
            {"bending load (600 + 1800) x 0.455 / 100", "bendW", "10.92", any},
            {"sy of the first radio item", "syValue", "1.25", any},
            {"Lfb copied into the result line", "bendAllow", "1017.5", any},
            {"moment", "bendM", "11303.6", any},
            {"stress", "bendSigma", "743.7", any},
            {"bending passes in blue", "bendVerdict", "73.1%", QColor(Qt::blue)},
            {"deflection", "deflDelta", "0.81", any},
            {"span over deflection", "deflN", "112", any},
            {"limit from the fixture grid", "deflLimit", "1/300", any},
            {"deflection sign", "deflSign", "＞", any},
            {"deflection fails in red", "deflVerdict", "NG", QColor(Qt::red)},
        };
        // Deflection takes half of E: 5 × 10.92 × 91⁴ / (384 × 350000 × 34.2) = 0.81, and 91 /
        // 0.81 = 112. As 1/112 is greater than the limit of 1/300, the sign is ＞ and the verdict
        // NG. The row's description is put in front of both sides of each comparison so that a
        // failure names its row.
        for (const auto& row : rows) {
            auto* label = s.find<QLabel>(row.cell);
            const QString what = QString::fromLatin1(row.what) + QStringLiteral(": ");
            QCOMPARE(what + label->text(), what + QString::fromUtf8(row.shown));
            // Comparing the colour names gives a readable failure such as #0000ff against #ff0000,
            // again with the row's description in front.
            if (row.colour.isValid())
                QCOMPARE(what + textColour(label).name(), what + row.colour.name());
        }
    }

    // A typed input greys the verdicts of the calculation before it, in the view only: the
    // cells keep their blue and red, which a data file saved now stores. The next 計算 shows
    // them in their colours again; a calculation that stops leaves them grey.
    void verdictsOfAnEarlierCalculationAreGreyed() {
        // The worked joist is used because its two verdicts differ, bending blue and deflection
        // red. Greying can then be checked from both colours, and the saved file must hold two
        // different numbers in a known order.
        Session s(1);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        typeWorkedJoist(s);
        auto* calc = s.find<QPushButton>("calc");
        QTest::mouseClick(calc, Qt::LeftButton);
        auto* bend = s.find<QLabel>("bendVerdict");
        auto* defl = s.find<QLabel>("deflVerdict");
        QCOMPARE(textColour(bend), QColor(Qt::blue));
        QCOMPARE(textColour(defl), QColor(Qt::red));
        QVERIFY(bend->toolTip().isEmpty());

        // The cursor still stands behind the typed "91", so this key makes the span 910. No
        // calculation follows yet; the verdicts on screen now belong to a span that is no longer
        // in the box.
        QTest::keyClicks(s.find<QLineEdit>("span"), QStringLiteral("0"));
        // The expected grey comes from the same function of the view kit and not from a fixed
        // number. The next line makes sure it differs from blue and red; if it were equal to one
        // of them, the comparisons after it could pass without any greying.
        const QColor grey = staleVerdictColour(*bend);
        QVERIFY(grey != QColor(Qt::blue) && grey != QColor(Qt::red));
        QCOMPARE(textColour(bend), grey);
        QCOMPARE(textColour(defl), grey);
        // Greying changes colour and tool tip but not the figure: the old percentage stays
        // readable, and the tool tip, empty before the edit, now has text.
        QCOMPARE(bend->text(), QStringLiteral("73.1%"));
        QVERIFY(!bend->toolTip().isEmpty());
        // Two unrelated panels keep their own colour.
        QCOMPARE(textColour(s.find<QLabel>("bendM")), textColour(s.find<QLabel>("z")));
        // Beneath the grey label the engine's cell must still be blue. If greying were written
        // into the cell, the grey would also end up in the data file saved next.
        Page& page = s.program->page(pageAt(1));
        QCOMPARE(page.cell("bendVerdict").fontColour(), colour::blue);
        const auto file = s.folder.path() / "stale.nda";
        // writeMemberFile is given a path and no page, so the joist page is made the shown one
        // before writing.
        s.program->showPage(pageAt(1));
        QVERIFY(s.program->writeMemberFile(file.string()));
        // The colour lines, bending then deflection, before the direct-load flag.
        const auto lines = readLines(file.string());
        // Locates the colour lines from the flag backwards, so the test does not depend on how
        // many lines come before them. The distance check comes first because stepping two lines
        // back from a flag nearer the start would leave the vector.
        const auto flag = std::find(lines.begin(), lines.end(), "False");
        QVERIFY(flag - lines.begin() >= 2);
        // Colours are stored as one decimal number with red in the lowest byte and blue in the
        // third: blue is 255 × 65536 = 16711680 and red is 255. The bending verdict is therefore
        // saved as blue and the deflection verdict as red, although both labels are grey at this
        // moment.
        QCOMPARE(*(flag - 2), std::string("16711680"));
        QCOMPARE(*(flag - 1), std::string("255"));

        // 910 cm: M = 10.92 × 910² / 8 = 1130356.5, σ = 1130356.5 / 15.2 = 74365.6, 7308.7 % → red.
        QTest::mouseClick(calc, Qt::LeftButton);
        // Bending was blue before the edit and must be red now, so this shows a colour taken from
        // the new result; merely putting the earlier colour back would fail. The tool tip goes
        // away together with the grey.
        QCOMPARE(textColour(bend), QColor(Qt::red));
        QVERIFY(bend->toolTip().isEmpty());

        // Replaces the width with a text that is not a number, so the next calculation has to stop
        // at its input check. The edit itself greys the verdicts again.
        s.find<QLineEdit>("width")->clear();
        QTest::keyClicks(s.find<QLineEdit>("width"), QStringLiteral("x"));
        // Emptied so that the comparison below sees just what the next click produces.
        s.ui.messages.clear();
        QTest::mouseClick(calc, Qt::LeftButton);
        // A heading and one line for the offending cell, named by its caption 巾 and followed by
        // the reason, joined by a line break into a single message. Since the calculation stopped,
        // the bending label has no new verdict to show and stays grey.
        QCOMPARE(said(s.ui), QStringList{QStringLiteral("未記入のものがあります\n巾：数値ではありません")});
        QCOMPARE(textColour(bend), grey);
    }

    // Ticking the box swaps which load cells take input; the view must follow both ways.
    void directLoadsSwapWithTheComputedRows() {
        Session s(1);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // Both boxes are checked before the click as well as after it, so a box that was enabled
        // or disabled all along cannot pass. One box stands for each side of the swap: directBend
        // for the loads entered directly, bendG for the loads that are otherwise added up.
        QLineEdit* direct = s.find<QLineEdit>("directBend");
        QLineEdit* dead = s.find<QLineEdit>("bendG");
        QVERIFY(!direct->isEnabled());
        QVERIFY(dead->isEnabled());
        QTest::mouseClick(s.find<QCheckBox>("direct"), Qt::LeftButton);
        QVERIFY(direct->isEnabled());
        QVERIFY(!dead->isEnabled());
        // The locked box must also look locked: its background turns to the grey 192,192,192, not
        // only its enabled state to false.
        QCOMPARE(dead->palette().color(QPalette::Base), QColor(192, 192, 192));
    }

    // Follows a roof choice through the page: the list sets the weight, the fix button takes on a
    // colour when clicked, and choosing another roof afterwards takes that colour away again.
    void roofFinishFillsWeightAndFixColourFollows() {
        Session s(0);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        auto* roof = s.find<QComboBox>("roofName");
        QLineEdit* weight = s.find<QLineEdit>("roofWeight");
        QPushButton* fix = s.find<QPushButton>("fix");
        // The normal button colour depends on the platform style, so it is read from the
        // application's palette for this button instead of being written as a number. It comes
        // from the application and not from the button itself, whose own palette is what the test
        // watches.
        const QColor face = QApplication::palette(fix).color(QPalette::Button);
        QCOMPARE(roof->count(), 2);

        // Two presses end on the second of the two fixture roofs, 試験鉄板 with 95. The single Up
        // further down returns to the first, 試験瓦 with 612.
        QTest::keyClick(roof, Qt::Key_Down);
        QTest::keyClick(roof, Qt::Key_Down);
        QCOMPARE(roof->currentText(), QStringLiteral("試験鉄板"));
        QCOMPARE(weight->text(), QStringLiteral("95"));

        // Fixing the data must succeed silently and turn the button pink. The colour is the user's
        // sign that the values on the page are the fixed ones.
        QTest::mouseClick(fix, Qt::LeftButton);
        QCOMPARE(said(s.ui), QStringList{});
        QCOMPARE(fix->palette().color(QPalette::Button), QColor(255, 128, 192));

        // Choosing another roof changes a value that was fixed, so besides the new weight the
        // button must return to its normal face colour.
        QTest::keyClick(roof, Qt::Key_Up);
        QCOMPARE(weight->text(), QStringLiteral("612"));
        QCOMPARE(fix->palette().color(QPalette::Button), face);
    }

    // The captions a designer knows a view by (group titles, labels, the words its formulas read
    // as, button captions) and the hints of its editor buttons; unit marks and the symbols
    // beside the cells are the layout's own.
    // A view labels its cells with their declared captions: a caption changed on the cell (or a
    // row's title) is what the window shows and what a screen reader says, with the layout's sign.
    void labelsReadTheDeclaredCaptions_data() {
        // Each row gives either a cell or a result row, with the other left empty; it names what
        // gets the caption 試験. The column shown is the exact text expected somewhere in the view,
        // and named is the widget whose accessible name is checked, or empty for no such check.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("named");
        QTest::newRow("a joist quantity") << 1 << "span"
                                          << ""
                                          << "試験"
                                          << "span";
        QTest::newRow("a joist result row's title") << 1 << ""
                                                    << "bend"
                                                    << "試験"
                                                    << "";
        QTest::newRow("the joist's radio group") << 1 << "sy"
                                                 << ""
                                                 << "試験"
                                                 << "";
        QTest::newRow("a small beam's check box") << tabIndex(PageId::SmallBeams) << "endShear"
                                                  << ""
                                                  << "試験"
                                                  << "";
        // Here the layout adds a sign: the label must read 試験= while the accessible name is plain
        // 試験, since a screen reader should say the caption and not the punctuation.
        QTest::newRow("a roof beam's strength with its sign") << tabIndex(PageId::RoofBeams) << "fb"
                                                              << ""
                                                              << "試験="
                                                              << "fb";
        QTest::newRow("a point-loaded beam's result row") << tabIndex(PageId::RoofBeams) << ""
                                                          << "bendLong"
                                                          << "試験"
                                                          << "";
        QTest::newRow("a column buckling line's title") << tabIndex(PageId::Columns) << ""
                                                        << "bkLong"
                                                        << "試験"
                                                        << "";
        QTest::newRow("an eaves joint's title") << tabIndex(PageId::Eaves) << ""
                                                << "girderJoint"
                                                << "試験"
                                                << "";
        QTest::newRow("the column's buckling length") << tabIndex(PageId::Columns) << "lk"
                                                      << ""
                                                      << "試験"
                                                      << "lk";
        QTest::newRow("the basic data's snow pitch") << 0 << "snowPitch"
                                                     << ""
                                                     << "試験="
                                                     << "snowPitch";
        // The location box belongs to the side panel, not to the joist's own groups, so this row
        // covers labels that are built outside the page's main part.
        QTest::newRow("the side panel's location") << 1 << "location"
                                                   << ""
                                                   << "試験"
                                                   << "location";
    }
    void labelsReadTheDeclaredCaptions() {
        QFETCH(int, page);
        QFETCH(QString, cell);
        QFETCH(QString, row);
        QFETCH(QString, shown);
        QFETCH(QString, named);
        // The lambda captures the fetched values by reference, which is sound because Session
        // calls it inside its constructor and does not keep it.
        Session s(page, [&](Page& p) {
            if (!cell.isEmpty())
                p.cell(cell.toStdString()).setCaption("試験");
            // The row name is looked up only when it is not empty. A name that finds no row is
            // skipped here and then shows up as a failure below, because no widget carries the
            // test caption.
            if (auto* r = row.isEmpty() ? nullptr : p.row<RowBase>(row.toStdString()))
                r->caption = "試験";
        });
        // Collects the text of every label, button and group box below the view. QAbstractButton
        // covers push buttons, check boxes and radio buttons alike, so the test does not care
        // which kind of widget the layout chose for a caption.
        QStringList texts;
        for (QWidget* w : s.view->findChildren<QWidget*>()) {
            if (auto* label = qobject_cast<QLabel*>(w))
                texts << label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                texts << button->text();
            else if (auto* group = qobject_cast<QGroupBox*>(w))
                texts << group->title();
        }
        // On failure the collected texts are printed, separated by bars, which shows what the view
        // displayed instead.
        QVERIFY2(texts.contains(shown), qPrintable(texts.join(u'|')));
        if (!named.isEmpty()) {
            // The test calls finishView itself, on the view the session built, before it reads an
            // accessible name. The name is compared with the bare caption, also for rows whose
            // label carries a sign.
            finishView(s.view);
            QCOMPARE(s.find<QWidget>(named.toLatin1().constData())->accessibleName(), QStringLiteral("試験"));
        }
    }

    // Each row lists texts that must be present on a page. They are compared whole, so full-width
    // spaces, runs of spaces, leading circled digits and the & of a keyboard shortcut all count.
    // When a caption in a layout or a declaration changes, the text here has to change with it.
    void fixedCaptions_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("hints");
        QTest::newRow("joist page, spacing as full-width ＠") << 1
                                                              << QStringList{"基本入力",
                                                                             "樹種",
                                                                             "巾",
                                                                             "高さ",
                                                                             "長さ",
                                                                             "＠",
                                                                             "システム係数 sy",
                                                                             "面材を張る",
                                                                             "その他",
                                                                             "なし",
                                                                             "説明図",
                                                                             "荷重",
                                                                             "固定",
                                                                             "積載",
                                                                             "長期曲げ用",
                                                                             "長期たわみ用",
                                                                             "/100  =",
                                                                             "変更確認",
                                                                             "荷重直接入力",
                                                                             "場所",
                                                                             "書込み(&W)",
                                                                             "新規",
                                                                             "計　算(&C)",
                                                                             "長期曲げ許容応力度　Lfb=1.1/3×",
                                                                             "長期曲げ",
                                                                             "長期たわみ"}
                                                              << QStringList{};
        // Captions that the rafter and purlin pages have in common. Each page's row adds its own
        // to this list, so a text put here must be present on both pages.
        const QStringList roofMember = {"基本入力",
                                        "樹種",
                                        "巾",
                                        "高さ",
                                        "＠",
                                        "説明図",
                                        "荷重",
                                        "固定",
                                        "積雪",
                                        "長期用",
                                        "積雪時短期用",
                                        "積雪時長期用",
                                        "変更確認",
                                        "荷重直接入力",
                                        "長期許容応力度",
                                        "Lfb=1.1/3×",
                                        "積雪時用短期許容応力度　SSfb=2/3×0.8×",
                                        "積雪時用長期許容応力度　SLfb=1.1/3×1.3×",
                                        "長期曲げ",
                                        "積雪時短期曲げ",
                                        "積雪時長期曲げ",
                                        "長期たわみ",
                                        "積雪時短期たわみ",
                                        "積雪時長期たわみ",
                                        "場所",
                                        "書込み(&W)",
                                        "新規",
                                        "計　算(&C)"};
        // The two result panels share one place, but the search goes through hidden children too,
        // so the captions of both are found without switching between them.
        QTest::newRow("rafter page, both result panels")
            << tabIndex(PageId::Rafters)
            << roofMember + QStringList{"水平長さ",   "勾配",   "L=",   "軒先計算", "システム係数 sy",
                                        "面材を張る", "その他", "なし", "×cos"}
            << QStringList{};
        QTest::newRow("purlin page") << tabIndex(PageId::Purlins)
                                     << roofMember + QStringList{"長さ", "屋根勾配", "/cos"} << QStringList{};
        // Many of these captions include the layout's sign, such as Fb= or Z=, while the
        // small-beam page shows the same symbols without it. The second list holds tool tips,
        // which are compared separately from the captions.
        QTest::newRow("roof beam page") << tabIndex(PageId::RoofBeams)
                                        << QStringList{"基本入力",
                                                       "Fb=",
                                                       "Fs=",
                                                       "E=",
                                                       "巾",
                                                       "高さ",
                                                       "長さ",
                                                       "屋根勾配",
                                                       "端部せん断検定",
                                                       "端部仕口",
                                                       "欠損低減",
                                                       "中間に欠き込みなし",
                                                       "中間に片面欠き込み",
                                                       "中間に両面欠き込み",
                                                       "Z=",
                                                       "I=",
                                                       "Ae=",
                                                       "説明図",
                                                       "荷重",
                                                       "距離(㎝)",
                                                       "長期(N)",
                                                       "雪短期(N)",
                                                       "雪長期(N)",
                                                       "荷重入力",
                                                       "長期許容応力度",
                                                       "積雪時短期許容応力度",
                                                       "積雪時長期許容応力度",
                                                       "SSfb=2/3×0.8×",
                                                       "SLfs=1.1/3×1.3×",
                                                       "積雪時長期たわみ",
                                                       "積雪長期せん断",
                                                       "場所",
                                                       "書込み(&W)",
                                                       "新規",
                                                       "計　算(&C)"}
                                        << QStringList{"丸太の場合高さを無記入", "せん断検討時の有効断面積"};
        // Checks just a selection: the notes that tell roof slots 1-3 from floor slots 4-6, and
        // the words for the two uses of a floor load.
        QTest::newRow("floor beam page, its two slot notes")
            << tabIndex(PageId::FloorBeams) << QStringList{"1-3：屋根集中荷重", "4-6：床集中荷重", "曲げ用",
                                                           "たわみ用",          "荷重入力",        "欠損低減"}
            << QStringList{};
        QTest::newRow("small-beam page") << tabIndex(PageId::SmallBeams)
                                         << QStringList{"基本入力",
                                                        "樹種",
                                                        "Fb",
                                                        "Fs",
                                                        "E",
                                                        "巾",
                                                        "高さ",
                                                        "長さ",
                                                        "＠",
                                                        "欠損低減",
                                                        "根太掘りなし",
                                                        "根太掘りあり",
                                                        "端部せん断検定",
                                                        "端部仕口",
                                                        "Ae",
                                                        "説明図",
                                                        "荷重",
                                                        "変更確認",
                                                        "荷重直接入力",
                                                        "長期許容曲げ応力度",
                                                        "Lfb=1.1/3×",
                                                        "長期許容せん断応力度",
                                                        "Lfs=1.1/3×",
                                                        "長期曲げ",
                                                        "長期たわみ",
                                                        "端部せん断",
                                                        "N ×3/2 /",
                                                        "場所",
                                                        "書込み(&W)",
                                                        "新規",
                                                        "計　算(&C)"}
                                         << QStringList{"せん断検討時の有効断面積"};
        // The allowance captions contain mixed half-width and full-width spaces that line them up
        // on the page. They are part of the compared text, so an editor that tidies white space
        // would break this row.
        QTest::newRow("column page, the allowances in full")
            << tabIndex(PageId::Columns)
            << QStringList{"柱樹種",
                           "土台樹種",
                           "ホゾ : タテ",
                           "負担面積・幅",
                           "荷重",
                           "直接入力",
                           "軸組",
                           "風圧力w",
                           "(N/㎝)",
                           "長期許容応力度　　  　 　Lfk=1.1/3×",
                           "積雪時短期許容応力度　SSfk=2/3×0.8×",
                           "積雪時長期許容応力度　SLfk=1.1/3×1.3×",
                           "水平力作用許容応力度　Sfk=2/3×",
                           "N/c㎡、曲げ Sfb=2/3×",
                           "めりこみ許容応力度fcv(N/c㎡)",
                           "積雪短",
                           "積雪長",
                           "水平力",
                           "めりこみ(Ae×Fcv)",
                           "風圧力作用",
                           "N㎝",
                           "㎝³"}
            << QStringList{};
        // The circled digits belong to the captions and number the page's four checks in order,
        // from the rafter's bending to the joint between purlin and post.
        QTest::newRow("eaves page") << tabIndex(PageId::Eaves)
                                    << QStringList{"軒の出",
                                                   "軒桁から次の母屋距離",
                                                   "次の母屋距離",
                                                   "束間隔",
                                                   "風圧力ω",
                                                   "荷重直接入力",
                                                   "N/cm     w1=",
                                                   "N/cm     w2=",
                                                   "短期許容曲げ応力度   sfb=2/3×",
                                                   "①垂木曲げ",
                                                   "②垂木-軒桁接合部",
                                                   "③垂木-母屋接合部",
                                                   "④母屋-束接合部",
                                                   "金物"}
                                    << QStringList{};
        // This page has editor buttons that are told apart by their tool tips, so its list of
        // hints is the longest.
        QTest::newRow("basic-data page")
            << 0
            << QStringList{"固定荷重Ｇ",
                           "屋根",
                           "+ もや",
                           "×1/cos",
                           "°=",
                           "梁桁",
                           "天井",
                           "N/㎡",
                           "角度変換",
                           "屋根勾配：",
                           "/10 =",
                           "変換",
                           "床",
                           "壁",
                           "外",
                           "軸",
                           "内",
                           "計　算(&C)",
                           "ﾃﾞｰﾀ固定",
                           "ﾃﾞｰﾀｸﾘｱ",
                           "書込み(&W)",
                           "樹種編集",
                           "積載荷重Ｐ",
                           "編集",
                           "根太、床の小梁用",
                           "床の大梁胴差用",
                           "たわみ検討用",
                           "積雪荷重Ｓ",
                           "屋根勾配θ=",
                           "垂直積雪量",
                           "μb=",
                           "w=",
                           "単位重量",
                           "一般：",
                           "多雪：",
                           "たわみ制限",
                           "長期では、クリープを考慮してヤング係数を50％にしています。",
                           "変　更"}
            << QStringList{"屋根材編集", "梁桁編集", "天井材編集", "床材編集", "屋根形状係数"};
    }
    void fixedCaptions() {
        QFETCH(int, page);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, hints);
        // The window is not waited for, because texts and tool tips can be read without anything
        // being painted.
        Session s(page);
        // Sets are enough because the test asks whether a text is present, not how often. A
        // caption that appears in several groups counts once, and texts that are on the page but
        // not in the list are not reported.
        QSet<QString> shown;
        QSet<QString> hinted;
        for (QWidget* w : s.view->findChildren<QWidget*>()) {
            if (auto* label = qobject_cast<QLabel*>(w))
                shown << label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                shown << button->text();
            else if (auto* group = qobject_cast<QGroupBox*>(w))
                shown << group->title();
            // Tool tips are taken from every widget, not just from buttons, so a hint may sit on
            // whichever widget the layout gives it to.
            hinted << w->toolTip();
        }
        // The first missing text ends the row and is printed by itself; any others show up after
        // that one is put right.
        for (const QString& caption : captions)
            QVERIFY2(shown.contains(caption), qPrintable(caption));
        for (const QString& hint : hints)
            QVERIFY2(hinted.contains(hint), qPrintable(hint));
    }

    // The grid is read-only on the page and shows whatever the program's cells hold.
    void limitGridFollowsTheProgram() {
        Session s(0);
        // Row 0 and column 0 hold headings, so line n of the fixture's limit file appears in row
        // n. Row 7, column 2 is the middle field of 1/300,1/225,1/300, hence 1/225.
        auto* grid = s.find<QTableWidget>("limitGrid");
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("長期50%E"));
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("①根太"));
        QCOMPARE(grid->item(7, 2)->text(), QStringLiteral("1/225"));
        // Written to the program's cell, not to the widget. The table item must show the new text
        // at once, with no event loop pass in between.
        s.program->grid(7, 2).setText("1/250");
        QCOMPARE(grid->item(7, 2)->text(), QStringLiteral("1/250"));
        // The limits are changed through the program, so the page's own table must not let the
        // user type into them.
        QVERIFY(!(grid->item(7, 2)->flags() & Qt::ItemIsEditable));
    }

    // The name lists are narrower than many names; their drop-down must still show each name
    // whole, also when a table editor changes the lines after start.
    void nameListDropDownShowsWholeNames_data() {
        // An empty list of replacements means the names are used as loaded; otherwise they are put
        // into the cell after the view exists. The second row thus covers a drop-down whose width
        // was first worked out for other, shorter names.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("replaced");
        QTest::newRow("shipped wall names") << "wallOuterName" << QStringList{};
        QTest::newRow("roof names changed after start")
            << "roofName" << QStringList{"試験瓦", "試験瓦ぶき(ふき土がある場合・厚さ1cmごとの加算分)"};
    }
    void nameListDropDownShowsWholeNames() {
        QFETCH(QString, list);
        QFETCH(QStringList, replaced);
        Session s(0);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        if (!replaced.isEmpty()) {
            std::vector<std::string> items;
            for (const QString& item : replaced)
                items.push_back(fromQt(item));
            // Set on the cell when the list box already exists, as a table editor would do. The
            // view has to pass on the new lines and also make the drop-down wide enough for them.
            s.program->page(PageId::BasicData).cell(fromQt(list)).setItems(items);
        }
        auto* box = s.find<QComboBox>(list.toLatin1().constData());
        QAbstractItemView* view = box->view();
        // The width the widest name asks for, as the list itself measures it. The box must be
        // narrower than that, which the next line checks; otherwise a drop-down that merely copied
        // the box's width would pass.
        const int widest = view->sizeHintForColumn(0);
        QVERIFY2(box->width() < widest, "the fixture must hold a name wider than the box");
        box->showPopup();
        // Waits for the popup, since its list has its final width only once it is shown.
        QTRY_VERIFY(view->isVisible());
        // Measured on the viewport and not on the popup as a whole, because a frame or a vertical
        // scroll bar takes room away from the names.
        QVERIFY2(view->viewport()->width() >= widest,
                 qPrintable(QStringLiteral("%1 px shown of %2").arg(view->viewport()->width()).arg(widest)));
        // Closed before the session ends, so that no open popup is left to take the mouse and
        // keyboard from the following tests.
        box->hidePopup();
    }

    // A name longer than its list shows from its start with the whole name as the tool tip,
    // after a choice by the arrow keys and after a restore that writes another name into it.
    void longNameShowsItsStartAfterChoiceAndRestore() {
        Session s(0);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // Keyboard focus goes to the active window, so without this the hasFocus checks below
        // could wait in vain.
        QApplication::setActiveWindow(&s.window);
        const QString chosen = QStringLiteral("試験瓦ぶき(ふき土がある場合・厚さ1cmごとの加算分)");
        const QString restored = QStringLiteral("住宅用化粧スレート葺き(野地板・垂木を含む)");
        Cell& cell = s.program->page(PageId::BasicData).cell("roofName");
        // Two lines, the long one second, so two presses of Down reach it. The name restored later
        // is deliberately not among them: the list must also show a text that matches none of its
        // items.
        cell.setItems({"試験瓦", fromQt(chosen)});
        auto* list = s.find<QComboBox>("roofName");
        QLineEdit* edit = list->lineEdit();
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(list->currentText(), chosen);
        // End moves the cursor, and with it the visible part, to the tail of the name. Only then
        // does Tab leave the box, so the position 0 checked below must have been set again on
        // leaving and cannot be left over from before.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_VERIFY(!edit->hasFocus());
        // A condition of the test, not a result: if the name fitted into the box, its beginning
        // would be visible wherever the cursor stood.
        QVERIFY2(edit->fontMetrics().horizontalAdvance(chosen) > edit->width(),
                 "the name must be wider than the list");
        QCOMPARE(edit->cursorPosition(), 0);
        QCOMPARE(list->toolTip(), chosen);

        // A restore writes to the cell and not to the widget. The box must take over the text, go
        // back to its start and replace the tool tip, which still holds the name chosen before.
        cell.setText(fromQt(restored));
        QCOMPARE(edit->text(), restored);
        QCOMPARE(edit->cursorPosition(), 0);
        QCOMPARE(list->toolTip(), restored);
        QCOMPARE(said(s.ui), QStringList{});
    }

    // Retyping the roof pitch: emptied, it shows the engine's "0", which the next keys replace;
    // what the user typed is what the page and the copies show.
    void retypedRoofPitchReplacesTheAutomaticZero() {
        Session s(0);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QApplication::setActiveWindow(&s.window);
        QLineEdit* pitch = s.find<QLineEdit>("roofPitch");
        // A real click, so the box gets focus in the way it does for a user; the wait follows
        // because focus may arrive later.
        QTest::mouseClick(pitch, Qt::LeftButton);
        QTRY_VERIFY(pitch->hasFocus());
        test::typeText(pitch, QStringLiteral("26.6"));
        QCOMPARE(pitch->text(), QStringLiteral("26.6"));
        // Select all and Backspace empty the box in one step. The engine turns the empty pitch
        // into "0", and the snow group's copy of the pitch follows it.
        QTest::keyClick(pitch, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(pitch, Qt::Key_Backspace);
        QCOMPARE(pitch->text(), QStringLiteral("0"));
        QCOMPARE(s.find<QLineEdit>("snowPitch")->text(), QStringLiteral("0"));
        // The digits must replace the automatic zero. Were it treated as typed text, the box would
        // read "030" or "300", and the copy with it.
        test::typeText(pitch, QStringLiteral("30"));
        QCOMPARE(pitch->text(), QStringLiteral("30"));
        QCOMPARE(s.find<QLineEdit>("snowPitch")->text(), QStringLiteral("30"));
        // Backspace over a single digit empties it too, and typing goes on from the "0".
        QTest::keyClick(pitch, Qt::Key_Backspace);
        // From "30" the first Backspace leaves "3" and the second empties the box, which brings
        // back the "0". This reaches the empty state without a selection, and the "4" typed next
        // must again replace the zero.
        QTest::keyClick(pitch, Qt::Key_Backspace);
        QCOMPARE(pitch->text(), QStringLiteral("0"));
        test::typeText(pitch, QStringLiteral("4"));
        QCOMPARE(pitch->text(), QStringLiteral("4"));
        // The program's cell must hold the same text as the box, because the cell is what
        // calculations read.
        QCOMPARE(s.program->page(PageId::BasicData).cell("roofPitch").text(), std::string("4"));
        QCOMPARE(said(s.ui), QStringList{});
    }

    // Leaving a choice list is no choice: a typed weight or strength stays, on every page.
    void tabbingThroughTheListsKeepsTypedValues_data() {
        // One row per entry of the view list, named after its page, so a page added to that list
        // is tested without a change here.
        QTest::addColumn<int>("page");
        for (const auto& entry : pageViewList())
            QTest::newRow(pageEntry(entry.page).name) << tabIndex(entry.page);
    }
    void tabbingThroughTheListsKeepsTypedValues() {
        QFETCH(int, page);
        Session s(page);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QApplication::setActiveWindow(&s.window);
        const auto lists = s.view->findChildren<QComboBox*>();
        // A page without any list would pass the loops below without testing anything, so it
        // counts as a failure.
        QVERIFY(!lists.isEmpty());
        // Each list shows the name of an item, as a restored or opened page does, without a choice.
        for (QComboBox* list : lists) {
            // Widgets carry the name of their cell as object name, which is how the test gets from
            // a list box to its cell. The text goes in through the cell, so no choice is made in
            // the widget, and a list without items is left alone because front() needs at least
            // one.
            Cell& cell = s.program->page(pageAt(page)).cell(fromQt(list->objectName()));
            if (!cell.items().empty())
                cell.setText(cell.items().front());
        }
        QStringList typed;
        // An editable list box contains a line edit of its own; its parent is the list, and it is
        // skipped because it holds the name. Disabled boxes are skipped because the user cannot
        // type there.
        for (QLineEdit* edit : s.view->findChildren<QLineEdit*>()) {
            if (edit->parent() && qobject_cast<QComboBox*>(edit->parent()))
                continue;
            if (!edit->isEnabled())
                continue;
            Cell& cell = s.program->page(pageAt(page)).cell(fromQt(edit->objectName()));
            // Set after the names above, so that whatever a name may have filled in is replaced.
            // 123 is then the value to be kept while the focus moves through the lists.
            cell.setText("123");
            typed << edit->objectName();
        }
        for (QComboBox* list : lists) {
            list->lineEdit()->setFocus();
            QTRY_VERIFY(list->lineEdit()->hasFocus());
            // Return confirms an unchanged name, which must not count as a choice. It may also
            // move the focus on, so Tab goes to whichever widget has the focus now and not to the
            // list's own edit.
            QTest::keyClick(list->lineEdit(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_VERIFY(!list->lineEdit()->hasFocus());
        }
        // Lets queued work run first, so that a late overwrite of a typed value is seen by the
        // comparison and not missed.
        QCoreApplication::processEvents();
        for (const QString& name : typed)
            QCOMPARE(s.find<QLineEdit>(qPrintable(name))->text(), QStringLiteral("123"));
        // Searched with findChild because find() would end the run on a page without this button.
        // The widget is called fix and its cell fixButton, an exception to the shared names. Its
        // normal colour shows that tabbing did not count as fixing the data.
        if (QPushButton* fix = s.view->findChild<QPushButton*>("fix"))
            QCOMPARE(s.program->page(pageAt(page)).cell("fixButton").background(), colour::buttonFace);
        QCOMPARE(said(s.ui), QStringList{});
    }

    // Value cells show the longest values the tables and real members give, whole: E to seven
    // digits, moments to six, loads and stresses to four, each with a decimal part.
    void memberValueCellsFitLongValues_data() {
        // Each value is written as name=text, where the name is the widget's and the text the
        // longest that must fit into it. A wider figure from a table or a real member is covered
        // by adding it to its page's list.
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("joists") << tabIndex(PageId::Joists)
                                << QStringList{"e=1000000.0",        "fb=2670.5",        "span=1234.5",
                                               "bendG=1234.5",       "bendS=0.9091",     "directBend=123.45",
                                               "bendM=207616.5",     "bendSigma=1234.5", "bendAllow=1017.5",
                                               "bendVerdict=100.1%", "deflN=12345",      "deflLimit=1/300",
                                               "z=1234.5",           "i=123456.7",       "lfb=12345.6",
                                               "bendW=123.45"};
        // The dialogs' loads carry two decimals.
        QTest::newRow("roof beams") << tabIndex(PageId::RoofBeams)
                                    << QStringList{"e=1000000",
                                                   "span=727.5",
                                                   "pitch=24.2",
                                                   "z=4556.3",
                                                   "i=102515.6",
                                                   "slot1Distance=727.5",
                                                   "slot7SnowShort=3072.37"};
        QTest::newRow("eaves girders")
            << tabIndex(PageId::EavesGirders)
            << QStringList{"slot5Long=3072.37", "roofSnowShort=20.43", "wallLong=12.6"};
        // Slots 1 to 3 carry roof loads and have long-term and snow cells; slots 4 to 6 carry
        // floor loads and have bending and deflection cells. The row takes values from both kinds
        // because their boxes need not be equally wide.
        QTest::newRow("floor beams") << tabIndex(PageId::FloorBeams)
                                     << QStringList{"slot1Long=3072.37",   "slot3SnowLong=3072.37",
                                                    "slot4Bend=10771.2",   "slot6Defl=8550",
                                                    "floorBendLong=43.68", "floorDeflLong=34.58",
                                                    "roofLong=7.67"};
    }
    void memberValueCellsFitLongValues() {
        QFETCH(int, page);
        QFETCH(QStringList, values);
        Session s(page);
        for (const QString& c : values) {
            // Splits at the first equals sign: e=1000000.0 gives the widget e and the text
            // 1000000.0. The text is only measured and is not written into the widget, so no
            // calculation or input check takes part.
            const QString cell = c.section(u'=', 0, 0);
            QWidget* w = s.view->findChild<QWidget*>(cell);
            QVERIFY2(w, qPrintable(cell));
            // A line edit keeps a small margin inside its contents rectangle, so 4 px are taken
            // off for it; a label can use the whole width. The text is measured in the widget's
            // own font, since cells may differ in size.
            const int frame = qobject_cast<QLineEdit*>(w) ? 4 : 0;
            const int wanted = w->fontMetrics().horizontalAdvance(c.section(u'=', 1));
            QVERIFY2(wanted <= w->contentsRect().width() - frame,
                     qPrintable(QStringLiteral("%1 wants %2 in %3")
                                    .arg(c)
                                    .arg(wanted)
                                    .arg(w->contentsRect().width() - frame)));
        }
    }

    // The member pages have no scroll area: at the window's start size nothing of them is cut;
    // the rafter's two result panels take the same place, so either one shown must fit.
    void memberViewFitsTheTabAtStartSize_data() {
        // The object name of each page's view is given along with its index, because the view is
        // searched for in the whole main window. The flag eavesTip picks the rafter's second
        // result panel and is false on all other pages.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("eavesTip");
        QTest::newRow("joists") << tabIndex(PageId::Joists) << "joistView" << false;
        QTest::newRow("rafter, ordinary panel") << tabIndex(PageId::Rafters) << "rafterView" << false;
        QTest::newRow("rafter, eaves-tip panel") << tabIndex(PageId::Rafters) << "rafterView" << true;
        QTest::newRow("purlin") << tabIndex(PageId::Purlins) << "purlinView" << false;
        QTest::newRow("small beams") << tabIndex(PageId::SmallBeams) << "smallBeamView" << false;
        QTest::newRow("roof beams") << tabIndex(PageId::RoofBeams) << "roofBeamView" << false;
        QTest::newRow("eaves girders") << tabIndex(PageId::EavesGirders) << "eavesGirderView" << false;
        QTest::newRow("floor beams") << tabIndex(PageId::FloorBeams) << "floorBeamView" << false;
        QTest::newRow("columns") << tabIndex(PageId::Columns) << "columnView" << false;
        QTest::newRow("eaves") << tabIndex(PageId::Eaves) << "eavesView" << false;
    }
    void memberViewFitsTheTabAtStartSize() {
        QFETCH(int, page);
        QFETCH(QString, view);
        QFETCH(bool, eavesTip);
        // Uses the real main window in place of Session, since the question is how much room its
        // tabs leave. The locals are declared so that the window goes first at the end, before the
        // program it shows.
        test::StartFolder folder;
        test::ScriptedUi ui;
        Program program(ui, folder.path());
        MainWindow window(program, nullptr);
        program.start();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        program.showPage(pageAt(page));
        // Ticked through the cell once the page is shown; the view then swaps its result panels.
        // Their sizes can differ, so each has a row of its own.
        if (eavesTip)
            program.page(pageAt(page)).cell("eavesTip").setChecked(true);
        auto* shown = window.findChild<QWidget*>(view);
        QVERIFY(shown);
        // The tab is waited for and the pending layout work is run before measuring; sizes read
        // earlier could still be those from before the page change.
        QTRY_VERIFY(shown->isVisible());
        QCoreApplication::processEvents();
        // Compares the least size the view can do with against the size of its parent, the area of
        // the tab. A larger need in either direction would cut off content, and the failure
        // message gives both sizes.
        const QSize wanted = shown->minimumSizeHint();
        const QSize room = shown->parentWidget()->size();
        QVERIFY2(wanted.width() <= room.width() && wanted.height() <= room.height(),
                 qPrintable(QStringLiteral("wants %1x%2 in %3x%4")
                                .arg(wanted.width())
                                .arg(wanted.height())
                                .arg(room.width())
                                .arg(room.height())));
    }

    // A floor slot's two loads tell themselves apart on the floor beam page and in its dialog:
    // the bending cell beside "曲げ用", the deflection cell beside "たわみ用", one "］" after the
    // last pair spanning both, each load in its tint, and the roof's uniform loads under their unit.
    void floorPairsReadBesideTheirCells_data() {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("floor beam page") << false;
        QTest::newRow("floor beam load dialog") << true;
    }
    // The same checks run on the page and on the dialog, because both show the floor slots under
    // the same cell names. The variable where is whichever of the two is being looked at.
    void floorPairsReadBesideTheirCells() {
        QFETCH(bool, dialog);
        Session session(tabIndex(PageId::FloorBeams));
        QtUi shower;
        QWidget* where = session.view;
        if (dialog) {
            // The dialog is found among the visible top-level widgets by its form's name. If it
            // did not open, where would still point to the page and the test would pass on the
            // wrong widget; the check after the loop prevents that.
            shower.showDialog(*session.program->form("yukaka"));
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == u"yukaka" && w->isVisible())
                    where = w;
            QVERIFY(where != session.view);
        }
        QVERIFY(QTest::qWaitForWindowExposed(where->window()));
        // Brings each rectangle into the coordinates of where. Cells and labels may sit in
        // different containers, and their own positions could not be compared.
        auto rectOf = [where](const QWidget* w) { return QRect(w->mapTo(where, QPoint()), w->size()); };
        auto cell = [&](const char* name) {
            auto* edit = where->findChild<QLineEdit*>(QString::fromLatin1(name));
            if (!edit)
                qFatal("no %s", name);
            return rectOf(edit);
        };
        // The visible label of that text on the cell's line, right of it.
        auto besideRight = [&](const QString& text, const QRect& of) {
            // A label counts as beside a cell when it starts right of the cell and its height
            // includes the cell's middle line. With no match the result is an empty rectangle,
            // whose isValid() is false, and the callers check for that.
            for (QLabel* label : where->findChildren<QLabel*>())
                if (label->isVisible() && label->text() == text) {
                    const QRect r = rectOf(label);
                    if (r.left() > of.right() && r.top() <= of.center().y() && r.bottom() >= of.center().y())
                        return r;
                }
            return QRect();
        };
        // Slot 6 is the last floor pair, the one next to the bracket and its labels. Its bending
        // cell must lie wholly above its deflection cell.
        const QRect bend = cell("slot6Bend");
        const QRect defl = cell("slot6Defl");
        QVERIFY(bend.bottom() < defl.top());
        const QRect bracket = besideRight(QStringLiteral("］"), bend);
        QVERIFY(bracket.isValid());
        // The bracket is found from the bending cell but must reach down to the deflection cell's
        // lower edge, so one sign spans both. A difference of 2 px at either end is allowed.
        QVERIFY(bracket.top() <= bend.top() + 2 && bracket.bottom() >= defl.bottom() - 2);
        // Each word is looked for on the line of its own cell, so labels that were swapped or had
        // slipped by a line would not be found. Both must also stand to the right of the bracket,
        // which gives the order cell, bracket, word.
        const QRect bendLabel = besideRight(QStringLiteral("曲げ用"), bend);
        const QRect deflLabel = besideRight(QStringLiteral("たわみ用"), defl);
        QVERIFY(bendLabel.isValid() && deflLabel.isValid());
        QVERIFY(bendLabel.left() > bracket.left() && deflLabel.left() > bracket.left());
        // No other cell stands between a pair and its labels.
        QVERIFY(bendLabel.right() < cell("roofLong").left());

        // Tints are checked on painted pixels, so it does not matter how a cell gets its colour.
        // The sample is taken at the middle of each box, which has to be free of text there; no
        // loads are entered in this test.
        const QImage shown = where->grab().toImage();
        // The distance cell is strong cyan, bending cells pale cyan and deflection cells pale
        // yellow, in the slots and in the uniform loads alike. The roof slot 3 stays white, which
        // shows that the tints belong to the floor loads.
        const std::pair<const char*, QColor> tints[] = {
            {"slot4Distance", QColor(102, 255, 255)}, {"slot5Bend", QColor(196, 255, 255)},
            {"slot4Defl", QColor(255, 255, 170)},     {"floorBendLong", QColor(196, 255, 255)},
            {"floorDeflLong", QColor(255, 255, 170)}, {"slot3Long", QColor(Qt::white)}};
        for (const auto& [name, colour] : tints)
            QCOMPARE(QString::fromLatin1(name) + u' ' + shown.pixelColor(cell(name).center()).name(),
                     QString::fromLatin1(name) + u' ' + colour.name());
        // Checked in the dialog alone: the unit must stand above the roof's uniform load and
        // overlap it sideways, so that it reads as the heading of that column.
        if (dialog) {
            QRect unit;
            for (QLabel* label : where->findChildren<QLabel*>())
                if (label->text() == u"(N/㎝)")
                    unit = rectOf(label);
            QVERIFY(unit.isValid());
            QVERIFY(unit.bottom() < cell("roofLong").top());
            QVERIFY(unit.right() >= cell("roofLong").left() && unit.left() <= cell("roofLong").right());
        }
    }

    // A designer reaches every group of the basic-data page without scrolling at the window's
    // start size; the scroll area is only the fallback for a smaller window.
    void basicDataFitsTheTabAtStartSize() {
        test::StartFolder folder;
        test::ScriptedUi ui;
        Program program(ui, folder.path());
        MainWindow window(program, nullptr);
        program.start();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        program.showPage(PageId::BasicData);
        // This view is itself a scroll area, so the comparison differs from that of the member
        // pages: what the inner widget would like to have against the visible viewport. If scroll
        // bars appeared, the viewport would shrink and the check would fail all the more clearly.
        auto* view = window.findChild<QScrollArea*>("basicDataView");
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible());
        QCoreApplication::processEvents();
        const QSize wanted = view->widget()->sizeHint();
        const QSize room = view->viewport()->size();
        const QString sizes = QStringLiteral("wants %1x%2 in %3x%4")
                                  .arg(wanted.width())
                                  .arg(wanted.height())
                                  .arg(room.width())
                                  .arg(room.height());
        QVERIFY2(wanted.width() <= room.width() && wanted.height() <= room.height(), qPrintable(sizes));
    }
};

// Supplies the main function that runs this class. The moc include after it is needed because a
// class with Q_OBJECT is declared in a source file here, and its generated code must be compiled
// where the full class is visible.
RITORA_GUI_TEST_MAIN(PageViewsTest)
#include "test_page_views.moc"
