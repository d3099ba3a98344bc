// Code page 932 text files with CR LF line ends, the only kind of file the program writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ritora {

// A file could not be read or written; what() is the operating system's own text, or names
// the character code page 932 cannot hold.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// UTF-8 to code page 932 and back, as glibc iconv "CP932" converts (its tables, read at build
// time, are the engine's own, so every build converts alike); FileError on a character or byte
// sequence the other side cannot hold.
std::string toCp932(std::string_view utf8);
std::string fromCp932(std::string_view cp932);

// The largest file the program reads: far beyond any table or member file, so that a device
// or a wrong file cannot exhaust the memory.
inline constexpr std::size_t kMaxFileBytes = 8u << 20;

// The file's text, decoded. Only a regular file is read (a FIFO would wait forever, a device
// never end), and none past kMaxFileBytes.
std::string readText(const std::filesystem::path& path);
// The lines of a text one by one, split at CR LF, LF or CR; a final line break adds no empty
// line.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : m_text(text) {}
    // The next line; false past the last.
    bool next(std::string_view& line);

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};
// The file's lines, as readText reads and LineCursor splits them. Lines after the first
// maxLines are not kept, though the whole file is decoded.
std::vector<std::string> readLines(const std::filesystem::path& path, std::size_t maxLines = SIZE_MAX);
// Where a writer puts a file named path: a symbolic link's target, so that the link stays; a
// FileError when that is neither absent nor a regular file (a device, a FIFO, a folder).
std::filesystem::path writeTarget(const std::filesystem::path& path);
// What a write does with a symbolic link standing at its path.
enum class AtLink {
    // A name the user chose: the link's target is written, and the link stays.
    WriteThrough,
    // A name the program made up (an output folder's file named after an input): a link there
    // is no choice of the user's, so the write is refused and nothing is written through it.
    Refuse,
};
// Every line followed by CR LF. The text is encoded whole before anything is written, and
// the new file, written under a temporary name of its own beside the target, replaces the old
// one only once it is completely on disk: a failed or killed write leaves the previous file as
// it was, and of two writers of one name the last rename wins whole.
void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                AtLink atLink = AtLink::WriteThrough);

} // namespace ritora
