// A temporary start folder holding a copy of the shipped data folder, current while it lives.
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

namespace ritora::test {

// Switches the process into a freshly made folder and, when destroyed, back to the directory it
// found, so nested instances must end in reverse order. Copying is barred because two owners would
// delete the same folder.
class StartFolder {
public:
    StartFolder() {
        char pattern[] = "/tmp/ritora-test-XXXXXX";
        m_path = ::mkdtemp(pattern);
        std::filesystem::copy(RITORA_SOURCE_DATA, m_path / "data", std::filesystem::copy_options::recursive);
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_path);
    }
    ~StartFolder() {
        std::filesystem::current_path(m_previous);
        // With an error code a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    StartFolder(const StartFolder&) = delete;
    StartFolder& operator=(const StartFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path data(const std::string& file) const { return m_path / "data" / file; }

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};

} // namespace ritora::test
