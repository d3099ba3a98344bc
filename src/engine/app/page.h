// A tab page as a model: a form with the page's identity, its data file kind and report, and
// the hooks the window calls.
#pragma once

#include "app/form.h"
#include "app/outputs.h"
#include "app/page_id.h"
#include "app/user_interface.h"
#include "files/member_file.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ritora {

class Page;
struct Figure;
struct Layout;

// What a page hands to the report: the layout's name and its parameters in order.
struct ReportRequest {
    std::string report;
    std::vector<std::pair<std::string, std::string>> parameters;
};

// Where the page's explanatory figure ("説明図") is shown: nowhere; in the small figure dialog
// the member pages share, one figure at a time; or in a large dialog of its own.
enum class PageFigure { None, Small, Large };

// One row of the page table: everything the program knows of a page before it exists.
struct PageEntry {
    PageId id;
    const char* name;    // the form's name: "joists"
    const char* caption; // the tab's caption: "①根太"
    // The data file kind: "nda" and the dialog's "ネダ"; empty when the page has none.
    const char* extension;
    const char* fileDescription;
    // The page's report layouts (data in report/).
    std::vector<Layout (*)()> layouts;
    std::unique_ptr<Page> (*make)(Program& program, const PageEntry& entry);
    // The page's "説明図" command shows it, drawn from figureDrawing (figures/).
    PageFigure figure = PageFigure::None;
    Figure (*figureDrawing)() = nullptr;
    // The dialog model the page opens: its load dialog ("kobaka") or the shared wind dialog
    // ("kaze"); empty for none.
    const char* dialog = "";
    // A point-loaded beam page's number n (1, 2, 3): its marker tm[n - 1] says a data file was
    // opened, f[n] is its long-term snow load. 0 on every other page.
    int beam = 0;
};

// A dialog model the program keeps for the whole run: its name and its factory.
struct DialogEntry {
    const char* name; // "kaze"
    std::function<std::unique_ptr<Form>(Program& program)> make;
};
// The dialogs in the order the program creates them.
const std::vector<DialogEntry>& dialogTable();

// Every page in tab order: the one list that names them (page_table.cpp, above the pages).
const std::vector<PageEntry>& pageTable();
const PageEntry& pageEntry(PageId id);
// The page whose data files carry this extension (any case), or nothing.
const PageEntry* pageForExtension(std::string_view extension);

class Page : public Form {
public:
    Page(Program& program, const PageEntry& entry);

    PageId id() const { return m_entry.id; }
    const std::string& caption() const { return m_caption; }
    const PageEntry& entry() const { return m_entry; }
    // A stand-in page whose checks are not part of the program yet: a caption, no cells.
    bool built() const { return !cells().empty(); }

    // Start-up texts of the page (window creation, before the tables are read).
    virtual void onCreate() {}
    // The last start-up step, once the tables are loaded (the basic data's restore and push).
    // False when it failed: the remaining start-up steps are skipped.
    virtual bool atStartUp() { return true; }
    // The page became the shown tab.
    virtual void onShow() {}
    // The page's own "新規" (and the window's new command on this page): the declared start
    // state; a page adds its own exceptions.
    virtual void reset() { restoreStart(); }
    // "新規": reset(), and the page shows no results.
    void startNew() {
        reset();
        markEmpty();
    }
    // The member data file kind of the page, if it has one.
    const FileKind* fileKind() const { return m_sharedFile; }
    // After a member data file was read into the page; false when it stopped with a message.
    virtual bool afterOpen() { return true; }
    // The report of the page, if it has one.
    virtual std::optional<ReportRequest> composeReport() { return std::nullopt; }
    // The texts the sheet prints and the report places, in sheet order.
    const OutputList& outputs() const { return m_outputs; }
    // Before a sheet or report: the page calculated unless its results are already those of
    // its inputs. False when that calculation stopped: nothing is to be written then.
    bool calculateFirst();

protected:
    // The command "write" ("書込み(&W)"): the sheet of a calculation of the inputs as they stand.
    void addSheet(std::function<void()> write);
    // The output texts, declared in the constructor; their callables read the page's cells.
    template <typename Build> void declareOutputs(Build build) { build(m_outputs); }
    // The sheet of the declared texts after the sheet's opening.
    void writeOutputs();
    // The declared parameters that the layout `report` places, in the list's order.
    ReportRequest composeOutputs(std::string report) const;
    // The page's data file lines, declared in the constructor: built by the first page of its
    // class and shared by every later one, as a batch of command-line files starts many program
    // states. The lines name cells, so a page's later instances read and write by them alike.
    template <typename Build> void declareFile(Build build) {
        static const FileKind kind = [&] {
            FileKind k{m_entry.extension, m_entry.fileDescription, {}};
            build(k);
            return k;
        }();
        m_sharedFile = &kind;
    }

private:
    const PageEntry& m_entry;
    std::string m_caption;
    const FileKind* m_sharedFile = nullptr;
    OutputList m_outputs;
};

} // namespace ritora
