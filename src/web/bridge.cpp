// The engine as the browser's page sees it: one program over the built-in tables, its forms'
// declarations and cells, commands, one observer of cell changes, and the user's answers.
#include "app/page.h"
#include "app/program.h"
#include "app/screen_layout.h"
#include "app/user_interface.h"
#include "cli/report_set.h"
#include "figures/figure.h"
#include "files/file_access.h"
#include "files/member_file.h"
#include "loads/table_editors.h"
#include "members/load_dialog.h"
#include "members/wind.h"
#include "report/report.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using emscripten::val;
using namespace ritora;

// The tables the module carries (linked in as files of its own file system) and the start
// folder the engine sees them in, in memory.
constexpr const char* kBuiltIn = "/builtin";
constexpr const char* kStartFolder = "/ritora";
// The page's name for the window's own cells, as the engine names them ("window.jobName").
constexpr const char* kWindow = "window";
// The folder of the user's own files: those opened from the browser and those saved, which
// are downloaded as the engine writes them.
constexpr const char* kUserFolder = "/files";
// The data folder inside the start folder: the tables the program reads at its start and the
// editors and the fixed basic data write back, kept in the browser's storage.
constexpr const char* kDataFolder = "/ritora/data";

MemoryFiles& memory() {
    static MemoryFiles files;
    return files;
}

// The file name alone: a name from the browser never reaches outside the user's folder.
std::string userPath(const std::string& name) {
    const std::string base = std::filesystem::path(name).filename().string();
    return std::string(kUserFolder) + "/" + (base.empty() ? "ritora" : base);
}

// Memory, and every file written into the user's folder handed to the page as a download.
class BrowserFiles : public FileAccess {
public:
    std::function<void(const std::string& name, std::string_view bytes)> onSaved;
    std::function<void(const std::string& name, std::string_view bytes)> onDataWritten;

    std::string read(const std::filesystem::path& path, std::size_t maxBytes) override {
        return memory().read(path, maxBytes);
    }
    void write(const std::filesystem::path& path, std::string_view bytes, AtLink atLink) override {
        memory().write(path, bytes, atLink);
        const std::filesystem::path folder = path.lexically_normal().parent_path();
        if (onSaved && folder == kUserFolder)
            onSaved(path.filename().string(), bytes);
        if (onDataWritten && folder == kDataFolder)
            onDataWritten(path.filename().string(), bytes);
    }
    bool exists(const std::filesystem::path& path) override { return memory().exists(path); }
};

BrowserFiles& browserFiles() {
    static BrowserFiles files;
    return files;
}

// The names of the data folder's files, as the module carries them.
std::vector<std::string>& dataFileNames() {
    static std::vector<std::string> names;
    return names;
}

// Copies the built-in data folder into memory once, before the engine's first file.
void loadBuiltInTables() {
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    namespace fs = std::filesystem;
    for (const auto& entry : fs::recursive_directory_iterator(kBuiltIn)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const fs::path target = fs::path(kStartFolder) / entry.path().lexically_relative(kBuiltIn);
        memory().write(target, bytes.str(), AtLink::WriteThrough);
        if (target.parent_path() == kDataFolder)
            dataFileNames().push_back(target.filename().string());
    }
    useFiles(browserFiles());
}

const char* kindName(CellKind kind) {
    switch (kind) {
    case CellKind::Input:
        return "input";
    case CellKind::Choice:
        return "choice";
    case CellKind::Display:
        return "display";
    case CellKind::Check:
        return "check";
    case CellKind::Radio:
        return "radio";
    }
    return "input";
}

val stringArray(const std::vector<std::string>& texts) {
    val array = val::array();
    for (const std::string& t : texts)
        array.call<void>("push", t);
    return array;
}

val pointsOf(const std::vector<FigurePoint>& points) {
    val list = val::array();
    for (const FigurePoint& p : points) {
        val xy = val::array();
        xy.call<void>("push", p.x);
        xy.call<void>("push", p.y);
        list.call<void>("push", xy);
    }
    return list;
}

