// The explanatory figure dialogs, the readme and the help file command, as a user meets them.
#include "window_session.h"

#include "app/page_id.h"
#include "app/program.h"
#include "gui/figures/figure_painter.h"
#include "gui/figures/help_file.h"
#include "gui/page_tabs.h"
#include "gui/qt_ui.h"
#include "gui/window.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

#include <memory>

using namespace ritora;
using ritora::test::DialogWatchdog;

namespace {

// A running main window with helpers that act through the mouse, so the tests go through the same
// tabs and buttons as a user. It adds no state of its own to the session.
struct Session : test::WindowSession {
    // Shows the page by its tab and presses the named button on it.
    void press(int page, const QString& button) const {
        QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(page).center());
        // QtTest's checks return from the function they stand in, here the helper alone. The
        // failure is recorded, but the calling test runs on and has to check what it needs itself.
        QCOMPARE(tabs()->currentIndex(), page);
        // The search is limited to the page's own widget, because several pages have a button with
        // the same name, such as "figure".
        auto* b = tabs()->widget(page)->findChild<QPushButton*>(button);
        QVERIFY2(b, qPrintable(button));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void pressTop(const QString& button) const { press(tabIndex(PageId::Top), button); }
    QList<QDialog*> dialogs(const char* name) const { return window->findChildren<QDialog*>(name); }
    // Returns null when there is no such dialog and also when there are several, so a non-null
    // result proves that exactly one was built.
    QDialog* dialog(const char* name) const {
        const QList<QDialog*> found = dialogs(name);
        return found.size() == 1 ? found.front() : nullptr;
    }
};

// The figures of the small dialog that are shown.
QStringList visibleFigures(const QDialog* dialog) {
    QStringList shown;
    for (int i = 1; i <= 8; ++i) {
        // The pictures are named figure1 to figure8. One that does not exist counts as not shown,
        // and so do the pictures of a hidden dialog, for isVisible() looks at the parents as well.
        const auto* picture = dialog->findChild<QWidget*>(QStringLiteral("figure%1").arg(i));
        if (picture && picture->isVisible())
            shown << picture->objectName();
    }
    return shown;
}

// Counts the pixels that differ from opaque white at all, so the faint edge pixels of smoothed
// lines and letters count as ink.
int nonWhitePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return count;
}

// Non-white pixels of the image within the rectangle.
int inkIn(const QImage& image, const QRect& r) {
    // The rectangle must lie inside the image: copy() fills any part beyond it with zero pixels,
    // which would count as ink.
    return nonWhitePixels(image.copy(r));
}

// Builds an item of the figure by hand. The points are in figure units, and an empty fill leaves
// the inside of the shape unpainted.
FigureItem shape(FigureShape kind, std::vector<FigurePoint> points, std::optional<Colour> fill,
                 Colour stroke = 0, double width = 0) {
    FigureItem item;
    item.shape = kind;
    item.points = std::move(points);
    item.fill = fill;
    item.stroke = stroke;
    item.strokeWidth = width;
    return item;
}

FigureItem label(FigurePoint at, const char* text, FigureAnchor anchor) {
    FigureItem item;
    item.shape = FigureShape::Text;
    item.points = {at};
    item.text = text;
    // The size is in figure units like the points: 13 / 4 is 3.25 units, or 13 pixels at four
    // pixels to a unit.
    item.size = 13.0 / 4;
    item.anchor = anchor;
    return item;
}

} // namespace

