// The main window: tab pages, text pane, menus and tool bar over one program state.
#pragma once

#include <filesystem>

class QApplication;

namespace ritora {

// Qt's own dialogs (file, print, message box buttons) in Japanese, whatever the process's
// locale, as the rest of the program speaks; false when the translation is not installed.
bool useJapaneseQt(QApplication& app);

// Creates the program state and its window in the start folder and runs the event loop.
int runWindow(QApplication& app, const std::filesystem::path& startFolder);

} // namespace ritora
