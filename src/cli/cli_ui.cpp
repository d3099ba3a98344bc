// The command line's user: answers for the engine's questions and its stderr channel.
#include "cli/cli_ui.h"

#include <cstdio>

namespace ritora::cli {

void complainAbout(const std::string& file, const std::string& text, std::string* sink) {
    // Escaping comes before the newline is appended, so that newline stays the real line end.
    const std::string line =
        (file.empty() ? "ritora" : escapeField(file)) + ": " + escapeControls(text) + "\n";
    if (sink)
        *sink += line;
    else
        std::fwrite(line.data(), 1, line.size(), stderr);
}

void CliUi::complain(const std::string& text) const {
    // Set before either branch, unescaped: MemberRun::problem() falls back to it when nothing was
    // said.
    lastLine = text;
    if (!context.empty()) {
        complainAbout(context, text, sink);
        return;
    }
    // Without a context there is no prefix at all, not even "ritora".
    const std::string line = escapeControls(text) + "\n";
    if (sink)
        *sink += line;
    else
        std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string oneLine(const std::string& text) {
    std::string out;
    // Going byte by byte is fine for UTF-8: no multibyte character contains '\n'.
    for (const char c : text)
        if (c == '\n')
            out += "　";
        else
            out += c;
    return out;
}

void CliUi::message(const std::string& text) {
    const std::string line = oneLine(text);
    messages.push_back(line);
    // MemberRun detects a stop by the growth of said; complain() alone leaves it unchanged.
    said.push_back(line);
    complain(line);
}

void CliUi::error(const std::string& text) {
    const std::string line = oneLine(text);
    // An entry here makes StartedProgram::ready() fail; a message only prevents reuse.
    errors.push_back(line);
    said.push_back(line);
    complain(line);
}

} // namespace ritora::cli
