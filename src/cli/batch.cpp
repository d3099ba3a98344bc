// The batch of `ritora calc`: ordered output from parallel files, memory bounded.
#include "cli/batch.h"

#include "cli/json_result.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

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

    unsigned threads = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(count, 1)));
    // Files go to the threads in runs, so that they meet at the lock once a run, not once a
    // file; results wait for their turn to be written, and a window of runs ahead bounds the
    // memory.
    const std::size_t run = std::clamp<std::size_t>(count / (16 * static_cast<std::size_t>(threads)), 1, 64);
    const std::size_t window = 4 * static_cast<std::size_t>(threads) * run;

    std::mutex mutex;
    std::condition_variable ready;
    std::condition_variable room;
    std::deque<std::optional<FileResult>> pending; // results from index `written` on
    std::size_t written = 0;
    std::size_t next = 0;

    auto worker = [&] {
        StartedProgram started(options.startFolder, &tables);
        std::vector<FileResult> results;
        for (;;) {
            std::size_t first;
            std::size_t last;
            {
                std::unique_lock lock(mutex);
                room.wait(lock, [&] { return next >= count || next < written + window; });
                if (next >= count)
                    return;
                first = next;
                last = std::min(count, next + run);
                next = last;
            }
            results.clear();
            for (std::size_t index = first; index < last; ++index)
                results.push_back(calcOne(options.files[index], options, started, duplicate[index]));
            {
                std::lock_guard lock(mutex);
                for (std::size_t index = first; index < last; ++index) {
                    const std::size_t slot = index - written;
                    if (pending.size() <= slot)
                        pending.resize(slot + 1);
                    pending[slot] = std::move(results[index - first]);
                }
            }
            ready.notify_one();
        }
    };

    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(worker);

    Outcome status = Outcome::Ok;
    std::vector<FileResult> readyResults;
    while (written < count) {
        readyResults.clear();
        {
            std::unique_lock lock(mutex);
            ready.wait(lock, [&] { return !pending.empty() && pending.front(); });
            while (!pending.empty() && pending.front()) {
                readyResults.push_back(std::move(*pending.front()));
                pending.pop_front();
                ++written;
            }
        }
        room.notify_all();
        for (const auto& result : readyResults) {
            write(stderr, result.err);
            write(stdout, result.out);
            status = worse(status, result.outcome);
        }
        std::fflush(stdout);
    }
    for (auto& t : pool)
        t.join();
    return status;
}

} // namespace ritora::cli
