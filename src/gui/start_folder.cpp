// The start folder of this process: the places of the rule as Qt and Linux name them.
#include "gui/start_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <system_error>

namespace ritora {

StartFolderChoice findStartFolder() {
    // Set here, not only in main: without it the location would be the shared data folder itself.
    QCoreApplication::setApplicationName(QStringLiteral("ritora"));
    StartFolderPlaces places;
    std::error_code ec;
    places.current = std::filesystem::current_path(ec);
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!user.isEmpty())
        places.user = std::filesystem::path(QFile::encodeName(user).toStdString());
    // The real file, not a link to it: an install under any prefix finds its own tables.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        places.installed = installedShareFolder(executable);
    return chooseStartFolder(places);
}

} // namespace ritora
