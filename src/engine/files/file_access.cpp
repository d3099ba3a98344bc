// The operating system's files behind the engine's file access, and files kept in memory.
#include "files/file_access.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ritora {

namespace {

std::string osError(const std::filesystem::path& path, int err) {
    return path.string() + ": " + std::strerror(err);
}

} // namespace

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

// Far below any file system's limit of 255 bytes for a name.
constexpr std::size_t kTempStemBytes = 64;

class SystemFiles : public FileAccess {
public:
    std::string read(const std::filesystem::path& path, std::size_t maxBytes) override;
    void write(const std::filesystem::path& path, std::string_view bytes, AtLink atLink) override;
    bool exists(const std::filesystem::path& path) override {
        std::error_code ec;
        return std::filesystem::exists(path, ec);
    }
    void enterFolder(const std::filesystem::path& folder) override {
        // A failure leaves the directory where it is; the file access then reports its own error.
        (void)::chdir(folder.c_str());
    }
};

std::string SystemFiles::read(const std::filesystem::path& path, std::size_t maxBytes) {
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
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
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
        if (raw.size() > maxBytes) {
            ::close(fd);
            throw FileError(path.string() + ": ファイルが大きすぎます");
        }
    }
    ::close(fd);
    return raw;
}

void SystemFiles::write(const std::filesystem::path& path, std::string_view bytes, AtLink atLink) {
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

std::atomic<FileAccess*> chosen{nullptr};

} // namespace

FileAccess& systemFiles() {
    static SystemFiles files;
    return files;
}

FileAccess& files() {
    FileAccess* access = chosen.load(std::memory_order_acquire);
    return access ? *access : systemFiles();
}

void useFiles(FileAccess& access) {
    chosen.store(&access, std::memory_order_release);
}

namespace {

std::string key(const std::filesystem::path& path) {
    return path.lexically_normal().generic_string();
}

} // namespace

std::string MemoryFiles::read(const std::filesystem::path& path, std::size_t maxBytes) {
    const std::lock_guard lock(m_mutex);
    const auto it = m_files.find(key(path));
    if (it == m_files.end())
        throw FileError(path.string() + ": " + std::strerror(ENOENT));
    if (it->second.size() > maxBytes)
        throw FileError(path.string() + ": ファイルが大きすぎます");
    return it->second;
}

void MemoryFiles::write(const std::filesystem::path& path, std::string_view bytes, AtLink) {
    const std::lock_guard lock(m_mutex);
    m_files[key(path)] = std::string(bytes);
}

bool MemoryFiles::exists(const std::filesystem::path& path) {
    const std::lock_guard lock(m_mutex);
    return m_files.contains(key(path));
}

void MemoryFiles::remove(const std::filesystem::path& path) {
    const std::lock_guard lock(m_mutex);
    m_files.erase(key(path));
}

} // namespace ritora
