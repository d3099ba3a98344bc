// The view kit's widgets and shared shapes.
#include "gui/pages/view_kit.h"

#include "app/form.h"
#include "app/rows.h"
#include "app/screen_layout.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace ritora {

namespace {

constexpr int kSignChars = 2;

// A list's drop-down is only as wide as the box, which would cut the names; it grows with the
// list's items instead, which the table editors may change at any time, and with its font: the
// lists are filled before their view stands in the window, whose font the drop-down takes later.
class PopupWidth : public QObject {
public:
    explicit PopupWidth(QComboBox* list) : QObject(list), m_view(list->view()) {
        QAbstractItemModel* model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &PopupWidth::fit);
        connect(model, &QAbstractItemModel::modelReset, this, &PopupWidth::fit);
        connect(model, &QAbstractItemModel::dataChanged, this, &PopupWidth::fit);
        m_view->installEventFilter(this);
        fit();
    }

    void fit() {
        const int scrollBar = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
        m_view->setMinimumWidth(m_view->sizeHintForColumn(0) + 2 * m_view->frameWidth() + scrollBar);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FontChange)
            fit();
        return false;
    }

private:
    QAbstractItemView* m_view;
};

void widenPopup(QComboBox* list) {
    static const char* const widened = "ritoraPopupWidth";
    if (list->property(widened).toBool())
        return;
    list->setProperty(widened, true);
    new PopupWidth(list);
}

// A label's glyph, however tall its rows, would stay the size of its font: it is drawn scaled to
// the label's height instead, and squeezed where it would pass the label's width.
class BracketLabel : public QLabel {
public:
    BracketLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainterPath glyph;
        glyph.addText(0, 0, font(), text());
        const QRectF box = glyph.boundingRect();
        const QRectF room = QRectF(rect()).adjusted(1, 1, -1, -1);
        // Without text, or in a label too small to leave room inside the margin, there is nothing
        // to draw and the divisions below would have a zero divisor.
        if (box.isEmpty() || room.isEmpty())
            return;
        const double sy = room.height() / box.height();
        // Height sets the scale and width only limits it: a glyph 10 × 20 in a room of 6 × 60 gets
        // sy = 3 and sx = min(3, 0.6) = 0.6.
        const double sx = std::min(sy, room.width() / box.width());
        QTransform place;
        // The steps act on the glyph in reverse: its box moves to the origin, is scaled, and then
        // goes to the top of the room, centred across it.
        place.translate(room.center().x() - box.width() * sx / 2, room.top());
        place.scale(sx, sy);
        place.translate(-box.left(), -box.top());
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(place.map(glyph), palette().color(foregroundRole()));
    }
};

} // namespace

ViewKit::ViewKit(Form& form, QWidget* body, Metrics metrics) : m_form(form, body), m_metrics(metrics) {}

int ViewKit::widthFor(int chars) const {
    // Digits, the point and the frame of an edit box.
    const QFontMetrics metrics(body()->font());
    // Measured in the body's font as it is now, so a font given to the body later does not change
    // widths already fixed. The result is in pixels: 6 characters of 7 pixels give 42 + 8 = 50.
    return metrics.horizontalAdvance(QString(chars, QLatin1Char('0'))) + 8;
}

int ViewKit::widthOf(const QString& widest) const {
    return widthOf(widest, body());
}

int ViewKit::widthOf(const QString& widest, const QWidget* cell) {
    // What the box's style takes of its width: the frame (a tint's style sheet draws its own),
    // the text margins, the edit's two pixels a side and the caret.
    int around = 2 * cell->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, cell);
    if (const auto* edit = qobject_cast<const QLineEdit*>(cell)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = QRect(0, 0, 100, 20);
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        around = 100 - contents.marginsRemoved(edit->textMargins()).width();
    }
    return cell->fontMetrics().horizontalAdvance(widest) + around + 2 * 2 + 1;
}

void ViewKit::fit(QWidget* cell, const QString& widest) {
    cell->setFixedWidth(widthOf(widest, cell));
}

