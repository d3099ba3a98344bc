// The start folder of this process, for the window and the command line alike.
#pragma once

#include "app/start_folder_rule.h"

namespace ritora {

// The rule of chooseStartFolder over this process: its current directory, the user's
// QStandardPaths::AppDataLocation (application name "ritora") and the tables installed
// beside the running executable.
StartFolderChoice findStartFolder();

} // namespace ritora
