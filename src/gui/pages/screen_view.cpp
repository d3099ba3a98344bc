// The Qt widgets of a layout declaration, through the view kit.
#include "gui/pages/screen_view.h"

#include "app/form.h"
#include "app/program.h"
#include "app/screen_layout.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace ritora {

namespace {

using screen::Align;
using screen::Block;
using screen::Item;

// Each tint but the first two ends up as Deflection, None included, so widget() tests for None
// before it calls this. A new tint needs its own case here or it is drawn as Deflection.
ViewKit::Tint tintOf(screen::Tint t) {
    switch (t) {
    case screen::Tint::FloorSlot:
        return ViewKit::Tint::FloorSlot;
    case screen::Tint::Bending:
        return ViewKit::Tint::Bending;
    default:
        return ViewKit::Tint::Deflection;
    }
}

// The button's face follows the cell's background (the fix button's state).
void bindFace(QPushButton* button, Cell& cell) {
    // The observer is not removed when the button goes, so it holds the button weakly and does
    // nothing once that is deleted.
    QPointer<QPushButton> weak(button);
    auto apply = [weak](const Cell& c) {
        if (!weak)
            return;
        QPalette p = weak->palette();
        // The colour is resolved against the application's palette, not the button's own: the
        // button's Button role already holds the colour of the previous call.
        p.setColor(QPalette::Button, toQColor(c.background(), QApplication::palette(weak.data())));
        weak->setPalette(p);
        weak->setAutoFillBackground(true);
    };
    // The direct call paints the present state; the observer then handles the changes that follow.
    apply(cell);
    cell.addObserver(apply);
}

// The program's deflection-limit grid, shown: it is changed only through its editor.
QTableWidget* limitGrid(Program& program, QWidget* parent) {
    constexpr int kRows = 8;
    constexpr int kColumns = 4;
    constexpr int kFirstWidth = 84;
    constexpr int kWidth = 88;
    constexpr int kGridRowHeight = 16;
    auto* table = new QTableWidget(kRows, kColumns, parent);
    table->setObjectName(QStringLiteral("limitGrid"));
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    // The minimum goes first: Qt raises a default section size that lies below the minimum, so in
    // the other order the rows could come out taller than 16 pixels.
    table->verticalHeader()->setMinimumSectionSize(kGridRowHeight);
    table->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    table->setColumnWidth(0, kFirstWidth);
    for (int c = 1; c < kColumns; ++c)
        table->setColumnWidth(c, kWidth);
    QPointer<QTableWidget> weak(table);
    // All 8 × 4 items are created and bound, including those of rows hidden below. The observers
    // can therefore use item(r, c) without a null test, but program.grid() must answer for every
    // one of these rows, not just for the first gridRows().
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            // The real headers are hidden, so the first row and column take the button colour to
            // look like headers.
            if (r == 0 || c == 0)
                item->setBackground(table->palette().button());
            table->setItem(r, c, item);
            Cell& cell = program.grid(r, c);
            auto show = [weak, r, c](const Cell& from) {
                if (weak)
                    weak->item(r, c)->setText(toQt(from.text()));
            };
            show(cell);
            cell.addObserver(show);
        }
        table->setRowHidden(r, r >= program.gridRows());
    }
    // The size fits the sections exactly, as the scroll bars are off: 84 + 3 × 88 = 348 pixels
    // across and 8 × 16 = 128 down, plus the frame on both sides. Hidden rows count too, so the
    // height does not depend on gridRows().
    table->setFixedSize(kFirstWidth + (kColumns - 1) * kWidth + 2 * table->frameWidth(),
                        kRows * kGridRowHeight + 2 * table->frameWidth());
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return table;
}

// Walks the declared block tree and makes Qt objects of it. build() turns one block into a widget
// or a layout and calls itself through fill() and group() for the inner ones; items() and table()
// place the leaves, which widget() and cell() create through the kit. It is needed only while the
// view is being built.
class ScreenBuilder {
public:
    ScreenBuilder(Form& form, QWidget* body, const ScreenMetrics& metrics)
        : m_kit(form, body, metrics.kit), m_metrics(metrics) {}

