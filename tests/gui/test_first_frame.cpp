// Work held back until the window's first frame: it runs once, after every widget of that frame
// has painted, and never for another window's paint.
#include "gui_fixture.h"

#include "gui/first_frame.h"

#include <QWidget>

using namespace ritora;

namespace {

// Counts its paint events and draws nothing, which lets the held-back work see who has painted
// before it.
class CountedPaint : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterTheWholeFirstFrame() {
        QWidget other;
        other.resize(100, 100);
        QWidget window;
        window.resize(200, 100);
        auto* left = new CountedPaint(&window);
        left->setGeometry(0, 0, 100, 100);
        auto* right = new CountedPaint(&window);
        right->setGeometry(100, 0, 100, 100);
        int runs = 0;
        int paintedBefore = 0;
        afterFirstFrame(&window, [&] {
            ++runs;
            // The smaller count stays 0 while either half is unpainted, so a run after just one
            // child's paint would be caught.
            paintedBefore = std::min(left->paints, right->paints);
        });

        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QTest::qWait(20);
        // The other window has been shown and given 20 ms, yet its paint must not release the work
        // held for this one.
        QCOMPARE(runs, 0);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(runs, 1);
        QCOMPARE(paintedBefore, 1);

        // repaint() paints at once, giving a second frame that must not run the work again.
        window.repaint();
        QTest::qWait(20);
        QCOMPARE(runs, 1);
    }
};

RITORA_GUI_TEST_MAIN(FirstFrameTest)
#include "test_first_frame.moc"
