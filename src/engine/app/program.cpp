// The program state and the window's own commands.
#include "app/program.h"

#include "app/rules.h"
#include "app/user_interface.h"
#include "files/file_access.h"
#include "files/member_file.h"
#include "files/text_file.h"
#include "report/layout.h"

#include <algorithm>
#include <ctime>

namespace ritora {

namespace {

// Asked before "新規" or an open replaces inputs not in a file.
constexpr std::string_view kDiscardInputsQuestion = "このページの入力を破棄します。よろしいですか。";

// Short date and long time of a Japanese system: 2024/05/17 9:03:27.
std::string localDateTime() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

// Load order of the tables at start.
const char* const kTableNames[] = {"yane", "ten",  "yuka",  "yuhari", "kabe", "jyusyu",
                                   "tawa", "seki", "kihon", "dodai",  "kana"};

const char* const kGridHeaders[] = {" 部 位", "長期50%E", "雪短期100%E", "雪長期100%E"};
const char* const kGridMembers[] = {"①根太",   "②垂木", "③もや・棟木", "④床の小梁",
                                    "⑤小屋梁", "⑥軒桁", "⑦床梁・胴差"};

// A limit of the grid by its member and load case ("たわみ制限 ①根太 長期50%E"); a row past the
// members by its number.
std::string gridCaption(int row, int column) {
    const std::string head = "たわみ制限 ";
    if (row >= 1 && row <= 7 && column >= 1)
        return head + kGridMembers[row - 1] + " " + kGridHeaders[column];
    return head + std::to_string(row) + "行" + std::to_string(column) + "列";
}

// The inputs "新規" would give back: every cell but the displays and those kept on new.
std::vector<const Cell*> resetInputs(const Page& page) {
    std::vector<const Cell*> cells;
    for (const auto& c : page.cells())
        if (c->kind() != CellKind::Display && !page.keptOnNew(*c))
            cells.push_back(c.get());
    return cells;
}

// Each of those inputs as the user left it.
std::vector<std::string> inputState(const Page& page) {
    std::vector<std::string> state;
    for (const Cell* c : resetInputs(page))
        state.push_back(c->text() + '\x1f' + std::to_string(c->index()) + '\x1f' +
                        (c->checked() ? '1' : '0'));
    return state;
}

// Compares the text after the last dot exactly, so case counts and the extension is given without
// its dot. A dot inside a folder name does not count: "a.b/file" gives false because its dot lies
// before the last slash.
bool hasExtension(const std::string& path, const std::string& extension) {
    const auto dot = path.rfind('.');
    const auto slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return false;
    return path.substr(dot + 1) == extension;
}

} // namespace

Program::Program(UserInterface& ui, std::filesystem::path startFolder)
    : m_ui(ui), m_startFolder(std::move(startFolder)), m_textPane(ui, m_window),
      m_jobName(std::make_unique<Cell>(CellKind::Input, "window.jobName", "名称：")) {
    clock = localDateTime;
    for (const char* name : kTableNames)
        m_tables.emplace_back(name);
    m_jobName->logChangesIn(&m_changeLog);
    m_grid.resize(8);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 4; ++c) {
            m_grid[r][c] = std::make_unique<Cell>(CellKind::Display,
                                                  "grid.r" + std::to_string(r) + "c" + std::to_string(c));
            m_grid[r][c]->setCaption(gridCaption(r, c));
            m_grid[r][c]->logChangesIn(&m_changeLog);
            watchLimit(*m_grid[r][c]);
        }
    for (const auto& entry : pageTable())
        m_pages.push_back(entry.make(*this, entry));
    for (const auto& entry : dialogTable())
        addDialog(entry.make(*this));
}

Program::~Program() = default;

void Program::watchLimit(Cell& limit) {
    // The pages judge their deflections by these limits.
    limit.reportEditsTo([this] {
        for (auto& p : m_pages)
            p->markStale();
    });
}

void Program::returnToStartFolder() const {
    if (m_changesDirectory)
        files().enterFolder(m_startFolder);
}