template <typename W> W* ViewKit::sized(W* widget, int width) {
    // A row height of 0 fixes the width alone and leaves the height to the widget and its layout.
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

// Unlike number(), takes its width in pixels, not in characters.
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

// Needs an editable list, as the edit box inside it is used unchecked.
QComboBox* ViewKit::names(const std::string& cell, int width) {
    QComboBox* list = sized(m_form.choice(cell), width);
    QLineEdit* edit = list->lineEdit();
    // The whole name as the tool tip, and its start in view once the caret has left it.
    auto follow = [list, edit] {
        list->setToolTip(edit->text());
        // Text set by the program leaves the caret at the end, which would show only the tail of a
        // long name. While the user types, the caret is left alone.
        if (!edit->hasFocus())
            edit->setCursorPosition(0);
    };
    QObject::connect(edit, &QLineEdit::textChanged, list, follow);
    // Return ends the editing but keeps the focus, so follow would not bring the start back into
    // view.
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

// Made without the binding, so no form command is attached to it. A width of 0 or less leaves both
// width and height free, even when the metrics fix a row height.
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

QLabel* ViewKit::caption(const std::string& cell, const QString& after) {
    return text(m_form.captionOf(cell) + after);
}

QLabel* ViewKit::bracket() {
    auto* label = new BracketLabel(QStringLiteral("］"), body());
    // With the margin of 1 on each side the glyph has 6 pixels across; the height comes from the
    // layout, and the glyph stretches to it.
    label->setFixedWidth(8);
    return label;
}

void ViewKit::closeUp(QWidget* cell) {
    QFont font = cell->font();
    // Draws the letters 0.6 pixels closer together, so a longer text fits the same width; the size
    // fixed earlier stays.
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.6);
    cell->setFont(font);
}

void ViewKit::tint(QWidget* cell, Tint tint) {
    static const char* const backgrounds[] = {"background: rgb(102,255,255)", "background: rgb(196,255,255)",
                                              "background: rgb(255,255,170)"};
    // The enumerator's value is the index, so the order of Tint and of the colours must agree.
    // This replaces a style sheet set on the widget before.
    cell->setStyleSheet(QString::fromLatin1(backgrounds[static_cast<int>(tint)]));
}

void ViewKit::quantities(QGridLayout* grid, int firstRow, std::initializer_list<Quantity> rows) {
    int index = 0;
    for (const Quantity& q : rows) {
        const int row = firstRow + index / 2;
        const int column = (index % 2) * 3;
        QWidget* cell = nullptr;
        switch (q.kind) {
        case Quantity::Typed:
            cell = number(q.cell);
            break;
        case Quantity::Listed:
            // A value's width and the drop-down button's.
            cell = names(q.cell, widthFor(kValueChars) + 20);
            break;
        case Quantity::Computed:
            cell = result(q.cell);
            break;
        }
        grid->addWidget(caption(q.cell, QString::fromUtf8(q.afterCaption)), row, column);
        grid->addWidget(cell, row, column + 1);
        grid->addWidget(text(QString::fromUtf8(q.unit)), row, column + 2);
        ++index;
    }
}

QHBoxLayout* ViewKit::line(std::initializer_list<QWidget*> widgets) const {
    // Has no parent yet: the caller must add it to another layout, which then owns it.
    auto* layout = new QHBoxLayout;
    layout->setSpacing(m_metrics.spacing);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    // Takes the spare width, so the widgets stay together at the left.
    layout->addStretch();
    return layout;
}

ViewKit::ResultCells ViewKit::rowCells(const RowBase& row) {
    // The row's own line: its title, cells and texts, each with its column of the result tables.
    ResultCells cells;
    for (const screen::Item& i : row.screenLine()) {
        QWidget* w = nullptr;
        if (i.kind == screen::Item::Kind::Cell) {
            w = i.align == screen::Align::Centre ? sign(i.name)
                                                 : result(i.name, i.chars > 0 ? i.chars : kValueChars);
        } else {
            QLabel* label = text(toQt(i.text));
            if (i.align == screen::Align::End)
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            w = label;
        }
        cells.push_back({w, i.column});
    }
    return cells;
}

QHBoxLayout* ViewKit::lineOf(const ResultCells& cells) const {
    auto* layout = new QHBoxLayout;
    layout->setSpacing(m_metrics.spacing);
    for (const auto& [w, column] : cells)
        layout->addWidget(w);
    layout->addStretch();
    return layout;
}

void ViewKit::placeRow(QGridLayout* grid, int row, const ResultCells& cells) const {
    for (std::size_t i = 0; i < cells.size();) {
        const int column = cells[i].second;
        std::size_t end = i + 1;
        while (end < cells.size() && cells[end].second == column)
            ++end;
        if (end - i == 1) {
            grid->addWidget(cells[i].first, row, column);
        } else {
            // Several pieces in one column ("N ×" α "/") stand together in it.
            auto* together = new QHBoxLayout;
            together->setSpacing(m_metrics.spacing);
            for (std::size_t k = i; k < end; ++k)
                together->addWidget(cells[k].first);
            grid->addLayout(together, row, column);
        }
        i = end;
    }
}

QHBoxLayout* ViewKit::stressLine(const BendingRow& row) {
    return lineOf(rowCells(row));
}

QHBoxLayout* ViewKit::deflectionLine(const DeflectionRow& row) {
    return lineOf(rowCells(row));
}

QHBoxLayout* ViewKit::shearLine(const ShearRow& row) {
    return lineOf(rowCells(row));
}

QGridLayout* ViewKit::resultTable() const {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(m_metrics.spacing);
    grid->setVerticalSpacing(m_metrics.spacing);
    grid->setColumnStretch(11, 1);
    return grid;
}

void ViewKit::stressRow(QGridLayout* grid, int row, const BendingRow& r) {
    placeRow(grid, row, rowCells(r));
}

void ViewKit::deflectionRow(QGridLayout* grid, int row, const DeflectionRow& r) {
    placeRow(grid, row, rowCells(r));
}

void ViewKit::shearRow(QGridLayout* grid, int row, const ShearRow& r) {
    placeRow(grid, row, rowCells(r));
}

void ViewKit::rowInto(QGridLayout* grid, int row, const RowBase& r) {
    placeRow(grid, row, rowCells(r));
}

void ViewKit::showWith(QWidget* widget, const std::string& cell) {
    // Held weakly: the view may go before the program's cells.
    QPointer<QWidget> weak(widget);
    auto follow = [weak](const Cell& c) {
        if (weak)
            weak->setVisible(c.visible());
    };
    Cell& c = form().cell(cell);
    // Sets the present state at once; the observer then handles later changes.
    follow(c);
    c.addObserver(follow);
}

QWidget* ViewKit::sidePanel(const std::vector<std::string>& commands) {
    auto* panel = new QWidget(body());
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(caption("location"));
    QLineEdit* location = m_form.input("location");
    location->setFixedWidth(100);
    column->addWidget(location);
    for (const std::string& name : commands)
        column->addWidget(command(name));
    column->addStretch();
    return panel;
}

namespace {

// One widget of a view in layout order, with the line it sits on and the group box around it.
struct Placed {
    QWidget* widget;
    int line;
    const QGroupBox* group;
};

// Flattens a widget tree into placed, with widget() and layout() calling each other down the
// nesting. Line numbers only ever grow and may skip values; they serve to tell whether two widgets
// share a line.
class LayoutWalk {
public:
    std::vector<Placed> placed;

    void widget(QWidget* w, const QGroupBox* group) {
        if (!w)
            return;
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            // The scroll area's content is walked in its place, so the area itself is never
            // listed.
            widget(scroll->widget(), group);
            return;
        }
        if (auto* box = qobject_cast<QGroupBox*>(w))
            group = box;
        // A widget with a layout of its own is a container (a group box, a panel); a list's
        // edit box belongs to its list.
        if (w->layout() && !qobject_cast<QComboBox*>(w)) {
            // Raised before and after the content, so nothing inside a container shares a line
            // with its neighbours outside.
            ++m_line;
            layout(w->layout(), group);
            ++m_line;
        } else {
            placed.push_back({w, m_line, group});
        }
    }

    void layout(QLayout* l, const QGroupBox* group) {
        std::vector<std::pair<std::pair<int, int>, QLayoutItem*>> items;
        auto* grid = qobject_cast<QGridLayout*>(l);
        for (int i = 0; i < l->count(); ++i) {
            // These values serve the layouts that are not grids: all items get row 0 and keep
            // their own order through column.
            int row = 0, column = i, rowSpan = 0, columnSpan = 0;
            if (grid)
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            // A box beside several rows (a radio group) comes after the rows it stands beside.
            items.push_back({{row + std::max(rowSpan, 1) - 1, column}, l->itemAt(i)});
        }
        // A grid by rows, then columns; a box in its order.
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Both vertical box directions have enum values from TopToBottom up. A horizontal box
        // inside a line starts no new one, so its widgets count as part of that line.
        const bool vertical = grid || (qobject_cast<QBoxLayout*>(l) &&
                                       static_cast<QBoxLayout*>(l)->direction() >= QBoxLayout::TopToBottom);
        // No item has row -1, so the first item of a grid starts a new line too.
        int row = -1;
        for (const auto& [position, item] : items) {
            if (vertical && (!grid || position.first != row))
                ++m_line;
            row = position.first;
            if (QWidget* w = item->widget())
                widget(w, group);
            else if (QLayout* inner = item->layout())
                layout(inner, group);
        }
    }

private:
    int m_line = 0;
};

bool takesTab(const QWidget* w) {
    // Looks at the policy only, so a cell that is disabled or hidden now still gets its place in
    // the order.
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

// A cell: a widget the binding named after one of the form's cells.
bool isCell(const QWidget* w) {
    // A label counts only if it also fills its background, which tells a value display from a
    // plain caption.
    return !w->objectName().isEmpty() &&
           (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QCheckBox*>(w) ||
            (qobject_cast<const QLabel*>(w) && static_cast<const QLabel*>(w)->autoFillBackground()));
}

bool isJapanese(QChar c) {
    const char16_t u = c.unicode();
    // Kana, the common kanji, and the full-width block from ０ to ｚ. That block also holds ＠, ＝ and
    // ：, so "＠" counts as a word, while ㎡ and ㎝ lie outside all three ranges.
    return (u >= 0x3040 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff) || (u >= 0xff10 && u <= 0xff5a);
}

QString withoutSigns(QString text) {
    static const QString signs = QStringLiteral("=＝:：()（）+＋×・ →");
    while (!text.isEmpty() && signs.contains(text.back()))
        text.chop(1);
    while (!text.isEmpty() && signs.contains(text.front()))
        text.remove(0, 1);
    return text;
}

// A caption that names something ("たわみ検討用", "屋根勾配θ=", "Fb="), trimmed of the signs
// around it; empty for signs and units ("(", "°=", "N/c㎡").
QString captionWords(const QLabel* label) {
    QString text = label->text().simplified();
    const bool words = std::any_of(text.begin(), text.end(), isJapanese);
    const bool symbol = (text.endsWith(u'=') || text.endsWith(u'：')) &&
                        std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    if (!words && !symbol)
        return {};
    return withoutSigns(text);
}

// "Fb", "E": letters alone; units carry signs ("N/c㎡", "cm →").
bool isSymbol(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

void finishView(QWidget* view) {
    // Every list of the view, the kit's or not, drops down as wide as its longest item.
    for (QComboBox* list : view->findChildren<QComboBox*>())
        widenPopup(list);

    LayoutWalk walk;
    walk.widget(view, nullptr);

    QWidget* previous = nullptr;
    for (const Placed& p : walk.placed) {
        if (!takesTab(p.widget))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, p.widget);
        previous = p.widget;
    }

    std::map<QString, int> used;
    QString caption;
    int captionLine = -1;
    const QWidget* captionWidget = nullptr;
    const QWidget* before = nullptr;
    for (const Placed& p : walk.placed) {
        const QWidget* previous = std::exchange(before, p.widget);
        if (auto* label = qobject_cast<QLabel*>(p.widget); label && !isCell(label)) {
            if (const QString words = captionWords(label); !words.isEmpty()) {
                caption = words;
                captionLine = p.line;
                captionWidget = label;
            } else if (isSymbol(label->text())) {
                // A symbol names only the cell right after it ("Fb" before its input).
                caption = label->text();
                captionLine = -1;
                captionWidget = label;
            }
            continue;
        }
        if (!isCell(p.widget))
            continue;
        QString name = p.widget->accessibleName();
        if (auto* box = qobject_cast<QCheckBox*>(p.widget); name.isEmpty() && box)
            name = box->text();
        // The caption declared with the cell, the words its stop message names it by.
        if (name.isEmpty())
            name = withoutSigns(p.widget->property(kCaptionProperty).toString().simplified());
        if (name.isEmpty() && !qobject_cast<QComboBox*>(p.widget))
            name = p.widget->toolTip();
        // The caption on the cell's line, or the one just above it ("場所" over its input).
        if (name.isEmpty() && (captionLine == p.line || captionWidget == previous))
            name = caption;
        if (name.isEmpty() && p.group)
            name = p.group->title();
        if (name.isEmpty())
            name = p.widget->objectName();
        if (const int seen = used[name]++; seen > 0)
            name += QStringLiteral(" %1").arg(seen + 1);
        p.widget->setAccessibleName(name);
    }
}

} // namespace ritora
