// The fresh start, open and calculation of one member data file for the command line.
#include "cli/member_run.h"

#include "members/beam_page.h"
#include "members/wind.h"

#include "app/colour.h"
#include "loads/basic_data.h"

#include <system_error>

namespace ritora::cli {

namespace {

std::string join(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += separator;
        out += parts[i];
    }
    return out;
}

} // namespace

std::string refusedLine(const std::string& file, const std::string& why) {
    const PageEntry* entry = pageForFile(file);
    return escapeField(file) + "\t" + (entry ? entry->caption : "") + "\t" + escapeField(why);
}

Outcome worse(Outcome a, Outcome b) {
    // The enumerators' values are the ranking: Red (1) against Failed (2) gives Failed.
    return static_cast<int>(a) >= static_cast<int>(b) ? a : b;
}

const PageEntry* pageForFile(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    // The extension comes with its dot, which the table lacks: ".abc" is looked up as "abc". No
    // extension, or a lone dot, is shorter than two characters and has no page.
    return ext.size() < 2 ? nullptr : pageForExtension(std::string_view(ext).substr(1));
}

std::string knownExtensions(const char* separator) {
    std::string list;
    for (const auto& entry : pageTable()) {
        if (*entry.extension == '\0')
            continue;
        if (!list.empty())
            list += separator;
        list += entry.extension;
    }
    return list;
}

StartedProgram::StartedProgram(std::filesystem::path startFolder, const StartTables* tables)
    : m_startFolder(std::move(startFolder)), m_tables(tables) {}

StartedProgram::~StartedProgram() = default;

bool StartedProgram::ready(const std::string& file, std::string* stderrSink) {
    if (m_program && m_reusable) {
        // The program was built on this CliUi object, so the user is reset in place and not
        // replaced. The reset also drops the previous file's messages, context and sink, which are
        // then set anew.
        m_program->backToStart();
        *m_ui = CliUi();
        m_ui->context = file;
        m_ui->sink = stderrSink;
        return true;
    }
    // The old program goes before the user it was built on is replaced.
    m_program.reset();
    m_ui = std::make_unique<CliUi>();
    // Set before the program is built and started, so that whatever the start says already carries
    // the file's name and reaches its sink.
    m_ui->context = file;
    m_ui->sink = stderrSink;
    m_program = std::make_unique<Program>(*m_ui, m_startFolder);
    // The program states of a batch share the process: none moves its current directory.
    m_program->setChangesDirectory(false);
    m_program->start(m_tables);
    // A start that said something says it again for every file: only a silent one is kept.
    m_reusable = m_ui->said.empty() && m_ui->errors.empty() && m_program->keepStart();
    // Only an error fails the start; after a mere message this file still runs, but the next one
    // gets a new program.
    return m_ui->errors.empty();
}

MemberRun::MemberRun(const std::string& file, const std::filesystem::path& startFolder,
                     const StartTables* tables, std::string* stderrSink, const std::string* basicFile)
    : MemberRun(file, std::make_unique<StartedProgram>(startFolder, tables), nullptr, stderrSink, basicFile) {
}

MemberRun::MemberRun(const std::string& file, StartedProgram& started, std::string* stderrSink,
                     const std::string* basicFile)
    : MemberRun(file, nullptr, &started, stderrSink, basicFile) {}

// The initialisers run in the order the members are declared, and that order matters: ready() must
// have made the user and the program before the references bind to them, and the messages are
// counted after it, so that those of the start are not held against the file. The basic-data name
// is kept as a pointer and must outlive the run.
MemberRun::MemberRun(const std::string& file, std::unique_ptr<StartedProgram>&& own, StartedProgram* shared,
                     std::string* stderrSink, const std::string* basicFile)
    : m_own(std::move(own)), m_start(shared ? *shared : *m_own), m_file(file), m_basicFile(basicFile),
      m_started(m_start.ready(file, stderrSink)), m_ui(*m_start.m_ui), m_program(*m_start.m_program),
      m_saidAtStart(m_ui.said.size()) {}

bool MemberRun::open() {
    if (!m_started)
        return false;
    const PageEntry* entry = pageForFile(m_file);
    if (!entry) {
        m_ui.complain("not a member data file (" + knownExtensions(", ") + ")");
        return false;
    }
    if (m_basicFile && !openBasicData())
        return false;
    m_program.showPage(entry->id);
    if (!m_program.current().fileKind()) {
        m_ui.complain("the page \"" + m_program.current().caption() + "\" cannot read data files yet");
        return false;
    }
    if (!m_program.readMemberFile(m_file))
        return false;
    // The member file stores the loads of its own day; the revised basic data replaces them
    // where its push reaches. A basic-data file is itself the source and takes no push.
    if (m_basicFile && entry->id != PageId::BasicData &&
        !dynamic_cast<BasicDataPage&>(m_program.page(PageId::BasicData)).pushCalculated())
        return false;
    m_refused = false;
    return true;
}