bool Program::keepStart() {
    auto forms = [this](auto&& each) {
        for (auto& p : m_pages)
            each(*p);
        for (auto& d : m_dialogs)
            each(*d);
    };
    bool named = true;
    forms([&](Form& f) { named = named && f.namesWhatItHolds(); });
    if (!named)
        return false;
    auto cells = [this, &forms](auto&& each) {
        each(*m_jobName);
        for (auto& row : m_grid)
            for (auto& c : row)
                each(*c);
        forms([&](Form& f) {
            for (auto& c : f.cells())
                each(*c);
        });
    };
    cells([](Cell& c) { c.keepState(); });
    forms([](Form& f) { f.keepHeld(); });
    m_changeLog.clear();
    m_kept = std::make_unique<KeptStart>(KeptStart{m_values, m_window, m_textPane.contents(), m_tables,
                                                   m_grid.size(), m_gridRows, m_currentPage,
                                                   m_currentDataFile, m_keptInputs});
    return true;
}

void Program::backToStart() {
    if (!m_kept)
        throw std::logic_error("the program's start was not kept");
    const KeptStart& kept = *m_kept;
    // The grid grows only at the start.
    if (m_grid.size() != kept.gridSize)
        throw std::logic_error("the deflection-limit grid changed its size after the start");
    for (Cell* c : m_changeLog)
        c->backToKept();
    m_changeLog.clear();
    for (auto& p : m_pages)
        p->backToHeld();
    for (auto& d : m_dialogs)
        d->backToHeld();
    m_values = kept.values;
    m_window.width = kept.window.width;
    m_window.height = kept.window.height;
    m_window.outerWidth = kept.window.outerWidth;
    m_window.outerHeight = kept.window.outerHeight;
    m_window.widthOnly = kept.window.widthOnly;
    m_window.caption = kept.window.caption;
    m_window.changed();
    m_textPane.setContents(kept.textPane);
    for (std::size_t i = 0; i < m_tables.size(); ++i)
        if (m_tables[i].version() != kept.tables[i].version())
            m_tables[i] = kept.tables[i];
    setGridRows(kept.gridRows);
    m_currentPage = kept.currentPage;
    m_currentDataFile = kept.currentDataFile;
    m_keptInputs = kept.keptInputs;
}

void Program::setGridRows(int rows) {
    rows = std::clamp(rows, 1, static_cast<int>(m_grid.size()));
    if (rows == m_gridRows)
        return;
    m_gridRows = rows;
    for (const auto& observer : m_gridRowsObservers)
        observer();
}

RefTable& Program::table(std::string_view name) {
    for (auto& t : m_tables)
        if (t.name() == name)
            return t;
    throw std::logic_error("no table " + std::string(name));
}

bool Program::lookUp(std::string_view table, int lineIndex, const std::vector<FieldTarget>& targets) {
    returnToStartFolder();
    return ritora::lookUp(this->table(table), m_startFolder, lineIndex, targets, m_ui);
}

Cell& Program::grid(int row, int column) {
    return *m_grid.at(static_cast<std::size_t>(row)).at(column);
}

// A name is tried as the job name, then as a grid cell, and otherwise splits at its first dot:
// "joists.bendG" asks the form "joists" for its cell "bendG". A name without a dot or with an
// unknown form gives null.
Cell* Program::findCell(std::string_view name) const {
    if (name == m_jobName->name())
        return m_jobName.get();
    if (name.starts_with("grid.")) {
        for (const auto& row : m_grid)
            for (const auto& c : row)
                if (c && c->name() == name)
                    return c.get();
        return nullptr;
    }
    const auto dot = name.find('.');
    if (dot == std::string_view::npos)
        return nullptr;
    const Form* owner = form(name.substr(0, dot));
    return owner ? owner->findCell(name.substr(dot + 1)) : nullptr;
}

Form* Program::form(std::string_view name) const {
    for (const auto& p : m_pages)
        if (p->name() == name)
            return p.get();
    for (const auto& d : m_dialogs)
        if (d->name() == name)
            return d.get();
    return nullptr;
}

