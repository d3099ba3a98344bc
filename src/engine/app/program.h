// The program state: start folder, window-level values, tables, pages, text pane and the
// window's own commands. The window and the command line each own one.
#pragma once

#include "app/page.h"
#include "app/window_state.h"
#include "files/text_file.h"
#include "loads/ref_table.h"
#include "sheets/text_pane.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ritora {

class UserInterface;

// Window-level values that several pages and dialogs read and write.
struct WindowValues {
    std::string vj = "09s";
    // tm1..tm3: a data file of beam page 1, 2, 3 (its page table row's `beam`) was opened.
    std::array<std::string, 3> tm;
    // The basic loads the load dialogs take: roof (e1), beams and ceiling (e2), snow short- and
    // long-term (e3, e4), walls outer, framing, inner (e5 to e7), floor total (e8), live loads
    // for beams and for deflection (e9, e10).
    double e1 = 0, e2 = 0, e3 = 0, e4 = 0, e5 = 0, e6 = 0, e7 = 0, e8 = 0, e9 = 0, e10 = 0;
    std::array<double, 4> f{0, 1.0, 1.0, 1.0}; // f[1]..f[3]: long-term snow of beam pages 1, 2, 3
    std::string zufile;
    // Where open places the load dialogs' arrows: the last opened beam file's span.
    double drawingSpan = 0;
};

