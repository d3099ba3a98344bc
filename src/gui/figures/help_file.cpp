// The help file command: no file, no message.
#include "gui/figures/help_file.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace ritora {

bool openHelpFile(const std::function<bool(const QUrl&)>& open) {
    const QFileInfo file(QDir::current(), QStringLiteral("help/help.htm"));
    if (!file.isFile() || !open)
        return false;
    open(QUrl::fromLocalFile(file.absoluteFilePath()));
    return true;
}

} // namespace ritora