// A figure as the page draws it: its box in its own units and its items in drawing order,
// colours as the engine holds them.
val figureOf(const Figure& figure) {
    static const char* const shapes[] = {"line", "polyline", "polygon", "rect", "arc", "text"};
    static const char* const anchors[] = {"start", "middle", "end"};
    val items = val::array();
    for (const FigureItem& item : figure.items) {
        val i = val::object();
        i.set("shape", std::string(shapes[static_cast<int>(item.shape)]));
        i.set("points", pointsOf(item.points));
        i.set("stroke", item.stroke);
        i.set("strokeWidth", item.strokeWidth);
        i.set("fill", item.fill ? val(*item.fill) : val::null());
        i.set("radius", item.radius);
        i.set("startDegrees", item.startDegrees);
        i.set("spanDegrees", item.spanDegrees);
        i.set("text", item.text);
        i.set("size", item.size);
        i.set("anchor", std::string(anchors[static_cast<int>(item.anchor)]));
        i.set("top", item.baseline == FigureBaseline::Top);
        i.set("reportFont", item.reportFont);
        i.set("fitWidth", item.fitWidth);
        i.set("clip", item.clip);
        items.call<void>("push", i);
    }
    val clips = val::array();
    for (const auto& clip : figure.clips)
        clips.call<void>("push", pointsOf(clip));
    val result = val::object();
    result.set("id", figure.id);
    result.set("width", figure.width);
    result.set("height", figure.height);
    result.set("clipped", figure.clipped);
    result.set("items", items);
    result.set("clips", clips);
    return result;
}

// A composed report as the page draws it: the lines the desktop paints, positions in mm from
// the sheet's top-left corner, sizes in points, colours as the engine holds them.
// A layout declaration as the page's script reads it: kinds, tints and alignments by name, a
// row shape's line given with it, so the script knows nothing of the rows.
val itemOf(const Form& form, const screen::Item& item);

val itemsOf(const Form& form, const std::vector<screen::Item>& items) {
    val list = val::array();
    for (const screen::Item& i : items)
        list.call<void>("push", itemOf(form, i));
    return list;
}

val itemOf(const Form& form, const screen::Item& item) {
    static const char* const kinds[] = {"cell", "caption", "text",   "command", "bracket",
                                        "gap",  "row",     "pieces", "limits"};
    static const char* const tints[] = {"", "floorSlot", "bending", "deflection"};
    static const char* const aligns[] = {"start", "centre", "end"};
    static const char* const rises[] = {"middle", "top", "bottom"};
    val i = val::object();
    i.set("kind", std::string(kinds[static_cast<int>(item.kind)]));
    i.set("name", item.name);
    i.set("text", item.text);
    i.set("chars", item.chars);
    i.set("tint", std::string(tints[static_cast<int>(item.tint)]));
    i.set("align", std::string(aligns[static_cast<int>(item.align)]));
    i.set("rise", std::string(rises[static_cast<int>(item.rise)]));
    i.set("wraps", item.wraps);
    i.set("face", item.face);
    i.set("superscript", item.superscript);
    i.set("bold", item.bold);
    i.set("hint", item.hint);
    i.set("column", item.column);
    i.set("columns", item.columns);
    i.set("lines", item.lines);
    // The limit grid's cells are the window's: "grid.r1c2", rows 0..rows-1, four columns.
    if (item.kind == screen::Item::Kind::Limits)
        i.set("rows", form.program().gridRows());
    if (item.kind == screen::Item::Kind::Row)
        i.set("items", itemsOf(form, form.rowNamed(item.name).screenLine()));
    else
        i.set("items", itemsOf(form, item.items));
    return i;
}

val blockOf(const Form& form, const screen::Block& block) {
    static const char* const kinds[] = {"column", "beside", "group", "line", "table", "side", "row"};
    val b = val::object();
    b.set("kind", std::string(kinds[static_cast<int>(block.kind)]));
    b.set("name", block.name);
    val blocks = val::array();
    for (const screen::Block& inner : block.blocks)
        blocks.call<void>("push", blockOf(form, inner));
    b.set("blocks", blocks);
    if (block.kind == screen::Block::Kind::Row)
        b.set("items", itemsOf(form, form.rowNamed(block.name).screenLine()));
    else
        b.set("items", itemsOf(form, block.items));
    val lines = val::array();
    for (const auto& line : block.lines)
        lines.call<void>("push", itemsOf(form, line));
    b.set("lines", lines);
    b.set("commands", stringArray(block.commands));
    b.set("shownWith", block.shownWith);
    b.set("enabledWith", block.enabledWith);
    b.set("stretch", block.stretch);
    return b;
}

