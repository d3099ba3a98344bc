// calc's words and the thread counts, with no part of the window's toolkit: the WebAssembly
// driver reads them too.
#include "cli/calc_args.h"

#include <algorithm>

namespace ritora::cli {

namespace {

// A positive thread count, as typed. More threads than files are never started, so a count
// past the limit is taken as the limit.
bool parseThreads(const std::string& text, unsigned& threads) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const std::size_t digits = text.find_first_not_of('0');
    if (digits == std::string::npos)
        return false;
    constexpr unsigned limit = 1'000'000;
    threads = text.size() - digits > 7 ? limit : std::min(limit, static_cast<unsigned>(std::stoul(text)));
    return true;
}

} // namespace

bool isThreadsOption(const std::string& a) {
    return a == "-j" || a == "--jobs" || (a.starts_with("-j") && a.size() > 2);
}

std::optional<std::string> readThreads(const std::vector<std::string>& args, std::size_t& i,
                                       unsigned& threads) {
    const std::string& a = args[i];
    if (a == "-j" || a == "--jobs") {
        if (i + 1 >= args.size() || !parseThreads(args[i + 1], threads))
            return a + " needs a number of threads";
        ++i;
        return std::nullopt;
    }
    if (!parseThreads(a.substr(2), threads))
        return a + ": not a number of threads";
    return std::nullopt;
}

std::variant<CalcOptions, std::string> readCalcArgs(const std::vector<std::string>& args) {
    CalcOptions options;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!optionsEnd && a == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && a == "--sheet") {
            options.sheet = true;
        } else if (!optionsEnd && a == "--json") {
            options.json = true;
        } else if (!optionsEnd && a == "--loads") {
            options.loads = true;
        } else if (!optionsEnd && a == "--out") {
            if (i + 1 >= args.size())
                return std::string("--out needs a folder");
            options.outDir = args[++i];
        } else if (!optionsEnd && isThreadsOption(a)) {
            if (const auto wrong = readThreads(args, i, options.threads))
                return *wrong;
        } else if (!optionsEnd && a.starts_with("--out=")) {
            options.outDir = a.substr(6);
        } else if (!optionsEnd && a == "--basic") {
            if (i + 1 >= args.size())
                return std::string("--basic needs a basic-data file");
            options.basic = args[++i];
        } else if (!optionsEnd && a.starts_with("--basic=")) {
            options.basic = a.substr(8);
        } else if (!optionsEnd && a.starts_with("-") && a != "-") {
            return std::string("unknown option " + a);
        } else {
            options.files.push_back(a);
        }
    }
    if (options.files.empty())
        return std::string("calc needs at least one file");
    // Every stdout line of --json is one object: a sheet has no place among them.
    if (options.json && options.sheet)
        return std::string("calc takes either --json or --sheet, not both");
    return options;
}

} // namespace ritora::cli
