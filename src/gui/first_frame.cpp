// Quitting after the first frame: a paint of the window's widgets is part of one repaint pass,
// so a zero timer started at the first of them runs once the whole frame is done.
#include "gui/first_frame.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ritora {

namespace {

class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget* window) : QObject(window), m_window(window) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget && widget->window() == m_window) {
                m_seen = true;
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    bool m_seen = false;
};

} // namespace

void exitAfterFirstFrameIfAsked(QWidget* window) {
    if (qEnvironmentVariable("RITORA_EXIT_AFTER_FIRST_FRAME") == QLatin1String("1"))
        new FirstFrame(window);
}

} // namespace ritora