val reportOf(const ReportPage& page) {
    val texts = val::array();
    for (const ReportText& t : page.texts) {
        val line = val::object();
        line.set("y", t.y);
        line.set("x", t.x);
        line.set("size", t.size);
        line.set("underline", t.underline);
        line.set("text", t.text);
        line.set("colour", t.colour);
        line.set("inFigure", t.inFigure);
        texts.call<void>("push", line);
    }
    val result = val::object();
    result.set("name", page.name);
    result.set("texts", texts);
    if (page.figure) {
        val f = val::object();
        f.set("id", page.figure->id);
        f.set("y", page.figure->y);
        f.set("x", page.figure->x);
        f.set("width", page.figure->width);
        f.set("height", page.figure->height);
        // The picture and the dimension texts drawn with it, or null for a slot left empty.
        const auto drawing = reportFigure(page);
        f.set("drawing", drawing ? figureOf(*drawing) : val::null());
        result.set("figure", f);
    } else {
        result.set("figure", val::null());
    }
    return result;
}

// The page's handler object answers: message(text), error(text), ask(text, title, discard),
// showDialog(name), closeDialog(name), showFigure(pageIndex, figure, large), showReport(report),
// saveName(proposed) (the name to save under, or null), download(name, bytes), storedFiles()
// (the data folder's files kept from an earlier visit, as [name, bytes] pairs) and
// store(name, bytes). Anything else the engine asks is refused here.
class BrowserUi : public UserInterface {
public:
    explicit BrowserUi(val handler) : m_handler(std::move(handler)) {}

    // The open dialog's answer for the next command: the browser chose the file before it.
    void offerOpen(std::optional<std::string> path) { m_offered = std::move(path); }
    // The name the save dialog proposes: the file's own when it has one.
    void proposeSaveName(std::string name) { m_proposed = std::move(name); }
    void download(const std::string& name, std::string_view bytes) {
        m_handler.call<void>("download", name,
                             val(emscripten::typed_memory_view(
                                 bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data()))));
    }

    void store(const std::string& name, std::string_view bytes) {
        m_handler.call<void>("store", name,
                             val(emscripten::typed_memory_view(
                                 bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data()))));
    }
    val storedFiles() { return m_handler.call<val>("storedFiles"); }

    void message(const std::string& text) override { m_handler.call<void>("message", text); }
    void error(const std::string& text) override { m_handler.call<void>("error", text); }
    bool ask(const std::string& text, const std::string& title, Icon, YesMeans yes) override {
        return m_handler.call<bool>("ask", text, title, yes == YesMeans::Discard);
    }
    std::optional<std::string> chooseOpenFile(const FileChoice&) override {
        std::optional<std::string> path;
        path.swap(m_offered);
        return path;
    }
    std::optional<std::string> chooseSaveFile(const FileChoice& choice) override {
        std::string proposed;
        proposed.swap(m_proposed);
        if (proposed.empty())
            proposed = "ritora" + std::filesystem::path(choice.fileName).extension().string();
        const val name = m_handler.call<val>("saveName", proposed);
        if (!name.isString() || name.as<std::string>().empty())
            return std::nullopt;
        return userPath(name.as<std::string>());
    }
    bool printText(const std::vector<std::string>&) override { return false; }
    void showReport(const ReportPage& page) override { m_handler.call<void>("showReport", reportOf(page)); }
    // Shown, then activated as the window system activates a dialog it shows: a load dialog
    // takes the page's pitch and span and, unless changed, the basic loads.
    void showDialog(Form& dialog) override {
        m_handler.call<void>("showDialog", dialog.name());
        if (auto* load = dynamic_cast<LoadDialog*>(&dialog))
            load->activate();
    }
    void closeDialog(Form& dialog) override { m_handler.call<void>("closeDialog", dialog.name()); }
    void showFigure(PageId page) override {
        const auto figure = explanatoryFigure(page);
        if (figure)
            m_handler.call<void>("showFigure", tabIndex(page), figureOf(*figure),
                                 pageEntry(page).figure == PageFigure::Large);
    }
    std::string clipboardText() override { return m_clipboard; }
    void setClipboardText(const std::string& text) override { m_clipboard = text; }
    void clearClipboard() override { m_clipboard.clear(); }

private:
    val m_handler;
    std::string m_clipboard;
    std::optional<std::string> m_offered;
    std::string m_proposed;
};