bool MemberRun::openBasicData() {
    m_program.showPage(PageId::BasicData);
    // Counted from here, so that a message while reading fails the basic data as much as one while
    // calculating.
    const std::size_t before = m_ui.said.size();
    if (!m_program.readMemberFile(*m_basicFile))
        return false;
    m_program.current().run("calc");
    if (m_ui.said.size() != before) {
        m_ui.complain("the basic data " + escapeField(*m_basicFile) + " did not calculate to its end");
        return false;
    }
    return true;
}

bool checkBasicData(const std::string& file, const std::filesystem::path& startFolder,
                    const StartTables* tables) {
    const PageEntry* entry = pageForFile(file);
    if (!entry || entry->id != PageId::BasicData) {
        complainAbout(file,
                      std::string("not a basic-data file (") + pageEntry(PageId::BasicData).extension + ")");
        return false;
    }
    // This run has a program of its own, dropped on return, so the check leaves nothing behind in
    // the programs that calculate the members. It has no sink: its complaints go straight to
    // stderr.
    MemberRun run(file, startFolder, tables);
    return run.open() && run.calculate();
}

bool MemberRun::runLoadDialog() {
    const Form* opened = m_program.form(m_program.current().entry().dialog);
    if (dynamic_cast<const WindDialog*>(opened))
        return runWindDialog();
    auto* beam = dynamic_cast<BeamPage*>(&m_program.current());
    if (!beam) {
        m_refused = true;
        m_ui.complain("the page \"" + m_program.current().caption() + "\" has no load dialog");
        return false;
    }
    beam->run("loads");
    LoadDialog& dialog = beam->dialog();
    dialog.activate();
    dialog.run("loads");
    dialog.run("ok");
    return true;
}

bool MemberRun::runWindDialog() {
    auto& dialog = dynamic_cast<WindDialog&>(*m_program.form("kaze"));
    const std::size_t before = m_ui.said.size();
    m_program.current().run("wind");
    dialog.run("calc");
    if (m_ui.said.size() != before) {
        // Its message stops the file as a stop of the page's own calculation would.
        dialog.run("cancel");
        m_dialogStopped = true;
        return true;
    }
    if (!dialog.categoryChosen()) {
        // OK would hand over the pressures stored with the file, not worked out again.
        dialog.run("cancel");
        m_ui.complain("the wind pressure dialog has no \"地表面粗度区分\" chosen: no pressures to work out");
        return false;
    }
    dialog.run("ok");
    return true;
}

bool MemberRun::calculate() {
    if (m_dialogStopped)
        return false;
    if (!m_program.current().run("calc")) {
        m_ui.complain("the page \"" + m_program.current().caption() + "\" has no calculation");
        return false;
    }
    // A message shown while the file was read (a spacing that is no number) or calculated
    // stops the file as the guard's own does: its verdicts are not to be trusted.
    m_calculated = m_ui.said.size() == m_saidAtStart;
    return m_calculated;
}

std::string MemberRun::answerLine() const {
    // A file that was not read, or whose page cannot do what was asked, has the reason in
    // place of the verdicts.
    if (m_refused)
        return refusedLine(m_file, problem());
    const Page& page = m_program.current();
    std::string tail;
    if (!m_calculated && m_ui.said.size() > m_saidAtStart) {
        tail = m_ui.said.back();
    } else {
        std::vector<std::string> verdicts;
        for (const Cell* cell : page.verdictsThatRun())
            verdicts.push_back(cell->text());
        tail = join(verdicts, ' ');
    }
    return escapeField(m_file) + "\t" + page.caption() + "\t" + escapeField(tail);
}

// The fallback covers refusals that were only complained about, such as an unknown extension, and
// errors of the start itself, which are already in the starting count.
std::string MemberRun::problem() const {
    if (m_ui.said.size() > m_saidAtStart)
        return m_ui.said.back();
    return m_ui.lastLine;
}

Outcome MemberRun::outcome() const {
    if (!m_calculated)
        return Outcome::Failed;
    // A "－" is a snow long-term line of a general snow area: computed, not judged.
    for (const Cell* cell : m_program.current().verdictsThatRun())
        if (cell->fontColour() == colour::red && cell->text() != "－")
            return Outcome::Red;
    return Outcome::Ok;
}

bool MemberRun::writeSheet(std::vector<std::string>& lines) {
    // "書込み(&W)" would calculate the page again and stop again: the sheet stays empty.
    if (!m_calculated) {
        lines = m_program.textPane().lines();
        return true;
    }
    if (!m_program.current().run("write")) {
        m_ui.complain("the page \"" + m_program.current().caption() + "\" has no sheet");
        return false;
    }
    lines = m_program.textPane().lines();
    return true;
}

bool MemberRun::saveInto(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        m_ui.complain(folder.string() + ": " + ec.message());
        return false;
    }
    // The name in the folder comes from the input, not from the user: a link standing there
    // is refused rather than followed out of the folder.
    return m_program.writeMemberFile((folder / std::filesystem::path(m_file).filename()).string(),
                                     AtLink::Refuse);
}

} // namespace ritora::cli
