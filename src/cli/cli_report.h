// The report command of the command line.
#pragma once

#include "cli/member_run.h"

#include <filesystem>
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

// Starts, opens and calculates each file as calc does, then writes the page's report to the
// PDF; several files make one document: the summary "検定結果一覧", then each file's page.
// The program name is all the Qt application the PDF painter needs is given: the command's own
// arguments are not Qt's options.
Outcome writeReport(char* programName, const ReportOptions& options);

// The same reports, composed but not painted: the pages as text on stdout (see pageText), with
// no Qt application, so it runs where no platform plugin does. A set heads each page with
// "page<TAB>n<TAB>N<TAB>name".
Outcome dumpReport(const ReportOptions& options);

} // namespace ritora::cli