// One program for the page. Cells are named "form.cell" as the engine's findCell names them.
class Engine {
public:
    explicit Engine(val handler) : m_ui(std::move(handler)) {
        loadBuiltInTables();
        // The tables the designer changed replace the shipped ones before the program reads them.
        const val stored = m_ui.storedFiles();
        const auto count = stored["length"].as<unsigned>();
        for (unsigned i = 0; i < count; ++i) {
            const std::string name = stored[i][0].as<std::string>();
            if (isDataFile(name))
                memory().write(std::string(kDataFolder) + "/" + name, stored[i][1].as<std::string>(),
                               AtLink::WriteThrough);
        }
        m_program = std::make_unique<Program>(m_ui, kStartFolder);
        m_program->setChangesDirectory(false);
        m_program->start();
        browserFiles().onSaved = [this](const std::string& name, std::string_view bytes) {
            m_ui.download(name, bytes);
        };
        browserFiles().onDataWritten = [this](const std::string& name, std::string_view bytes) {
            m_ui.store(name, bytes);
        };
        // A load dialog hides through its view's hook; here that is the page's closeDialog.
        for (const auto& d : m_program->dialogs())
            if (auto* load = dynamic_cast<LoadDialog*>(d.get()))
                load->onClose = [this, load] { m_ui.closeDialog(*load); };
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine() {
        browserFiles().onSaved = nullptr;
        browserFiles().onDataWritten = nullptr;
    }

    // Every file of the data folder downloaded as it stands, to carry to the desktop's folder.
    void exportData() {
        for (const std::string& name : dataFileNames())
            m_ui.download(name, memory().read(std::string(kDataFolder) + "/" + name, kMaxDataFile));
    }
    // A data folder's file from the desktop, kept for the next start of the page (the program
    // reads its tables when it starts); false, with the reason shown, for a name the folder
    // does not hold.
    bool importData(const std::string& name, const std::string& bytes) {
        if (!isDataFile(name)) {
            m_ui.error(name + " はデータフォルダのファイルではありません。");
            return false;
        }
        browserFiles().write(std::string(kDataFolder) + "/" + name, bytes, AtLink::WriteThrough);
        return true;
    }

    // A file the user chose or dropped: into the user's folder, then read by the program's
    // own open as if its dialog had chosen it: a text file into the text pane, any other as a
    // member file, on its own page.
    void openFile(const std::string& name, const std::string& bytes) {
        const std::string path = userPath(name);
        memory().write(path, bytes, AtLink::WriteThrough);
        m_ui.offerOpen(path);
        if (std::filesystem::path(path).extension() == ".txt")
            m_program->textPane().open();
        else
            m_program->openMemberFile();
        m_ui.offerOpen(std::nullopt);
    }
    // "上書き保存" and "名前を付けて保存" of the current page; the file written is downloaded.
    void saveMemberFile(bool asNew) {
        m_ui.proposeSaveName(ownName(m_program->currentDataFile()));
        if (asNew)
            m_program->saveMemberFileAs();
        else
            m_program->saveMemberFile();
        m_ui.proposeSaveName({});
    }
    // The text pane's "ﾃｷｽﾄ上書き保存" and "名前を付けて保存".
    void saveText(bool asNew) {
        m_ui.proposeSaveName(ownName(m_program->textPane().fileName()));
        if (asNew)
            m_program->textPane().saveAs();
        else
            m_program->textPane().save();
        m_ui.proposeSaveName({});
    }
    int currentPage() const { return tabIndex(m_program->currentPage()); }

    // The tab pages in order: name (the form's), caption, whether it has cells yet.
    val pages() const {
        val list = val::array();
        for (const auto& page : m_program->pages()) {
            val p = val::object();
            p.set("name", page->name());
            p.set("caption", page->caption());
            p.set("built", page->built());
            list.call<void>("push", p);
        }
        return list;
    }

    // A form's declarations: its cells in declaration order with their state, its commands,
    // its verdicts; a page's also the dialog it opens ("" for none).
    // The window's own cells are the form "window": the job name on the control bar.
    val form(const std::string& name) const {
        if (name == kWindow) {
            val cells = val::array();
            cells.call<void>("push", declaration(m_program->jobName(), "jobName"));
            val result = val::object();
            result.set("name", name);
            result.set("cells", cells);
            result.set("commands", val::array());
            result.set("verdicts", val::array());
            result.set("stale", false);
            result.set("layout", val::null());
            return result;
        }
        Form& f = formNamed(name);
        val cells = val::array();
        for (const auto& cell : f.cells())
            cells.call<void>("push", declaration(*cell, cell->name()));
        val commands = val::array();
        for (const auto& command : f.commands()) {
            val c = val::object();
            c.set("name", command.name);
            c.set("caption", command.caption);
            commands.call<void>("push", c);
        }
        std::vector<std::string> verdicts;
        for (const Cell* v : f.verdictCells())
            verdicts.push_back(v->name());
        val result = val::object();
        result.set("name", f.name());
        result.set("cells", cells);
        result.set("commands", commands);
        result.set("verdicts", stringArray(verdicts));
        result.set("stale", f.resultsStale());
        // A page's own dialog, as its row names it: its load dialog or the wind dialog.
        if (const auto* page = dynamic_cast<const Page*>(&f))
            result.set("dialog", std::string(page->entry().dialog));
        // What the page shows where, and the Tab order it gives; none for a form that declares none.
        const screen::Layout* layout = f.screenLayout();
        result.set("layout", layout ? blockOf(f, layout->root) : val::null());
        result.set("tabOrder", layout ? stringArray(screen::tabOrder(f, *layout)) : val::array());
        return result;
    }

    // A page's data file: its extension and, line by line, the kind of value and the cells
    // it stores; nothing for a page without one.
    val fileKind(const std::string& form) const {
        const auto* page = dynamic_cast<const Page*>(&formNamed(form));
        const FileKind* kind = page ? page->fileKind() : nullptr;
        if (!kind)
            return val::null();
        static const char* const names[] = {"text", "index", "flag", "colour", "list"};
        val lines = val::array();
        for (const FileLine& line : kind->lines) {
            val l = val::object();
            l.set("kind", std::string(names[static_cast<int>(line.kind)]));
            l.set("cells", stringArray(line.cells));
            lines.call<void>("push", l);
        }
        val result = val::object();
        result.set("extension", kind->extension);
        result.set("lines", lines);
        return result;
    }

    // A dialog's declarations: the form's, with its title and its kind ("load", "wind", or
    // "grid" for the table editors, with the words above the grid).
    val dialog(const std::string& name) const {
        Form& f = formNamed(name);
        val result = form(name);
        if (const auto* load = dynamic_cast<const LoadDialog*>(&f)) {
            result.set("kind", std::string("load"));
            result.set("title", std::string(load->shape().title));
        } else if (const auto* grid = dynamic_cast<const GridDialog*>(&f)) {
            result.set("kind", std::string("grid"));
            result.set("title", grid->caption());
            result.set("note", grid->note());
        } else if (dynamic_cast<const WindDialog*>(&f)) {
            result.set("kind", std::string("wind"));
            result.set("title", std::string(WindDialog::kTitle));
        } else {
            throw std::invalid_argument(name + " is no dialog");
        }
        return result;
    }

    // A table editor's grid: its rows of texts (row 0 the header row) and the selected rows.
    val grid(const std::string& name) const {
        const TableGrid& g = gridOf(name);
        val rows = val::array();
        for (int r = 0; r < g.rows(); ++r) {
            val row = val::array();
            for (int c = 0; c < g.columns(); ++c)
                row.call<void>("push", g.text(r, c));
            rows.call<void>("push", row);
        }
        val result = val::object();
        result.set("rows", rows);
        result.set("top", g.top());
        result.set("bottom", g.bottom());
        return result;
    }
    // As typing into a grid cell; a pasted text keeps its first line, as every cell is one
    // line of a table.
    void setGridText(const std::string& name, int row, int column, const std::string& text) {
        TableGrid& g = gridOf(name);
        if (row < 0 || row >= g.rows() || column < 0 || column >= g.columns())
            throw std::invalid_argument("no grid cell " + std::to_string(row) + "," + std::to_string(column));
        g.setText(row, column, text.substr(0, text.find_first_of("\r\n")));
    }
    // The rows the row commands act on.
    void selectRows(const std::string& name, int top, int bottom) { gridOf(name).select(top, bottom); }

    // A load dialog's figure as last drawn: the frame, the uniform-load bar, the arrows' x in
    // the figure's pixels.
    val loadFigure(const std::string& name) const {
        const auto* load = dynamic_cast<const LoadDialog*>(&formNamed(name));
        if (!load)
            throw std::invalid_argument(name + " is no load dialog");
        const LoadFigure& f = load->figure();
        val arrows = val::array();
        for (int x : f.arrows)
            arrows.call<void>("push", x);
        val result = val::object();
        result.set("frame", f.frame);
        result.set("bar", f.bar);
        result.set("arrows", arrows);
        return result;
    }

    // The dialogs' own changes beside their cells: onGrid(form, row, column) after a grid's
    // edit (row -1: its rows as a whole), onFigure(form) after a load dialog drew.
    void observeDialogs(val onGrid, val onFigure) {
        for (const auto& d : m_program->dialogs()) {
            const std::string formName = d->name();
            if (auto* grid = dynamic_cast<GridDialog*>(d.get()))
                grid->grid().addObserver([onGrid, formName](const TableGrid&, TableGrid::Change change) {
                    onGrid(formName, change.row, change.column);
                });
            if (auto* load = dynamic_cast<LoadDialog*>(d.get()))
                load->onFigureChanged = [onFigure, formName] { onFigure(formName); };
        }
    }

    val cell(const std::string& form, const std::string& name) const { return state(cellOf(form, name)); }
    void setText(const std::string& form, const std::string& name, const std::string& text) {
        cellOf(form, name).setText(text);
    }
    void choose(const std::string& form, const std::string& name, int index) {
        cellOf(form, name).choose(index);
    }
    void setChecked(const std::string& form, const std::string& name, bool checked) {
        cellOf(form, name).setChecked(checked);
    }
    // False when the form has no such command or it did not run.
    bool run(const std::string& form, const std::string& command) { return formNamed(form).run(command); }
    void showPage(int tab) { m_program->showPage(pageAt(tab)); }
    // The current page's report, calculated first; the handler's showReport receives it.
    void report() { m_program->report(); }

    // The whole house's one document from files given as [name, bytes] pairs, as `ritora report`
    // composes it from the files named on it: each file on a start of a program of its own over
    // the tables as they stand here, this program and its pages left as they are. Answers
    // { pages: the summary "検定結果一覧", then the report of each file that has one, "n / N" on
    // each; status: 0 every check passed, 1 one is red, 2 a file was not read or calculated;
    // said: what the files said, a line each, "name: message" }.
    val composeSet(val files) const {
        const auto count = files["length"].as<unsigned>();
        cli::ReportOptions options;
        options.startFolder = kStartFolder;
        options.threads = 1;
        std::map<std::string, std::string> kept;
        for (unsigned i = 0; i < count; ++i) {
            std::string name = std::filesystem::path(files[i][0].as<std::string>()).filename().string();
            std::string bytes = files[i][1].as<std::string>();
            // The summary names a file as the user picked it; two different files of one name
            // (from two folders) are told apart by their place in the set.
            if (const auto same = kept.find(name); same != kept.end() && same->second != bytes)
                name = std::to_string(i + 1) + "/" + name;
            memory().write(name, bytes, AtLink::WriteThrough);
            kept.emplace(name, std::move(bytes));
            options.files.push_back(std::move(name));
        }
        std::string said;
        cli::SetListener listener;
        listener.file = [&said](const std::string&, const std::string& err) { said += err; };
        const cli::ComposedSet set = cli::composeSet(options, listener);
        for (const auto& [name, bytes] : kept)
            memory().remove(name);

        val pages = val::array();
        for (const ReportPage& page : set.pages)
            pages.call<void>("push", reportOf(page));
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < said.size();) {
            const std::size_t end = std::min(said.find('\n', at), said.size());
            lines.push_back(said.substr(at, end - at));
            at = end + 1;
        }
        val result = val::object();
        result.set("pages", pages);
        result.set("status", static_cast<int>(set.status));
        result.set("said", stringArray(lines));
        return result;
    }

