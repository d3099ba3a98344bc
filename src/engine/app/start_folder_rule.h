// Where the program starts: a folder holding data/ where the user is, else the user's own folder.
#pragma once

#include <filesystem>
#include <string>

namespace ritora {

struct StartFolderPlaces {
    std::filesystem::path current;   // the process's current directory
    std::filesystem::path user;      // the user's data folder, e.g. ~/.local/share/ritora
    std::filesystem::path installed; // the installed share/ritora (data/, maybe help/)
};

struct StartFolderChoice {
    std::filesystem::path folder;
    std::string error; // "path: system text" when the user's folder could not be made ready
};

// The current folder when it holds data/; otherwise the user's folder, whose missing data/
// and help/ are first copied from the installed ones. Nothing already there is replaced.
StartFolderChoice chooseStartFolder(const StartFolderPlaces& places);

// share/ritora of the prefix the executable was installed under (bin/ beside share/).
std::filesystem::path installedShareFolder(const std::filesystem::path& executable);

} // namespace ritora
