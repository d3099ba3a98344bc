// Fuzz target support: a start folder of the shipped tables, made once per process, and a
// user who answers every question with No and every file dialog from the target.
#pragma once

#include "app/user_interface.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

namespace ritora::fuzz {

class QuietUi : public UserInterface {
public:
    std::optional<std::string> openFile;
    int messages = 0;

    void message(const std::string&) override { ++messages; }
    void error(const std::string&) override { ++messages; }
    bool ask(const std::string&, const std::string&, Icon, YesMeans) override { return false; }
    std::optional<std::string> chooseOpenFile(const FileChoice&) override { return openFile; }
    std::optional<std::string> chooseSaveFile(const FileChoice&) override { return std::nullopt; }
    bool printText(const std::vector<std::string>&) override { return true; }
    void showReport(const ReportPage&) override {}
    void showDialog(Form&) override {}
    void closeDialog(Form&) override {}
    void showFigure(PageId) override {}
    std::string clipboardText() override { return {}; }
    void setClipboardText(const std::string&) override {}
    void clearClipboard() override {}
};

// A folder under the temporary folder ($TMPDIR) holding a copy of the shipped data folder,
// current for the whole run; removed when the run ends, so runs leave no copies behind.
class StartFolder {
public:
    StartFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ritora-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
        std::filesystem::copy(RITORA_SOURCE_DATA, path / "data", std::filesystem::copy_options::recursive);
        std::filesystem::current_path(path);
    }
    ~StartFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    StartFolder(const StartFolder&) = delete;
    StartFolder& operator=(const StartFolder&) = delete;

    std::filesystem::path path;
};

inline const std::filesystem::path& startFolder() {
    static const StartFolder folder;
    return folder.path;
}

inline void writeBytes(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}

} // namespace ritora::fuzz