    // A block as a widget or a layout, whichever it is in Qt.
    struct Built {
        // At most one of the two is set. With both null there is nothing to place, and add() skips
        // it.
        QWidget* widget = nullptr;
        QLayout* layout = nullptr;
    };

    void root(const Block& b, QWidget* body) {
        auto* column = new QVBoxLayout(body);
        apply(column, m_metrics.page);
        // A root column becomes the body's own layout and is spaced by the page metrics; any other
        // root block is built as usual and placed in that column.
        if (b.kind == Block::Kind::Column) {
            fill(column, b);
        } else {
            add(column, build(b), false);
        }
    }

private:
    Form& form() const { return m_kit.form(); }

    const ScreenMetrics::Spacing* spacingOf(const std::string& name) const {
        if (name.empty())
            return nullptr;
        auto it = m_metrics.blocks.find(name);
        return it == m_metrics.blocks.end() ? nullptr : &it->second;
    }

    static void apply(QLayout* layout, const ScreenMetrics::Spacing& s) {
        // The order matters for a grid: spacing sets both directions, then horizontal and vertical
        // refine it. With spacing 4 and horizontal 3 the columns stand 3 apart and the rows 4.
        // Negative values leave the layout as it is.
        if (s.spacing >= 0)
            layout->setSpacing(s.spacing);
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            if (s.horizontal >= 0)
                grid->setHorizontalSpacing(s.horizontal);
            if (s.vertical >= 0)
                grid->setVerticalSpacing(s.vertical);
        }
        // The left margin decides for all four, so an entry that gives margins has to give every
        // side.
        if (s.left >= 0)
            layout->setContentsMargins(s.left, s.top, s.right, s.bottom);
    }

    void applyNamed(QLayout* layout, const std::string& name) const {
        if (const auto* s = spacingOf(name))
            apply(layout, *s);
    }

    static void add(QBoxLayout* box, const Built& built, bool stretch) {
        if (built.widget)
            box->addWidget(built.widget, stretch ? 1 : 0);
        else if (built.layout)
            box->addLayout(built.layout, stretch ? 1 : 0);
    }

    void fill(QBoxLayout* box, const Block& b) {
        for (const Block& inner : b.blocks)
            add(box, build(inner), inner.stretch);
        // The stretch at the end takes the spare length, so the blocks stay together at the start.
        if (b.openEnd)
            box->addStretch();
    }

    Built build(const Block& b) {
        switch (b.kind) {
        case Block::Kind::Column: {
            auto* column = new QVBoxLayout;
            applyNamed(column, b.name);
            fill(column, b);
            return panel(column, b);
        }
        case Block::Kind::Beside: {
            auto* row = new QHBoxLayout;
            applyNamed(row, b.name);
            fill(row, b);
            return panel(row, b);
        }
        case Block::Kind::Group:
            return {group(b), nullptr};
        case Block::Kind::Line:
        case Block::Kind::Row: {
            // A text alone (a panel's title) takes the line's whole width: its glyphs, set in
            // bold, may pass its plain width.
            if (b.kind == Block::Kind::Line && b.items.size() == 1 && b.items[0].kind == Item::Kind::Text &&
                b.shownWith.empty())
                return {widget(b.items[0]), nullptr};
            auto* line = new QHBoxLayout;
            // The kit's spacing is the base for a line; an entry under the line's name is applied
            // after it and overrides it.
            line->setSpacing(m_metrics.kit.spacing);
            applyNamed(line, b.name);
            // A row's pieces come from the form's row of that name, a line's from the declaration
            // itself.
            if (b.kind == Block::Kind::Row)
                items(line, form().rowNamed(b.name).screenLine());
            else
                items(line, b.items);
            line->addStretch();
            // This has to follow the filling of the line, because greyWith() collects the labels
            // it finds there.
            if (!b.enabledWith.empty())
                greyWith(line, b.enabledWith);
            return panel(line, b);
        }
        case Block::Kind::Table:
            return panel(table(b), b);
        case Block::Kind::Side: {
            return {m_kit.sidePanel(b.commands), nullptr};
        }
        }
        return {};
    }

    // A block shown while a cell is visible stands in a widget of its own, without margins; a
    // band in a framed one of its colour.
    Built panel(QLayout* layout, const Block& b) {
        const auto band = m_metrics.bands.find(b.name);
        const bool banded = !b.name.empty() && band != m_metrics.bands.end();
        // With neither a condition nor a band the layout goes back bare, and the caller nests it
        // without an extra widget.
        if (b.shownWith.empty() && !banded)
            return {nullptr, layout};
        auto* widget = new QFrame(m_kit.body());
        if (banded) {
            widget->setObjectName(toQt(b.name));
            widget->setFrameShape(QFrame::StyledPanel);
            // Without this a child widget does not paint its Window colour, and the band would
            // stay invisible.
            widget->setAutoFillBackground(true);
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Window, QColor::fromRgb(band->second));
            widget->setPalette(palette);
        } else {
            // This runs after applyNamed(), so margins given under the block's name are dropped
            // here; a band keeps its margins.
            layout->setContentsMargins(0, 0, 0, 0);
        }
        // Setting the layout also moves the widgets already placed in it from the body into this
        // frame, so hiding the frame hides the whole block.
        widget->setLayout(layout);
        if (!b.shownWith.empty())
            m_kit.showWith(widget, b.shownWith);
        return {widget, nullptr};
    }

    QGroupBox* group(const Block& b) {
        auto* box = new QGroupBox(toQt(b.name), m_kit.body());
        QLayout* layout = nullptr;
        // A block with a condition does not count as single: panel() wraps it in a widget, which
        // leaves no layout to hand to the frame.
        const bool single = b.blocks.size() == 1 && b.blocks[0].shownWith.empty() &&
                            (b.blocks[0].kind == Block::Kind::Table || b.blocks[0].kind == Block::Kind::Line);
        if (single) {
            // One table or line is the frame's own layout.
            layout = build(b.blocks[0]).layout;
            box->setLayout(layout);
        } else {
            auto* column = new QVBoxLayout(box);
            fill(column, b);
            layout = column;
        }
        // The group's title is applied first and the inner block's name second, so where both give
        // a value the inner one wins.
        applyNamed(layout, b.name);
        if (single)
            applyNamed(layout, b.blocks[0].name);
        return box;
    }

    QGridLayout* table(const Block& b) {
        auto* grid = new QGridLayout;
        int lastColumn = -1;
        for (std::size_t l = 0; l < b.lines.size(); ++l) {
            int next = 0;
            const std::vector<Item>& line = b.lines[l];
            for (std::size_t k = 0; k < line.size(); ++k) {
                const Item& i = line[k];
                // An item without a column goes right after the one before it, past its span:
                // after an item in column 2 that spans 3, the next lands in column 5.
                const int column = i.column >= 0 ? i.column : next;
                next = column + std::max(i.columns, 1);
                lastColumn = std::max(lastColumn, column);
                if (i.kind == Item::Kind::Row) {
                    m_kit.rowInto(grid, static_cast<int>(l), form().rowNamed(i.name));
                    // The kit spreads the row over the result columns, so the table is taken to
                    // reach at least the last of them, whatever the other lines hold.
                    lastColumn = std::max(lastColumn, screen::kResultColumns - 1);
                    continue;
                }
                const int row = static_cast<int>(l);
                if (i.kind == Item::Kind::Pieces) {
                    // The pieces share one grid cell through a line of their own, so their widths
                    // do not affect the columns one by one.
                    auto* together = new QHBoxLayout;
                    applyNamed(together, i.name);
                    items(together, i.items);
                    together->addStretch();
                    grid->addLayout(together, row, column, i.lines, i.columns);
                    continue;
                }
                QWidget* w = widget(i);
                // A kind without a widget, such as a gap, still uses up its column, since next has
                // already moved on.
                if (!w)
                    continue;
                grid->addWidget(w, row, column, i.lines, i.columns, placeAlignment(i));
            }
        }
        // By default the column after the last one takes the spare width, which keeps the table
        // packed to the left: if the last item starts in column 6, column 7 stretches. A value of
        // -1 from the metrics fails the test below, and no column is stretched.
        int stretch = lastColumn + 1;
        if (const auto* s = spacingOf(b.name)) {
            if (s->stretchColumn != -2)
                stretch = s->stretchColumn;
            for (const auto& [column, width] : s->minimumColumns)
                grid->setColumnMinimumWidth(column, width);
        }
        if (stretch >= 0)
            grid->setColumnStretch(stretch, 1);
        return grid;
    }

    static Qt::Alignment placeAlignment(const Item& i) {
        // With no flag set the widget fills its grid cell. Top alone still fills the width, while
        // Bottom also sets Left and so keeps the widget at its own width.
        Qt::Alignment align;
        if (i.kind == Item::Kind::Text && i.align == Align::Centre)
            align |= Qt::AlignHCenter;
        if (i.rise == screen::Rise::Top)
            align |= Qt::AlignTop;
        else if (i.rise == screen::Rise::Bottom)
            align |= Qt::AlignLeft | Qt::AlignBottom;
        return align;
    }

    void items(QBoxLayout* box, const std::vector<Item>& list) {
        for (const Item& i : list) {
            if (i.kind == Item::Kind::Gap) {
                // A gap of 2 characters at the default 8 pixels is 16 pixels wide.
                box->addSpacing(i.chars * m_metrics.gapPixels);
            } else if (i.kind == Item::Kind::Row) {
                // The row's pieces go straight into the same box, between their neighbours.
                items(box, form().rowNamed(i.name).screenLine());
            } else if (i.kind == Item::Kind::Pieces) {
                // Pieces are flattened into the line here and take its spacing; in a table they
                // get a layout that can have its own.
                items(box, i.items);
            } else if (QWidget* w = widget(i)) {
                box->addWidget(w);
            }
        }
    }

    int cellWidth(int chars, int fallbackChars) const {
        // The pixel table is keyed by the declared character count: for 6 characters an entry
        // under 6 gives the width, otherwise the kit measures 6 characters. An item without a
        // count skips the table and uses the fallback.
        if (chars > 0)
            if (auto it = m_metrics.cellPixels.find(chars); it != m_metrics.cellPixels.end())
                return it->second;
        return m_kit.widthFor(chars > 0 ? chars : fallbackChars);
    }

    QWidget* widget(const Item& i) {
        QWidget* w = nullptr;
        switch (i.kind) {
        case Item::Kind::Cell:
            w = cell(i);
            break;
        case Item::Kind::Caption:
            w = m_kit.caption(i.name, toQt(i.text));
            break;
        case Item::Kind::Text: {
            QLabel* label = nullptr;
            if (i.superscript.empty()) {
                label = m_kit.text(toQt(i.text));
            } else {
                label = m_kit.text(toQt(i.text) + QStringLiteral("<sup>") + toQt(i.superscript) +
                                   QStringLiteral("</sup>"));
                // Set outright, so that the tags are interpreted without relying on Qt's detection
                // of rich text.
                label->setTextFormat(Qt::RichText);
            }
            if (i.align == Align::End)
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setWordWrap(i.wraps);
            if (i.bold) {
                // The font is copied, changed and set back, as a label's font cannot be edited in
                // place.
                QFont bold = label->font();
                bold.setBold(true);
                label->setFont(bold);
            }
            w = label;
            break;
        }
        case Item::Kind::Command: {
            QPushButton* button = m_kit.command(i.name);
            // Without a character count the button keeps the width the kit gave it.
            if (i.chars > 0) {
                auto it = m_metrics.commandPixels.find(i.chars);
                button->setFixedWidth(it != m_metrics.commandPixels.end() ? it->second
                                                                          : m_kit.widthFor(i.chars));
            }
            if (!i.face.empty())
                bindFace(button, form().cell(i.face));
            w = button;
            break;
        }
        case Item::Kind::Limits:
            w = limitGrid(form().program(), m_kit.body());
            break;
        case Item::Kind::Bracket:
            w = m_kit.bracket();
            break;
        default:
            // Leaves before the hint and tint below, which need a widget; the callers skip a null
            // result.
            return nullptr;
        }
        if (!i.hint.empty())
            w->setToolTip(toQt(i.hint));
        if (i.tint != screen::Tint::None)
            ViewKit::tint(w, tintOf(i.tint));
        return w;
    }

    QWidget* cell(const Item& i) {
        // The kind of the form's cell picks the widget; the layout only names the cell and gives
        // its width and alignment.
        switch (form().cell(i.name).kind()) {
        case CellKind::Input:
            return m_kit.numberOfWidth(i.name, cellWidth(i.chars, ViewKit::kValueChars));
        case CellKind::Choice: {
            // Without a width a list is a value and its drop-down button.
            constexpr int kButton = 20;
            // A declared width covers the whole list, button included; only the default adds the
            // 20 pixels for the button.
            const int width =
                i.chars > 0 ? cellWidth(i.chars, i.chars) : m_kit.widthFor(ViewKit::kValueChars) + kButton;
            return m_kit.names(i.name, width);
        }
        case CellKind::Display: {
            QLabel* panel = m_kit.resultOfWidth(i.name, cellWidth(i.chars, ViewKit::kValueChars));
            if (i.align == Align::Centre)
                panel->setAlignment(Qt::AlignCenter);
            return panel;
        }
        case CellKind::Check:
            return m_kit.cells().check(i.name);
        case CellKind::Radio:
            return m_kit.cells().radio(i.name);
        }
        return nullptr;
    }

    // The line's fixed texts greyed while the cell is disabled: its cells keep their own text
    // colours, so the captions are what tells a switched-off line from a live one.
    void greyWith(QHBoxLayout* line, const std::string& cell) {
        // Only labels directly in the line and without an object name count as captions; a named
        // label is left alone. A caption that is given an object name would therefore no longer be
        // greyed.
        std::vector<QPointer<QLabel>> captions;
        for (int k = 0; k < line->count(); ++k)
            if (auto* label = qobject_cast<QLabel*>(line->itemAt(k)->widget());
                label && label->objectName().isEmpty())
                captions.emplace_back(label);
        // The list is captured by value, because the observer outlives this call, and each label
        // is tested in case it has been deleted.
        auto follow = [captions](const Cell& c) {
            for (const QPointer<QLabel>& label : captions)
                if (label)
                    label->setEnabled(c.enabled());
        };
        Cell& c = form().cell(cell);
        follow(c);
        c.addObserver(follow);
    }

    // Constructed from the constructor's parameter, since m_metrics is initialised after it.
    ViewKit m_kit;
    // Only a reference: the metrics must live as long as the builder. The default argument of
    // buildScreen() does, as it lasts until that call has returned.
    const ScreenMetrics& m_metrics;
};

} // namespace

QWidget* buildScreen(Form& form, QWidget* parent, const ScreenMetrics& metrics) {
    auto* body = new QWidget(parent);
    const screen::Layout* layout = form.screenLayout();
    // A form without a declared layout is a programming error and throws, naming the form, instead
    // of giving an empty view.
    if (!layout)
        throw std::logic_error("no layout declared on " + form.name());
    // The builder ends with this function while the widgets live on under the body. The observers
    // added in this file capture weak widget pointers and never the builder; a new one has to do
    // the same.
    ScreenBuilder builder(form, body, metrics);
    builder.root(layout->root, body);
    return body;
}

} // namespace ritora
