// The one way the engine asks the user: messages, questions, file choice, printing, clipboard.
#pragma once

#include "app/page_id.h"

#include <optional>
#include <string>
#include <vector>

namespace ritora {

class Form;
struct ReportPage;

enum class Icon { None, Information, Warning, Error, Question };

// What Yes does. A question whose Yes throws work away defaults to No, so that Enter keeps it.
enum class YesMeans { Proceed, Discard };

// A file dialog's start name ("*.nda") and filter ("ネダ(*.nda)|*.nda"); a save dialog with
// a suffix ("nda") adds it to a name typed without one, before it asks about replacing.
struct FileChoice {
    std::string fileName;
    std::string filter;
    std::string suffix = {};
};

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // A modal box with an OK button (the guarded calculation's message).
    virtual void message(const std::string& text) = 0;
    // An error box: a failed file, list or conversion operation, in that operation's words.
    virtual void error(const std::string& text) = 0;
    // Yes (true) or No.
    virtual bool ask(const std::string& text, const std::string& title, Icon icon, YesMeans yes) = 0;

    // The chosen path, or nothing when cancelled. The save dialog asks before replacing a file
    // and adds no extension but the choice's suffix.
    virtual std::optional<std::string> chooseOpenFile(const FileChoice& choice) = 0;
    virtual std::optional<std::string> chooseSaveFile(const FileChoice& choice) = 0;

    // Shows the print dialog and prints the lines in the text pane's font; false when cancelled.
    virtual bool printText(const std::vector<std::string>& lines) = 0;
    // The output options dialog, then preview, printer or PDF file.
    virtual void showReport(const ReportPage& page) = 0;

    // Shows a dialog's view without blocking the window (the load and wind dialogs); a second
    // call brings the same dialog to the front. Its model lives in the program either way.
    virtual void showDialog(Form& dialog) = 0;
    // The dialog's own OK or cancel: its view is hidden, its model kept.
    virtual void closeDialog(Form& dialog) = 0;

    // Shows the page's explanatory figure without blocking the window; the small dialog shows
    // one figure at a time.
    virtual void showFigure(PageId page) = 0;

    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    virtual void clearClipboard() = 0;
};

} // namespace ritora
