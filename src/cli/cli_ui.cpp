// The command line's user: answers for the engine's questions and its stderr channel.
#include "cli/cli_ui.h"

#include <cstdio>

namespace ritora::cli {

void CliUi::complain(const std::string& text) const {
    const std::string line = (context.empty() ? std::string() : context + ": ") + text + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void CliUi::message(const std::string& text) {
    messages.push_back(text);
    complain(text);
}

void CliUi::error(const std::string& text) {
    errors.push_back(text);
    complain(text);
}

} // namespace ritora::cli
