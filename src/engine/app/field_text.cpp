// Escapes of control characters for the command line's output.
#include "app/field_text.h"

#include <cstdio>

namespace ritora {

namespace {

// Replaces control characters with visible escapes, going through the text byte by byte. Both
// public functions use this one routine and differ only in whether a backslash is doubled.
std::string escaped(const std::string& text, bool backslash) {
    std::string out;
    out.reserve(text.size());
    char buf[8];
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a signed char above 0x7F would be negative and pass the test for less
        // than 0x20.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\' && backslash) {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // U+0080 to U+009F in UTF-8: a terminal takes them for controls as well.
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(text[++i]));
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace

std::string escapeControls(const std::string& text) {
    return escaped(text, false);
}

std::string escapeField(const std::string& text) {
    return escaped(text, true);
}

} // namespace ritora
