// What the user reads on every page and dialog of the window, in the window's own font: value
// cells whole and from their start, drop-downs as wide as their names, lines and columns that
// stand where they belong.
#include "window_session.h"

#include "app/page.h"
#include "app/page_id.h"
#include "app/program.h"
#include "gui/binding.h"
#include "gui/page_tabs.h"
#include "gui/qt_ui.h"
#include "gui/report/report_painter.h"
#include "loads/table_editors.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTemporaryDir>

#include <string>
#include <tuple>
#include <vector>

using namespace ritora;

namespace {

// The widest text a cell takes on a real house, by the cell's name: point loads to five digits
// and two decimals, the forces and moments they give, the rest as the tables and the rounding
// of each quantity give it. The first pattern that matches names the cell's widest value.
const std::vector<std::pair<QRegularExpression, QString>>& widest() {
    static const std::vector<std::pair<QRegularExpression, QString>> table = [] {
        const std::pair<const char*, const char*> rows[] = {
            // The wind dialog's factors, heights and pressures.
            {"^kaze\\.(er|gf|e|eCopy|kz\\d|kz\\dCopy|cf|cfCopy|cf\\d|cf\\dCopy|addedTerm)$", "2.34"},
            {"^kaze\\.pitchTerm$", "-0.24"},
            {"^kaze\\.(columnQ|eavesQ\\d|q)$", "12345.67"},
            {"^kaze\\.(w|w\\d)$", "12345.6"},
            {"^kaze\\.(buildingHeight|eavesHeight|meanHeight|z\\d)$", "123.45"},
            {"^kaze\\.(vo|voCopy)$", "46"},
            // The column's section and wind line.
            {"^columns\\.(z|windZ)$", "4500.5"},
            {"^columns\\.i$", "67500.5"},
            {"^columns\\.(a|ae|\\w+A)$", "900.5"},
            {"^columns\\.windM$", "123456.7"},
            {"^columns\\.windV$", "1.234"},
            {"Sign$", "＞"},
            {"Verdict$", "100.1%"},
            {"Limit$", "1/300"},
            {"Alpha$", "1.5"},
            {"\\.syValue$|Sy$", "1.25"},
            // Point loads (N) and where they are placed (cm).
            {"\\.slot\\d+(Long|SnowShort|SnowLong|Bend|Defl)$", "12345.67"},
            {"\\.slot\\d+Distance$", "1234.5"},
            {"\\.slot\\d+Area$|Area$|\\.(roof|wall|floor|wind)Width$", "12.34"},
            // The area calculator's sides (m) and their product.
            {"\\.calc[AB]$", "9.99"},
            {"\\.calcC$", "99.80"},
            // Uniform loads (N/cm) of the beams and their dialogs.
            {"\\.(roof|wall|floorBend|floorDefl)(Long|SnowShort|SnowLong)$", "123.45"},
            // Loads per area (N/㎡).
            {"Unit$", "12345.6"},
            {"Snow$", "12345"},
            {"Roof$|BeamCeiling$|Dead$|Live$|\\.wall(Outer|Frame|Inner)$|Floor[GP]$", "1234.5"},
            {"Weight$|\\.live(Joist|Beam|Defl)$|\\.unit(General|Heavy)$", "1234"},
            {"\\.purlin$", "100"},
            {"Term$|Total$|Subtotal$", "1234.5"},
            {"\\.(bend|defl)[GP]$|\\.(long|snowShort|snowLong)G$", "1234.5"},
            {"\\.(snowShort|snowLong)S$", "9999.9"},
            {"^eaves\\.direct", "-12.34"},
            {"\\.direct", "123.45"},
            {"\\.(bend|defl|long|snowShort|snowLong)[SW]$|Factor$", "1234.56"},
            // Angles.
            {"[Pp]itch|Theta|\\.slopeAngle$|pitchCopy", "26.57"},
            {"\\.slopeRise$", "10.5"},
            {"\\.mub$", "0.123"},
            // Sizes and lengths (cm).
            {"\\.(width|height|jointWidth|jointHeight|tenonWidth|tenonDepth)$", "123.5"},
            {"\\.(span|length|slope|spacing|strutSpacing|overhang|lk|l\\d)$", "1234.5"},
            {"\\.snowDepth$", "999.5"},
            // Strengths (N/c㎡) and their copies.
            {"\\.e$", "1000000"},
            {"\\.(fb|fs|fc|fcv|fk)|Fb$|Fs$|\\.(fb|fs)Copy", "3840"},
            {"\\.(lfb|ssfb|slfb|lfs|ssfs|slfs|sfb|lfk|ssfk|slfk|sfk|lfcv|ssfcv|slfcv|sfcv)$|Allow$|Sf[bk]$",
             "2560.5"},
            // Sections and the results.
            {"\\.z$|Z$", "12345.6"},
            {"\\.i$", "123456.7"},
            {"\\.(a|ae)$|Ae$|A$", "1234.5"},
            {"\\.gyration$", "12.34"},
            {"\\.lambda$", "123.4"},
            {"M$", "1234567.8"},
            {"Q$|\\.bk\\w+N$|\\.wind[NV]$|Cap$|\\.n[A-Z]\\w*$|\\.nh$|R$", "12345.6"},
            {"\\.qw$", "123.45"},
            {"Sigma$", "1234.5"},
            {"Delta$", "12.34"},
            {"\\.(defl|tipDefl)\\w*N$", "12345"},
            {"Capacity$", "12345"},
            // The eaves' line loads (N/cm) and wind pressures (N/㎡).
            {"\\.(omega|omega\\d|omega\\dCopy|omegaCopyW\\d|w\\d)$", "-12.34"},
            {"\\.(sOmega|sW\\d)$", "0.455"},
            {"Pressure$", "1234.5"},
        };
        std::vector<std::pair<QRegularExpression, QString>> built;
        for (const auto& [pattern, text] : rows)
            built.emplace_back(QRegularExpression(QString::fromUtf8(pattern)), QString::fromUtf8(text));
        return built;
    }();
    return table;
}

QString widestFor(const QString& cell) {
    for (const auto& [pattern, text] : widest())
        if (pattern.match(cell).hasMatch())
            return text;
    return {};
}

// The value cells of a view: edit boxes and display panels bound to a cell, shown.
std::vector<QWidget*> valueCells(QWidget* root) {
    std::vector<QWidget*> cells;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName() == u"location" || !w->isVisibleTo(root))
            continue;
        auto* edit = qobject_cast<QLineEdit*>(w);
        auto* panel = qobject_cast<QLabel*>(w);
        if (edit && !qobject_cast<QComboBox*>(edit->parentWidget()))
            cells.push_back(w);
        else if (panel && panel->autoFillBackground())
            cells.push_back(w);
    }
    return cells;
}

