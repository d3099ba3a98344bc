// The command line: `ritora --help`, `--version`, `calc` and `report`.
#include "cli/cli.h"

#include "cli/batch.h"
#include "cli/calc_args.h"
#include "cli/cli_report.h"
#include "cli/member_run.h"
#include "cli/revision_diff.h"
#include "gui/start_folder.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace ritora {

namespace {

using cli::CalcOptions;
using cli::isThreadsOption;
using cli::MemberRun;
using cli::Outcome;
using cli::readCalcArgs;
using cli::readThreads;

// Built as one string because it has two readers: help writes it to stdout as the answer and
// usageError appends it to its message on stderr. The list of extensions is filled in by
// knownExtensions at run time, while every other word here is fixed text, so a change to an
// option, an output field or an exit status has to be repeated here by hand.
std::string usage() {
    return std::string("Usage:\n") +
           "  ritora                                     start the window\n"
           "  ritora calc [--sheet | --json] [--loads] [--out DIR] [-j N] [--basic HOUSE.khn] FILE...\n"
           "                                             calculate member data files\n"
           "  ritora report [-j N] [--basic HOUSE.khn] FILE... -o OUT.pdf\n"
           "                                             calculate the files and write their A4 reports\n"
           "  ritora report [-j N] [--basic HOUSE.khn] --dump FILE...\n"
           "                                             calculate the files and print their report pages\n"
           "  ritora diff OLD NEW                        what changed between two revisions of a file\n"
           "  ritora kinds                               list the member data file kinds\n"
           "  ritora --help | --version\n"
           "\n"
           "Each FILE is opened on a fresh start of the program in the start folder (its data\n"
           "folder is read) on the page of the file's kind (" +
           cli::knownExtensions(" ") +
           "),\n"
           "and the page's calculation is run.\n"
           "\n"
           "The start folder is the current folder when it holds a data folder; otherwise it is\n"
           "the user's folder ~/.local/share/ritora (under $XDG_DATA_HOME when that is set), whose\n"
           "data and help folders are first copied from the installed ones when it has none.\n"
           "Tables already there are never replaced.\n"
           "\n"
           "calc prints one line per file: the file name, the page, and the verdicts (or the message\n"
           "that stopped the calculation and, on the same line, the cell it stopped at and why:\n"
           "\"未記入のものがあります　長さ：0 以下です\"; or the message that refused the file; the page\n"
           "is empty for a name of no known kind), separated by tabs. Verdicts are those of the\n"
           "checks the calculation ran: an end shear left unticked or the rafter panel not shown\n"
           "gives none. A tab, line break, backslash or other control character of a name or text\n"
           "is escaped (\\t, \\n, \\r, \\\\, \\x1b), here and in the fields of report --dump and\n"
           "diff; --sheet and stderr escape the control characters alone.\n"
           "  --sheet    also print the calculation sheet \"書込み(&W)\" writes\n"
           "  --json     print one JSON object per file and line (JSON Lines) in place of its line:\n"
           "             {\"file\", \"page\" (the page caption), \"verdicts\": [{\"name\", \"caption\",\n"
           "             \"text\", \"colour\": \"red\"|\"blue\"|\"default\"}], \"stopped\" (the message, or\n"
           "             null), \"cells\": [{\"name\", \"caption\", \"text\"}] (every cell of the page "
           "after\n"
           "             the calculation, its caption as diff and a stop message name it,\n"
           "             \"checked\" for a check box, \"index\" for a radio group)};\n"
           "             a stopped file has no verdicts, a file that was not read no cells either\n"
           "  --loads    on the roof beam, eaves girder and floor beam pages, first run the load\n"
           "             dialog as \"荷重入力\" shows it, then its \"荷重計算\" and \"OK\": the page's\n"
           "             slots take the loads of the areas and widths the file's dialog holds;\n"
           "             on the column and eaves pages, first run the wind pressure dialog as\n"
           "             \"風圧力w\" or \"風圧力ω\" opens it, then its \"計  算\" and \"OK\": the page\n"
           "             takes the pressures worked out again from the file's wind inputs (a\n"
           "             dialog whose calculation stops, or that has no roughness category\n"
           "             chosen, stops the file before the page's calculation)\n"
           "  --out DIR  write each file after the calculation into DIR under its own name; never\n"
           "             over another file the call reads, nor twice under one name, nor through a\n"
           "             symbolic link standing in DIR under that name\n"
           "  -j N       (calc and report) work on N files at once (default: one per processor\n"
           "             core); the output is the same, in the order of the files\n"
           "  --basic HOUSE.khn  (calc and report) re-check against revised basic data: after the\n"
           "             fresh start HOUSE.khn is opened and calculated on the basic-data page in place\n"
           "             of the fixed basic data; after each member file is opened, the basic data's\n"
           "             push writes its loads into the page as its calculation would, then the page is\n"
           "             calculated. Basic data that cannot be read or calculated ends the command with\n"
           "             its message before any member file\n"
           "\n"
           "report prints the calc line of FILE and writes the PDF on Qt's offscreen platform\n"
           "whatever QT_QPA_PLATFORM says (no display needed; a platform that cannot start ends\n"
           "the command with status 2). With --dump it writes no PDF and prints only the\n"
           "composed page, one line per placed text in the page's order, then the figure if the\n"
           "page has one, fields separated by tabs:\n"
           "  y x size U|- text           (mm from the sheet's top-left corner, pt, U underlined)\n"
           "  figure id y x width height  (mm)\n"
           "\n"
           "report of several files writes one document: first the summary \"検定結果一覧\" (one line\n"
           "per file in the given order: page, 場所, verdicts in their colours and OK/NG, or the\n"
           "message that stopped the file), then the report page of each file that was calculated,\n"
           "every page numbered \"n / N\". A file that cannot be read or calculated keeps its\n"
           "summary line and the rest is still written; the exit status tells as calc's does. With\n"
           "--dump each page is headed by \"page<TAB>n<TAB>N<TAB>name\", and a coloured text ends\n"
           "in <TAB>red or <TAB>blue.\n"
           "\n"
           "diff reads two member data files of one kind and prints, first, each verdict whose text\n"
           "or colour changed (\"bendVerdict<TAB>判定 OK → NG<TAB>blue → red\"), then each other line\n"
           "that differs: its number, its cell, the cell's caption and \"old → new\", separated by\n"
           "tabs. Exit status 0 the files agree line for line, 1 they differ, 2 a file cannot be read\n"
           "or the kinds differ.\n"
           "\n"
           "kinds prints one line per data file kind: extension, file description, page.\n"
           "\n"
           "Exit status: 0 all verdicts pass, 1 some verdict is red (NG; a \"－\" of a general snow\n"
           "area judges nothing), 2 a file could not be read,\n"
           "a calculation was stopped or an output could not be written.\n";
}

// The result of the write is not looked at here: a failed write leaves the stream's error flag
// set, and runCommandLine tests that once after the command has ended. Text written past stdio's
// stdout would escape that test.
void out(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The command line's stderr carries the program's own messages only; Qt's remarks about
// its environment (a missing XDG_RUNTIME_DIR, fonts) are no concern of the user's.
void quietQt(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Every type below fatal returns without a trace. A fatal message is the last thing the
    // process says, so it is written out before the abort.
    if (type == QtFatalMsg) {
        const std::string line = text.toStdString() + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::abort();
    }
}

// The start folder of calc, report and diff; nothing (said on stderr) when the user's folder
// could not be made ready.
std::optional<std::filesystem::path> startFolder() {
    // May do more than look: when the current folder has no data folder, the user's folder is
    // prepared by copying. Commands therefore check their words first and call this only when they
    // are going to run.
    StartFolderChoice start = findStartFolder();
    // An empty error text is the sign of success, and only then is the folder used. The move is
    // spelled out because a member of a local object is not moved by a plain return.
    if (start.error.empty())
        return std::move(start.folder);
    const std::string text = "ritora: cannot prepare the start folder: " + start.error + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
    return std::nullopt;
}

// Takes the problem without the program's name or a line break and adds both. The status comes
// back as the return value so that a caller can end with "return usageError(...)"; nothing exits
// from here, and the check of stdout in runCommandLine still takes place.
int usageError(const std::string& problem) {
    const std::string text = "ritora: " + problem + "\n\n" + usage();
    std::fwrite(text.data(), 1, text.size(), stderr);
    return static_cast<int>(Outcome::Failed);
}

// Turns the words into options, adds the start folder and hands over to calcFiles, whose worst
// outcome over all files becomes the exit status.
int calcCommand(const std::vector<std::string>& args) {
    auto read = readCalcArgs(args);
    // The variant holds either the options or the text of a usage error. Leaving here on the text
    // means the std::get below always finds options and cannot throw.
    if (auto* problem = std::get_if<std::string>(&read))
        return usageError(*problem);
    auto& options = std::get<CalcOptions>(read);
    const auto start = startFolder();
    if (!start)
        return static_cast<int>(Outcome::Failed);
    // readCalcArgs leaves this field empty, and calcFiles reads the tables from it, so it must be
    // set before the call.
    options.startFolder = *start;
    return static_cast<int>(cli::calcFiles(options));
}

// No exception ends a command without its message and exit status.
template <typename Run> int guardedRun(const std::string& file, Run run) {
    try {
        // The call has to stand inside the try block, which is why callers pass a lambda and not a
        // finished result. Whatever the lambda returns must convert to int, as Outcome does.
        return static_cast<int>(run());
    } catch (const std::exception& e) {
        cli::complainAbout(file, e.what());
        return static_cast<int>(Outcome::Failed);
    }
}

// Reads the words in one pass, then checks them as a whole, then finds the start folder, and only
// then does work. Options and files may be mixed in any order. When -o or --basic is given twice,
// the last one counts.
int reportCommand(char* programName, const std::vector<std::string>& args) {
    cli::ReportOptions options;
    std::optional<std::string> pdf;
    bool dump = false;
    // Unlike calc, there is no "--" to end the options here, so a file whose name begins with a
    // dash has to be given with a path, such as "./-a.nda".
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--dump") {
            dump = true;
        } else if (a == "-o" || a == "--output") {
            if (i + 1 >= args.size())
                return usageError(a + " needs a file name");
            // The increment takes the file name out of the loop's way; without it the name would
            // be read again as an input file.
            pdf = args[++i];
        } else if (a == "--basic") {
            if (i + 1 >= args.size())
                return usageError("--basic needs a basic-data file");
            options.basic = args[++i];
        } else if (a.starts_with("--basic=")) {
            // Eight is the length of "--basic=": "--basic=house.khn" leaves "house.khn".
            options.basic = a.substr(8);
        } else if (isThreadsOption(a)) {
            // readThreads moves i itself when the number is a word of its own: "-j 4" uses up two
            // words, "-j4" one. This test must come before the general one for a leading dash,
            // which would refuse both as unknown.
            if (const auto wrong = readThreads(args, i, options.threads))
                return usageError(*wrong);
        } else if (a.starts_with("-") && a != "-") {
            // A lone "-" is let through and taken as a file name, as calc does.
            return usageError("unknown option " + a);
        } else {
            options.files.push_back(a);
        }
    }
    if (options.files.empty())
        return usageError("report needs a file");
    // One output per call: a dump that also wrote a PDF would leave stdout's meaning unclear.
    if (dump && pdf)
        return usageError("report takes either --dump or -o OUT.pdf, not both");
    // Names the whole call in the message of an exception that reaches guardedRun. The reference
    // stays good because the list of files is not changed after the loop, and it is not empty, as
    // checked above.
    const std::string& first = options.files.front();
    if (!dump && !pdf)
        return usageError("report needs -o OUT.pdf");
    const auto start = startFolder();
    if (!start)
        return static_cast<int>(Outcome::Failed);
    options.startFolder = *start;
    // A dump writes no file, so it leaves before the comparison of the output with the inputs.
    if (dump)
        return guardedRun(first, [&] { return cli::dumpReport(options); });
    if (!pdf)
        return usageError("report needs -o OUT.pdf");
    options.pdf = *pdf;
    // The PDF would replace a data file the call reads, and it is read before it is written.
    std::vector<std::string> inputs = options.files;
    // The basic data is read by the call as well, so it is protected like the member files. It
    // goes into the copy, since options.files would otherwise report it as a member file.
    if (options.basic)
        inputs.push_back(*options.basic);
    for (const auto& input : inputs) {
        std::error_code ec;
        // Compares the files themselves and not their spelling, so "a.nda" and "./a.nda", or a
        // link to it, are recognised as one. With the error code given, a path that does not exist
        // yields false and no exception: a new OUT.pdf passes, and a missing input is left to the
        // report itself.
        if (std::filesystem::equivalent(options.pdf, input, ec)) {
            cli::complainAbout(options.pdf, "not written: it is one of the files to report");
            return static_cast<int>(Outcome::Failed);
        }
    }
    return guardedRun(first, [&] { return cli::writeReport(programName, options); });
}

