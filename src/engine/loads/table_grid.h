// The grid of a table editor: rows of texts (row 0 the header row), the rows the user has
// selected, and the row insertion and deletion that act on that selection.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ritora {

class TableGrid {
public:
    // What changed: one cell, or (row −1) the rows as a whole, their number or their order.
    struct Change {
        int row = -1;
        int column = -1;
    };
    using Observer = std::function<void(const TableGrid&, Change)>;

    explicit TableGrid(int columns) : m_columns(columns) {}
    TableGrid(const TableGrid& other) = default;
    // The other's rows, selection and revision; the observers stay this grid's own, and hear of it.
    TableGrid& operator=(const TableGrid& other);

    // Changes with every edit of the rows or the selection: a copy whose revision is still the
    // grid's holds the same rows.
    std::uint64_t revision() const { return m_revision; }

    int rows() const { return static_cast<int>(m_cells.size()); }
    int columns() const { return m_columns; }
    const std::string& text(int row, int column) const;
    // As typing into the cell; a cell outside the grid is a programming error.
    void setText(int row, int column, const std::string& text);
    // The whole grid at once, each row cut or padded to the columns.
    void assign(std::vector<std::vector<std::string>> rows);
    // Grows with empty rows or drops the last ones.
    void setRows(int rows);
    // One row's cells joined with "," and no quoting, as a table line.
    std::string line(int row) const;

    // The rows the user selected, in either order; kept within the grid.
    void select(int top, int bottom);
    int top() const;
    int bottom() const;
    // "行挿入": as many empty rows as are selected, directly below the top selected row.
    void insertRows();
    // "行削除": the selected rows go and the rows below move up. Deleting every data row
    // leaves one empty data row; the header row is never deleted.
    void deleteRows();

    void addObserver(Observer observer) { m_observers.push_back(std::move(observer)); }

private:
    // Every edit: a new revision, then the observers.
    void changed(Change change);
    void notify(Change change) const;

    int m_columns;
    std::vector<std::vector<std::string>> m_cells;
    int m_top = 1;
    int m_bottom = 1;
    std::uint64_t m_revision = 0;
    std::vector<Observer> m_observers;
};

} // namespace ritora
