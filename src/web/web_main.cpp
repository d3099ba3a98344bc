// The engine's command-line driver in WebAssembly: `calc` and `report --dump` of the current
// folder's files under node, answering as the desktop program's command line does.
#include "app/page.h"
#include "cli/batch.h"
#include "cli/calc_args.h"
#include "cli/report_set.h"

#include <emscripten/em_asm.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace {

using ritora::cli::Outcome;

void write(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

int usage(const std::string& problem) {
    write(stderr, "ritora: " + problem +
                      "\n\nUsage:\n"
                      "  ritora calc [--sheet | --json] [--loads] [--out DIR] [--basic HOUSE.khn] FILE...\n"
                      "  ritora report --dump [--basic HOUSE.khn] FILE...\n"
                      "  ritora kinds\n"
                      "The start folder is the current folder; it must hold the data folder.\n");
    return static_cast<int>(Outcome::Failed);
}

int calc(const std::vector<std::string>& args) {
    auto read = ritora::cli::readCalcArgs(args);
    if (auto* problem = std::get_if<std::string>(&read))
        return usage(*problem);
    auto& options = std::get<ritora::cli::CalcOptions>(read);
    options.startFolder = std::filesystem::current_path();
    // One thread: the batch's runner works the files on this one when none can be started.
    options.threads = 1;
    return static_cast<int>(ritora::cli::calcFiles(options));
}

int report(const std::vector<std::string>& args) {
    ritora::cli::ReportOptions options;
    bool dump = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--dump")
            dump = true;
        else if (a == "--basic" && i + 1 < args.size())
            options.basic = args[++i];
        else if (a.starts_with("-") && a != "-")
            return usage("unknown option " + a);
        else
            options.files.push_back(a);
    }
    // No painter here: the reports are composed and printed as text.
    if (!dump)
        return usage("report takes --dump");
    if (options.files.empty())
        return usage("report needs a file");
    options.startFolder = std::filesystem::current_path();
    options.threads = 1;
    return static_cast<int>(ritora::cli::dumpReport(options));
}

int dispatch(const std::vector<std::string>& args) {
    if (args.empty())
        return usage("no command");
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "kinds") {
        for (const auto& entry : ritora::pageTable())
            if (*entry.extension != '\0')
                write(stdout, std::string(entry.extension) + "\t" + entry.fileDescription + "\t" +
                                  entry.caption + "\n");
        return 0;
    }
    if (args[0] == "calc")
        return calc(rest);
    if (args[0] == "report")
        return report(rest);
    return usage("unknown command " + args[0]);
}

// Whether stdout is a terminal, as node sees it: the C library's isatty says yes to every
// stream here. Where node cannot tell, a terminal.
bool stdoutIsTerminal() {
    return EM_ASM_INT({
               try {
                   return require('tty').isatty(1) ? 1 : 0;
               } catch (e) {
                   return 1;
               }
           }) != 0;
}

} // namespace

int main(int argc, char** argv) {
    // Line by line only to a terminal, as the desktop's C library buffers: a write per answer
    // line cost a batch of small files a system call each.
    static char buffer[1 << 16];
    if (!stdoutIsTerminal())
        std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    int status;
    try {
        status = dispatch(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        write(stderr, std::string("ritora: ") + e.what() + "\n");
        status = static_cast<int>(Outcome::Failed);
    }
    std::fflush(stdout);
    return status;
}