void Program::addDialog(std::unique_ptr<Form> dialog) {
    if (form(dialog->name()))
        throw std::logic_error("duplicate form " + dialog->name());
    m_dialogs.push_back(std::move(dialog));
}

void Program::showDialog(std::string_view name) {
    Form* dialog = form(name);
    if (!dialog)
        throw std::logic_error("no dialog " + std::string(name));
    m_ui.showDialog(*dialog);
}

void Program::start(const StartTables* tables) {
    createWindow(tables);
    fillChoiceLists();
    // The dialogs are created after the window, from the lists it read.
    for (auto& d : m_dialogs)
        d->afterStart();
    for (const auto& p : m_pages)
        keepInputs(*p);
}

void Program::keepInputs(const Page& page) {
    const auto index = static_cast<std::size_t>(tabIndex(page.id()));
    if (m_keptInputs.size() <= index)
        m_keptInputs.resize(m_pages.size());
    m_keptInputs[index] = inputState(page);
}

bool Program::inputsChanged(const Page& page) const {
    const auto index = static_cast<std::size_t>(tabIndex(page.id()));
    if (index >= m_keptInputs.size())
        return true;
    const auto& kept = m_keptInputs[index];
    const auto now = inputState(page);
    const auto cells = resetInputs(page);
    if (kept.size() != now.size())
        return true;
    // What a calculation wrote into an input is its result, not the user's work.
    for (std::size_t k = 0; k < now.size(); ++k)
        if (kept[k] != now[k] && !page.setByCalculation(*cells[k]))
            return true;
    return false;
}

StartTables Program::readTables(const std::filesystem::path& startFolder) {
    return readStartTables({std::begin(kTableNames), std::end(kTableNames)}, startFolder);
}

void Program::createWindow(const StartTables* tables) {
    showPage(PageId::Top);
    m_window.setCaption("Ritora");
    // The size table's "any other" row: the design size.
    m_window.setClientSize(929, 619);
    m_values.vj = "09s";
    m_values.tm = {};
    m_textPane.updatePasteEnabled();
    m_textPane.setTextByUser("");
    m_textPane.setModified(false);
    m_values.e1 = m_values.e2 = m_values.e3 = m_values.e4 = 0;
    m_values.f = {0, 1.0, 1.0, 1.0};
    for (auto& p : m_pages)
        p->onCreate();
    for (int c = 0; c < 4; ++c)
        grid(0, c).setText(kGridHeaders[c]);
    for (int r = 1; r < 8; ++r)
        grid(r, 0).setText(kGridMembers[r - 1]);

    for (auto& t : m_tables)
        t.setLines({});
    returnToStartFolder();
    for (std::size_t i = 0; i < m_tables.size(); ++i) {
        RefTable& t = m_tables[i];
        std::string error;
        if (tables) {
            const TableContents& read = tables->at(i);
            if (read.error.empty())
                t.setLines(read.lines, read.names);
            error = read.error;
        } else {
            try {
                t.load(m_startFolder);
            } catch (const FileError& e) {
                error = e.what();
            }
        }
        if (!error.empty()) {
            // The remaining steps read the tables: a table that did not read ends the start here.
            m_ui.error(error);
            return;
        }
    }
    m_values.zufile = "data/zu.bmp";

    const auto& limits = table("tawa").lines();
    // The grid shows one row per line, but the cells of all seven members stay: the pages,
    // the sheets and the basic-data file read them whatever the table's length.
    m_gridRows = static_cast<int>(limits.size()) + 1;
    m_grid.resize(std::max<std::size_t>(limits.size() + 1, 8));
    for (std::size_t r = 0; r < m_grid.size(); ++r)
        for (int c = 0; c < 4; ++c)
            if (!m_grid[r][c]) {
                m_grid[r][c] = std::make_unique<Cell>(CellKind::Display,
                                                      "grid.r" + std::to_string(r) + "c" + std::to_string(c));
                m_grid[r][c]->setCaption(gridCaption(static_cast<int>(r), c));
                m_grid[r][c]->logChangesIn(&m_changeLog);
                watchLimit(*m_grid[r][c]);
            }
    for (std::size_t r = 0; r < limits.size(); ++r) {
        const auto fields = splitFields(limits[r]);
        for (int c = 1; c <= 3; ++c) {
            if (c - 1 >= static_cast<int>(fields.size())) {
                m_ui.error("リストのインデックスが範囲を超えています (" + std::to_string(c - 1) + ")");
                return;
            }
            grid(static_cast<int>(r) + 1, c).setText(fields[static_cast<std::size_t>(c - 1)]);
        }
    }

    for (auto& p : m_pages)
        if (!p->atStartUp())
            return;
    for (auto& p : m_pages)
        for (Cell* v : p->verdictCells())
            v->setFontColour(colour::blue);
}

