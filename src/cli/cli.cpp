// The command line: `ritora --help`, `--version`, `calc` and `report`.
#include "cli/cli.h"

#include "cli/batch.h"
#include "cli/cli_report.h"
#include "cli/member_run.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ritora {

namespace {

using cli::CalcOptions;
using cli::MemberRun;
using cli::Outcome;

std::string usage() {
    return std::string("Usage:\n") +
           "  ritora                                     start the window\n"
           "  ritora calc [--sheet] [--loads] [--out DIR] [-j N] FILE...\n"
           "                                             calculate member data files\n"
           "  ritora report FILE -o OUT.pdf              calculate FILE and write its A4 report\n"
           "  ritora report --dump FILE                  calculate FILE and print its report page\n"
           "  ritora kinds                               list the member data file kinds\n"
           "  ritora --help | --version\n"
           "\n"
           "Each FILE is opened on a fresh start of the program in the current folder (its data\n"
           "folder is read) on the page of the file's kind (" +
           cli::knownExtensions(" ") +
           "),\n"
           "and the page's calculation is run.\n"
           "\n"
           "calc prints one line per file: the file name, the page, and the verdicts (or the message\n"
           "that stopped the calculation), separated by tabs.\n"
           "  --sheet    also print the calculation sheet \"書込み(&W)\" writes\n"
           "  --loads    on the roof beam, eaves girder and floor beam pages, first run the load\n"
           "             dialog as \"荷重入力\" shows it, then its \"荷重計算\" and \"OK\": the page's\n"
           "             slots take the loads of the areas and widths the file's dialog holds\n"
           "  --out DIR  write each file after the calculation into DIR under its own name\n"
           "  -j N       calculate N files at once (default: one per processor core); the output\n"
           "             is the same, in the order of the files\n"
           "\n"
           "report prints the calc line of FILE and writes the PDF (no display needed). With --dump\n"
           "it writes no PDF and prints only the composed page, one line per placed text in the\n"
           "page's order, then the figure if the page has one, fields separated by tabs:\n"
           "  y x size U|- text           (mm from the sheet's top-left corner, pt, U underlined)\n"
           "  figure id y x width height  (mm)\n"
           "\n"
           "kinds prints one line per data file kind: extension, file description, page.\n"
           "\n"
           "Exit status: 0 all verdicts pass, 1 some verdict is red (NG), 2 a file could not be read,\n"
           "a calculation was stopped or an output could not be written.\n";
}

void out(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

int usageError(const std::string& problem) {
    const std::string text = "ritora: " + problem + "\n\n" + usage();
    std::fwrite(text.data(), 1, text.size(), stderr);
    return static_cast<int>(Outcome::Failed);
}

// A positive thread count, as typed.
bool parseThreads(const std::string& text, unsigned& threads) {
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    threads = static_cast<unsigned>(std::stoul(text));
    return threads > 0;
}

int calcCommand(const std::vector<std::string>& args) {
    CalcOptions options;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!optionsEnd && a == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && a == "--sheet") {
            options.sheet = true;
        } else if (!optionsEnd && a == "--loads") {
            options.loads = true;
        } else if (!optionsEnd && a == "--out") {
            if (i + 1 >= args.size())
                return usageError("--out needs a folder");
            options.outDir = args[++i];
        } else if (!optionsEnd && (a == "-j" || a == "--jobs")) {
            if (i + 1 >= args.size() || !parseThreads(args[i + 1], options.threads))
                return usageError(a + " needs a number of threads");
            ++i;
        } else if (!optionsEnd && a.starts_with("-j") && a.size() > 2) {
            if (!parseThreads(a.substr(2), options.threads))
                return usageError(a + ": not a number of threads");
        } else if (!optionsEnd && a.starts_with("--out=")) {
            options.outDir = a.substr(6);
        } else if (!optionsEnd && a.starts_with("-") && a != "-") {
            return usageError("unknown option " + a);
        } else {
            options.files.push_back(a);
        }
    }
    if (options.files.empty())
        return usageError("calc needs at least one file");
    return static_cast<int>(cli::calcFiles(options));
}

// No exception ends a command without its message and exit status.
template <typename Run> int guardedRun(const std::string& file, Run run) {
    try {
        return static_cast<int>(run());
    } catch (const std::exception& e) {
        cli::complainAbout(file, e.what());
        return static_cast<int>(Outcome::Failed);
    }
}

int reportCommand(char* programName, const std::vector<std::string>& args) {
    std::optional<std::string> file;
    std::optional<std::string> pdf;
    bool dump = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--dump") {
            dump = true;
        } else if (a == "-o" || a == "--output") {
            if (i + 1 >= args.size())
                return usageError(a + " needs a file name");
            pdf = args[++i];
        } else if (a.starts_with("-") && a != "-") {
            return usageError("unknown option " + a);
        } else if (file) {
            return usageError("report takes one file");
        } else {
            file = a;
        }
    }
    if (!file)
        return usageError("report needs a file");
    // One output per call: a dump that also wrote a PDF would leave stdout's meaning unclear.
    if (dump && pdf)
        return usageError("report takes either --dump or -o OUT.pdf, not both");
    if (dump)
        return guardedRun(*file, [&] { return cli::dumpReport(*file); });
    if (!pdf)
        return usageError("report needs -o OUT.pdf");
    return guardedRun(*file, [&] { return cli::writeReport(programName, *file, *pdf); });
}

} // namespace

int runCommandLine(int argc, char** argv) {
    if (argc < 2)
        return usageError("no command");
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "--help" || command == "-h" || command == "help") {
        out(usage());
        return 0;
    }
    if (command == "--version") {
        // The version tag the sheets and reports print after "ritora".
        out(std::string("ritora ") + RITORA_VERSION + " (" + WindowValues{}.vj + ")\n");
        return 0;
    }
    if (command == "kinds") {
        // One line per kind: extension, file dialog description, page caption.
        for (const auto& entry : pageTable())
            if (*entry.extension != '\0')
                out(std::string(entry.extension) + "\t" + entry.fileDescription + "\t" + entry.caption +
                    "\n");
        return 0;
    }
    if (command == "calc")
        return calcCommand(args);
    if (command == "report")
        return reportCommand(argv[0], args);
    return usageError("unknown command " + command);
}

} // namespace ritora
