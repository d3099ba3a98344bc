// Start-up benchmark: time from creating a window to its first paint, for the real main window
// (program state, tables, widgets), for an empty QMainWindow built the same way, or for that empty
// window with one label in the main window's font, which shows what loading a font costs alone.
// "pane N file" times N sheets of one joist file written one after another into the window's
// text pane, each shown before the next.
#include "app/page_id.h"
#include "app/program.h"
#include "gui/qt_ui.h"
#include "gui/window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

// Stops the clock at the first paint of any widget of the watched window.
class FirstPaint : public QObject {
public:
    FirstPaint(QElapsedTimer& clock, const QWidget*& window) : m_clock(clock), m_window(window) {}
    qint64 elapsedNs = -1;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (elapsedNs < 0 && event->type() == QEvent::Paint && m_window) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget && widget->window() == m_window) {
                elapsedNs = m_clock.nsecsElapsed();
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
        return false;
    }

private:
    QElapsedTimer& m_clock;
    const QWidget*& m_window;
};

} // namespace

namespace {

int paneBench(int sheets, const char* file) {
    ritora::QtUi ui;
    ritora::Program program(ui, std::filesystem::current_path());
    ritora::MainWindow window(program, &ui);
    program.start();
    window.show();
    QApplication::processEvents();
    program.showPage(ritora::PageId::Joists);
    if (!program.readMemberFile(file) || !program.current().run("calc"))
        return 1;
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < sheets; ++i) {
        if (!program.current().run("write"))
            return 1;
        QApplication::processEvents();
    }
    const qint64 elapsed = clock.nsecsElapsed();
    std::printf("%.3f\n", static_cast<double>(elapsed) / 1e6);
    // The pane holds every sheet: nothing was dropped on the way.
    return program.textPane().lines().size() > static_cast<std::size_t>(sheets) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const auto mode = [&](const char* name) { return argc >= 2 && std::strcmp(argv[1], name) == 0; };
    if (mode("pane") && argc == 4) {
        QApplication app(argc, argv);
        return paneBench(std::atoi(argv[2]), argv[3]);
    }
    if (!mode("window") && !mode("empty") && !mode("label")) {
        std::fprintf(
            stderr,
            "usage: startup_bench window|empty|label | pane N joist-file   (run in a start folder)\n");
        return 2;
    }
    const bool real = mode("window");
    QApplication app(argc, argv);
    QElapsedTimer clock;
    const QWidget* watched = nullptr;
    FirstPaint filter(clock, watched);
    app.installEventFilter(&filter);

    clock.start();
    ritora::QtUi ui;
    std::unique_ptr<ritora::Program> program;
    std::unique_ptr<QMainWindow> window;
    if (real) {
        program = std::make_unique<ritora::Program>(ui, std::filesystem::current_path());
        window = std::make_unique<ritora::MainWindow>(*program, &ui);
        program->start();
    } else {
        window = std::make_unique<QMainWindow>();
        window->resize(929, 619);
        window->setWindowTitle(QStringLiteral("Ritora"));
        if (mode("label")) {
            QFont font(QStringLiteral("IPAPGothic"));
            font.setPixelSize(12);
            window->setFont(font);
            window->setCentralWidget(new QLabel(QStringLiteral("名称：")));
        }
    }
    watched = window.get();
    window->show();
    app.exec();
    if (filter.elapsedNs < 0)
        return 1;
    std::printf("%.3f\n", static_cast<double>(filter.elapsedNs) / 1e6);
    return 0;
}
