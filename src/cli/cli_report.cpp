// `ritora report`: the page's A4 report after its calculation, as a PDF file or as text; a set
// of files as one document behind its summary page.
#include "cli/cli_report.h"

#include "cli/member_run.h"
#include "cli/ordered_runs.h"
#include "gui/report/report_output.h"
#include "report/layout.h"
#include "report/summary.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace ritora::cli {

namespace {

void out(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

std::string footerOf(Program& program) {
    return "ritora" + program.values().vj + "   " + program.nowText();
}

// Opens and calculates the file, then composes its page's report; nothing (said on stderr)
// when the file, the calculation or the report is missing. The answer line is added to
// `answer` only on request, so that the dump's stdout is the page alone.
std::optional<ReportPage> composePage(MemberRun& run, std::string* answer) {
    if (!run.open()) {
        if (answer)
            *answer += run.answerLine() + "\n";
        return std::nullopt;
    }
    const bool calculated = run.calculate();
    if (answer)
        *answer += run.answerLine() + "\n";
    if (!calculated) {
        run.ui().complain("no report: the calculation did not run to its end");
        return std::nullopt;
    }

    Program& program = run.program();
    const auto request = program.current().composeReport();
    if (!request) {
        run.ui().complain("the page \"" + program.current().caption() + "\" has no report");
        return std::nullopt;
    }
    program.returnToStartFolder();
    auto page = layOut(*request, footerOf(program));
    if (!page)
        run.ui().complain("no layout named " + request->report);
    return page;
}

// The file's summary line as its run left it.
SummaryEntry summaryOf(const std::string& file, MemberRun& run) {
    SummaryEntry entry;
    entry.file = file;
    if (const PageEntry* page = pageForFile(file))
        entry.caption = page->caption;
    if (!run.calculated()) {
        entry.stopped = run.problem();
        return entry;
    }
    const Page& page = run.program().current();
    if (const Cell* location = page.findCell("location"))
        entry.location = location->text();
    for (const Cell* verdict : page.verdictsThatRun())
        entry.verdicts.push_back({verdict->text(), verdict->fontColour()});
    return entry;
}

// One file of a set as its thread leaves it: what it said, its summary line and its page.
struct SetResult {
    std::string out;
    std::string err;
    Outcome outcome = Outcome::Ok;
    SummaryEntry entry;
    std::optional<ReportPage> page;
    std::string footer;
};

SetResult composeMember(const std::string& file, StartedProgram& started, const std::string* basic,
                        bool printAnswers) {
    SetResult result;
    try {
        MemberRun run(file, started, &result.err, basic);
        result.page = composePage(run, printAnswers ? &result.out : nullptr);
        result.outcome = result.page ? run.outcome() : Outcome::Failed;
        result.entry = summaryOf(file, run);
        result.footer = footerOf(run.program());
    } catch (const std::exception& e) {
        // One file's fault leaves the rest of the set to be written, on a new start.
        started.discard();
        complainAbout(file, e.what(), &result.err);
        result.out = printAnswers ? refusedLine(file, e.what()) + "\n" : std::string();
        result.entry = SummaryEntry{};
        result.entry.file = file;
        result.entry.stopped = e.what();
        result.outcome = Outcome::Failed;
    }
    return result;
}

// Every file of the set on its thread's program taken back to the start, the tables read
// once: the summary pages, then the report page of each file that has one, numbered through.
// Nothing when the basic data does not calculate: the set is not written.
std::vector<ReportPage> composeSet(const ReportOptions& options, bool printAnswers, Outcome& status) {
    const StartTables tables = Program::readTables(options.startFolder);
    const std::vector<std::string>& files = options.files;
    const std::string* basic = options.basic ? &*options.basic : nullptr;
    if (basic && !checkBasicData(*basic, options.startFolder, &tables)) {
        status = Outcome::Failed;
        return {};
    }
    std::vector<SummaryEntry> entries;
    std::vector<ReportPage> reports;
    std::string footer;
    runInOrder<SetResult>(
        files.size(), options.threads, options.startFolder, tables,
        [&](std::size_t index, StartedProgram& started) {
            return composeMember(files[index], started, basic, printAnswers);
        },
        [&](SetResult& result) {
            std::fwrite(result.err.data(), 1, result.err.size(), stderr);
            out(result.out);
            status = worse(status, result.outcome);
            entries.push_back(std::move(result.entry));
            if (result.page)
                reports.push_back(std::move(*result.page));
            if (!result.footer.empty())
                footer = std::move(result.footer);
        },
        [] { std::fflush(stdout); });
    std::vector<std::string> notes;
    if (basic)
        notes.push_back("基本データ：" + *basic);
    std::vector<ReportPage> pages = composeSummary(entries, footer, notes);
    pages.insert(pages.end(), std::make_move_iterator(reports.begin()),
                 std::make_move_iterator(reports.end()));
    numberPages(pages);
    return pages;
}

// Qt ends the process when its platform does not start; the command line ends it with its
// own message and status instead.
void platformFailed(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg)
        return;
    const std::string line =
        "ritora: no PDF: Qt's offscreen platform did not start: " + text.simplified().toStdString() + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stdout);
    std::_Exit(static_cast<int>(Outcome::Failed));
}

