// The view kit's widgets and shared shapes.
#include "gui/pages/view_kit.h"

#include "app/form.h"
#include "app/rows.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <vector>

namespace ritora {

namespace {

constexpr int kSignChars = 2;
constexpr int kMomentChars = 8;
constexpr int kStressChars = 6;
constexpr int kVerdictChars = 6;

// An editable list's drop-down is only as wide as the box, which would cut the names; it
// grows with the list's items instead, which the table editors may change at any time.
void widenPopup(QComboBox* list) {
    QAbstractItemView* view = list->view();
    auto fit = [view] {
        const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        view->setMinimumWidth(view->sizeHintForColumn(0) + 2 * view->frameWidth() + scrollBar);
    };
    QAbstractItemModel* model = list->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, view, fit);
    QObject::connect(model, &QAbstractItemModel::modelReset, view, fit);
    QObject::connect(model, &QAbstractItemModel::dataChanged, view, fit);
    fit();
}

} // namespace

ViewKit::ViewKit(Form& form, QWidget* body, Metrics metrics) : m_form(form, body), m_metrics(metrics) {}

int ViewKit::widthFor(int chars) const {
    // Digits, the point and the frame of an edit box.
    const QFontMetrics metrics(body()->font());
    return metrics.horizontalAdvance(QString(chars, QLatin1Char('0'))) + 8;
}

template <typename W> W* ViewKit::sized(W* widget, int width) {
    if (m_metrics.rowHeight > 0)
        widget->setFixedSize(width, m_metrics.rowHeight);
    else
        widget->setFixedWidth(width);
    return widget;
}

QLineEdit* ViewKit::number(const std::string& cell, int chars) {
    return sized(m_form.input(cell), widthFor(chars));
}

QLabel* ViewKit::result(const std::string& cell, int chars) {
    return sized(m_form.display(cell), widthFor(chars));
}

QLineEdit* ViewKit::numberOfWidth(const std::string& cell, int width) {
    return sized(m_form.input(cell), width);
}

QLabel* ViewKit::resultOfWidth(const std::string& cell, int width) {
    return sized(m_form.display(cell), width);
}

QLabel* ViewKit::sign(const std::string& cell) {
    QLabel* w = sized(m_form.display(cell), widthFor(kSignChars));
    w->setAlignment(Qt::AlignCenter);
    return w;
}

QComboBox* ViewKit::names(const std::string& cell, int width) {
    QComboBox* list = sized(m_form.choice(cell), width);
    QLineEdit* edit = list->lineEdit();
    // The whole name as the tool tip, and its start in view once the caret has left it.
    auto follow = [list, edit] {
        list->setToolTip(edit->text());
        if (!edit->hasFocus())
            edit->setCursorPosition(0);
    };
    QObject::connect(edit, &QLineEdit::textChanged, list, follow);
    QObject::connect(edit, &QLineEdit::editingFinished, list, [edit] { edit->setCursorPosition(0); });
    QObject::connect(list, &QComboBox::activated, list, [edit] { edit->setCursorPosition(0); });
    follow();
    widenPopup(list);
    return list;
}

QPushButton* ViewKit::command(const std::string& name) {
    QPushButton* button = m_form.command(name);
    if (m_metrics.rowHeight > 0)
        button->setFixedHeight(m_metrics.rowHeight);
    return button;
}

QPushButton* ViewKit::idle(const char* name, const QString& caption, const QString& hint, int width) {
    auto* button = new QPushButton(caption, body());
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    if (width > 0)
        sized(button, width);
    return button;
}

QLabel* ViewKit::text(const QString& caption) {
    return m_form.label(caption);
}

QHBoxLayout* ViewKit::line(std::initializer_list<QWidget*> widgets) const {
    auto* layout = new QHBoxLayout;
    layout->setSpacing(m_metrics.spacing);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    layout->addStretch();
    return layout;
}

QHBoxLayout* ViewKit::stressLine(const QString& caption, const BendingRow& row) {
    // Moments run to six digits and a decimal; sections and stresses to four, "100.1%" is the
    // widest verdict.
    return line({text(caption), result(row.moment.name(), kMomentChars), text(QStringLiteral("N㎝ /")),
                 result(row.z.name(), kStressChars), text(QStringLiteral("㎝³ =")),
                 result(row.stress.name(), kStressChars), text(QStringLiteral("N/c㎡")),
                 sign(row.sign.name()), result(row.allowable.name(), kStressChars),
                 text(QStringLiteral("N/c㎡ →")), result(row.verdict.name(), kStressChars)});
}

QHBoxLayout* ViewKit::deflectionLine(const QString& caption, const DeflectionRow& row) {
    return line({text(caption), result(row.delta.name(), kStressChars), text(QStringLiteral("cm → 1/")),
                 result(row.n.name(), kStressChars), sign(row.sign.name()),
                 result(row.limit.name(), kStressChars), text(QStringLiteral("→")),
                 result(row.verdict.name(), kStressChars)});
}

QHBoxLayout* ViewKit::shearLine(const QString& caption, const ShearRow& row) {
    std::vector<QWidget*> widgets{text(caption), result(row.q.name(), kMomentChars)};
    if (row.alpha) {
        widgets.insert(widgets.end(), {text(QStringLiteral("N ×")), result(row.alpha->name(), kSignChars + 1),
                                       text(QStringLiteral("/"))});
    } else {
        widgets.push_back(text(QStringLiteral("N ×3/2 /")));
    }
    widgets.insert(widgets.end(),
                   {result(row.ae.name(), kStressChars), text(QStringLiteral("c㎡ =")),
                    result(row.stress.name(), kStressChars), text(QStringLiteral("N/c㎡")),
                    sign(row.sign.name()), result(row.allowable.name(), kStressChars),
                    text(QStringLiteral("N/c㎡ →")), result(row.verdict.name(), kStressChars)});
    auto* layout = new QHBoxLayout;
    layout->setSpacing(m_metrics.spacing);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    layout->addStretch();
    return layout;
}

void ViewKit::showWith(QWidget* widget, const std::string& cell) {
    // Held weakly: the view may go before the program's cells.
    QPointer<QWidget> weak(widget);
    auto follow = [weak](const Cell& c) {
        if (weak)
            weak->setVisible(c.visible());
    };
    Cell& c = form().cell(cell);
    follow(c);
    c.addObserver(follow);
}

QWidget* ViewKit::sidePanel(std::initializer_list<const char*> commands) {
    auto* panel = new QWidget(body());
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(text(QStringLiteral("場所")));
    QLineEdit* location = m_form.input("location");
    location->setFixedWidth(100);
    column->addWidget(location);
    for (const char* name : commands)
        column->addWidget(command(name));
    column->addStretch();
    return panel;
}

} // namespace ritora