void Program::fillChoiceLists() {
    for (const auto& t : m_tables)
        fillChoiceLists(t.name());
}

std::vector<Cell*> Program::choiceLists(std::string_view table) const {
    std::vector<Cell*> lists;
    for (const auto& p : m_pages)
        for (const auto& source : p->choiceSources())
            if (source.table == table)
                lists.push_back(&p->cell(source.cell));
    return lists;
}

void Program::fillChoiceLists(std::string_view table) {
    const auto& names = this->table(table).names();
    for (Cell* list : choiceLists(table))
        list->setItems(names);
}

void Program::showPage(PageId id) {
    m_currentPage = id;
    Page& p = page(id);
    if (id == PageId::Top)
        m_window.setCaption("Ritora");
    else if (!p.caption().empty())
        m_window.setCaption("Ritora - [" + p.caption() + "]");
    // The point-loaded beam pages take the current long-term snow load as their working value.
    if (const int beam = p.entry().beam)
        m_values.f[static_cast<std::size_t>(beam)] = m_values.e4;
    p.onShow();
    if (onPageShown)
        onPageShown();
}

void Program::newPage() {
    newPage(current());
}

void Program::newPage(Page& page) {
    // The basic data's new rewrites the fixed file as free: the next start would be empty.
    const auto& fixedFile = table("kihon").lines();
    const bool fixed = page.id() == PageId::BasicData && !fixedFile.empty() && fixedFile.front() == "fix";
    if (fixed) {
        if (!m_ui.ask("固定した基本データを解除して、ページを空にします。よろしいですか。", "確認",
                      Icon::Question, YesMeans::Discard))
            return;
    } else if (inputsChanged(page) &&
               !m_ui.ask(std::string(kDiscardInputsQuestion), "確認", Icon::Question, YesMeans::Discard)) {
        return;
    }
    page.startNew();
    keepInputs(page);
}

bool Program::readMemberFile(const std::string& path) {
    const FileKind* kind = current().fileKind();
    if (!kind)
        return false;
    try {
        // Lines past the kind's are never applied: not kept, however many the file has.
        readMemberLines(*kind, current(), readLines(path, kind->lines.size()));
    } catch (const FileError& e) {
        m_ui.error(e.what());
        return false;
    }
    // The results the file stores were not calculated here: the working values the sheet and
    // the report print beside them are not theirs.
    current().markRead();
    m_currentDataFile = path;
    keepInputs(current());
    // A figure value that is no number ends the command there, before the page's marker.
    if (current().afterOpen())
        markOpened();
    if (onDataFile)
        onDataFile(path, false);
    return true;
}

void Program::markOpened() {
    if (const int beam = current().entry().beam)
        m_values.tm[static_cast<std::size_t>(beam - 1)] = "1";
}

bool Program::writeMemberFile(const std::string& path, AtLink atLink) {
    const FileKind* kind = current().fileKind();
    if (!kind)
        return false;
    try {
        writeLines(path, writeMemberLines(*kind, current()), atLink);
    } catch (const FileError& e) {
        m_ui.error(e.what());
        return false;
    }
    keepInputs(current());
    if (onDataFile)
        onDataFile(path, true);
    return true;
}