bool writePdf(const std::vector<ReportPage>& pages, const std::string& pdf) {
    QString error;
    if (writeReportPdf(pages, QString::fromStdString(pdf), &error))
        return true;
    const std::string text = error.toStdString();
    complainAbout({}, text.starts_with(pdf) ? text : pdf + ": " + text);
    return false;
}

} // namespace

Outcome writeReport(char* programName, const ReportOptions& options) {
    // Fonts and the PDF painter need a platform, not a display: whatever platform the
    // environment names for windows (xcb, wayland) would want one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* argv[] = {programName, nullptr};
    const QtMessageHandler before = qInstallMessageHandler(platformFailed);
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(before);

    if (options.files.size() > 1) {
        Outcome status = Outcome::Ok;
        const auto pages = composeSet(options, true, status);
        if (pages.empty()) // the basic data stopped the set
            return Outcome::Failed;
        return writePdf(pages, options.pdf) ? status : Outcome::Failed;
    }
    const std::string& file = options.files.front();
    if (options.basic && !checkBasicData(*options.basic, options.startFolder, nullptr))
        return Outcome::Failed;
    MemberRun run(file, options.startFolder, nullptr, nullptr, options.basic ? &*options.basic : nullptr);
    std::string answer;
    const auto page = composePage(run, &answer);
    out(answer);
    if (!page)
        return Outcome::Failed;
    QString error;
    if (!writeReportPdf(*page, QString::fromStdString(options.pdf), &error)) {
        const std::string text = error.toStdString();
        run.ui().complain(text.starts_with(options.pdf) ? text : options.pdf + ": " + text);
        return Outcome::Failed;
    }
    return run.outcome();
}

Outcome dumpReport(const ReportOptions& options) {
    if (options.files.size() > 1) {
        Outcome status = Outcome::Ok;
        const auto pages = composeSet(options, false, status);
        for (std::size_t i = 0; i < pages.size(); ++i)
            out("page\t" + std::to_string(i + 1) + "\t" + std::to_string(pages.size()) + "\t" +
                pages[i].name + "\n" + pageText(pages[i]));
        return status;
    }
    if (options.basic && !checkBasicData(*options.basic, options.startFolder, nullptr))
        return Outcome::Failed;
    MemberRun run(options.files.front(), options.startFolder, nullptr, nullptr,
                  options.basic ? &*options.basic : nullptr);
    const auto page = composePage(run, nullptr);
    if (!page)
        return Outcome::Failed;
    out(pageText(*page));
    return run.outcome();
}

} // namespace ritora::cli
