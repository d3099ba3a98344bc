// The engine's code page 932 against the C library's iconv "CP932" it was made from: every
// byte pair, every character and the malformed UTF-8 that iconv refuses, with the same message.
#include "files/text_file.h"

#include <cerrno>
#include <cstdio>
#include <gtest/gtest.h>
#include <iconv.h>

namespace ritora {
namespace {

// iconv's answer in the engine's words: the converted text, or the message the engine gives
// for a refusal at the offset iconv stopped at.
std::string byIconv(iconv_t cd, std::string_view in, bool fromUtf8) {
    // A call with no buffers puts the descriptor back in its initial state. The tests reuse one
    // descriptor for thousands of inputs, many of them refused, and nothing of one conversion may
    // carry into the next.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Three output bytes per input byte is the worst case: a half-width katakana is one byte in
    // CP932 and three in UTF-8. A buffer too small would make iconv return -1 and pass for a
    // refusal.
    std::string out(in.size() * 3 + 16, '\0');
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    // iconv moves the pointers and lowers the counts as it goes, so `outLeft` gives the length
    // written. A sequence cut off at the end also returns -1 and counts as a refusal.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0) {
        out.resize(out.size() - outLeft);
        return "ok:" + out;
    }
    const std::size_t offset = in.size() - inLeft;
    if (fromUtf8) {
        const unsigned char c = static_cast<unsigned char>(in[offset]);
        // The lead byte alone decides how much is quoted; a stray 0x80 gives 1 and 0xF8 gives 4.
        // `substr` stops at the end of the input, so "名\xE5\x90" fails at offset 3, asks for three
        // bytes and quotes the two that are left.
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return "error:コードページ932で表せない文字があります: 「" + std::string(in.substr(offset, length)) +
               "」";
    }
    char buf[80];
    std::snprintf(buf, sizeof buf, "コードページ932として読めないバイトがあります (位置 %zu)", offset);
    return std::string("error:") + buf;
}

// The "ok:" and "error:" prefixes match those of `byIconv`, so one string comparison covers both
// the outcome and its text.
std::string byEngine(std::string_view in, bool fromUtf8) {
    try {
        return "ok:" + (fromUtf8 ? toCp932(in) : fromCp932(in));
    } catch (const FileError& e) {
        return std::string("error:") + e.what();
    }
}

// U+3042, for example, becomes E3 81 82. Surrogates are not rejected here, so the caller has to
// skip them.
std::string utf8(std::uint32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | c >> 6);
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | c >> 12);
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | c >> 18);
        s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

class Cp932 : public ::testing::Test {
protected:
    // `iconv_open` takes the target encoding first, then the source.
    Cp932() : decode(iconv_open("UTF-8", "CP932")), encode(iconv_open("CP932", "UTF-8")) {}
    ~Cp932() override {
        iconv_close(decode);
        iconv_close(encode);
    }
    iconv_t decode;
    iconv_t encode;
};

TEST_F(Cp932, EveryByteAndBytePairReadsAsIconvReadsIt) {
    int differences = 0;
    for (int first = 0; first < 256; ++first) {
        // A byte alone, then followed by every byte: a character then a second one, or a pair.
        const std::string alone(1, static_cast<char>(first));
        EXPECT_EQ(byEngine(alone, false), byIconv(decode, alone, false)) << "byte " << first;
        // The limit of ten is shared by all first bytes. Once it is reached no more pairs are
        // tried, but the single-byte checks go on.
        for (int second = 0; second < 256 && differences < 10; ++second) {
            // The leading "ab" puts the tested bytes at offset 2, so a wrong position in the
            // message shows up.
            const std::string in = "ab" + alone + static_cast<char>(second);
            const std::string expected = byIconv(decode, in, false);
            if (byEngine(in, false) != expected) {
                ++differences;
                ADD_FAILURE() << "bytes " << first << " " << second << ": " << byEngine(in, false) << " for "
                              << expected;
            }
        }
    }
}

TEST_F(Cp932, EveryCharacterIsWrittenAsIconvWritesIt) {
    int differences = 0;
    for (std::uint32_t c = 0; c < 0x110000 && differences < 10; ++c) {
        // `utf8` would turn these into malformed three-byte sequences; the "surrogate" case below
        // covers that refusal.
        if (c >= 0xD800 && c < 0xE000)
            continue;
        // Between two characters, so that a character dropped or misplaced shows.
        const std::string in = "a" + utf8(c) + "b";
        const std::string expected = byIconv(encode, in, true);
        if (byEngine(in, true) != expected) {
            ++differences;
            ADD_FAILURE() << "U+" << std::hex << c << ": " << byEngine(in, true) << " for " << expected;
        }
    }
}

TEST_F(Cp932, MalformedUtf8IsRefusedWhereIconvRefusesIt) {
    // The texts are read up to their first zero byte, so no case can contain one. "\xE5" and "a"
    // are separate literals because the hex escape would otherwise take in the "a".
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"overlong slash", "a\xC0\xAF"},
        {"overlong three-byte slash", "a\xE0\x80\xAF"},
        {"overlong four-byte", "\xF0\x80\x80\xAF"},
        {"surrogate", "x\xED\xA0\x80y"},
        {"past U+10FFFF", "\xF4\x90\x80\x80"},
        {"five-byte form", "\xF8\x88\x80\x80\x80"},
        {"stray continuation byte", "abc\x80"},
        {"cut off at the end", "名\xE5\x90"},
        {"lead byte then ASCII", "\xE5"
                                 "a"},
        {"0xFE and 0xFF", "\xFE\xFF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(byEngine(c.text, true), byIconv(encode, c.text, true)) << c.name;
}

} // namespace
} // namespace ritora
