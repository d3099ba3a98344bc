// The command line: `ritora --help`, `--version`, `calc` and `report`.
#pragma once

namespace ritora {

// Runs the command named by argv[1]; the exit status of the process.
int runCommandLine(int argc, char** argv);

} // namespace ritora
