// The batch of `ritora calc`: each file's answer, sheet and written file, in the files' order.
#include "cli/batch.h"

#include "cli/json_result.h"
#include "cli/ordered_runs.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <utility>

#include <sys/stat.h>

namespace ritora::cli {

namespace {

struct FileResult {
    std::string out;
    std::string err;
    Outcome outcome = Outcome::Ok;
};

// A file's identity on its device, through links; nothing when there is no such file.
std::optional<std::pair<dev_t, ino_t>> identity(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

// Why each file's --out write is refused, or empty: a write over another file of the call
// would change what a later file reads (or lose that file), and two inputs of one name would
// leave only the last result under it.
std::vector<std::string> refusedOutputs(const CalcOptions& options) {
    const std::size_t count = options.files.size();
    std::vector<std::string> refusal(count);
    std::set<std::pair<dev_t, ino_t>> inputs;
    std::vector<std::optional<std::pair<dev_t, ino_t>>> own(count);
    for (std::size_t i = 0; i < count; ++i)
        if ((own[i] = identity(options.files[i])))
            inputs.insert(*own[i]);
    const auto basic = options.basic ? identity(*options.basic) : std::nullopt;
    std::set<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = std::filesystem::path(options.files[i]).filename().string();
        const std::filesystem::path target = std::filesystem::path(*options.outDir) / name;
        const auto at = identity(target.string());
        if (at && (at == basic || (at != own[i] && inputs.contains(*at))))
            refusal[i] =
                "not written: " + escapeField(target.string()) + " is one of the files this call reads";
        else if (!names.insert(name).second)
            refusal[i] = "not written: an earlier file of this call was written to " + name;
    }
    return refusal;
}

FileResult calcOne(const std::string& file, const CalcOptions& options, StartedProgram& started,
                   const std::string& outputRefusal) {
    FileResult result;
    try {
        MemberRun run(file, started, &result.err, options.basic ? &*options.basic : nullptr);
        if (!run.open()) {
            result.outcome = Outcome::Failed;
            result.out +=
                (options.json ? jsonLine(file, &run, false, run.problem()) : run.answerLine()) + "\n";
            return result;
        }
        if (options.loads && !run.runLoadDialog()) {
            result.outcome = Outcome::Failed;
            // The file was read: its object carries the cells as read and the reason it stopped.
            result.out +=
                (options.json ? jsonLine(file, &run, true, run.problem()) : run.answerLine()) + "\n";
            return result;
        }
        run.calculate();
        result.outcome = run.outcome();
        result.out += (options.json ? jsonLine(file, &run, true, run.problem()) : run.answerLine()) + "\n";
        if (options.sheet) {
            std::vector<std::string> lines;
            if (run.writeSheet(lines)) {
                // The sheet is text to read: its lines keep their backslashes.
                for (const auto& line : lines)
                    result.out += escapeControls(line) + "\n";
            } else {
                result.outcome = Outcome::Failed;
            }
        }
        if (options.outDir) {
            if (!outputRefusal.empty()) {
                run.ui().complain(outputRefusal);
                result.outcome = Outcome::Failed;
            } else if (!run.saveInto(*options.outDir)) {
                result.outcome = Outcome::Failed;
            }
        }
    } catch (const std::exception& e) {
        // Whatever one file does, the files after it are still calculated, on a new start.
        started.discard();
        complainAbout(file, e.what(), &result.err);
        result.outcome = Outcome::Failed;
        result.out =
            (options.json ? jsonLine(file, nullptr, false, e.what()) : refusedLine(file, e.what())) + "\n";
    }
    return result;
}

void write(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

} // namespace

Outcome calcFiles(const CalcOptions& options) {
    const std::size_t count = options.files.size();
    const std::vector<std::string> refusal =
        options.outDir ? refusedOutputs(options) : std::vector<std::string>(count);
    // The file-independent part of every start, once: the tables of the current folder.
    const StartTables tables = Program::readTables(options.startFolder);
    // Basic data that does not calculate would stop every file the same way: it ends the call.
    if (options.basic && !checkBasicData(*options.basic, options.startFolder, &tables))
        return Outcome::Failed;

    Outcome status = Outcome::Ok;
    runInOrder<FileResult>(
        count, options.threads, options.startFolder, tables,
        [&](std::size_t index, StartedProgram& started) {
            return calcOne(options.files[index], options, started, refusal[index]);
        },
        [&](const FileResult& result) {
            write(stderr, result.err);
            write(stdout, result.out);
            status = worse(status, result.outcome);
        },
        [] { std::fflush(stdout); });
    return status;
}

} // namespace ritora::cli
