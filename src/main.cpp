// Entry: no argument starts the window; a command word runs the command line.
#include "cli/cli.h"
#include "gui/main_window.h"

#include <QApplication>

#include <cstring>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc > 1)
        return ritora::runCommandLine(argc, argv);
    QApplication app(argc, argv);
    return ritora::runWindow(app, std::filesystem::current_path());
}
