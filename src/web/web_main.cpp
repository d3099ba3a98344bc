// The engine's command-line driver in WebAssembly: `calc` and `report --dump` of the current
// folder's files under node, answering as the desktop program's command line does.
#include "app/page.h"
#include "app/program.h"
#include "cli/batch.h"
#include "cli/member_run.h"
#include "report/layout.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using ritora::cli::Outcome;

void write(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

int usage(const std::string& problem) {
    write(stderr, "ritora: " + problem +
                      "\n\nUsage:\n"
                      "  ritora calc [--sheet | --json] [--loads] [--out DIR] FILE...\n"
                      "  ritora report --dump FILE\n"
                      "  ritora kinds\n"
                      "The start folder is the current folder; it must hold the data folder.\n");
    return static_cast<int>(Outcome::Failed);
}

int calc(const std::vector<std::string>& args) {
    ritora::cli::CalcOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--sheet")
            options.sheet = true;
        else if (a == "--json")
            options.json = true;
        else if (a == "--loads")
            options.loads = true;
        else if (a == "--out" && i + 1 < args.size())
            options.outDir = args[++i];
        else if (a.starts_with("-") && a != "-")
            return usage("unknown option " + a);
        else
            options.files.push_back(a);
    }
    if (options.files.empty())
        return usage("calc needs at least one file");
    if (options.json && options.sheet)
        return usage("calc takes either --json or --sheet, not both");
    options.startFolder = std::filesystem::current_path();
    // One thread: the batch's runner works the files on this one when none can be started.
    options.threads = 1;
    return static_cast<int>(ritora::cli::calcFiles(options));
}

int dumpReport(const std::string& file) {
    ritora::cli::MemberRun run(file, std::filesystem::current_path());
    if (!run.open())
        return static_cast<int>(Outcome::Failed);
    if (!run.calculate()) {
        run.ui().complain("no report: the calculation did not run to its end");
        return static_cast<int>(Outcome::Failed);
    }
    ritora::Program& program = run.program();
    const auto request = program.current().composeReport();
    if (!request) {
        run.ui().complain("the page \"" + program.current().caption() + "\" has no report");
        return static_cast<int>(Outcome::Failed);
    }
    const auto page = ritora::layOut(*request, "ritora" + program.values().vj + "   " + program.nowText());
    if (!page) {
        run.ui().complain("no layout named " + request->report);
        return static_cast<int>(Outcome::Failed);
    }
    write(stdout, ritora::pageText(*page));
    return static_cast<int>(run.outcome());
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
    if (args[0] == "report" && rest.size() == 2 && rest[0] == "--dump")
        return dumpReport(rest[1]);
    return usage("unknown command " + args[0]);
}

} // namespace

int main(int argc, char** argv) {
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
