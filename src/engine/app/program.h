// The program state: start folder, window-level values, tables, pages, text pane and the
// window's own commands. The window and the command line each own one.
#pragma once

#include "app/page.h"
#include "app/window_state.h"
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

inline constexpr int kPageCount = 12;
inline constexpr int kBasicDataPage = 0;
inline constexpr int kChartPage = 10;
inline constexpr int kTopPage = 11;

// Public fields of the original main window that several pages and dialogs share.
struct WindowValues {
    std::string vj = "09s";
    std::array<std::string, 3> tm;             // tm1..tm3: a data file of page 5, 6, 7 was opened
    std::array<double, 11> e{};                // e[1]..e[10]: basic loads; e[0] unused
    std::array<double, 4> f{0, 1.0, 1.0, 1.0}; // f[1]..f[3]: long-term snow of pages 5, 6, 7
    std::string zufile;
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

    // Window creation (start-up steps 3 to 15), then the choice lists filled from the tables.
    void start();

    WindowValues& values() { return m_values; }
    WindowState& window() { return m_window; }
    TextPane& textPane() { return m_textPane; }

    RefTable& table(std::string_view name);
    const std::vector<RefTable>& tables() const { return m_tables; }
    // Re-reads a table for a lookup on a choice and writes the chosen line's fields.
    bool lookUp(std::string_view table, int lineIndex, const std::vector<FieldTarget>& targets);

    // The job name on the control bar ("名称：…").
    Cell& jobName() { return *m_jobName; }
    // The deflection-limit grid: row 0 headers, rows 1..7 members, columns 0..3.
    Cell& grid(int row, int column);
    // Rows shown: the header and one per line of the limit table. Rows 1..7 always exist.
    int gridRows() const { return m_gridRows; }
    // "window.jobName", "grid.r1c2".
    Cell* findWindowCell(std::string_view name) const;

    Page& page(int index) const { return *m_pages.at(static_cast<std::size_t>(index)); }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    int currentPage() const { return m_currentPage; }
    Page& current() const { return page(m_currentPage); }
    void showPage(int index);
    std::function<void()> onPageShown;

    // The header line's and the report footer's clock: short date and long time.
    std::function<std::string()> clock;
    std::string nowText() const { return clock(); }

    // Window commands.
    void newPage();
    void openMemberFile();
    void saveMemberFile();
    void saveMemberFileAs();
    void report();
    // "終了(&X)": true when the user confirms.
    bool confirmExit();
    // The window is about to close: false keeps it open. The clipboard is emptied either way.
    bool queryClose();

    const std::string& currentDataFile() const { return m_currentDataFile; }
    // Reads a member data file of the current page's kind with the open command's follow-up
    // (the page's afterOpen, the marker of pages 5 to 7); false after a failure (shown).
    bool readMemberFile(const std::string& path);
    // Writes the current page's member data file; false after a failure (shown).
    bool writeMemberFile(const std::string& path);

private:
    void createWindow();
    void fillChoiceLists();
    bool saveAs(Page& page);
    // tm1..tm3: a data file of page 5, 6 or 7 was opened (or its open dialog shown).
    void markOpened();

    UserInterface& m_ui;
    std::filesystem::path m_startFolder;
    WindowValues m_values;
    WindowState m_window;
    TextPane m_textPane;
    std::vector<RefTable> m_tables;
    std::unique_ptr<Cell> m_jobName;
    std::vector<std::array<std::unique_ptr<Cell>, 4>> m_grid;
    int m_gridRows = 8;
    std::vector<std::unique_ptr<Page>> m_pages;
    int m_currentPage = kTopPage;
    std::string m_currentDataFile;
};

// The twelve pages in tab order; a page not yet built is an empty page with its caption.
std::vector<std::unique_ptr<Page>> makePages(Program& program);

} // namespace ritora