    // The one observer: onCell(form, cell) after every change of a cell's state, onStale(form,
    // stale) when a form's results become or stop being those of its inputs, onPane() after
    // the text pane changed.
    void observe(val onCell, val onStale, val onPane) {
        auto forms = allForms();
        for (Form* f : forms) {
            const std::string formName = f->name();
            for (const auto& cell : f->cells())
                cell->addObserver([onCell, formName](const Cell& c) { onCell(formName, c.name()); });
            f->addCalculatedObserver([onStale, f] { onStale(f->name(), f->resultsStale()); });
        }
        m_program->jobName().addObserver(
            [onCell](const Cell&) { onCell(std::string(kWindow), std::string("jobName")); });
        for (int r = 0; m_program->hasGridRow(r); ++r)
            for (int c = 0; c < 4; ++c) {
                const std::string name = "grid.r" + std::to_string(r) + "c" + std::to_string(c);
                m_program->grid(r, c).addObserver(
                    [onCell, name](const Cell&) { onCell(std::string(kWindow), name); });
            }
        TextPane& pane = m_program->textPane();
        pane.onChange = [onPane] { onPane(); };
        pane.onAppend = [onPane](const std::string&) { onPane(); };
    }

    std::string paneText() const { return m_program->textPane().text(); }
    // The user's edit of the text pane: its whole text.
    void setPaneText(const std::string& text) { m_program->textPane().setTextByUser(text); }

private:
    static constexpr std::size_t kMaxDataFile = std::size_t{1} << 24;

