// Cell bindings: engine changes reach the widget through the cell's observer, user actions
// reach the cell through the widget's user-only signals; a guard stops the echo between them.
#include "gui/binding.h"

#include "app/form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace ritora {

QColor toQColor(Colour colour, const QPalette& palette) {
    switch (colour) {
    case colour::windowText:
        return palette.color(QPalette::WindowText);
    case colour::buttonFace:
        return palette.color(QPalette::Button);
    case colour::window:
        return palette.color(QPalette::Base);
    default:
        break;
    }
    if (colour < 0)
        return palette.color(QPalette::Window);
    return QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
}

QString toQt(const std::string& text) {
    return QString::fromStdString(text);
}

std::string fromQt(const QString& text) {
    return text.toStdString();
}

QString singleLine(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\r' || text[i] == u'\n')
            return text.left(i);
    return text;
}

namespace {

// True while the engine's state is being written into the widget: the widget's signals that
// this raises must not go back to the cell as if the user had acted.
using Guard = std::shared_ptr<bool>;

class Updating {
public:
    explicit Updating(const Guard& guard) : m_guard(guard), m_was(*guard) { *m_guard = true; }
    ~Updating() { *m_guard = m_was; }
    Updating(const Updating&) = delete;
    Updating& operator=(const Updating&) = delete;

private:
    const Guard& m_guard;
    bool m_was;
};

void applyCommon(QWidget* w, const Cell& c) {
    w->setEnabled(c.enabled());
    if (w->parentWidget() && w->isVisibleTo(w->parentWidget()) != c.visible())
        w->setVisible(c.visible());
}

// Colours are resolved against the widget class's own palette, so that a system colour
// means the theme's colour and not whatever was set last.
void applyColours(QWidget* w, const Cell& c, QPalette::ColorRole back, QPalette::ColorRole text) {
    const QPalette base = QApplication::palette(w);
    QPalette p = w->palette();
    p.setColor(back, toQColor(c.background(), base));
    p.setColor(text, toQColor(c.fontColour(), base));
    w->setPalette(p);
}

// Observers cannot be removed from a cell, so each one holds the widget weakly: a page view
// may be destroyed while the program state lives on.
template <typename W, typename Apply> void observe(W* widget, Cell& cell, const Guard& guard, Apply apply) {
    QPointer<W> weak(widget);
    auto run = [weak, guard, apply](const Cell& c) {
        if (!weak)
            return;
        Updating updating(guard);
        apply(weak.data(), c);
    };
    run(cell);
    cell.addObserver(run);
}

} // namespace

void bind(QLineEdit* edit, Cell& cell) {
    auto guard = std::make_shared<bool>(false);
    observe(edit, cell, guard, [](QLineEdit* w, const Cell& c) {
        // Setting an equal text would move the caret to the end while the user types.
        if (w->text() != toQt(c.text())) {
            w->setText(toQt(c.text()));
            // A text the program writes shows from its start, as a chosen name does; the caret
            // of the box the user types in stays where it is.
            if (!w->hasFocus())
                w->setCursorPosition(0);
        }
        applyCommon(w, c);
        applyColours(w, c, QPalette::Base, QPalette::Text);
    });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [guard, &cell, edit](const QString& text) {
        if (*guard)
            return;
        const QString line = singleLine(text);
        cell.setText(fromQt(line));
        // A cut paste that leaves the cell's text as it was has no echo to show the cut.
        if (line != text && edit->text() == text)
            edit->setText(line);
        // The reaction put a text of its own in place of the typed one (an emptied pitch
        // becomes "0"): selected, so that the next key types over it instead of beside it.
        if (edit->text() != line)
            edit->selectAll();
    });
}

