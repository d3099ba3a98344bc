// Widget test support: offscreen main, a temporary start folder and a modal-dialog watchdog.
#pragma once

#include "../engine/start_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>

namespace ritora::test {

// A modal dialog nobody expects would block the test in its nested event loop forever;
// the watchdog answers the expected ones from a script and fails on (and closes) any other.
class DialogWatchdog : public QObject {
public:
    using Answer = std::function<void(QWidget*)>;

    DialogWatchdog() {
        connect(&m_timer, &QTimer::timeout, this, &DialogWatchdog::look);
        m_timer.start(20);
    }

    // The next modal dialog must carry this objectName; the answer closes it.
    void expect(const QString& objectName, Answer answer) {
        m_script.push_back({objectName, std::move(answer)});
    }
    const QStringList& unexpected() const { return m_unexpected; }
    qsizetype pending() const { return static_cast<qsizetype>(m_script.size()); }
    const QStringList& seen() const { return m_seen; }

    static Answer click(QMessageBox::StandardButton button) {
        return [button](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            box->button(button)->click();
        };
    }
    static Answer choose(const QString& path) {
        return [path](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            // Typed as a whole path: selectFile() depends on the dialog's directory model,
            // which loads in the background.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            name->setText(path);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it; virtual all the same
        };
    }

private:
    struct Step {
        QString objectName;
        Answer answer;
    };

    void look() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == m_answering)
            return;
        m_answering = w;
        auto* box = qobject_cast<QMessageBox*>(w);
        m_seen << (box ? box->text() : w->objectName());
        if (!m_script.empty() && m_script.front().objectName == w->objectName()) {
            Answer answer = std::move(m_script.front().answer);
            m_script.pop_front();
            answer(w);
        } else {
            m_unexpected << w->objectName() + QStringLiteral(": ") + m_seen.back();
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->done(QDialog::Rejected);
        }
    }

    QTimer m_timer;
    std::deque<Step> m_script;
    QStringList m_unexpected;
    QStringList m_seen;
    QPointer<QWidget> m_answering;
};

// Types text as key presses; QTest::keyClicks takes only ASCII.
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c == u'\n') {
            QTest::keyClick(widget, Qt::Key_Return);
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace ritora::test

// The offscreen platform unless the caller chose one, so the tests run without a display.
#define RITORA_GUI_TEST_MAIN(TestClass)                                                                      \
    int main(int argc, char** argv) {                                                                        \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))                                                   \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        QApplication app(argc, argv);                                                                        \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
