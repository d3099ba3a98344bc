// The Help menu's file: help/help.htm under the current directory, opened when it is there.
#pragma once

#include <functional>

class QString;
class QUrl;
class QWidget;

namespace ritora {

// The absolute path of help/help.htm relative to the process's current directory at this
// moment, or an empty text when there is no such file.
QString helpFilePath();

// Asks the opener (the desktop's browser) for the file's absolute URL; when no launcher opens
// it, the program's own help window shows it, so that the command never does nothing. Without
// the file nothing happens and nothing is said. True when the file was there.
bool openHelpFile(const std::function<bool(const QUrl&)>& open, QWidget* parent);

// The program's own help window over the file (one per parent, shown again and raised).
QWidget* showHelpWindow(const QString& path, QWidget* parent);

} // namespace ritora
