// Code page 932 text files, converted by the tables the build made from the C library's CP932.
#include "files/text_file.h"

#include "files/file_access.h"

#include <cstdio>

namespace ritora {

namespace {

// Length of the UTF-8 sequence starting at s[0] (1 for a stray byte).
std::size_t utf8Length(unsigned char c) {
    // The first byte alone gives the length, tested from the longest form down. The result only
    // cuts a character out for a message; decodeUtf8 does the real checking.
    if (c >= 0xF0)
        return 4;
    if (c >= 0xE0)
        return 3;
    if (c >= 0xC0)
        return 2;
    return 1;
}

// The C library's own code page 932, as the build read it from iconv "CP932".
#include "cp932_table.inc"

// A cut-off character at the end of the text is quoted as far as it goes, because substr stops at
// the end.
[[noreturn]] void unrepresentable(std::string_view utf8, std::size_t offset) {
    const std::string ch(utf8.substr(offset, utf8Length(static_cast<unsigned char>(utf8[offset]))));
    throw FileError("コードページ932で表せない文字があります: 「" + ch + "」");
}

[[noreturn]] void unreadable(std::size_t offset) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "コードページ932として読めないバイトがあります (位置 %zu)", offset);
    throw FileError(buf);
}

// The character whose UTF-8 starts at s[i] and its length; 0 for a sequence the C library
// refuses as well: an overlong form, a surrogate, a code past U+10FFFF, a cut-off end.
std::size_t decodeUtf8(std::string_view s, std::size_t i, std::uint32_t& c) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    std::size_t length;
    // Range allowed for the second byte. Four first bytes narrow it below; later bytes may be
    // anything from 80 to BF.
    std::uint32_t low = 0x80, high = 0xBF;
    if (b < 0x80) {
        c = b;
        return 1;
    }
    // C0 and C1 are left out because they could start only overlong forms. Like stray bytes 80 to
    // BF and anything from F5 up, they end in the 0 below.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2, c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3, c = b & 0x0F;
        // After E0 a second byte under A0 would be an overlong form of a code below U+0800; after
        // ED one over 9F would give a surrogate.
        low = b == 0xE0 ? 0xA0 : 0x80, high = b == 0xED ? 0x9F : 0xBF;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4, c = b & 0x07;
        // F0 90 starts at U+10000 and F4 8F ends at U+10FFFF, so these limits keep out overlong
        // forms and codes past the last one.
        low = b == 0xF0 ? 0x90 : 0x80, high = b == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (s.size() - i < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return 0;
        // Six bits join per byte: E3 81 82 goes from 3 to C1 to 3042, which is あ.
        c = c << 6 | (next & 0x3F);
    }
    return length;
}

// Three bytes are enough here, since fromCp932 passes 16-bit table values.
void appendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string toCp932(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::uint32_t c = 0;
        const std::size_t length = decodeUtf8(utf8, i, c);
        if (length == 0)
            unrepresentable(utf8, i);
        // A character in this range leaves no byte in the output and raises no error, so the text
        // can come back shorter.
        if (c >= kCp932DroppedFirst && c <= kCp932DroppedLast) {
            i += length;
            continue;
        }
        // The table is indexed by 16-bit codes; anything from U+10000 up must be turned away
        // before the lookup.
        const std::uint16_t bytes = c < 0x10000 ? kCp932Bytes[c] : kCp932Invalid;
        if (bytes == kCp932Invalid)
            unrepresentable(utf8, i);
        if (bytes > 0xFF)
            out += static_cast<char>(bytes >> 8);
        out += static_cast<char>(bytes & 0xFF);
        i += length;
    }
    return out;
}

std::string fromCp932(std::string_view cp932) {
    std::string out;
    out.reserve(cp932.size() + cp932.size() / 2);
    for (std::size_t i = 0; i < cp932.size();) {
        const unsigned char b = static_cast<unsigned char>(cp932[i]);
        // One byte has three outcomes: invalid, the first half of a pair, or a complete character
        // whose code is the table value itself.
        std::uint16_t c = kCp932Single[b];
        if (c == kCp932Invalid)
            unreadable(i);
        if (c != kCp932Lead) {
            appendUtf8(out, c);
            ++i;
            continue;
        }
        if (i + 1 == cp932.size())
            unreadable(i);
        // A row holds 256 entries, one for each possible second byte, so that byte needs no range
        // check; 0 marks a pair without a character.
        c = kCp932Pairs[kCp932LeadRow[b] * 256u + static_cast<unsigned char>(cp932[i + 1])];
        if (c == 0)
            unreadable(i);
        appendUtf8(out, c);
        i += 2;
    }
    return out;
}

std::string readText(const std::filesystem::path& path) {
    return fromCp932(files().read(path, kMaxFileBytes));
}

bool LineCursor::next(std::string_view& line) {
    if (m_pos >= m_text.size())
        return false;
    const std::size_t end = m_text.find_first_of("\r\n", m_pos);
    if (end == std::string_view::npos) {
        line = m_text.substr(m_pos);
        m_pos = m_text.size();
        return true;
    }
    line = m_text.substr(m_pos, end - m_pos);
    // CR LF is stepped over as one break: "a\r\n\r\nb" gives "a", an empty line and "b".
    m_pos = end + (m_text[end] == '\r' && end + 1 < m_text.size() && m_text[end + 1] == '\n' ? 2 : 1);
    return true;
}

std::vector<std::string> readLines(const std::filesystem::path& path, std::size_t maxLines) {
    // The whole file is decoded, so a byte code page 932 cannot read stops it wherever it is.
    const std::string text = readText(path);
    std::vector<std::string> lines;
    // The cursor and its lines are views into text, which therefore has to outlive the loop;
    // emplace_back makes the copies that are returned.
    LineCursor cursor(text);
    std::string_view line;
    while (lines.size() < maxLines && cursor.next(line))
        lines.emplace_back(line);
    return lines;
}

// An empty list gives an empty file. Breaks inside a line are not looked for here;
// writeMemberLines refuses them before its lines get this far.
void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines, AtLink atLink) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    const std::string bytes = toCp932(text);
    files().write(path, bytes, atLink);
}

} // namespace ritora
