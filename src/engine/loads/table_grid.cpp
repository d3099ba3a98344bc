// The table editors' grid.
#include "loads/table_grid.h"

#include <algorithm>

namespace ritora {

// Stores the editor's rows of texts, changes them and tells observers about it. Edits of the cells
// end in changed, which raises the revision before it calls the observers, so they see the new
// number; select raises the revision without calling them. The selection is stored as given and
// clamped only when read, because rows may disappear after it was made. Cell access goes through
// at(), so an index outside the grid throws.
const std::string& TableGrid::text(int row, int column) const {
    return m_cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

void TableGrid::setText(int row, int column, const std::string& text) {
    std::string& cell = m_cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    // Typing the same text again is no change: the revision stays and no observer is called.
    if (cell == text)
        return;
    cell = text;
    changed({row, column});
}

void TableGrid::assign(std::vector<std::vector<std::string>> rows) {
    // Rows must all have m_columns cells, since line reads that many from each.
    for (auto& row : rows)
        row.resize(static_cast<std::size_t>(m_columns));
    m_cells = std::move(rows);
    changed({});
}

void TableGrid::setRows(int rows) {
    m_cells.resize(static_cast<std::size_t>(std::max(rows, 0)),
                   std::vector<std::string>(static_cast<std::size_t>(m_columns)));
    changed({});
}

std::string TableGrid::line(int row) const {
    std::string joined;
    for (int c = 0; c < m_columns; ++c) {
        if (c > 0)
            joined += ',';
        joined += text(row, c);
    }
    return joined;
}

void TableGrid::select(int top, int bottom) {
    m_top = std::min(top, bottom);
    m_bottom = std::max(top, bottom);
    ++m_revision;
}

int TableGrid::top() const {
    // The inner max keeps the upper bound at 0 for an empty grid; std::clamp needs bounds in
    // order.
    return std::clamp(m_top, 0, std::max(rows() - 1, 0));
}

int TableGrid::bottom() const {
    return std::clamp(m_bottom, top(), std::max(rows() - 1, 0));
}

void TableGrid::insertRows() {
    if (m_cells.empty())
        return;
    const int t = top();
    const int n = bottom() - t + 1;
    // With rows 2 and 3 selected, t is 2 and n is 2: two empty rows appear at 3 and 4, and the old
    // row 3 becomes row 5.
    m_cells.insert(m_cells.begin() + t + 1, static_cast<std::size_t>(n),
                   std::vector<std::string>(static_cast<std::size_t>(m_columns)));
    changed({});
}

void TableGrid::deleteRows() {
    if (m_cells.empty())
        return;
    // A selection that reaches the header row deletes from the first data row: OK writes the
    // rows below the header, so losing it would drop a line of the table without a word.
    const int t = std::max(top(), 1);
    // With only the header selected, t and b both become 1, so the first data row goes.
    const int b = std::max(bottom(), t);
    const int n = b - t + 1;
    const int dataRows = rows() - 1;
    // Also catches a grid with nothing but its header, where n is 1 and dataRows 0, so erase never
    // runs past the end.
    if (n >= dataRows) {
        m_cells.resize(1);
        m_cells.emplace_back(static_cast<std::size_t>(m_columns));
    } else {
        m_cells.erase(m_cells.begin() + t, m_cells.begin() + b + 1);
    }
    changed({});
}

TableGrid& TableGrid::operator=(const TableGrid& other) {
    if (this == &other)
        return *this;
    m_columns = other.m_columns;
    m_cells = other.m_cells;
    m_top = other.m_top;
    m_bottom = other.m_bottom;
    // Copied, not raised, so that equal revisions still mean equal rows after the assignment.
    m_revision = other.m_revision;
    notify({});
    return *this;
}

void TableGrid::changed(Change change) {
    ++m_revision;
    notify(change);
}

void TableGrid::notify(Change change) const {
    for (const auto& observer : m_observers)
        observer(*this, change);
}

} // namespace ritora
