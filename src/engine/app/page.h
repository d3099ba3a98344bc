// A tab page as a model: its cells, declared once, its commands and the hooks the window calls.
#pragma once

#include "app/cell.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ritora {

class Program;
struct FileKind;

// What a page hands to the report: the layout's name and its parameters in order.
struct ReportRequest {
    std::string report;
    std::vector<std::pair<std::string, std::string>> parameters;
};

class Page {
public:
    struct Command {
        std::string name;    // "calc", "write", "new", …: what tests and the command line run
        std::string caption; // the button's text, "計　算(&C)"
        std::function<void()> run;
    };
    // A choice list whose items are the names of a reference table.
    struct ChoiceSource {
        std::string cell;
        std::string table;
    };

    Page(Program& program, int index, std::string caption);
    virtual ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    int index() const { return m_index; }
    const std::string& caption() const { return m_caption; }
    Program& program() const { return m_program; }

    const std::vector<std::unique_ptr<Cell>>& cells() const { return m_cells; }
    Cell* findCell(std::string_view name) const;
    // The named cell; a missing name is a programming error (std::logic_error).
    Cell& cell(std::string_view name) const;
    // A cell of this page, or of the window ("window.name") and the basic-data grid
    // ("grid.r1c1"), as the data file kinds name them.
    Cell* resolve(std::string_view name) const;

    const std::vector<Command>& commands() const { return m_commands; }
    // Runs the named command; false when the page has none of that name.
    bool run(std::string_view name);

    const std::vector<ChoiceSource>& choiceSources() const { return m_choiceSources; }

    // Start-up texts of the page (window creation, before the tables are read).
    virtual void onCreate() {}
    // The last start-up step, once the tables are loaded (the basic data's restore and push).
    // False when it failed: the remaining start-up steps are skipped.
    virtual bool atStartUp() { return true; }
    // The page became the shown tab.
    virtual void onShow() {}
    // The page's own "新規" (and the window's new command on this page).
    virtual void reset() {}
    // The member data file kind of the page, if it has one.
    virtual const FileKind* fileKind() const { return nullptr; }
    // After a member data file was read into the page.
    virtual void afterOpen() {}
    // The report of the page, if it has one.
    virtual std::optional<ReportRequest> composeReport() { return std::nullopt; }
    // The verdict cells in screen order (start-up blue, the command line's answer).
    virtual std::vector<Cell*> verdictCells() const { return {}; }

protected:
    Cell& add(CellKind kind, std::string name, std::string text = {});
    void addCommand(std::string name, std::string caption, std::function<void()> run);
    void fillFrom(std::string cell, std::string table);

private:
    Program& m_program;
    int m_index;
    std::string m_caption;
    std::vector<std::unique_ptr<Cell>> m_cells;
    std::vector<Command> m_commands;
    std::vector<ChoiceSource> m_choiceSources;
};

} // namespace ritora
