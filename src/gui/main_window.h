// The main window: tab pages, text pane, menus and tool bar over one program state.
#pragma once

#include <filesystem>

class QApplication;

namespace ritora {

// Creates the program state and its window in the start folder and runs the event loop.
int runWindow(QApplication& app, const std::filesystem::path& startFolder);

} // namespace ritora
