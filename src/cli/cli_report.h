// The report command of the command line.
#pragma once

#include "cli/member_run.h"

#include <filesystem>
#include <string>

namespace ritora::cli {

// Starts, opens and calculates the file as calc does, then writes the page's report to pdf.
// The program name is all the Qt application the PDF painter needs is given: the command's own
// arguments are not Qt's options.
Outcome writeReport(char* programName, const std::filesystem::path& startFolder, const std::string& file,
                    const std::string& pdf);

// The same report, composed but not painted: the page as text on stdout (see pageText), with
// no Qt application, so it runs where no platform plugin does.
Outcome dumpReport(const std::filesystem::path& startFolder, const std::string& file);

} // namespace ritora::cli