    static bool isDataFile(const std::string& name) {
        const auto& names = dataFileNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // A file's name when it is one of the user's, not a pattern of the save dialog.
    static std::string ownName(const std::string& path) {
        const std::filesystem::path p(path);
        return p.parent_path() == kUserFolder ? p.filename().string() : std::string();
    }

    std::vector<Form*> allForms() const {
        std::vector<Form*> forms;
        for (const auto& p : m_program->pages())
            forms.push_back(p.get());
        for (const auto& d : m_program->dialogs())
            forms.push_back(d.get());
        return forms;
    }
    Form& formNamed(const std::string& name) const {
        Form* f = m_program->form(name);
        if (!f)
            throw std::invalid_argument("no form " + name);
        return *f;
    }
    TableGrid& gridOf(const std::string& name) const {
        auto* grid = dynamic_cast<GridDialog*>(&formNamed(name));
        if (!grid)
            throw std::invalid_argument(name + " is no table editor");
        return grid->grid();
    }
    Cell& cellOf(const std::string& form, const std::string& name) const {
        if (form == kWindow) {
            // The job name is "window.jobName", the limit grid's cells "grid.r1c2".
            Cell* cell = m_program->findCell(name.starts_with("grid.") ? name : form + "." + name);
            if (!cell)
                throw std::invalid_argument("no cell window." + name);
            return *cell;
        }
        return formNamed(form).cell(name);
    }

    static val declaration(const Cell& cell, const std::string& name) {
        val c = state(cell);
        c.set("name", name);
        c.set("kind", std::string(kindName(cell.kind())));
        c.set("caption", cell.caption());
        return c;
    }

    static val state(const Cell& cell) {
        val s = val::object();
        s.set("text", cell.text());
        s.set("items", stringArray(cell.items()));
        s.set("index", cell.index());
        s.set("checked", cell.checked());
        s.set("enabled", cell.enabled());
        s.set("visible", cell.visible());
        s.set("background", cell.background());
        s.set("fontColour", cell.fontColour());
        return s;
    }

    BrowserUi m_ui;
    std::unique_ptr<Program> m_program;
};

} // namespace

