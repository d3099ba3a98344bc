// The window's style: the pictures it loads on first use are the platform style's own.
#include "gui_fixture.h"

#include "gui/start_style.h"

#include <QIcon>
#include <QImage>

using namespace ritora;

// Compares each icon StartStyle hands out with the one its base style gives for the same standard
// pixmap, first by the sizes on offer and then pixel by pixel. The style is built anew for each
// data row, so no row profits from a picture an earlier one loaded.
class StartStyleTest : public QObject {
    Q_OBJECT

private slots:
    void laterPicturesAreTheBaseStylesOwn_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("a horizontal bar's extension button")
            << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("a vertical bar's extension button") << int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("a picture the style hands on at once") << int(QStyle::SP_MessageBoxWarning);
    }
    void laterPicturesAreTheBaseStylesOwn() {
        QFETCH(int, which);
        const auto pixmap = static_cast<QStyle::StandardPixmap>(which);
        StartStyle style;
        const QIcon later = style.standardIcon(pixmap);
        const QIcon own = style.baseStyle()->standardIcon(pixmap);
        // Two null icons would give equal empty images, and the comparisons below would prove
        // nothing.
        QVERIFY(!own.isNull());
        QVERIFY(!later.isNull());
        // Asked before anything is drawn, so the sizes must be right without a drawing first.
        QCOMPARE(later.availableSizes(), own.availableSizes());
        // Eight drawings per icon; side 32 at scale 2.0 asks for 64 device pixels.
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            for (const qreal scale : {1.0, 2.0})
                for (const int side : {16, 32})
                    QCOMPARE(later.pixmap(QSize(side, side), scale, mode).toImage(),
                             own.pixmap(QSize(side, side), scale, mode).toImage());
        // A copy taken before the first use draws the same.
        const QIcon copy = style.standardIcon(pixmap);
        QCOMPARE(QIcon(copy).pixmap(16).toImage(), own.pixmap(16).toImage());
    }
};

RITORA_GUI_TEST_MAIN(StartStyleTest)
#include "test_start_style.moc"
