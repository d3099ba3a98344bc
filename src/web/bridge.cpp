// The engine as the browser's page sees it: one program over the built-in tables, its forms'
// declarations and cells, commands, one observer of cell changes, and the user's answers.
#include "app/page.h"
#include "app/program.h"
#include "app/user_interface.h"
#include "files/file_access.h"
#include "files/member_file.h"
#include "report/report.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using emscripten::val;
using namespace ritora;

// The tables the module carries (linked in as files of its own file system) and the start
// folder the engine sees them in, in memory.
constexpr const char* kBuiltIn = "/builtin";
constexpr const char* kStartFolder = "/ritora";
// The page's name for the window's own cells, as the engine names them ("window.jobName").
constexpr const char* kWindow = "window";

MemoryFiles& memory() {
    static MemoryFiles files;
    return files;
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
    }
    useFiles(memory());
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

// A composed report as the page draws it: the lines the desktop paints, positions in mm from
// the sheet's top-left corner, sizes in points, colours as the engine holds them.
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
        result.set("figure", f);
    } else {
        result.set("figure", val::null());
    }
    return result;
}

// The page's handler object answers: message(text), error(text), ask(text, title, discard),
// showDialog(name), showFigure(pageIndex), showReport(report). Anything else the engine asks
// is refused here.
class BrowserUi : public UserInterface {
public:
    explicit BrowserUi(val handler) : m_handler(std::move(handler)) {}

    void message(const std::string& text) override { m_handler.call<void>("message", text); }
    void error(const std::string& text) override { m_handler.call<void>("error", text); }
    bool ask(const std::string& text, const std::string& title, Icon, YesMeans yes) override {
        return m_handler.call<bool>("ask", text, title, yes == YesMeans::Discard);
    }
    std::optional<std::string> chooseOpenFile(const FileChoice&) override { return std::nullopt; }
    std::optional<std::string> chooseSaveFile(const FileChoice&) override { return std::nullopt; }
    bool printText(const std::vector<std::string>&) override { return false; }
    void showReport(const ReportPage& page) override { m_handler.call<void>("showReport", reportOf(page)); }
    void showDialog(Form& dialog) override { m_handler.call<void>("showDialog", dialog.name()); }
    void closeDialog(Form& dialog) override { m_handler.call<void>("closeDialog", dialog.name()); }
    void showFigure(PageId page) override { m_handler.call<void>("showFigure", tabIndex(page)); }
    std::string clipboardText() override { return m_clipboard; }
    void setClipboardText(const std::string& text) override { m_clipboard = text; }
    void clearClipboard() override { m_clipboard.clear(); }

private:
    val m_handler;
    std::string m_clipboard;
};

// One program for the page. Cells are named "form.cell" as the engine's findCell names them.
class Engine {
public:
    explicit Engine(val handler) : m_ui(std::move(handler)) {
        loadBuiltInTables();
        m_program = std::make_unique<Program>(m_ui, kStartFolder);
        m_program->setChangesDirectory(false);
        m_program->start();
    }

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
    // its verdicts.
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
        TextPane& pane = m_program->textPane();
        pane.onChange = [onPane] { onPane(); };
        pane.onAppend = [onPane](const std::string&) { onPane(); };
    }

    std::string paneText() const { return m_program->textPane().text(); }
    // The user's edit of the text pane: its whole text.
    void setPaneText(const std::string& text) { m_program->textPane().setTextByUser(text); }

private:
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
    Cell& cellOf(const std::string& form, const std::string& name) const {
        if (form == kWindow) {
            Cell* cell = m_program->findCell(form + "." + name);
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
        .function("cell", &Engine::cell)
        .function("setText", &Engine::setText)
        .function("choose", &Engine::choose)
        .function("setChecked", &Engine::setChecked)
        .function("run", &Engine::run)
        .function("showPage", &Engine::showPage)
        .function("report", &Engine::report)
        .function("observe", &Engine::observe)
        .function("paneText", &Engine::paneText)
        .function("setPaneText", &Engine::setPaneText);
}