namespace {

// QComboBox "activates" the item its edit text names when editing finishes (focus leaves the
// list, or Enter): that is no choice of the user's, and its lookup would overwrite typed values.
// The window's focus and key events arrive at the list itself, which hands them to its line
// edit by a direct call that no filter of the edit sees: the guard watches both.
class EditingFinishGuard : public QObject {
public:
    EditingFinishGuard(QComboBox* combo, Guard guard) : QObject(combo), m_guard(std::move(guard)) {
        combo->installEventFilter(this);
        combo->lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The list's own popup takes the focus too; a choice in it comes after.
        const bool finishing =
            (event->type() == QEvent::FocusOut &&
             static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) ||
            (event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter));
        if (finishing && !*m_guard) {
            // Until the event has been handled; user choices only come from later events.
            *m_guard = true;
            QTimer::singleShot(0, this, [guard = m_guard] { *guard = false; });
        }
        return false;
    }

private:
    Guard m_guard;
};

} // namespace

void bind(QComboBox* combo, Cell& cell) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    auto guard = std::make_shared<bool>(false);
    auto finishing = std::make_shared<bool>(false);
    auto typing = std::make_shared<bool>(false);
    new EditingFinishGuard(combo, finishing);
    observe(combo, cell, guard, [typing](QComboBox* w, const Cell& c) {
        QStringList items;
        for (const auto& item : c.items())
            items << toQt(item);
        QStringList shown;
        for (int i = 0; i < w->count(); ++i)
            shown << w->itemText(i);
        const int caret = w->lineEdit()->cursorPosition();
        if (shown != items) {
            w->clear();
            w->addItems(items);
        }
        if (w->currentIndex() != c.index())
            w->setCurrentIndex(c.index());
        if (w->currentText() != toQt(c.text())) {
            w->setEditText(toQt(c.text()));
            // The caret stays where the user types; a text the engine writes (a restore, a
            // lookup) shows from its start, as a chosen name does.
            w->lineEdit()->setCursorPosition(*typing ? caret : 0);
        }
        applyCommon(w, c);
        applyColours(w, c, QPalette::Base, QPalette::Text);
    });
    QObject::connect(combo, &QComboBox::activated, combo, [guard, finishing, &cell](int index) {
        if (!*guard && !*finishing)
            cell.choose(index);
    });
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                     [guard, typing, &cell, combo](const QString& text) {
                         if (*guard)
                             return;
                         const QString line = singleLine(text);
                         *typing = true;
                         cell.setText(fromQt(line));
                         *typing = false;
                         if (line != text && combo->currentText() == text)
                             combo->setEditText(line);
                     });
}

namespace {

void preparePanel(QLabel* panel) {
    panel->setAutoFillBackground(true);
    panel->setFrameStyle(QFrame::Panel | QFrame::Plain);
    panel->setLineWidth(0);
    panel->setTextInteractionFlags(Qt::NoTextInteraction);
}

void showPanel(QLabel* w, const Cell& c) {
    w->setText(toQt(c.text()));
    applyCommon(w, c);
    applyColours(w, c, QPalette::Window, QPalette::WindowText);
}

} // namespace

void bind(QLabel* panel, Cell& cell) {
    preparePanel(panel);
    observe(panel, cell, std::make_shared<bool>(false), showPanel);
}

void bindVerdict(QLabel* panel, Cell& cell, Form& form) {
    preparePanel(panel);
    auto show = [&form](QLabel* w, const Cell& c) {
        showPanel(w, c);
        // The cell keeps its blue or red (the data file stores it); only the view greys it.
        const bool stale = form.resultsStale();
        if (stale) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, staleVerdictColour(*w));
            w->setPalette(p);
        }
        w->setToolTip(stale ? QStringLiteral("この結果は今の入力の計算ではありません") : QString());
    };
    observe(panel, cell, std::make_shared<bool>(false), show);
    QPointer<QLabel> weak(panel);
    form.addCalculatedObserver([weak, &cell, show] {
        if (weak)
            show(weak.data(), cell);
    });
}

QColor staleVerdictColour(const QWidget& widget) {
    return QApplication::palette(&widget).color(QPalette::Disabled, QPalette::WindowText);
}

