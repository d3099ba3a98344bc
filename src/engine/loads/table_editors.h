// The table editor dialogs: a grid over one reference table, written back to its file on OK.
// Nine share one design; the deflection-limit editor has fixed rows and a restore button.
#pragma once

#include "app/form.h"
#include "loads/table_grid.h"

#include <string>
#include <vector>

namespace ritora {

class RefTable;

// A dialog whose model is a grid of texts over a table's in-memory list.
class GridDialog : public Form {
public:
    const std::string& caption() const { return m_caption; }
    // The words shown above the grid ("N/m㎡"), or nothing.
    const std::string& note() const { return m_note; }
    TableGrid& grid() { return m_grid; }
    const TableGrid& grid() const { return m_grid; }

    // The dialog's creation at start: the grid from the table's list.
    void afterStart() override;
    // The grid as the in-memory list gives it: creation and "キャンセル".
    virtual void reload() = 0;

protected:
    GridDialog(Program& program, std::string name, std::string caption, std::string note, int columns);
    // The list written whole to the table's file in the start folder; false after a failure,
    // whose message is shown.
    bool writeTable(const RefTable& table);
    void close();

private:
    std::string m_caption;
    std::string m_note;
    TableGrid m_grid;
    // Why the table's file, there at start, is not what the grid shows (a start that stopped
    // before the table was read): OK does not write over it.
    std::string m_unread;
};

// One row of the editors' table: everything that tells one shared-design editor from another.
struct TableEditorEntry {
    const char* table;   // the table and the dialog's name: "yane"
    const char* caption; // "屋根材編集"
    const char* header;  // the header row, fields joined with ","
    int columns;         // the fields OK joins into a line
    int numbers;         // fields 1 to numbers hold numbers a page reads
    const char* note;    // shown above the grid, or ""
    // Input cells OK empties, "page.cell".
    std::vector<const char*> emptied;
};
const std::vector<TableEditorEntry>& tableEditors();

// An editor of a table of names: its choice lists are the ones the pages fill from the table.
class TableEditor : public GridDialog {
public:
    TableEditor(Program& program, const TableEditorEntry& entry);

    const TableEditorEntry& entry() const { return m_entry; }
    void reload() override;

private:
    void accept();
    // A row the user edited whose number field is not a number: what OK says instead of
    // writing it. Rows as the table gave them and empty rows pass.
    std::string unreadable() const;

    const TableEditorEntry& m_entry;
};

// "たわみ制限編集": one row per member, the limits in columns 1 to 3; OK also shows them in the
// basic-data page's grid.
class LimitEditor : public GridDialog {
public:
    explicit LimitEditor(Program& program);

    // The limits "元に戻す" writes, member by member: long-term, snow short-term, snow long-term.
    static const std::vector<std::vector<std::string>>& defaults();
    void reload() override;

private:
    void accept();
    void cancel();
    void restoreDefaults();
    // A limit that is neither "-" nor "1/" and a number: what OK says instead of writing it.
    std::string unreadable() const;
    // The member's name in column 0, as the basic-data page's grid shows it.
    std::string member(int row) const;
    void copyToPage();
};

} // namespace ritora