class FiguresTest : public QObject {
    Q_OBJECT

private slots:
    // A page's "説明図" or a Top button, after another figure was shown: the one small dialog
    // shows the asked figure and no other.
    void memberFigure_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("figure");
        // The order of the pages is the order of the figures: the page at index i shows figure i +
        // 1, so the roof beams at index 4 have figure 5. The Top page's buttons follow the same
        // numbers.
        const int pages[] = {tabIndex(PageId::Joists),     tabIndex(PageId::Rafters),
                             tabIndex(PageId::Purlins),    tabIndex(PageId::SmallBeams),
                             tabIndex(PageId::RoofBeams),  tabIndex(PageId::EavesGirders),
                             tabIndex(PageId::FloorBeams), tabIndex(PageId::Columns)};
        // Each turn adds two rows, one for the page's own button and one for the Top button, so
        // the eight figures make 16 runs.
        for (int i = 0; i < 8; ++i) {
            QTest::addRow("説明図 on page %d shows figure %d", pages[i], i + 1)
                << pages[i] << QStringLiteral("figure") << i + 1;
            QTest::addRow("Top button %d shows figure %d", i + 1, i + 1)
                << tabIndex(PageId::Top) << QStringLiteral("member%1").arg(i + 1) << i + 1;
        }
    }
    void memberFigure() {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(int, figure);
        Session s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        QVERIFY2(s.dialogs("figureDialog").isEmpty(), "built on first showing, not at start");

        // Another figure is shown first, so the dialog has one to take away: figure 8 when figure
        // 1 is asked for, otherwise figure 1. Starting with the same figure would prove nothing
        // about the switch.
        const int before = figure == 1 ? 8 : 1;
        s.pressTop(QStringLiteral("member%1").arg(before));
        s.press(page, button);

        QDialog* dialog = s.dialog("figureDialog");
        // Both presses must have used one dialog; had the second built another, dialog() would
        // return null here.
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->isModal(), false);
        // Comparing with a list of one name checks two things: the asked figure is visible and the
        // earlier one is not.
        QCOMPARE(visibleFigures(dialog), QStringList{QStringLiteral("figure%1").arg(figure)});
        QVERIFY(s.dialogs("eavesFigureDialog").isEmpty());
        QCOMPARE(s.watchdog.unexpected(), QStringList{});
    }

    // The dialogs' fixed client sizes, pictures at their places with the hand cursor, and a
    // "close" default button that hides the dialog; showing again brings back the same one.
    void dialogShapes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("place");
        // The sizes fit together: 12 + 360 + 12 gives the width of 384, and the picture ends at
        // 212 of 267, which leaves the strip below it for the button.
        QTest::addRow("small figure dialog")
            << tabIndex(PageId::RoofBeams) << QStringLiteral("figure") << QStringLiteral("figureDialog")
            << QStringLiteral("figure5") << QSize(384, 267) << QRect(12, 12, 360, 200);
        // Here the margins are 3, so 3 + 720 + 3 gives 726, and 39 of the 442 pixels of height
        // remain under the picture.
        QTest::addRow("eaves figure dialog")
            << tabIndex(PageId::Eaves) << QStringLiteral("figure") << QStringLiteral("eavesFigureDialog")
            << QStringLiteral("figure9") << QSize(726, 442) << QRect(3, 3, 720, 400);
    }
    void dialogShapes() {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QString, dialogName);
        QFETCH(QString, picture);
        QFETCH(QSize, client);
        QFETCH(QRect, place);
        Session s;
        s.press(page, button);
        QDialog* dialog = s.dialog(qPrintable(dialogName));
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("説明図"));
        QCOMPARE(dialog->size(), client);
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog, whatever
        // the size is.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        auto* shown = dialog->findChild<QWidget*>(picture);
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->geometry(), place);
        QCOMPARE(shown->cursor().shape(), Qt::PointingHandCursor);

        auto* close = dialog->findChild<QPushButton*>("close");
        QVERIFY(close);
        QVERIFY(close->isDefault());
        // The button is placed by rule and not by exact pixels, as its size may follow the font:
        // its right edge lies in the last quarter, beyond 288 of 384, and it reaches below the
        // picture.
        QVERIFY(close->geometry().right() > client.width() * 3 / 4);
        QVERIFY(close->geometry().bottom() > place.bottom());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        s.press(page, button);
        // The same pointer comes back, so closing hid the dialog and did not delete it.
        QCOMPARE(s.dialog(qPrintable(dialogName)), dialog);
        QVERIFY(dialog->isVisible());
    }

    // A double-click puts the picture the user sees on the clipboard, at its own size.
    void doubleClickCopies_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("other");
        QTest::addRow("figure 5") << tabIndex(PageId::RoofBeams) << QStringLiteral("figureDialog")
                                  << QStringLiteral("figure5") << QSize(360, 200)
                                  << QStringLiteral("figure1");
        // The last column is empty here, which skips the comparison with a second picture of the
        // same dialog.
        QTest::addRow("eaves figure") << tabIndex(PageId::Eaves) << QStringLiteral("eavesFigureDialog")
                                      << QStringLiteral("figure9") << QSize(720, 400) << QString();
    }
    void doubleClickCopies() {
        QFETCH(int, page);
        QFETCH(QString, dialogName);
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        QFETCH(QString, other);
        Session s;
        // The clipboard outlives a single test, so it is emptied first; a picture left by an
        // earlier row could otherwise pass for this one's copy.
        QGuiApplication::clipboard()->clear();
        s.press(page, QStringLiteral("figure"));
        QDialog* dialog = s.dialog(qPrintable(dialogName));
        QVERIFY(dialog);
        auto* shown = dialog->findChild<QWidget*>(picture);
        QVERIFY(shown);
        QTest::mouseDClick(shown, Qt::LeftButton);

        const QImage copied = QGuiApplication::clipboard()->image();
        // The size is compared after dividing by the device pixel ratio, so the check also holds
        // on a screen with scaled pixels.
        QCOMPARE(copied.deviceIndependentSize(), QSizeF(size));
        // Both images are brought to one format, since QImage treats images of different formats
        // as unequal even when they look the same.
        const QImage seen = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), seen);
        // At least a fiftieth of the area must be drawn on: more than 1440 pixels for 360 × 200
        // and more than 5760 for 720 × 400. Two equal blank images would pass the comparison
        // above.
        QVERIFY2(nonWhitePixels(copied) > size.width() * size.height() / 50, "a drawing, not a blank");
        if (!other.isEmpty()) {
            // grab() renders a hidden widget as well, so the other figure can be compared without
            // showing it.
            const QImage another = dialog->findChild<QWidget*>(other)->grab().toImage();
            QVERIFY2(another.convertToFormat(QImage::Format_RGB32) != seen, "each figure its own drawing");
        }
    }

    // The figure's items as the painter draws them: four pixels to a unit, fills and pens in
    // their colours, a shape cut to its polygon, texts on the side their anchor says.
    void figureItemsAsDrawn() {
        // 90 × 50 units make 360 × 200 pixels at four to a unit, so a pixel position divided by
        // four gives the point in the figure.
        Figure f{.id = "probe", .width = 90, .height = 50};
        // The clip polygon covers the left half, up to 45 units or pixel 180. It takes effect just
        // for items that name it by its index.
        f.clips.push_back({{0, 0}, {45, 0}, {45, 50}, {0, 50}});
        f.items = {
            shape(FigureShape::Polygon, {{10, 40}, {20, 40}, {15, 30}}, colour::blue, colour::blue, 0.3),
            shape(FigureShape::Rect, {{2, 2}, {12, 8}}, std::nullopt, 0, 0.5),
            shape(FigureShape::Line, {{0, 20}, {90, 20}}, std::nullopt, colour::red, 0.5),
            label({60, 10}, "Start", FigureAnchor::Start),
            label({60, 40}, "End", FigureAnchor::End),
        };
        // Item 2 is the red line and clip 0 is the polygon above. Both are positions in lists, so
        // inserting an item before the line means changing this index.
        f.items[2].clip = 0;
        QImage image(kMemberFigureSize, QImage::Format_RGB32);
        // The image starts black, so the white corner checked below must come from the painter
        // laying its own background.
        image.fill(Qt::black);
        {
            // The painter lives in a block of its own, so that it has finished with the image
            // before the pixels are read.
            QPainter p(&image);
            paintExplanatoryFigure(p, f, kMemberFigureSize);
        }
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
        // Pixel (60, 144) is the point (15, 36). At that height the triangle reaches from 12 to
        // 18, so the pixel is well away from the edges.
        QCOMPARE(image.pixel(60, 144), qRgb(0, 0, 255));     // inside the triangle
        QCOMPARE(image.pixel(28, 20), qRgb(255, 255, 255));  // inside the unfilled rectangle
        // The left side is at 2 units, pixel 8, and the 0.5 pen is two pixels wide there. A grey
        // limit is used rather than exact black, because smoothing may lighten the edge.
        QVERIFY(qGray(image.pixel(8, 20)) < 128);            // its outline
        QCOMPARE(image.pixel(100, 80), qRgb(255, 0, 0));     // the line, left of its cut
        // Pixel 260 is 65 units, past the cut at 45, while pixel 100 above is 25 units and keeps
        // the line.
        QCOMPARE(image.pixel(260, 80), qRgb(255, 255, 255)); // cut away on the right
        // Both labels are anchored at pixel 240. The rectangles stop a little short of it on the
        // empty side, so a letter's smoothed edge at the anchor does not count.
        QVERIFY(inkIn(image, QRect(241, 28, 100, 24)) > 20); // "Start" right of its point
        QCOMPARE(inkIn(image, QRect(180, 28, 58, 24)), 0);
        QVERIFY(inkIn(image, QRect(140, 148, 98, 24)) > 20); // "End" left of its point
        QCOMPARE(inkIn(image, QRect(243, 148, 100, 24)), 0);
    }

    // A figure cut to its box, drawn into a part of the device: nothing beyond the target,
    // and each text handed to the text painter at its device point, uncut.
    void clippedFigureStaysInItsTarget() {
        // Ten units fill a target of 50 pixels that begins at 20, so the scale is 5. The rectangle
        // from 5 to 15 would reach from pixel 45 to 95, and the cut must end it at 70.
        Figure f{.id = "slot", .width = 10, .height = 10, .clipped = true};
        f.items = {shape(FigureShape::Rect, {{5, 5}, {15, 15}}, colour::blue),
                   label({8, 12}, "b=4.5cm", FigureAnchor::Start)};
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        std::vector<QPointF> texts;
        {
            QPainter p(&image);
            paintFigureItems(p, f, QRectF(20, 20, 50, 50),
                             [&](QPainter& painter, const FigureItem& item, QPointF at) {
                                 // The callback must get an untransformed painter, since the point
                                 // it receives is already in device pixels; a scale left in place
                                 // would be applied twice.
                                 QCOMPARE(painter.transform(), QTransform());
                                 QCOMPARE(item.text, std::string("b=4.5cm"));
                                 texts.push_back(at);
                             });
        }
        QCOMPARE(image.pixel(60, 60), qRgb(0, 0, 255));
        // The target ends at 70, so the two strips to the right and below begin at 71 and leave
        // one pixel for a smoothed edge.
        QCOMPARE(inkIn(image, QRect(71, 0, 29, 100)), 0);
        QCOMPARE(inkIn(image, QRect(0, 71, 100, 29)), 0);
        // The text's point (8, 12) becomes 20 + 8 × 5 = 60 and 20 + 12 × 5 = 80. That is below the
        // target's end at 70, and the text is handed over all the same.
        QCOMPARE(texts, std::vector<QPointF>{QPointF(60, 80)});
    }

    // The readme: its whole text, read only but selectable, and its scroll position kept.
    void readme() {
        Session s;
        QVERIFY(s.dialogs("readmeDialog").isEmpty());
        s.pressTop(QStringLiteral("readme"));
        QDialog* dialog = s.dialog("readmeDialog");
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("readme"));
        QCOMPARE(dialog->size(), QSize(574, 366));
        auto* text = dialog->findChild<QPlainTextEdit*>("readmeText");
        QVERIFY(text);
        QCOMPARE(text->size(), QSize(566, 320));
        QVERIFY(text->isReadOnly());
        // Being read only does not by itself allow selection with the keys, so this flag is
        // checked separately; the Shift and End step below depends on it.
        QVERIFY(text->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        QFile resource(QStringLiteral(":/ritora/readme.txt"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        // The bytes are read with no line end conversion, while toPlainText() gives bare line
        // feeds, so the readme must be stored with line feeds alone for the two to be equal.
        const QString expected = QString::fromUtf8(resource.readAll());
        // The lengths are compared first, so that a cut-off text fails with two short numbers
        // instead of two long strings.
        QCOMPARE(text->toPlainText().size(), expected.size());
        QCOMPARE(text->toPlainText(), expected);
        QVERIFY(text->document()->blockCount() >= 150);
        QVERIFY(text->toPlainText().contains(QStringLiteral("建築基準法施行令")));

        // Typing changes nothing; the keys select, and the selection copies.
        text->setFocus();
        QTest::keyClicks(text, "x");
        QCOMPARE(text->toPlainText(), expected);
        // The selection stays within one line. Across lines selectedText() would hold Qt's
        // paragraph separators, which the clipboard text does not, and the comparison would fail.
        QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
        QVERIFY(text->textCursor().hasSelection());
        text->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), text->textCursor().selectedText());

        QScrollBar* bar = text->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        const int at = bar->value();
        // The position must be above zero, or the check after reopening would also pass for a
        // dialog that had scrolled back to its start.
        QVERIFY(at > 0);
        QTest::mouseClick(dialog->findChild<QPushButton*>("close"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        s.pressTop(QStringLiteral("readme"));
        QCOMPARE(s.dialog("readmeDialog"), dialog);
        QCOMPARE(bar->value(), at);
    }

    // "ヘルプ(&H)" asks for help/help.htm of the current directory at that moment, as an
    // absolute file URL, and with no such file asks nothing and says nothing. When no launcher
    // opens it, the program's own help window shows it.
    void help_data() {
        // The first three columns set the scene: help in the start folder, help in another folder,
        // and whether the current directory moves there. The fourth is the expected result, and
        // the last is what the replaced opener answers.
        QTest::addColumn<bool>("inStartFolder");
        QTest::addColumn<bool>("elsewhere");
        QTest::addColumn<bool>("moveAway");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("launcher");
        QTest::addRow("no help folder: nothing") << false << false << false << false << true;
        QTest::addRow("help in the start folder: its file URL") << true << false << false << true << true;
        QTest::addRow("current directory moved to one with help: that one")
            << false << true << true << true << true;
        // Help exists in the start folder, but the current directory has left it, so a path
        // remembered from the start would wrongly open something.
        QTest::addRow("current directory moved to one without help: nothing")
            << true << false << true << false << true;
        QTest::addRow("no launcher: the program's own help window")
            << true << false << false << true << false;
        QTest::addRow("no launcher, no help folder: nothing") << false << false << false << false << false;
    }
    void help() {
        QFETCH(bool, inStartFolder);
        QFETCH(bool, elsewhere);
        QFETCH(bool, moveAway);
        QFETCH(bool, opens);
        QFETCH(bool, launcher);
        Session s;
        QTemporaryDir other;
        QVERIFY(other.isValid());
        auto put = [](const QString& folder) {
            QVERIFY(QDir(folder).mkpath(QStringLiteral("help")));
            QFile file(folder + QStringLiteral("/help/help.htm"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<p>help</p>");
        };
        if (inStartFolder)
            put(QDir::currentPath());
        if (elsewhere)
            put(other.path());
        if (moveAway)
            QVERIFY(QDir::setCurrent(other.path()));
        // Taken after the move and before the directory is put back, so it names the file of the
        // directory in force when the action is triggered.
        const QString expected = QDir::current().absoluteFilePath(QStringLiteral("help/help.htm"));

        QList<QUrl> asked;
        // Replaces the real launcher: it records the address and reports success or failure as the
        // row says. A false answer makes the window fall back on its own help view.
        s.window->setUrlOpener([&asked, launcher](const QUrl& url) {
            asked << url;
            return launcher;
        });
        auto* action = s.window->findChild<QAction*>("help");
        QVERIFY(action);
        action->trigger();
        // The watchdog looks for modal dialogs every 20 ms, so a message box raised by the action
        // has time to be seen before the check at the end.
        QTest::qWait(50);
        // The directory goes back before the checks, because a failing check leaves the function
        // at once. The other folder is also removed before the session ends, and must not be the
        // current directory then.
        QVERIFY(QDir::setCurrent(QString::fromStdString(s.folder.path().string())));

        // Comparing whole lists also catches a second request for the same file, not just a wrong
        // address.
        QCOMPARE(asked, opens ? QList<QUrl>{QUrl::fromLocalFile(expected)} : QList<QUrl>{});
        if (opens)
            QVERIFY(QFileInfo(asked.front().toLocalFile()).isAbsolute());
        auto* own = s.window->findChild<QWidget*>("helpWindow");
        // One check covers all the rows: the own window shows exactly when there is a file and the
        // launcher has refused it. A window that was not created counts as not shown.
        QCOMPARE(own && own->isVisible(), opens && !launcher);
        if (own) {
            QCOMPARE(own->windowTitle(), QStringLiteral("ヘルプ"));
            QCOMPARE(own->findChild<QTextBrowser*>("helpText")->toPlainText(), QStringLiteral("help"));
            // Asked again, the same window comes to the front.
            action->trigger();
            // The count includes hidden windows, so it would also reveal a new window made beside
            // the old one.
            QCOMPARE(s.window->findChildren<QWidget*>("helpWindow").size(), 1);
        }
        // Whether or not there is a help file, no modal dialog may have appeared at any point.
        QCOMPARE(s.watchdog.seen(), QStringList{});
    }

    // The shipped guide reads in the help window as the Japanese text it is, anchors and all.
    void shippedGuideReadsInTheHelpWindow() {
        // The help window is made as a child of this widget, which therefore has to outlive the
        // checks and takes the window with it at the end.
        QWidget parent;
        const QString guide = QStringLiteral(RITORA_SOURCE_DATA "/../help/help.htm");
        QVERIFY(QFileInfo::exists(guide));
        QWidget* window = showHelpWindow(guide, &parent);
        auto* text = window->findChild<QTextBrowser*>("helpText");
        // Finding a Japanese heading shows that the file was decoded properly; a wrong encoding
        // would give other characters.
        QVERIFY(text->toPlainText().contains(QStringLiteral("判定の見方")));
        // The fragment is resolved against the guide's own address, so the same page is asked to
        // go to the anchor. A scroll position above zero shows that the anchor exists and lies
        // further down.
        text->setSource(QUrl::fromLocalFile(guide).resolved(QUrl(QStringLiteral("#verdict"))));
        QVERIFY(text->verticalScrollBar()->value() > 0);
    }
};

// The macro supplies main(), which creates the QApplication before the test object, as widgets
// cannot be made without one.
RITORA_GUI_TEST_MAIN(FiguresTest)
#include "test_figures.moc"
