// The table editors: their table of rows, creation, row commands, OK and cancel.
#include "loads/table_editors.h"

#include "app/program.h"
#include "app/rules.h"
#include "app/user_interface.h"
#include "files/file_access.h"
#include "files/text_file.h"
#include "loads/basic_data.h"
#include "loads/ref_table.h"

#include <algorithm>
#include <filesystem>

namespace ritora {

namespace {

// Column 0 shows the member's name and the other three its limits. The table's lines hold only
// those three.
constexpr int kLimitColumns = 4;

// Splits at commas alone, unlike splitFields, so a blank inside a heading stays part of it. Two
// commas in a row give an empty heading, and an empty header gives one empty field.
std::vector<std::string> headerFields(std::string_view header) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const auto comma = header.find(',', start);
        // For the last field comma is npos, and the huge count that results is cut by substr to
        // the rest of the header.
        fields.emplace_back(header.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

} // namespace

// After the headings come the column count and the number of figure columns, counted from column
// 1. The wood table has 6 and 5: column 0 is the free name, and columns 1 to 5 must read as
// numbers. The figure count must stay below the column count, since the check indexes the headings
// with it. The last member names the cells that OK empties.
const std::vector<TableEditorEntry>& tableEditors() {
    static const std::vector<TableEditorEntry> table = {
        {"yane", "屋根材編集", "種別,重量(N/㎡),備考", 3, 1, "", {"basic.roofWeight"}},
        {"yuhari",
         "梁桁編集",
         "種別,重量(N/㎡),備考",
         3,
         1,
         "",
         {"basic.roofBeamWeight", "basic.floorBeamWeight"}},
        {"ten",
         "天井材編集",
         "種別,重量(N/㎡),備考",
         3,
         1,
         "",
         {"basic.roofCeilingWeight", "basic.floorCeilingWeight"}},
        {"yuka", "床材編集", "種別,重量(N/㎡),備考", 3, 1, "", {"basic.floor1Weight", "basic.floor2Weight"}},
        {"kabe",
         "壁材編集",
         "種別,重量(N/㎡),備考",
         3,
         1,
         "",
         {"basic.wallOuterWeight", "basic.wallFrameWeight", "basic.wallInnerWeight"}},
        {"jyusyu", "樹種編集", "樹種・区分・等級,Fc,Ft,Fb,Fs,E", 6, 5, "N/m㎡", {}},
        {"seki",
         "積載荷重編集",
         "種類,床(N/㎡),大ばり(N/㎡),地震力(N/㎡)",
         4,
         3,
         "",
         {"basic.liveJoist", "basic.liveBeam", "basic.liveDefl"}},
        // The sill table's third field is empty: its lines end with a comma.
        {"dodai", "土台樹種編集", "樹種,Fcv(N/c㎡)", 3, 1, "めりこみに対する基準強度", {"columns.fcv"}},
        {"kana", "接合金物短期許容耐力", "金物名,短期許容応力度(kN/),釘", 3, 1, "", {}},
    };
    return table;
}

GridDialog::GridDialog(Program& program, std::string name, std::string caption, std::string note, int columns)
    : Form(program, std::move(name)), m_caption(std::move(caption)), m_note(std::move(note)),
      m_grid(columns) {
    // Row 0 is the heading row, so an editor without data still has one row and the loops over
    // data start at row 1.
    m_grid.setRows(1);
    holds(m_grid, m_unread);
}

// Decides whether a later OK may overwrite the file. The message stays empty when the table has
// lines, when the file is absent or when the file has no lines either. If the file has lines the
// table lacks, or cannot be read, m_unread keeps the reason and writeTable refuses, which protects
// data the grid never showed.
void GridDialog::afterStart() {
    reload();
    // Only an empty list can stand for a table the start did not read; a file of no lines is
    // one it did.
    m_unread.clear();
    const RefTable& table = program().table(name());
    const auto path = program().startFolder() / table.path();
    if (!table.lines().empty() || !files().exists(path))
        return;
    try {
        if (!readLines(path).empty())
            m_unread = path.string() + ": 起動時に読み込まれていない表です";
    } catch (const FileError& e) {
        m_unread = e.what();
    }
}

// The refusal holds only while the file exists; once it is gone there is nothing to overwrite.
// Each failure has been shown to the user by the time false is returned, so callers only need to
// leave the dialog open.
bool GridDialog::writeTable(const RefTable& table) {
    const auto path = program().startFolder() / table.path();
    if (!m_unread.empty() && files().exists(path)) {
        program().ui().error(m_unread);
        return false;
    }
    try {
        writeLines(path, table.lines());
    } catch (const FileError& e) {
        program().ui().error(e.what());
        return false;
    }
    // The file now matches the table, so the next OK must not be refused for the old reason.
    m_unread.clear();
    return true;
}

void GridDialog::close() {
    program().ui().closeDialog(*this);
}

TableEditor::TableEditor(Program& program, const TableEditorEntry& entry)
    : GridDialog(program, entry.table, entry.caption, entry.note, entry.columns), m_entry(entry) {
    addCommand("insert", "行挿入", [this] { grid().insertRows(); });
    addCommand("delete", "行削除", [this] { grid().deleteRows(); });
    addCommand("ok", "OK", [this] { accept(); });
    // Reloading before closing drops the abandoned edits, so the next opening does not show them.
    // The rows come from the table in memory, not from the file.
    addCommand("cancel", "キャンセル", [this] {
        reload();
        close();
    });
}

// Grid row r shows table line r - 1, because the heading takes row 0.
void TableEditor::reload() {
    const auto& lines = program().table(m_entry.table).lines();
    std::vector<std::vector<std::string>> rows;
    rows.reserve(lines.size() + 1);
    rows.push_back(headerFields(m_entry.header));
    // Fields past the grid's columns are not shown, and OK does not write them back.
    for (const auto& line : lines)
        rows.push_back(splitFields(line));
    grid().assign(std::move(rows));
}

// Returns the message for the first bad figure, or an empty string when OK may go on. Blank rows
// pass, and so does a row identical to a line already in the table, so an old entry without a
// number does not block other edits. Changing even the remark of such a row makes it subject to
// the check.
std::string TableEditor::unreadable() const {
    const auto& lines = program().table(m_entry.table).lines();
    const std::vector<std::string> header = headerFields(m_entry.header);
    for (int r = 1; r < grid().rows(); ++r) {
        bool empty = true;
        // A row counts as blank only if every column is empty; one with just a remark still needs
        // its figures.
        for (int c = 0; c < grid().columns(); ++c)
            empty = empty && grid().text(r, c).empty();
        if (empty || std::find(lines.begin(), lines.end(), grid().line(r)) != lines.end())
            continue;
        for (int c = 1; c <= m_entry.numbers; ++c)
            if (!readNumber(grid().text(r, c)))
                return std::to_string(r) + "行目（" + grid().text(r, 0) + "）の「" +
                       header[static_cast<std::size_t>(c)] + "」が数値ではありません：" + grid().text(r, c);
    }
    return {};
}

// The check comes first, so a refused OK leaves the table, the pages and the file as they were. It
// also has to precede setLines because it compares the grid with the table's old lines.
void TableEditor::accept() {
    // A name whose figure is no number would fail the page that chooses it.
    if (const std::string wrong = unreadable(); !wrong.empty()) {
        program().ui().message(wrong);
        return;
    }
    program().returnToStartFolder();
    RefTable& table = program().table(m_entry.table);
    // The lists show the names as typed: a name with a comma splits only on the next read.
    std::vector<std::string> lines;
    // Both vectors get one entry per data row, blank rows included, so names[i] belongs to
    // lines[i].
    std::vector<std::string> names;
    for (int r = 1; r < grid().rows(); ++r) {
        lines.push_back(grid().line(r));
        names.push_back(grid().text(r, 0));
    }
    table.setLines(std::move(lines), std::move(names));
    const auto emptyLists = [this] {
        for (Cell* list : program().choiceLists(m_entry.table))
            list->setText("");
    };
    // The basic page does the emptying through writeLists so that its fix button keeps its face.
    // Without that page the lists are emptied directly.
    if (auto* basic = dynamic_cast<BasicDataPage*>(program().form("basic")))
        basic->writeLists(emptyLists);
    else
        emptyLists();
    // These figures belonged to the choices just emptied and would otherwise stand without a name.
    // Cells that are not found are skipped.
    for (const char* name : m_entry.emptied)
        if (Cell* c = program().findCell(name))
            c->setText("");
    // Has to follow setLines, since the lists offer the table's new names.
    program().fillChoiceLists(m_entry.table);
    // A failed write leaves the dialog open over its grid; the lists keep what OK gave them.
    if (writeTable(table))
        close();
}

// There are no commands to insert or delete rows: each row belongs to a member of the page's grid.
LimitEditor::LimitEditor(Program& program)
    : GridDialog(program, "tawa", "たわみ制限編集", "", kLimitColumns) {
    addCommand("restore", "元に戻す", [this] { restoreDefaults(); });
    addCommand("ok", "OK", [this] { accept(); });
    addCommand("cancel", "キャンセル", [this] { cancel(); });
}

// Entry 0 belongs to grid row 1, and so on through row 7. Each text must keep a form that
// unreadable accepts, or OK would refuse the restored values.
const std::vector<std::vector<std::string>>& LimitEditor::defaults() {
    static const std::vector<std::vector<std::string>> limits = {
        {"1/300", "-", "-"},         {"1/200", "1/150", "1/200"}, {"1/200", "1/150", "1/200"},
        {"1/300", "-", "-"},         {"1/200", "1/150", "1/200"}, {"1/200", "1/150", "1/200"},
        {"1/300", "1/225", "1/300"},
    };
    return limits;
}

std::string LimitEditor::member(int row) const {
    return program().hasGridRow(row) ? program().grid(row, 0).text() : std::string();
}

// Headings and member names come from the page's grid, the limits from the table, so the two are
// matched by row position alone.
void LimitEditor::reload() {
    const auto& lines = program().table("tawa").lines();
    std::vector<std::vector<std::string>> rows(lines.size() + 1);
    for (int c = 0; c < kLimitColumns; ++c)
        rows[0].push_back(program().grid(0, c).text());
    for (std::size_t r = 0; r < lines.size(); ++r) {
        auto& row = rows[r + 1];
        row.push_back(member(static_cast<int>(r) + 1));
        auto fields = splitFields(lines[r]);
        // Brings each line to exactly three limits. A line "1/300,-" gets an empty third one,
        // which OK then refuses until it is filled in; extra fields are dropped.
        fields.resize(kLimitColumns - 1);
        row.insert(row.end(), fields.begin(), fields.end());
    }
    grid().assign(std::move(rows));
}

// Changes only the dialog's grid; the table, the page and the file follow on OK. Rows past the
// seventh keep their limits.
void LimitEditor::restoreDefaults() {
    const int rows = static_cast<int>(defaults().size()) + 1;
    // A short table still gets every member's row.
    for (int r = grid().rows(); r < rows; ++r) {
        grid().setRows(r + 1);
        grid().setText(r, 0, member(r));
    }
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < kLimitColumns; ++c)
            grid().setText(r, c,
                           defaults()[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
}

// Rows the page does not have are skipped, and column 0 is left alone because the names belong to
// the page.
void LimitEditor::copyToPage() {
    for (int r = 1; r < grid().rows(); ++r)
        if (program().hasGridRow(r))
            for (int c = 1; c < kLimitColumns; ++c)
                program().grid(r, c).setText(grid().text(r, c));
}

// Checks every data row, unchanged and blank ones included. "1/300" passes with its five
// characters, while "1/50" and "1/1000" are refused for their length.
std::string LimitEditor::unreadable() const {
    for (int r = 1; r < grid().rows(); ++r)
        for (int c = 1; c < kLimitColumns; ++c) {
            const std::string& limit = grid().text(r, c);
            // The check reads the three characters after "1/".
            if (limit == "-" || (limit.size() == 5 && limit.starts_with("1/") &&
                                 readNumber(std::string_view(limit).substr(2))))
                continue;
            return std::to_string(r) + "行目（" + grid().text(r, 0) + "）の「" + grid().text(0, c) +
                   "」が 1/300 の形（1/ と3桁の数）でも - でもありません：" + limit;
        }
    return {};
}

// The name column is left out of the lines, as reload takes it from the page; a row is stored as
// "1/200,1/150,1/200". Table and page take the new limits before the write, so they keep them even
// if it fails and the dialog stays open.
void LimitEditor::accept() {
    // The deflection check reads the number after "1/"; anything else would stop it.
    if (const std::string wrong = unreadable(); !wrong.empty()) {
        program().ui().message(wrong);
        return;
    }
    program().returnToStartFolder();
    RefTable& table = program().table("tawa");
    std::vector<std::string> lines;
    for (int r = 1; r < grid().rows(); ++r)
        lines.push_back(grid().text(r, 1) + "," + grid().text(r, 2) + "," + grid().text(r, 3));
    table.setLines(std::move(lines));
    copyToPage();
    program().setGridRows(grid().rows());
    if (writeTable(table))
        close();
}

// The page's grid is left alone: a house opened since the start holds limits of its own, and a
// cancel must not trade them for the table's.
void LimitEditor::cancel() {
    reload();
    close();
}

} // namespace ritora
