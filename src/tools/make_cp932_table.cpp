// Build tool: writes the engine's code page 932 tables from the C library's iconv "CP932", so
// that every build of the engine converts as the desktop's C library does without needing it.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <iconv.h>
#include <string>
#include <vector>

namespace {

// Probes the converter in both directions and writes its answers as constant arrays. Decoding runs
// first over the single bytes, whose results mark the lead bytes, then over the 256 second bytes
// of each lead; encoding then walks the code points. This enum carries the difference between
// input cut short and input that cannot be read, which is how lead bytes are found. The output is
// opened only after the probing has passed its checks, so a failed check leaves an existing file
// untouched.
enum class Result { Ok, Incomplete, Invalid };

Result convert(iconv_t cd, const std::string& in, std::string& out) {
    // Null arguments return the descriptor to its initial state, so an earlier incomplete or
    // invalid input cannot affect this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char buf[16];
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = buf;
    std::size_t outLeft = sizeof buf;
    const std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    // outLeft counts unused bytes, so the difference is the length written; out is replaced on
    // failure too.
    out.assign(buf, sizeof buf - outLeft);
    if (r != static_cast<std::size_t>(-1) && inLeft == 0)
        return Result::Ok;
    // iconv sets EINVAL when the input ends inside a multibyte sequence; other errors count as
    // Invalid.
    return errno == EINVAL ? Result::Incomplete : Result::Invalid;
}

// Does not check for surrogates, so the caller must leave them out. For example 0x3042 takes the
// three-byte branch and gives E3 81 82.
std::string utf8(std::uint32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// The one code point of a UTF-8 text, or -1 when it holds another count.
long codePoint(const std::string& s) {
    // Goes through unsigned char because a signed char of 0x80 or more would be sign-extended and
    // fail the comparisons below.
    const auto b = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i]));
    };
    if (s.size() == 1 && b(0) < 0x80)
        return b(0);
    if (s.size() == 2 && (b(0) & 0xE0) == 0xC0)
        return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    if (s.size() == 3 && (b(0) & 0xF0) == 0xE0)
        return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    // Four-byte sequences end here too, so a character beyond the basic plane is refused by the
    // callers' range checks.
    return -1;
}

int fail(const char* what) {
    std::fprintf(stderr, "make_cp932_table: %s\n", what);
    return 1;
}