class Program {
public:
    Program(UserInterface& ui, std::filesystem::path startFolder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    UserInterface& ui() const { return m_ui; }
    const std::filesystem::path& startFolder() const { return m_startFolder; }
    // The common file dialogs may move the current directory; every access to the data
    // folder goes back to the start folder first.
    void returnToStartFolder() const;

    // Window creation (start-up steps 3 to 15), then the choice lists filled from the tables:
    // read from the start folder, or taken as readTables() read them for this start folder.
    void start(const StartTables* tables = nullptr);
    static StartTables readTables(const std::filesystem::path& startFolder);
    // Files of the start folder are reached by absolute paths; the window also moves the
    // current directory back to it, as its file dialogs may have moved it. A program state
    // that shares its process with others (the command line's threads) leaves it alone.
    void setChangesDirectory(bool changes) { m_changesDirectory = changes; }

    // The started state put aside, so that the program can go back to it after a file in place
    // of a new program's start (the command line's batch). False when it cannot: a form that
    // does not name what it holds beside its cells (Form::holds).
    bool keepStart();
    // Every cell changed since, every form's held members, the window-level values, the text
    // pane, the tables read again, the current page and data file: as keepStart() found them.
    void backToStart();
    // The cells changed since the start was kept, each once.
    std::vector<Cell*>& changeLog() { return m_changeLog; }

    WindowValues& values() { return m_values; }
    WindowState& window() { return m_window; }
    TextPane& textPane() { return m_textPane; }

    RefTable& table(std::string_view name);
    const std::vector<RefTable>& tables() const { return m_tables; }
    // The choice lists the pages fill from the table, in page order.
    std::vector<Cell*> choiceLists(std::string_view table) const;
    // Those lists' items: the table's names.
    void fillChoiceLists(std::string_view table);
    // Re-reads a table for a lookup on a choice and writes the chosen line's fields.
    bool lookUp(std::string_view table, int lineIndex, const std::vector<FieldTarget>& targets);

    // The job name on the control bar ("名称：…").
    Cell& jobName() { return *m_jobName; }
    // The deflection-limit grid: row 0 headers, rows 1..7 members, columns 0..3.
    Cell& grid(int row, int column);
    // Rows shown: the header and one per line of the limit table. Rows 1..7 always exist.
    int gridRows() const { return m_gridRows; }
    // The limit editor's OK: as many rows as the table has lines now, within the grid's cells.
    void setGridRows(int rows);
    // Told after the rows shown changed, so a view shows or hides them.
    void observeGridRows(std::function<void()> observer) {
        m_gridRowsObservers.push_back(std::move(observer));
    }
    // Whether grid(row, …) exists: rows 0..7, and one per line of a longer limit table.
    bool hasGridRow(int row) const { return row >= 0 && row < static_cast<int>(m_grid.size()); }
    // "window.jobName", "grid.r1c2", or a form's cell "joists.bendG"; nothing when the name
    // points nowhere (a page not built yet).
    Cell* findCell(std::string_view name) const;

    Page& page(PageId id) const { return *m_pages.at(static_cast<std::size_t>(tabIndex(id))); }
    const std::vector<std::unique_ptr<Page>>& pages() const { return m_pages; }
    const std::vector<std::unique_ptr<Form>>& dialogs() const { return m_dialogs; }
    // The pages and dialogs by name.
    Form* form(std::string_view name) const;
    // A dialog model the program keeps for the whole run, reachable by its name.
    void addDialog(std::unique_ptr<Form> dialog);
    // Shows a dialog by its name without blocking the window; an unknown name is a
    // programming error.
    void showDialog(std::string_view name);
    PageId currentPage() const { return m_currentPage; }
    Page& current() const { return page(m_currentPage); }
    void showPage(PageId id);
    std::function<void()> onPageShown;

    // The header line's and the report footer's clock: short date and long time.
    std::function<std::string()> clock;
    std::string nowText() const { return clock(); }

    // Window commands.
    // "新規" of the window (the current page) or of a page's own button: the page's reset,
    // asked first, No by default, when it would discard the fixed basic data or inputs
    // changed since the page was last opened, saved or begun.
    void newPage();
    void newPage(Page& page);
    // Whether a cell "新規" would give back its start differs from when the page was last
    // opened, saved or begun.
    bool inputsChanged(const Page& page) const;
    void openMemberFile();
    void saveMemberFile();
    void saveMemberFileAs();
    void report();
    // "終了(&X)": true when the user confirms.
    bool confirmExit();
    // The window is about to close: false keeps it open. The clipboard is emptied either way.
    bool queryClose();

    const std::string& currentDataFile() const { return m_currentDataFile; }
    // Called after a member data file was read (saved false) or written, with its path, so that
    // the front end can say which file the page now belongs to.
    std::function<void(const std::string& path, bool saved)> onDataFile;
    // Reads a member data file of the current page's kind with the open command's follow-up
    // (the page's afterOpen, the marker of pages 5 to 7); false after a failure (shown).
    bool readMemberFile(const std::string& path);
    // Writes the current page's member data file; false after a failure (shown). A link at
    // the path is written through unless the path is the program's own making (AtLink::Refuse).
    bool writeMemberFile(const std::string& path, AtLink atLink = AtLink::WriteThrough);

private:
    void createWindow(const StartTables* tables);
    void watchLimit(Cell& limit);
    void fillChoiceLists();
    bool saveAs(Page& page);
    // tm1..tm3: a data file of a point-loaded beam page was opened (or its open dialog shown).
    void markOpened();
    // The page's inputs as they stand are its last opened, saved or begun ones.
    void keepInputs(const Page& page);

    struct KeptStart {
        WindowValues values;
        WindowState window;
        TextPane::Contents textPane;
        std::vector<RefTable> tables;
        std::size_t gridSize = 0;
        int gridRows = 0;
        PageId currentPage = PageId::Top;
        std::string currentDataFile;
        std::vector<std::vector<std::string>> keptInputs;
    };

    UserInterface& m_ui;
    std::vector<Cell*> m_changeLog;
    std::unique_ptr<KeptStart> m_kept;
    std::filesystem::path m_startFolder;
    bool m_changesDirectory = true;
    WindowValues m_values;
    WindowState m_window;
    TextPane m_textPane;
    std::vector<RefTable> m_tables;
    std::unique_ptr<Cell> m_jobName;
    std::vector<std::array<std::unique_ptr<Cell>, 4>> m_grid;
    int m_gridRows = 8;
    std::vector<std::function<void()>> m_gridRowsObservers;
    std::vector<std::unique_ptr<Page>> m_pages;
    std::vector<std::unique_ptr<Form>> m_dialogs;
    PageId m_currentPage = PageId::Top;
    std::string m_currentDataFile;
    // By tab index: each page's inputs when it was last opened, saved or begun.
    std::vector<std::vector<std::string>> m_keptInputs;
};

} // namespace ritora