void Program::openMemberFile() {
    if (m_currentPage == PageId::Chart)
        return;
    if (m_currentPage == PageId::Top)
        showPage(PageId::BasicData);
    if (const FileKind* kind = current().fileKind()) {
        // A file read sets the marker itself; a failed read ends the command without it.
        if (const auto path = m_ui.chooseOpenFile({kind->pattern(), kind->filter()})) {
            // A file of another kind (a name typed past the filter) opens on its own page.
            const std::string extension = std::filesystem::path(*path).extension().string();
            const PageEntry* own = pageForExtension(extension.empty() ? extension : extension.substr(1));
            if (own && own->id != m_currentPage && page(own->id).fileKind())
                showPage(own->id);
            // The file replaces the page's inputs as "新規" would, on whichever page it opens.
            if (inputsChanged(current()) &&
                !m_ui.ask(std::string(kDiscardInputsQuestion), "確認", Icon::Question, YesMeans::Discard))
                return;
            readMemberFile(*path);
            return;
        }
    }
    // A cancelled dialog still marks the page.
    markOpened();
}

bool Program::saveAs(Page& page) {
    const FileKind* kind = page.fileKind();
    if (!kind)
        return false;
    m_currentDataFile = kind->pattern();
    auto path = m_ui.chooseSaveFile({kind->pattern(), kind->filter(), kind->extension});
    if (!path)
        return false;
    // A name without an extension would be a file the open dialog does not list and the
    // command line does not take: it gets the kind's, and a file of that name is asked about.
    if (std::filesystem::path(*path).extension().empty() &&
        !std::filesystem::path(*path).filename().empty()) {
        *path += "." + kind->extension;
        if (files().exists(*path) && !m_ui.ask(std::filesystem::path(*path).filename().string() +
                                                   " は既に存在します。置き換えますか。",
                                               "名前を付けて保存", Icon::Warning, YesMeans::Discard))
            return false;
    }
    m_currentDataFile = *path;
    return writeMemberFile(*path);
}

void Program::saveMemberFileAs() {
    if (m_currentPage == PageId::Chart || m_currentPage == PageId::Top)
        return;
    saveAs(current());
}

void Program::saveMemberFile() {
    if (m_currentPage == PageId::Chart || m_currentPage == PageId::Top)
        return;
    const FileKind* kind = current().fileKind();
    if (!kind)
        return;
    // Writing without a dialog needs a real path of this page's kind. showPage does not clear
    // m_currentDataFile, so the path may come from a file of the page shown before; a different
    // extension leads to saveAs.
    if (m_currentDataFile.empty() || m_currentDataFile == kind->pattern() ||
        !hasExtension(m_currentDataFile, kind->extension)) {
        saveAs(current());
        return;
    }
    writeMemberFile(m_currentDataFile);
}

void Program::report() {
    // The chart and Top pages have no report: the command does nothing there.
    if (current().entry().layouts.empty())
        return;
    // The report project is opened from the start folder before a line is composed, so a
    // line that fails to convert leaves the folder changed all the same.
    returnToStartFolder();
    // Only a calculation of the inputs on the page is reported; one that stops reports nothing.
    if (!current().calculateFirst())
        return;
    returnToStartFolder();
    auto request = current().composeReport();
    if (!request)
        return;
    const std::string footer = "ritora" + m_values.vj + "   " + nowText();
    if (const auto page = layOut(*request, footer))
        m_ui.showReport(*page);
}

bool Program::confirmExit() {
    return m_ui.ask("本当に終了してもよろしいですか？", "確認", Icon::Question, YesMeans::Proceed);
}

bool Program::queryClose() {
    bool close = true;
    if (m_textPane.modified())
        close = m_ui.ask(kDiscardTextQuestion, "確認", Icon::Question, YesMeans::Discard);
    m_ui.clearClipboard();
    return close;
}

} // namespace ritora
