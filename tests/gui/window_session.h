// A main window over a fresh program state in its own start folder, shown, as a user starts it.
#pragma once

#include "gui_fixture.h"

#include "app/program.h"
#include "gui/page_tabs.h"
#include "gui/qt_ui.h"
#include "gui/window.h"

#include <memory>

namespace ritora::test {

struct WindowSession {
    StartFolder folder;
    DialogWatchdog watchdog;
    QtUi ui;
    Program program{ui, folder.path()};
    std::unique_ptr<MainWindow> window;

    WindowSession() {
        window = std::make_unique<MainWindow>(program, &ui);
        program.start();
        window->show();
    }
    PageTabs* tabs() const { return window->findChild<PageTabs*>("pages"); }
};

} // namespace ritora::test