// The width an edit box draws its text in without scrolling it: its contents less its frame
// and text margins, two pixels a side and the caret's one.
int textRoom(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).width() - 2 * 2 - 1;
}

// A page's view or a dialog as the window shows it, with the form whose cells it binds.
struct Shown {
    QString name;
    QWidget* root;
    Form* form;
};

} // namespace

class ViewFitTest : public QObject {
    Q_OBJECT

    std::vector<Shown> everyView(test::WindowSession& s) {
        std::vector<Shown> views;
        for (const auto& page : s.program.pages()) {
            if (page->id() == PageId::Top)
                continue;
            s.program.showPage(page->id());
            QCoreApplication::processEvents();
            views.push_back({QString::fromStdString(page->name()), s.tabs()->widget(s.tabs()->currentIndex()),
                             page.get()});
        }
        for (const auto& dialog : s.program.dialogs()) {
            s.program.showDialog(dialog->name());
            QCoreApplication::processEvents();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QString::fromStdString(dialog->name()) && w->isVisible())
                    views.push_back({w->objectName(), w, dialog.get()});
        }
        return views;
    }

private slots:
    // Every value cell of every page and dialog holds the widest value of its kind whole and, as
    // the program writes it (a calculation, an open, a dialog's OK), shows it from its first
    // character.
    void valueCellsShowTheirWidestValueFromTheStart() {
        test::WindowSession s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        QStringList faults;
        int checked = 0;
        auto check = [&](const Shown& view) {
            for (QWidget* w : valueCells(view.root)) {
                const QString name = w->objectName();
                const QString value = widestFor(view.name + u'.' + name);
                if (value.isEmpty()) {
                    faults << view.name + u'.' + name + QStringLiteral(": no widest value");
                    continue;
                }
                Cell& cell = view.form->cell(fromQt(name));
                cell.setText(fromQt(value));
                auto* edit = qobject_cast<QLineEdit*>(w);
                const QString shown = edit ? edit->text() : static_cast<QLabel*>(w)->text();
                if (shown != value)
                    continue; // a reaction of the page wrote another text over it
                ++checked;
                const int room = edit ? textRoom(edit) : w->contentsRect().width();
                const int wanted = w->fontMetrics().horizontalAdvance(value);
                if (wanted > room)
                    faults << QStringLiteral("%1.%2: %3 wants %4 px in %5")
                                  .arg(view.name, name, value)
                                  .arg(wanted)
                                  .arg(room);
                if (edit && edit->cursorPosition() != 0)
                    faults << QStringLiteral("%1.%2: caret at %3")
                                  .arg(view.name, name)
                                  .arg(edit->cursorPosition());
            }
        };
        for (const Shown& view : everyView(s))
            check(view);
        // The rafter's eaves-tip result panel, in place of the ordinary one.
        Page& rafters = s.program.page(PageId::Rafters);
        rafters.cell("eavesTip").setChecked(true);
        check({QStringLiteral("rafters"), s.tabs()->widget(tabIndex(PageId::Rafters)), &rafters});
        QVERIFY2(checked > 600, qPrintable(QString::number(checked)));
        for (const QString& fault : faults)
            qInfo("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 cells cut or scrolled").arg(faults.size())));
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    // Every list of every page and dialog drops down as wide as its longest name, with the
    // shipped tables' names; the box itself keeps its width and shows the start of the name.
    void dropDownsShowWholeNames() {
        // The lists are filled before their view stands in the window: a desktop whose own font
        // is smaller than the window's must not leave the drop-downs at the smaller names' width.
        const QFont desktop = QApplication::font();
        QFont small = desktop;
        small.setPixelSize(8);
        QApplication::setFont(small);
        auto restore = qScopeGuard([&desktop] { QApplication::setFont(desktop); });
        test::WindowSession s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        QStringList faults;
        int lists = 0;
        for (const Shown& view : everyView(s)) {
            for (QComboBox* list : view.root->findChildren<QComboBox*>()) {
                if (!list->isVisibleTo(view.root) || list->count() == 0)
                    continue;
                ++lists;
                const int boxWidth = list->width();
                QAbstractItemView* popup = list->view();
                list->showPopup();
                if (!QTest::qWaitFor([popup] { return popup->isVisible(); })) {
                    faults << view.name + u'.' + list->objectName() + QStringLiteral(": no drop-down");
                    continue;
                }
                int widest = 0;
                QString longest;
                for (int i = 0; i < list->count(); ++i) {
                    const int w = popup->sizeHintForIndex(popup->model()->index(i, 0)).width();
                    if (w > widest) {
                        widest = w;
                        longest = list->itemText(i);
                    }
                }
                if (popup->viewport()->width() < widest)
                    faults << QStringLiteral("%1.%2: %3 px shown of %4 for \"%5\"")
                                  .arg(view.name, list->objectName())
                                  .arg(popup->viewport()->width())
                                  .arg(widest)
                                  .arg(longest);
                if (popup->textElideMode() != Qt::ElideNone && popup->viewport()->width() < widest)
                    faults << view.name + u'.' + list->objectName() + QStringLiteral(": names elided");
                list->hidePopup();
                QTRY_VERIFY(!popup->isVisible());
                if (list->width() != boxWidth)
                    faults << view.name + u'.' + list->objectName() +
                                  QStringLiteral(": the box changed width");
                if (list->isEditable() && list->lineEdit()->cursorPosition() != 0)
                    faults << view.name + u'.' + list->objectName() +
                                  QStringLiteral(": the box shows the end");
            }
        }
        for (const QString& fault : faults)
            qInfo("%s", qPrintable(fault));
        QVERIFY2(lists > 20, qPrintable(QString::number(lists)));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 lists cut").arg(faults.size())));
    }

    // A table editor's grid starts with its header row, over the columns that it names: no empty
    // strip stands above it, and the rows under it are the table's lines.
    void tableEditorsStartWithTheirHeaderRow() {
        test::WindowSession s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        int editors = 0;
        for (const Shown& view : everyView(s)) {
            auto* grid = view.root->findChild<QTableWidget*>("grid");
            auto* model = dynamic_cast<GridDialog*>(view.form);
            if (!grid || !model)
                continue;
            ++editors;
            QHeaderView* header = grid->horizontalHeader();
            QVERIFY2(header->isVisible(), qPrintable(view.name));
            for (int c = 0; c < grid->columnCount(); ++c)
                QCOMPARE(view.name + u' ' + grid->model()->headerData(c, Qt::Horizontal).toString(),
                         view.name + u' ' + toQt(model->grid().text(0, c)));
            // The header's words fill its height; the first line of the table follows under it.
            QVERIFY2(header->height() >= header->fontMetrics().height(), qPrintable(view.name));
            QCOMPARE(header->geometry().bottom() + 1, grid->viewport()->geometry().top());
            QVERIFY(grid->isRowHidden(0));
            QCOMPARE(grid->visualItemRect(grid->item(1, 0)).top(), 0);
            QCOMPARE(grid->item(1, 0)->text(), toQt(model->grid().text(1, 0)));
        }
        QCOMPARE(editors, 10);
    }

    // "テキスト印刷" gives the printer the report's margins before its dialog shows, and the
    // pane's lines stay inside them on every page.
    void printedTextKeepsTheReportMargins() {
        const QMarginsF report(kLeftMarginMm, kTopMarginMm, kRightMarginMm, kBottomMarginMm);
        {
            test::WindowSession s;
            QMarginsF asked;
            s.watchdog.expect(QStringLiteral("printDialog"), [&asked](QWidget* w) {
                auto* dialog = qobject_cast<QPrintDialog*>(w);
                QVERIFY(dialog);
                asked = dialog->printer()->pageLayout().margins(QPageLayout::Millimeter);
                dialog->reject();
            });
            s.window->findChild<QAction*>("printText")->trigger();
            QTRY_COMPARE(s.watchdog.pending(), 0);
            QCOMPARE(asked, report);
            QCOMPARE(s.watchdog.unexpected(), QStringList{});
        }

        QTemporaryDir dir;
        const QString pdf = dir.filePath("pane.pdf");
        {
            // The printer as the command makes it, its output a file.
            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            setTextPrintMargins(printer);
            std::vector<std::string> lines;
            for (int i = 1; i <= 90; ++i)
                lines.push_back("・長期曲げ M=10.92×91^2/8=11303.6Ncm 行" + std::to_string(i));
            QFont font(QStringLiteral("IPAPGothic"));
            font.setPixelSize(12);
            QVERIFY(printLines(printer, font, lines));
        }
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        QVERIFY2(pdftotext.waitForFinished(30000) && pdftotext.exitCode() == 0, "pdftotext is needed");
        const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(html.count(QStringLiteral("<page ")) >= 2, "ninety lines take more than one page");
        constexpr double ptPerMm = 72.0 / 25.4;
        static const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">)re");
        int words = 0;
        for (auto it = word.globalMatch(html); it.hasNext(); ++words) {
            const auto m = it.next();
            const double left = m.captured(1).toDouble() / ptPerMm, top = m.captured(2).toDouble() / ptPerMm;
            const double right = m.captured(3).toDouble() / ptPerMm,
                         bottom = m.captured(4).toDouble() / ptPerMm;
            QVERIFY2(left >= report.left() - 0.5 && top >= report.top() - 0.5 &&
                         right <= 210 - report.right() + 0.5 && bottom <= 297 - report.bottom() + 0.5,
                     qPrintable(QStringLiteral("a word at %1..%2 mm, %3..%4 mm")
                                    .arg(left)
                                    .arg(right)
                                    .arg(top)
                                    .arg(bottom)));
        }
        QVERIFY(words >= 90);
    }

    // The wind dialog shows the band of the page that opened it and ends under its buttons,
    // whichever page opened it first and however often the other one did since.
    void windDialogEndsUnderItsButtons() {
        test::WindowSession s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        const PageId order[] = {PageId::Eaves, PageId::Columns, PageId::Eaves, PageId::Columns};
        for (PageId page : order) {
            s.program.showPage(page);
            s.program.page(page).run("wind");
            QWidget* dialog = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == u"kaze" && w->isVisible())
                    dialog = w;
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QCoreApplication::processEvents();
            auto* ok = dialog->findChild<QPushButton*>("ok");
            QVERIFY(ok);
            const int below = dialog->height() - (ok->mapTo(dialog, QPoint()).y() + ok->height());
            const int margin = dialog->layout()->contentsMargins().bottom();
            QVERIFY2(below <= margin,
                     qPrintable(
                         QStringLiteral("%1 px under the buttons, the margin is %2").arg(below).arg(margin)));
            QVERIFY(dialog->minimumSizeHint().height() <= dialog->height());
            dialog->hide();
        }
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    // Lines of one table read down their columns: on a page's result lines or formula rows, the
    // same quantity of every line starts at one x.
    void columnsLineUp_data() {
        QTest::addColumn<int>("page"); // or a load dialog's, opened from its page
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QList<QStringList>>("columns");
        QList<QStringList> beam;
        const QStringList cases = {"Long", "SnowShort", "SnowLong"};
        auto each = [&cases](const QString& pattern) {
            QStringList names;
            for (const QString& c : cases)
                names << pattern.arg(c);
            return names;
        };
        beam << each("bend%1M") + each("defl%1Delta") + each("shear%1Q");
        beam << each("bend%1Z") + each("defl%1N") + each("shear%1Ae");
        beam << each("bend%1Sigma") + each("shear%1Sigma");
        beam << each("bend%1Sign") + each("defl%1Sign") + each("shear%1Sign");
        beam << each("bend%1Allow") + each("defl%1Limit") + each("shear%1Allow");
        beam << each("bend%1Verdict") + each("defl%1Verdict") + each("shear%1Verdict");
        QTest::newRow("roof beams") << tabIndex(PageId::RoofBeams) << QString() << beam;
        QTest::newRow("eaves girders") << tabIndex(PageId::EavesGirders) << QString() << beam;
        QTest::newRow("floor beams") << tabIndex(PageId::FloorBeams) << QString() << beam;
        // A load dialog's slot table over its load table: a slot's distance, area and loads in
        // one column.
        for (const auto& [page, dialog, count, floorSlots] : {std::tuple{PageId::RoofBeams, "kobaka", 7, 0},
                                                              {PageId::EavesGirders, "nokika", 5, 0},
                                                              {PageId::FloorBeams, "yukaka", 6, 3}}) {
            QList<QStringList> slotColumns;
            for (int i = 1; i <= count; ++i) {
                const QString p = QStringLiteral("slot%1").arg(i);
                const bool floor = i > count - floorSlots;
                slotColumns << QStringList{p + "Distance", p + "Area", p + (floor ? "Bend" : "Long"),
                                           p + (floor ? "Defl" : "SnowShort")};
            }
            QTest::newRow(dialog) << tabIndex(page) << QString::fromLatin1(dialog) << slotColumns;
        }
        // "w2=" under "w1=", each cell of the w2 line under the w1 line's.
        QTest::newRow("eaves, the w1 and w2 lines")
            << tabIndex(PageId::Eaves) << QString() << QList<QStringList>{{"N/cm     w1=", "N/cm     w2="},
                                                                          {"w1Pressure", "w2Pressure"},
                                                                          {"sW1", "sW2"},
                                                                          {"omega1", "omega2"},
                                                                          {"omega1Copy", "omega2Copy"},
                                                                          {"omegaCopyW1", "omegaCopyW2"},
                                                                          {"w1", "w2"}};
    }
    void columnsLineUp() {
        QFETCH(int, page);
        QFETCH(QString, dialog);
        QFETCH(QList<QStringList>, columns);
        test::WindowSession s;
        s.program.showPage(pageAt(page));
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        QWidget* view = s.tabs()->widget(page);
        if (!dialog.isEmpty()) {
            s.program.showDialog(fromQt(dialog));
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == dialog && w->isVisible())
                    view = w;
            QVERIFY(view != s.tabs()->widget(page));
            QVERIFY(QTest::qWaitForWindowExposed(view));
        }
        auto leftOf = [view](const QString& name) {
            QWidget* w = view->findChild<QWidget*>(name);
            if (!w)
                for (QLabel* label : view->findChildren<QLabel*>())
                    if (label->text() == name)
                        w = label;
            return w ? w->mapTo(view, QPoint()).x() : -1;
        };
        for (const QStringList& column : columns) {
            const int first = leftOf(column.front());
            QVERIFY2(first >= 0, qPrintable(column.front()));
            for (const QString& name : column)
                QVERIFY2(leftOf(name) == first, qPrintable(QStringLiteral("%1 at x %2, %3 at x %4")
                                                               .arg(name)
                                                               .arg(leftOf(name))
                                                               .arg(column.front())
                                                               .arg(first)));
        }
    }
};

RITORA_GUI_TEST_MAIN(ViewFitTest)
#include "test_view_fit.moc"
