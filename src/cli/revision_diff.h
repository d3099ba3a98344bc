// `ritora diff`: what changed between two revisions of one member data file.
#pragma once

#include <filesystem>

#include <string>

namespace ritora::cli {

// Prints the verdicts whose text or colour changed, then every other line that differs with
// its number, cell and caption. 0 when the files agree line for line, 1 when they differ, 2
// when one cannot be read or the two are of different kinds.
int diffFiles(const std::filesystem::path& startFolder, const std::string& oldFile,
              const std::string& newFile);

} // namespace ritora::cli
