// The command line's user: answers for the engine's questions and its stderr channel.
#include "cli/cli_ui.h"

#include <cstdio>

namespace ritora::cli {

void complainAbout(const std::string& file, const std::string& text, std::string* sink) {
    const std::string line =
        (file.empty() ? "ritora" : escapeField(file)) + ": " + escapeControls(text) + "\n";
    if (sink)
        *sink += line;
    else
        std::fwrite(line.data(), 1, line.size(), stderr);
}

void CliUi::complain(const std::string& text) const {
    lastLine = text;
    if (!context.empty()) {
        complainAbout(context, text, sink);
        return;
    }
    const std::string line = escapeControls(text) + "\n";
    if (sink)
        *sink += line;
    else
        std::fwrite(line.data(), 1, line.size(), stderr);
}

void CliUi::message(const std::string& text) {
    messages.push_back(text);
    said.push_back(text);
    complain(text);
}

void CliUi::error(const std::string& text) {
    errors.push_back(text);
    said.push_back(text);
    complain(text);
}

} // namespace ritora::cli
