// Entry: no argument starts the window; a command word runs the command line.
#include "cli/cli.h"
#include "gui/main_window.h"
#include "gui/start_folder.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    if (argc > 1)
        return ritora::runCommandLine(argc, argv);
    QApplication app(argc, argv);
    const ritora::StartFolderChoice start = ritora::findStartFolder();
    if (!start.error.empty()) {
        // Nothing to start on: say why in the system's words and end before any window.
        QMessageBox::critical(
            nullptr, QStringLiteral("Ritora"),
            QStringLiteral("開始フォルダを用意できません。\n%1").arg(QString::fromStdString(start.error)));
        return 1;
    }
    return ritora::runWindow(app, start.folder);
}
