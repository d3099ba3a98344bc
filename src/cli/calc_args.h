// The words of `calc` and the thread counts of `calc` and `report`, read alike by the desktop's
// command line and the WebAssembly driver, so that both refuse and accept the same words.
#pragma once

#include "cli/batch.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ritora::cli {

// "-j N", "--jobs N" or "-jN".
bool isThreadsOption(const std::string& a);
// The thread count of the threads option at args[i] (i moves past a separate number); the
// usage error's text when the number is missing or wrong.
std::optional<std::string> readThreads(const std::vector<std::string>& args, std::size_t& i,
                                       unsigned& threads);

// The options calc's words give (the start folder left to the caller), or the usage error's
// text ("--out needs a folder").
std::variant<CalcOptions, std::string> readCalcArgs(const std::vector<std::string>& args);

} // namespace ritora::cli
