// The wind pressure dialog's view: its declared layout (basic inputs, the E and q band, the
// column band and the eaves band, only the opening page's band shown, the bottom bar) in a
// modeless dialog.
#include "gui/pages/screen_view.h"
#include "members/wind.h"

#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace ritora {

namespace {

// The window system's activation goes to the model, which takes the basic-data pitch when
// the dialog comes back to the front; Esc is the cancel command.
class WindDialogWindow : public QDialog {
public:
    WindDialogWindow(WindDialog& model, QWidget* parent) : QDialog(parent), m_model(model) {}

    // The base reject() is not called, so the window is not hidden here; that is left to the
    // command. QDialog's own close handling also calls reject(), so the title bar's close runs the
    // same command.
    void reject() override { m_model.run("cancel"); }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::WindowActivate)
            m_model.activated();
        else if (e->type() == QEvent::WindowDeactivate)
            m_model.deactivated();
        // Still passed on after the model is told, since QDialog needs these events for its own
        // work.
        return QDialog::event(e);
    }

private:
    // Held by reference: the model must outlive the window.
    WindDialog& m_model;
};

} // namespace

QWidget* makeWindDialogView(Form& form, QWidget* parent) {
    auto& model = dynamic_cast<WindDialog&>(form);
    auto* window = new WindDialogWindow(model, parent);
    window->setObjectName(QStringLiteral("kaze"));
    window->setWindowTitle(QString::fromUtf8(WindDialog::kTitle));
    auto* column = new QVBoxLayout(window);
    // The bands of E and q and of the two pages, blue as the dialog has them; the margins are
    // the dialog's own.
    ScreenMetrics metrics;
    metrics.page.left = metrics.page.top = metrics.page.right = metrics.page.bottom = 0;
    for (const char* band : {"eq", "columnBand", "eavesBand"})
        metrics.bands[band] = 0x80c0ff;
    column->addWidget(buildScreen(form, window, metrics));
    for (auto* button : window->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(button->objectName() == u"ok");
    }
    // The dialog takes the size of what it shows: one band hidden, it ends under its buttons.
    column->setSizeConstraint(QLayout::SetFixedSize);
    return window;
}

} // namespace ritora
