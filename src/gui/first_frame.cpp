// After the first frame: a paint of the window's widgets is part of one repaint pass, so a zero
// timer started at the first of them runs once the whole frame is done.
#include "gui/first_frame.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace ritora {

namespace {

class FirstFrame : public QObject {
public:
    FirstFrame(QWidget* window, std::function<void()> then)
        : QObject(window), m_window(window), m_then(std::move(then)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget && widget->window() == m_window) {
                m_seen = true;
                qApp->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] {
                    m_then();
                    deleteLater();
                });
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_then;
    bool m_seen = false;
};

} // namespace

void afterFirstFrame(QWidget* window, std::function<void()> then) {
    new FirstFrame(window, std::move(then));
}

void exitAfterFirstFrameIfAsked(QWidget* window) {
    if (qEnvironmentVariable("RITORA_EXIT_AFTER_FIRST_FRAME") == QLatin1String("1")) {
        afterFirstFrame(window, [] {
            // The paint pass has handed the frame to the window system by now (the backing
            // store's flush ends it). What follows is not start-up: taking down a full window
            // and its program costs as much again as the empty window's whole run, so the
            // process ends here. Nothing is open for writing at this point.
            std::fflush(nullptr);
            std::_Exit(0);
        });
    }
}

} // namespace ritora