void bind(QCheckBox* box, Cell& cell) {
    auto guard = std::make_shared<bool>(false);
    observe(box, cell, guard, [](QCheckBox* w, const Cell& c) {
        w->setChecked(c.checked());
        applyCommon(w, c);
    });
    QObject::connect(box, &QCheckBox::clicked, box, [guard, &cell](bool checked) {
        if (!*guard)
            cell.setChecked(checked);
    });
}

void bind(QGroupBox* group, Cell& cell) {
    auto* buttons = new QButtonGroup(group);
    int id = 0;
    for (auto* radio : group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        buttons->addButton(radio, id++);
    auto guard = std::make_shared<bool>(false);
    observe(group, cell, guard, [buttons](QGroupBox* w, const Cell& c) {
        if (QAbstractButton* chosen = buttons->button(c.index())) {
            chosen->setChecked(true);
        } else if (QAbstractButton* checked = buttons->checkedButton()) {
            // An exclusive group cannot be left without a choice otherwise.
            buttons->setExclusive(false);
            checked->setChecked(false);
            buttons->setExclusive(true);
        }
        applyCommon(w, c);
    });
    QObject::connect(buttons, &QButtonGroup::idClicked, group, [guard, &cell](int index) {
        if (!*guard)
            cell.choose(index);
    });
}

void bind(QPushButton* button, Form& form, const std::string& command) {
    const Form::Command* found = nullptr;
    for (const auto& c : form.commands())
        if (c.name == command)
            found = &c;
    if (!found)
        throw std::logic_error("no command " + command + " on " + form.name());
    button->setText(toQt(found->caption));
    QObject::connect(button, &QPushButton::clicked, button, [&form, command] { form.run(command); });
}

template <typename W> W* PageForm::named(W* widget, const std::string& name) {
    widget->setObjectName(toQt(name));
    if (const Cell& cell = m_form.cell(name); cell.hasCaption())
        widget->setProperty(kCaptionProperty, toQt(cell.caption()));
    return widget;
}

QLineEdit* PageForm::input(const std::string& name) {
    auto* w = named(new QLineEdit(m_body), name);
    bind(w, m_form.cell(name));
    return w;
}

QComboBox* PageForm::choice(const std::string& name) {
    auto* w = named(new QComboBox(m_body), name);
    bind(w, m_form.cell(name));
    return w;
}

QLabel* PageForm::display(const std::string& name) {
    auto* w = named(new QLabel(m_body), name);
    Cell& cell = m_form.cell(name);
    const auto verdicts = m_form.verdictCells();
    if (std::find(verdicts.begin(), verdicts.end(), &cell) != verdicts.end())
        bindVerdict(w, cell, m_form);
    else
        bind(w, cell);
    return w;
}

QCheckBox* PageForm::check(const std::string& name) {
    auto* w = named(new QCheckBox(captionOf(name), m_body), name);
    bind(w, m_form.cell(name));
    return w;
}

QGroupBox* PageForm::radio(const std::string& name) {
    Cell& cell = m_form.cell(name);
    auto* w = named(new QGroupBox(captionOf(name), m_body), name);
    auto* layout = new QVBoxLayout(w);
    int i = 0;
    for (const auto& item : cell.items()) {
        auto* radio = new QRadioButton(toQt(item), w);
        radio->setObjectName(toQt(name + "." + std::to_string(i++)));
        layout->addWidget(radio);
    }
    bind(w, cell);
    return w;
}

QPushButton* PageForm::command(const std::string& name) {
    auto* w = new QPushButton(m_body);
    w->setObjectName(toQt(name));
    bind(w, m_form, name);
    return w;
}

QString PageForm::captionOf(const std::string& name) const {
    return toQt(m_form.cell(name).caption());
}

QLabel* PageForm::caption(const std::string& name) {
    return label(captionOf(name));
}

QLabel* PageForm::label(const QString& text) {
    return new QLabel(text, m_body);
}

} // namespace ritora
