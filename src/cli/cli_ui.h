// The user as the command line sees it: never asked, errors on stderr and remembered.
#pragma once

#include "app/field_text.h"
#include "app/user_interface.h"

#include <string>
#include <vector>

namespace ritora::cli {

// A message of several lines as one line of the answer, stderr or JSON: its lines joined by a
// full-width space ("未記入のものがあります　長さ：空欄").
std::string oneLine(const std::string& text);
// A line of the program's own on stderr about a file; with a sink, into it instead (a file
// calculated on a thread of its own, whose lines are written in the files' order).
void complainAbout(const std::string& file, const std::string& text, std::string* sink = nullptr);

// Questions answer No and file choices cancel, so no command can wait for a person. Messages
// and errors are written to stderr at once (prefixed by the file being worked on, one line
// each) and kept,
// so the caller can tell that a calculation was stopped or a file was refused.
class CliUi : public UserInterface {
public:
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    // Both, in the order they were shown.
    std::vector<std::string> said;
    // Put before every line on stderr: the file name as given.
    std::string context;
    // Where the lines for stderr go when not straight to it.
    std::string* sink = nullptr;
    // The last line said or complained, without its prefix: a set's summary shows it.
    mutable std::string lastLine;

    void message(const std::string& text) override;
    void error(const std::string& text) override;
    bool ask(const std::string&, const std::string&, Icon, YesMeans) override { return false; }
    std::optional<std::string> chooseOpenFile(const FileChoice&) override { return std::nullopt; }
    std::optional<std::string> chooseSaveFile(const FileChoice&) override { return std::nullopt; }
    bool printText(const std::vector<std::string>&) override { return false; }
    void showReport(const ReportPage&) override {}
    // No window: a dialog's model is there to be filled, nothing is shown.
    void showDialog(Form&) override {}
    void closeDialog(Form&) override {}
    void showFigure(PageId) override {}
    std::string clipboardText() override { return {}; }
    void setClipboardText(const std::string&) override {}
    void clearClipboard() override {}

    // Writes a line of our own to stderr with the same prefix.
    void complain(const std::string& text) const;
};

} // namespace ritora::cli
