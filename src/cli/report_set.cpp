// Reports composed from member files: one page, or a set's document behind its summary.
#include "cli/report_set.h"

#include "cli/ordered_runs.h"
#include "report/layout.h"
#include "report/summary.h"

#include <cstdio>
#include <exception>
#include <iterator>

namespace ritora::cli {

namespace {

// Composes the report of one member file, or one document for a whole set, and prints either as
// text. For a set, composeMember runs each file on a started program and packs its messages,
// summary entry, page and footer into a SetResult; composeSet merges these into one list of
// entries and one of report pages. The summary is composed once all entries are in, and its pages
// go in front. A single file goes through composePage directly and has no summary.
void out(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The file's summary line as its run left it.
SummaryEntry summaryOf(const std::string& file, MemberRun& run) {
    SummaryEntry entry;
    entry.file = file;
    if (const PageEntry* page = pageForFile(file))
        entry.caption = page->caption;
    // Without a calculation there are no results to show, so the entry carries the problem and
    // leaves location and verdicts empty. The caption is set before this, as it depends on the
    // file name alone.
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
                        bool answers) {
    SetResult result;
    try {
        // Complaints are collected in the result, so that the lines of files composed at once do
        // not mix.
        MemberRun run(file, started, &result.err, basic);
        result.page = composePage(run, answers ? &result.out : nullptr);
        // No page counts as Failed whatever the run itself reports. The summary line is still
        // taken below, so a file without a report keeps its place in the summary.
        result.outcome = result.page ? run.outcome() : Outcome::Failed;
        result.entry = summaryOf(file, run);
        result.footer = footerOf(run.program());
    } catch (const std::exception& e) {
        // One file's fault leaves the rest of the set to be written, on a new start.
        started.discard();
        complainAbout(file, e.what(), &result.err);
        // Assigned, not appended: composePage may have added an answer line before the throw, and
        // the refusal replaces it.
        result.out = answers ? refusedLine(file, e.what()) + "\n" : std::string();
        // Starts from an empty entry, since a throw in footerOf comes after summaryOf has filled
        // this one.
        result.entry = SummaryEntry{};
        result.entry.file = file;
        result.entry.stopped = e.what();
        result.outcome = Outcome::Failed;
    }
    return result;
}

} // namespace

std::string footerOf(Program& program) {
    return "ritora" + program.values().vj + "   " + program.nowText();
}

// The first step that fails ends the work with no page. Each path adds the answer line once,
// either when opening fails or right after the calculation, so a file that calculates but has no
// report still gives its answer.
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

ComposedSet composeSet(const ReportOptions& options, const SetListener& listener) {
    ComposedSet set;
    const StartTables tables = Program::readTables(options.startFolder);
    const std::vector<std::string>& files = options.files;
    // Points into options and is shared by all runs; null means that no revised basic data was
    // given.
    const std::string* basic = options.basic ? &*options.basic : nullptr;
    // Checked once before any file is run. On failure the set has no pages and the listener is not
    // called.
    if (basic && !checkBasicData(*basic, options.startFolder, &tables)) {
        set.status = Outcome::Failed;
        return set;
    }
    std::vector<SummaryEntry> entries;
    std::vector<ReportPage> reports;
    std::string footer;
    // The first function only reads what it captures and returns its own SetResult. The shared
    // status, entries, reports and footer are changed in the second one alone; keep it so, as the
    // first runs on several threads.
    runInOrder<SetResult>(
        files.size(), options.threads, options.startFolder, tables,
        [&](std::size_t index, StartedProgram& started) {
            return composeMember(files[index], started, basic, listener.answers);
        },
        [&](SetResult& result) {
            if (listener.file)
                listener.file(result.out, result.err);
            set.status = worse(set.status, result.outcome);
            entries.push_back(std::move(result.entry));
            if (result.page)
                reports.push_back(std::move(*result.page));
            // A file that threw leaves its footer empty, so the last footer that was made stands.
            // If the third of three files throws, the summary carries the second one's.
            if (!result.footer.empty())
                footer = std::move(result.footer);
        },
        [&] {
            if (listener.caughtUp)
                listener.caughtUp();
        });
    std::vector<std::string> notes;
    if (basic)
        notes.push_back("基本データ：" + *basic);
    set.pages = composeSummary(entries, footer, notes);
    set.pages.insert(set.pages.end(), std::make_move_iterator(reports.begin()),
                     std::make_move_iterator(reports.end()));
    // Numbering needs the total, so it waits until both parts are joined: two summary pages and
    // three reports count to 5.
    numberPages(set.pages);
    return set;
}

Outcome dumpReport(const ReportOptions& options) {
    if (options.files.size() > 1) {
        SetListener listener;
        listener.file = [](const std::string&, const std::string& err) {
            std::fwrite(err.data(), 1, err.size(), stderr);
        };
        listener.caughtUp = [] { std::fflush(stdout); };
        const ComposedSet set = composeSet(options, listener);
        for (std::size_t i = 0; i < set.pages.size(); ++i)
            out("page\t" + std::to_string(i + 1) + "\t" + std::to_string(set.pages.size()) + "\t" +
                set.pages[i].name + "\n" + pageText(set.pages[i]));
        return set.status;
    }
    if (options.basic && !checkBasicData(*options.basic, options.startFolder, nullptr))
        return Outcome::Failed;
    // Takes the first file, so the caller must pass at least one.
    MemberRun run(options.files.front(), options.startFolder, nullptr, nullptr,
                  options.basic ? &*options.basic : nullptr);
    const auto page = composePage(run, nullptr);
    if (!page)
        return Outcome::Failed;
    out(pageText(*page));
    return run.outcome();
}

} // namespace ritora::cli
