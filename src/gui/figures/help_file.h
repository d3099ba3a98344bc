// The Help menu's file: help/help.htm under the current directory, opened when it is there.
#pragma once

#include <functional>

class QUrl;

namespace ritora {

// Asks the opener (the desktop's browser) for the absolute file URL of help/help.htm relative
// to the process's current directory at this moment; without the file nothing happens and
// nothing is said. True when it asked.
bool openHelpFile(const std::function<bool(const QUrl&)>& open);

} // namespace ritora
