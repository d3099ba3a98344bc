// Texts of files and cells as the command line prints them: a control character would act on
// the terminal, and a tab or line break would split a field of a tab-separated line.
#pragma once

#include <string>

namespace ritora {

// Control characters as escapes: tab, line feed and carriage return as "\t", "\n", "\r", the
// other C0 characters and DEL as "\x1b", the C1 characters (U+0080 to U+009F) as "\u009b".
// A backslash stays: for text that is read, not split.
std::string escapeControls(const std::string& text);
// The same, and a backslash as "\\": one field of a tab-separated line, read back unambiguously.
std::string escapeField(const std::string& text);

} // namespace ritora
