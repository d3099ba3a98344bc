// Where the engine's files are: the operating system's on the desktop, memory in the browser.
#pragma once

#include "files/text_file.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace ritora {

// Every file the engine reads or writes goes through one of these; the engine itself never
// asks the operating system. Paths are absolute from the start folder, or as the user gave
// them. An implementation is used by every thread of a batch at once.
class FileAccess {
public:
    virtual ~FileAccess() = default;
    // The file's bytes; FileError with the platform's words when it is missing, not a regular
    // file or larger than maxBytes.
    virtual std::string read(const std::filesystem::path& path, std::size_t maxBytes) = 0;
    // The file's bytes replaced whole, or (FileError) left as they were.
    virtual void write(const std::filesystem::path& path, std::string_view bytes, AtLink atLink) = 0;
    virtual bool exists(const std::filesystem::path& path) = 0;
    // The window keeps the process's current directory in the start folder, where its file
    // dialogs and the help menu look; a file access without one ignores it.
    virtual void enterFolder(const std::filesystem::path& folder) { (void)folder; }
};

// The operating system's files: the desktop's and the command line's.
FileAccess& systemFiles();

// The engine's file access: systemFiles() unless the front end chose another before its first
// file, as the browser does for its memory.
FileAccess& files();
void useFiles(FileAccess& access);

// Files held in memory, by path: the browser's member files and data folder, and tests that
// need no disk.
class MemoryFiles : public FileAccess {
public:
    std::string read(const std::filesystem::path& path, std::size_t maxBytes) override;
    void write(const std::filesystem::path& path, std::string_view bytes, AtLink atLink) override;
    bool exists(const std::filesystem::path& path) override;
    // Files the front end put here for one command only.
    void remove(const std::filesystem::path& path);

private:
    std::mutex m_mutex;
    std::map<std::string, std::string> m_files;
};

} // namespace ritora