// Each branch returns its own exit status, and a word that matches none falls through to the usage
// error at the end. The command must be the first word; options before it are not understood.
int dispatch(int argc, char** argv) {
    if (argc < 2)
        return usageError("no command");
    const std::string command = argv[1];
    // With a command and nothing after it both ends of the range are equal, so args is empty and
    // each command decides whether that is an error.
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
    // Needs no start folder, since the page table is built into the program. Entries with an empty
    // extension are pages without a data file of their own and are left out.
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
    if (command == "diff") {
        // diff has no options, so any leading dash is a usage error, even a lone "-".
        if (args.size() != 2 || args[0].starts_with("-") || args[1].starts_with("-"))
            return usageError("diff takes two member data files, OLD and NEW");
        const auto start = startFolder();
        if (!start)
            return static_cast<int>(Outcome::Failed);
        // An exception is reported under the name of NEW, whichever of the two files was being
        // read.
        return guardedRun(args[1],
                          [&] { return static_cast<Outcome>(cli::diffFiles(*start, args[0], args[1])); });
    }
    return usageError("unknown command " + command);
}

} // namespace

// Wraps dispatch so that every command, whichever way it returns, passes the same check of stdout
// before its status is handed back.
int runCommandLine(int argc, char** argv) {
    qInstallMessageHandler(quietQt);
    const int status = dispatch(argc, argv);
    // Answers that never reached stdout (a full disk) are an output that could not be
    // written, not a success.
    const bool flushed = std::fflush(stdout) == 0;
    // Saved at once, because later library calls may change errno. It tells something only when
    // the flush failed.
    const int error = errno;
    // Both tests are needed: a write that failed earlier can leave nothing to flush, so the flush
    // succeeds while the error flag still tells of the loss.
    if (flushed && !std::ferror(stdout))
        return status;
    const std::string text = std::string("ritora: stdout: ") +
                             (flushed ? "the answers could not be written" : std::strerror(error)) + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
    // Replaces the command's own status, so a calculation whose verdicts all pass still ends as
    // failed when its answers were lost.
    return static_cast<int>(Outcome::Failed);
}

} // namespace ritora
