// The report command of the command line: the composed reports painted into a PDF file.
#pragma once

#include "cli/report_set.h"

namespace ritora::cli {

// Starts, opens and calculates each file as calc does, then writes the page's report to the
// PDF; several files make one document: the summary "検定結果一覧", then each file's page.
// The program name is all the Qt application the PDF painter needs is given: the command's own
// arguments are not Qt's options.
Outcome writeReport(char* programName, const ReportOptions& options);

} // namespace ritora::cli