EMSCRIPTEN_BINDINGS(ritora) {
    emscripten::class_<Engine>("Engine")
        .constructor<val>()
        .function("pages", &Engine::pages)
        .function("form", &Engine::form)
        .function("fileKind", &Engine::fileKind)
        .function("dialog", &Engine::dialog)
        .function("grid", &Engine::grid)
        .function("setGridText", &Engine::setGridText)
        .function("selectRows", &Engine::selectRows)
        .function("loadFigure", &Engine::loadFigure)
        .function("observeDialogs", &Engine::observeDialogs)
        .function("cell", &Engine::cell)
        .function("setText", &Engine::setText)
        .function("choose", &Engine::choose)
        .function("setChecked", &Engine::setChecked)
        .function("run", &Engine::run)
        .function("showPage", &Engine::showPage)
        .function("report", &Engine::report)
        .function("composeSet", &Engine::composeSet)
        .function("observe", &Engine::observe)
        .function("paneText", &Engine::paneText)
        .function("setPaneText", &Engine::setPaneText)
        .function("openFile", &Engine::openFile)
        .function("saveMemberFile", &Engine::saveMemberFile)
        .function("saveText", &Engine::saveText)
        .function("currentPage", &Engine::currentPage)
        .function("exportData", &Engine::exportData)
        .function("importData", &Engine::importData);
}
