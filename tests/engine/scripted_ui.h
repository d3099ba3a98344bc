// A user who answers from a script and remembers what the program told them.
#pragma once

#include "app/user_interface.h"
#include "report/report.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace ritora::test {

// A question the test did not script an answer for fails the running test, so a silent No
// cannot hide a question the program should not have asked. Each test framework defines it.
void failUnscriptedQuestion(const std::string& text);

class ScriptedUi : public UserInterface {
public:
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::vector<std::string> questions;
    std::vector<std::string> discarding; // the questions whose Yes throws work away
    std::vector<FileChoice> fileChoices;
    std::deque<bool> answers;                     // empty: a question fails the test, answered No
    std::deque<std::optional<std::string>> files; // empty: the dialog is cancelled
    std::vector<std::vector<std::string>> printed;
    bool printAnswer = true;
    std::vector<std::string> reports;
    std::string clipboard;

    void message(const std::string& text) override { messages.push_back(text); }
    void error(const std::string& text) override { errors.push_back(text); }
    bool ask(const std::string& text, const std::string&, Icon, YesMeans yes) override {
        questions.push_back(text);
        if (yes == YesMeans::Discard)
            discarding.push_back(text);
        if (answers.empty()) {
            failUnscriptedQuestion(text);
            return false;
        }
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> chooseOpenFile(const FileChoice& choice) override { return nextFile(choice); }
    std::optional<std::string> chooseSaveFile(const FileChoice& choice) override { return nextFile(choice); }
    bool printText(const std::vector<std::string>& lines) override {
        if (printAnswer)
            printed.push_back(lines);
        return printAnswer;
    }
    void showReport(const ReportPage& page) override;
    std::vector<std::string> dialogsShown;
    void showDialog(Form& dialog) override;
    std::vector<std::string> dialogsClosed;
    void closeDialog(Form& dialog) override;
    std::vector<PageId> figuresShown;
    void showFigure(PageId page) override { figuresShown.push_back(page); }
    std::string clipboardText() override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    void clearClipboard() override { clipboard.clear(); }

    // The last report shown, kept whole for the report tests.
    std::vector<ReportPage> shownReports;

private:
    std::optional<std::string> nextFile(const FileChoice& choice) {
        fileChoices.push_back(choice);
        if (files.empty())
            return std::nullopt;
        auto f = files.front();
        files.pop_front();
        return f;
    }
};

} // namespace ritora::test
