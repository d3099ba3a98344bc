// Code page 932 text files through glibc iconv.
#include "files/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ritora {

namespace {

// Far below any file system's limit of 255 bytes for a name.
constexpr std::size_t kTempStemBytes = 64;

std::string osError(const std::filesystem::path& path, int err) {
    return path.string() + ": " + std::strerror(err);
}

// Length of the UTF-8 sequence starting at s[0] (1 for a stray byte).
std::size_t utf8Length(unsigned char c) {
    if (c >= 0xF0)
        return 4;
    if (c >= 0xE0)
        return 3;
    if (c >= 0xC0)
        return 2;
    return 1;
}

// One converter per direction and thread: opening one takes a lock of the C library's, which
// the threads of a batch would queue on.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    // Back to the initial shift state, ready for a new text.
    iconv_t get() {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw FileError(std::string("iconv: ") + std::strerror(errno));
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        return m_cd;
    }

private:
    iconv_t m_cd;
};

std::string convert(std::string_view in, bool fromUtf8) {
    thread_local Converter toCp932Converter("CP932", "UTF-8");
    thread_local Converter fromCp932Converter("UTF-8", "CP932");
    iconv_t cd = (fromUtf8 ? toCp932Converter : fromCp932Converter).get();
    // Room for a text of single-byte characters, grown when the other side is wider: a file
    // near the size limit costs about its own size once more, not twice.
    std::string out(in.size() + 16, '\0');
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1))
            continue;
        if (errno == E2BIG) {
            const std::size_t used = out.size() - outLeft;
            out.resize(out.size() * 2);
            outPtr = out.data() + used;
            outLeft = out.size() - used;
            continue;
        }
        const std::size_t offset = in.size() - inLeft;
        if (fromUtf8) {
            const std::string ch(in.substr(offset, utf8Length(static_cast<unsigned char>(in[offset]))));
            throw FileError("コードページ932で表せない文字があります: 「" + ch + "」");
        }
        char buf[80];
        std::snprintf(buf, sizeof buf, "コードページ932として読めないバイトがあります (位置 %zu)", offset);
        throw FileError(buf);
    }
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace

std::string toCp932(std::string_view utf8) {
    return convert(utf8, true);
}

std::string fromCp932(std::string_view cp932) {
    return convert(cp932, false);
}

std::string readText(const std::filesystem::path& path) {
    // Not blocking on a FIFO's open; its kind is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw FileError(osError(path, errno));
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        throw FileError(osError(path, err));
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw FileError(osError(path, EISDIR));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileError(path.string() + ": 通常のファイルではありません");
    }
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
        ::close(fd);
        throw FileError(path.string() + ": ファイルが大きすぎます");
    }
    std::string raw;
    raw.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            throw FileError(osError(path, err));
        }
        if (n == 0)
            break;
        raw.append(buf, static_cast<std::size_t>(n));
        // A file that grows while it is read is cut off as well.
        if (raw.size() > kMaxFileBytes) {
            ::close(fd);
            throw FileError(path.string() + ": ファイルが大きすぎます");
        }
    }
    ::close(fd);
    return fromCp932(raw);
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
    m_pos = end + (m_text[end] == '\r' && end + 1 < m_text.size() && m_text[end + 1] == '\n' ? 2 : 1);
    return true;
}

std::vector<std::string> readLines(const std::filesystem::path& path, std::size_t maxLines) {
    // The whole file is decoded, so a byte code page 932 cannot read stops it wherever it is.
    const std::string text = readText(path);
    std::vector<std::string> lines;
    LineCursor cursor(text);
    std::string_view line;
    while (lines.size() < maxLines && cursor.next(line))
        lines.emplace_back(line);
    return lines;
}

std::filesystem::path writeTarget(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    struct stat st;
    // A chain of links ends at its last target; a loop is left to open() to report.
    for (int hops = 0; hops < 40 && ::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode); ++hops) {
        char buf[4096];
        const ssize_t n = ::readlink(target.c_str(), buf, sizeof buf - 1);
        if (n < 0)
            throw FileError(osError(path, errno));
        const std::filesystem::path link(std::string(buf, static_cast<std::size_t>(n)));
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            throw FileError(osError(path, EISDIR));
        if (!S_ISREG(st.st_mode))
            throw FileError(path.string() + ": 通常のファイルではありません");
    }
    return target;
}

namespace {

// A link, a folder or a special file at the path itself, which a refused link must not be.
void refuseLinkAt(const std::filesystem::path& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return;
    if (S_ISLNK(st.st_mode))
        throw FileError(path.string() + ": シンボリックリンクです。リンク先には書き込みません");
    if (S_ISDIR(st.st_mode))
        throw FileError(osError(path, EISDIR));
    if (!S_ISREG(st.st_mode))
        throw FileError(path.string() + ": 通常のファイルではありません");
}

} // namespace

void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines, AtLink atLink) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    const std::string bytes = toCp932(text);

    const bool refuseLinks = atLink == AtLink::Refuse;
    if (refuseLinks)
        refuseLinkAt(path);
    const std::filesystem::path target = refuseLinks ? path : writeTarget(path);
    // Keep the mode of a file being replaced.
    mode_t mode = 0644;
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) {
        // The rename needs only the folder's leave: a file the user may not write is refused
        // as writing it in place would be.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            throw FileError(osError(path, errno));
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // A temporary name of this write's own, beside the target so that the rename stays on
    // one file system. Only the start of the name is kept: a target whose name is at the file
    // system's length limit must not fail for the longer temporary one.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string stem = target.filename().string();
    if (stem.size() > kTempStemBytes) {
        std::size_t cut = kTempStemBytes;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80)
            --cut;
        stem.resize(cut);
    }
    std::string temp = (folder / ("." + stem + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        throw FileError(osError(path, errno));
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw FileError(osError(path, err));
    };
    if (::fchmod(fd, mode) != 0)
        fail(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        done += static_cast<std::size_t>(w);
    }
    if (::fsync(fd) != 0)
        fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw FileError(osError(path, err));
    }
    // Once more right before the rename: a link planted meanwhile is refused too, and one
    // planted after this is replaced by the rename itself, never followed.
    if (refuseLinks) {
        try {
            refuseLinkAt(target);
        } catch (const FileError&) {
            ::unlink(temp.c_str());
            throw;
        }
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw FileError(osError(path, err));
    }
}

} // namespace ritora
