// A page's report after its calculation, and the one document of a set of files behind its
// summary page: composed, not painted, so every front end composes them alike.
#pragma once

#include "cli/member_run.h"
#include "report/report.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ritora::cli {

struct ReportOptions {
    std::filesystem::path startFolder;
    std::vector<std::string> files;
    // Written unless dumping.
    std::string pdf;
    // Revised basic data every file is checked against (--basic).
    std::optional<std::string> basic;
    // Files composed at once; 0: as many as the machine has cores. The document is the same.
    unsigned threads = 0;
};

// "ritora<version>   <date time>", the footer of every page the program composes.
std::string footerOf(Program& program);

// Opens and calculates the file, then composes its page's report; nothing (said on stderr)
// when the file, the calculation or the report is missing. The answer line is added to
// `answer` only on request, so that the dump's stdout is the page alone.
std::optional<ReportPage> composePage(MemberRun& run, std::string* answer);

// What a set's files said, handed on in the files' order: each file's answer line (when asked
// for) and its lines for stderr, then, after each group handed on at once, caughtUp.
struct SetListener {
    bool answers = false;
    std::function<void(const std::string& answer, const std::string& err)> file;
    std::function<void()> caughtUp;
};

struct ComposedSet {
    // The summary pages, then the report page of each file that has one, numbered "n / N";
    // nothing when the basic data does not calculate.
    std::vector<ReportPage> pages;
    Outcome status = Outcome::Ok;
};

// Every file of the set on its thread's program taken back to the start, the tables read once.
ComposedSet composeSet(const ReportOptions& options, const SetListener& listener);

// The reports as text on stdout (see pageText), with no Qt application, so it runs where no
// platform plugin does. A set heads each page with "page<TAB>n<TAB>N<TAB>name".
Outcome dumpReport(const ReportOptions& options);

} // namespace ritora::cli
