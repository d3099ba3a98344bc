// The batch of `ritora calc`: each file's answer, sheet and written file, in the files' order.
#include "cli/batch.h"

#include "cli/json_result.h"
#include "cli/ordered_runs.h"

#include <cstdio>
#include <filesystem>
#include <set>

namespace ritora::cli {

namespace {

struct FileResult {
    std::string out;
    std::string err;
    Outcome outcome = Outcome::Ok;
};

FileResult calcOne(const std::string& file, const CalcOptions& options, StartedProgram& started,
                   bool duplicateOutput) {
    FileResult result;
    try {
        MemberRun run(file, started, &result.err, options.basic ? &*options.basic : nullptr);
        if (!run.open()) {
            result.outcome = Outcome::Failed;
            if (options.json)
                result.out += jsonLine(file, &run, false, run.problem()) + "\n";
            return result;
        }
        if (options.loads && !run.runLoadDialog()) {
            result.outcome = Outcome::Failed;
            // The file was read: its object carries the cells as read and the reason it stopped.
            if (options.json)
                result.out += jsonLine(file, &run, true, run.problem()) + "\n";
            return result;
        }
        run.calculate();
        result.outcome = run.outcome();
        result.out += (options.json ? jsonLine(file, &run, true, run.problem()) : run.answerLine()) + "\n";
        if (options.sheet) {
            std::vector<std::string> lines;
            if (run.writeSheet(lines)) {
                for (const auto& line : lines)
                    result.out += line + "\n";
            } else {
                result.outcome = Outcome::Failed;
            }
        }
        if (options.outDir) {
            if (duplicateOutput) {
                // Two inputs of one name would leave only the last result under it.
                run.ui().complain("not written: an earlier file of this call was written to " +
                                  std::filesystem::path(file).filename().string());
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
        if (options.json)
            result.out = jsonLine(file, nullptr, false, e.what()) + "\n";
    }
    return result;
}

void write(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

} // namespace

Outcome calcFiles(const CalcOptions& options) {
    const std::size_t count = options.files.size();
    std::vector<bool> duplicate(count, false);
    if (options.outDir) {
        std::set<std::string> names;
        for (std::size_t i = 0; i < count; ++i)
            duplicate[i] = !names.insert(std::filesystem::path(options.files[i]).filename().string()).second;
    }
    // The file-independent part of every start, once: the tables of the current folder.
    const StartTables tables = Program::readTables(options.startFolder);
    // Basic data that does not calculate would stop every file the same way: it ends the call.
    if (options.basic && !checkBasicData(*options.basic, options.startFolder, &tables))
        return Outcome::Failed;

    Outcome status = Outcome::Ok;
    runInOrder<FileResult>(
        count, options.threads, options.startFolder, tables,
        [&](std::size_t index, StartedProgram& started) {
            return calcOne(options.files[index], options, started, duplicate[index]);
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
