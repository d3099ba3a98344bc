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

std::string convert(std::string_view in, const char* from, const char* to, bool fromUtf8) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw FileError(std::string("iconv: ") + std::strerror(errno));
    std::string out(in.size() * 2 + 16, '\0');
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
        iconv_close(cd);
        if (fromUtf8) {
            const std::string ch(in.substr(offset, utf8Length(static_cast<unsigned char>(in[offset]))));
            throw FileError("コードページ932で表せない文字があります: 「" + ch + "」");
        }
        char buf[80];
        std::snprintf(buf, sizeof buf, "コードページ932として読めないバイトがあります (位置 %zu)", offset);
        throw FileError(buf);
    }
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace

std::string toCp932(std::string_view utf8) {
    return convert(utf8, "UTF-8", "CP932", true);
}

std::string fromCp932(std::string_view cp932) {
    return convert(cp932, "CP932", "UTF-8", false);
}

std::vector<std::string> readLines(const std::filesystem::path& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        throw FileError(osError(path, errno));
    std::string raw;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        raw.append(buf, n);
    const bool failed = std::ferror(f);
    const int err = errno;
    std::fclose(f);
    if (failed)
        throw FileError(osError(path, err));
    const std::string text = fromCp932(raw);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    const std::string bytes = toCp932(text);

    // Keep the mode of a file being replaced.
    mode_t mode = 0644;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            throw FileError(osError(path, EISDIR));
        mode = st.st_mode & 07777;
    }
    const std::filesystem::path temp = path.string() + ".ritora-tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        throw FileError(osError(path, errno));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            throw FileError(osError(path, err));
        }
        done += static_cast<std::size_t>(w);
    }
    int err = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        throw FileError(osError(path, err));
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        throw FileError(osError(path, err));
    }
}

} // namespace ritora
