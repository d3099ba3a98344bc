// `ritora calc` over many files: the tables read once, the files calculated on several
// threads, each on a program state of its own, the answers written in the files' order.
#pragma once

#include "cli/member_run.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ritora::cli {

struct CalcOptions {
    std::filesystem::path startFolder;
    bool sheet = false;
    // One JSON object per file and line in place of the answer line.
    bool json = false;
    // Run the page's load dialog ("荷重入力", "荷重計算", "OK") before the calculation.
    bool loads = false;
    std::optional<std::string> outDir;
    // Revised basic data every file is checked against (--basic).
    std::optional<std::string> basic;
    std::vector<std::string> files;
    // 0: as many threads as the machine has cores.
    unsigned threads = 0;
};

// Calculates every file; stdout and stderr hold, file by file in the given order, exactly
// what one thread would write. The worst outcome of all files.
Outcome calcFiles(const CalcOptions& options);

} // namespace ritora::cli
