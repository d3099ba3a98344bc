// The view of the table editors: the words above the grid, the grid over the model's, and the
// dialog's buttons in the model's order. Row 0 of the model's grid is the table's header row:
// the view shows it as the grid's column header, where the columns are dragged to their size.
#include "gui/binding.h"
#include "loads/table_editors.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ritora {

namespace {

constexpr int kNameWidth = 160;
constexpr int kValueWidth = 64;
constexpr int kMaxWidth = 280;
constexpr int kPadding = 8;
constexpr int kRowHeight = 20;
constexpr int kVisibleRows = 12;
// The row header is left empty: a thin strip to drag a row's size and to select rows.
constexpr int kHandle = 8;

// Esc is "キャンセル". The title bar's close only hides the dialog: its grid keeps the edits
// for the next showing, unwritten.
class TableEditorWindow : public QDialog {
public:
    TableEditorWindow(GridDialog& model, QWidget* parent) : QDialog(parent), m_model(model) {}

    void reject() override { m_model.run("cancel"); }

protected:
    void closeEvent(QCloseEvent* event) override { event->accept(); }
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        if (m_placed)
            return;
        m_placed = true;
        if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - rect().center());
    }

private:
    GridDialog& m_model;
    bool m_placed = false;
};

// The model's grid shown cell for cell; typing goes to the model's cell, the selected rows to
// its selection.
class GridView : public QTableWidget {
public:
    GridView(TableGrid& grid, QWidget* parent) : QTableWidget(parent), m_grid(grid) {
        setObjectName(QStringLiteral("grid"));
        setColumnCount(grid.columns());
        verticalHeader()->setFixedWidth(kHandle);
        verticalHeader()->setDefaultSectionSize(kRowHeight);
        horizontalHeader()->setDefaultSectionSize(kValueWidth);
        setSelectionMode(QAbstractItemView::ContiguousSelection);
        setWordWrap(false);
        showGrid(grid);
        // Wide enough for the header and the longest text, as the grid opens first.
        resizeColumnsToContents();
        for (int c = 0; c < grid.columns(); ++c)
            setColumnWidth(
                c, std::clamp(columnWidth(c) + kPadding, c == 0 ? kNameWidth : kValueWidth, kMaxWidth));
        grid.addObserver([self = QPointer<GridView>(this)](const TableGrid& g, TableGrid::Change change) {
            if (!self)
                return;
            if (change.row < 0) {
                self->showGrid(g);
                self->showSelection();
            } else
                self->showCell(change.row, change.column);
        });
        connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
            if (m_showing)
                return;
            m_grid.setText(item->row(), item->column(), fromQt(singleLine(item->text())));
            // A cut text the grid already held sends no change back to show the cut.
            showCell(item->row(), item->column());
        });
        connect(this, &QTableWidget::itemSelectionChanged, this, [this] { selectionToModel(); });
        showSelection();
    }

    int headerHeight() const { return horizontalHeader()->sizeHint().height(); }

    int contentWidth() const {
        int width = 0;
        for (int c = 0; c < columnCount(); ++c)
            width += columnWidth(c);
        return width;
    }

private:
    void showGrid(const TableGrid& grid) {
        m_showing = true;
        setRowCount(grid.rows());
        setVerticalHeaderLabels(QStringList(grid.rows(), QString()));
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.columns(); ++c) {
                QTableWidgetItem* it = item(r, c);
                if (!it) {
                    it = new QTableWidgetItem;
                    setItem(r, c, it);
                }
                it->setText(toQt(grid.text(r, c)));
            }
        showHeader(grid);
        m_showing = false;
    }
    // The header row over the columns, in place of a row of the grid.
    void showHeader(const TableGrid& grid) {
        if (grid.rows() == 0)
            return;
        QStringList header;
        for (int c = 0; c < grid.columns(); ++c)
            header << toQt(grid.text(0, c));
        setHorizontalHeaderLabels(header);
        setRowHidden(0, true);
    }
    void showCell(int row, int column) {
        QTableWidgetItem* it = item(row, column);
        const QString text = toQt(m_grid.text(row, column));
        if (it && it->text() != text) {
            m_showing = true;
            it->setText(text);
            m_showing = false;
        }
        if (row == 0)
            showHeader(m_grid);
    }
    // The rows the row commands act on are always the ones shown selected.
    void showSelection() {
        if (rowCount() == 0)
            return;
        const int column = std::max(currentColumn(), 0);
        const int top = m_grid.top();
        const int bottom = m_grid.bottom();
        setCurrentCell(top, column);
        setRangeSelected(QTableWidgetSelectionRange(top, column, bottom, column), true);
    }
    void selectionToModel() {
        const auto ranges = selectedRanges();
        if (ranges.isEmpty()) {
            if (currentRow() >= 0)
                m_grid.select(currentRow(), currentRow());
            return;
        }
        int top = ranges.front().topRow();
        int bottom = ranges.front().bottomRow();
        for (const auto& range : ranges) {
            top = std::min(top, range.topRow());
            bottom = std::max(bottom, range.bottomRow());
        }
        m_grid.select(top, bottom);
    }

    TableGrid& m_grid;
    bool m_showing = false;
};

} // namespace

QWidget* makeTableEditorView(Form& form, QWidget* parent) {
    auto& model = dynamic_cast<GridDialog&>(form);
    auto* window = new TableEditorWindow(model, parent);
    window->setObjectName(toQt(form.name()));
    window->setWindowTitle(toQt(model.caption()));
    auto* column = new QVBoxLayout(window);
    // Fixed at the size its contents ask for.
    column->setSizeConstraint(QLayout::SetFixedSize);

    if (!model.note().empty()) {
        auto* note = new QLabel(toQt(model.note()), window);
        note->setObjectName(QStringLiteral("note"));
        column->addWidget(note);
    }
    auto* grid = new GridView(model.grid(), window);
    grid->setFixedSize(kHandle + grid->contentWidth() +
                           grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * grid->frameWidth() +
                           2,
                       grid->headerHeight() + kVisibleRows * kRowHeight + 2 * grid->frameWidth());
    column->addWidget(grid);

    PageForm cells(form, window);
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    for (const auto& command : form.commands()) {
        QPushButton* button = cells.command(command.name);
        button->setAutoDefault(false);
        button->setDefault(command.name == "ok");
        bar->addWidget(button);
    }
    column->addLayout(bar);
    return window;
}

} // namespace ritora