void writeArray(std::FILE* f, const char* name, const std::vector<std::uint16_t>& values) {
    std::fprintf(f, "inline constexpr std::uint16_t %s[%zu] = {", name, values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        std::fprintf(f, "%s0x%X,", i % 16 == 0 ? "\n" : "", values[i]);
    std::fprintf(f, "\n};\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return fail("usage: make_cp932_table OUT.inc");
    // iconv_open takes the target encoding first, so this one reads CP932 and the next one writes
    // it.
    iconv_t decode = iconv_open("UTF-8", "CP932");
    iconv_t encode = iconv_open("CP932", "UTF-8");
    if (decode == reinterpret_cast<iconv_t>(-1) || encode == reinterpret_cast<iconv_t>(-1))
        return fail("the C library has no CP932 converter");

    // Bytes: a character, a lead byte (alone it is incomplete) or a byte that never reads.
    // Pairs: lead byte × second byte, the character or 0 where the pair does not read.
    constexpr std::uint16_t kLead = 0xFFFE, kInvalid = 0xFFFF;
    std::vector<std::uint16_t> single(256), pairs;
    std::vector<int> leadIndex(256, -1);
    std::string out;
    for (int b = 0; b < 256; ++b) {
        const Result r = convert(decode, std::string(1, static_cast<char>(b)), out);
        if (r == Result::Ok) {
            const long c = codePoint(out);
            // The two highest values are the markers, so a character equal to one would be
            // ambiguous in the table; -1 is caught here as well.
            if (c < 0 || c >= kLead)
                return fail("a single byte reads as other than one character of the basic plane");
            single[b] = static_cast<std::uint16_t>(c);
        } else {
            single[b] = r == Result::Incomplete ? kLead : kInvalid;
        }
    }
    for (int lead = 0; lead < 256; ++lead) {
        if (single[lead] != kLead)
            continue;
        // Each lead adds 256 entries, so the quotient is its row: 0 for the first lead, 1 for the
        // next.
        leadIndex[lead] = static_cast<int>(pairs.size() / 256);
        for (int second = 0; second < 256; ++second) {
            const std::string in{static_cast<char>(lead), static_cast<char>(second)};
            std::uint16_t value = 0;
            if (convert(decode, in, out) == Result::Ok) {
                const long c = codePoint(out);
                // Unlike for single bytes, 0 is refused, since it marks an unreadable pair.
                if (c <= 0 || c >= kLead)
                    return fail("a byte pair reads as other than one character of the basic plane");
                value = static_cast<std::uint16_t>(c);
            }
            pairs.push_back(value);
        }
    }
    // Code points of the basic plane: the bytes, a single byte as itself, a pair as
    // lead × 256 + second; kInvalid where code page 932 has no character.
    std::vector<std::uint16_t> bytes(0x10000, kInvalid);
    // Characters the converter drops without a byte (the tag characters): one range.
    std::uint32_t droppedFirst = 0, droppedLast = 0;
    for (std::uint32_t c = 0; c < 0x110000; ++c) {
        // Surrogates are not characters and have no valid UTF-8 form; their entries stay kInvalid.
        if (c >= 0xD800 && c < 0xE000)
            continue;
        const Result r = convert(encode, utf8(c), out);
        if (r != Result::Ok)
            continue;
        if (out.empty()) {
            // A droppedLast of 0 means none found yet; afterwards each dropped character must
            // directly follow the last.
            if (droppedLast != 0 && droppedLast != c - 1)
                return fail("the characters dropped without a byte are not one range");
            droppedFirst = droppedLast == 0 ? c : droppedFirst;
            droppedLast = c;
            continue;
        }
        if (c >= 0x10000)
            return fail("a character beyond the basic plane has bytes");
        // Single bytes fill 0 to 0xFF and a pair's first byte must be non-zero, so the two kinds
        // never overlap: 0x82 0xA0 is stored as 0x82A0.
        if (out.size() == 1)
            bytes[c] = static_cast<unsigned char>(out[0]);
        else if (out.size() == 2 && static_cast<unsigned char>(out[0]) != 0)
            bytes[c] = static_cast<std::uint16_t>(static_cast<unsigned char>(out[0]) << 8 |
                                                  static_cast<unsigned char>(out[1]));
        else
            return fail("a character has neither one nor two bytes");
    }
    iconv_close(decode);
    iconv_close(encode);

    std::FILE* f = std::fopen(argv[1], "w");
    if (!f)
        return fail("cannot write the output");
    std::fprintf(f, "// Generated by make_cp932_table from the C library's iconv \"CP932\"; not edited.\n");
    std::fprintf(f, "inline constexpr std::uint16_t kCp932Lead = 0x%X, kCp932Invalid = 0x%X;\n", kLead,
                 kInvalid);
    // With nothing dropped this writes first 1 and last 0, a range that contains no character.
    std::fprintf(f, "inline constexpr std::uint32_t kCp932DroppedFirst = 0x%X, kCp932DroppedLast = 0x%X;\n",
                 droppedLast == 0 ? 1u : droppedFirst, droppedLast);
    writeArray(f, "kCp932Single", single);
    std::vector<std::uint16_t> leads(256);
    for (int b = 0; b < 256; ++b)
        leads[b] = static_cast<std::uint16_t>(leadIndex[b] < 0 ? kInvalid : leadIndex[b]);
    writeArray(f, "kCp932LeadRow", leads);
    writeArray(f, "kCp932Pairs", pairs);
    writeArray(f, "kCp932Bytes", bytes);
    // Buffered output may be written only on closing, so a write error can first appear here.
    return std::fclose(f) == 0 ? 0 : fail("cannot write the output");
}
