// Files worked on several threads, each thread on one started program, their results handed
// on in the files' order: what one thread would give, sooner.
#pragma once

#include "cli/member_run.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace ritora::cli {

// 0: as many threads as the machine has cores; never more than there are files.
inline unsigned threadsFor(unsigned asked, std::size_t files) {
    const unsigned threads = asked ? asked : std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(files, 1)));
}

// work(index, started) gives file index's result on a worker thread; deliver(result) takes
// them on the calling thread, index 0 first, and caughtUp() follows each group delivered at
// once (a flush there shows progress without a write per file). Files go to the threads in runs, so that they
// meet at the lock once a run, not once a file; a window of runs ahead bounds the results
// waiting for their turn.
template <typename Result, typename Work, typename Deliver, typename CaughtUp>
void runInOrder(std::size_t count, unsigned threads, const std::filesystem::path& startFolder,
                const StartTables& tables, Work work, Deliver deliver, CaughtUp caughtUp) {
    threads = threadsFor(threads, count);
    const std::size_t run = std::clamp<std::size_t>(count / (16 * static_cast<std::size_t>(threads)), 1, 64);
    const std::size_t window = 4 * static_cast<std::size_t>(threads) * run;

    std::mutex mutex;
    std::condition_variable ready;
    std::condition_variable room;
    std::deque<std::optional<Result>> pending; // results from index `written` on
    std::size_t written = 0;
    std::size_t next = 0;

    auto worker = [&] {
        StartedProgram started(startFolder, &tables);
        std::vector<Result> results;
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
                results.push_back(work(index, started));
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
    for (unsigned t = 0; t < threads; ++t) {
        try {
            pool.emplace_back(worker);
        } catch (const std::system_error&) {
            // The system gives no more threads (memory, process limits): the ones started
            // take every file; with none, this thread works them one after the other.
            break;
        }
    }
    if (pool.empty()) {
        StartedProgram started(startFolder, &tables);
        for (std::size_t index = 0; index < count; ++index) {
            Result result = work(index, started);
            deliver(result);
            // Caught up after each run, as the threads' results arrive: a flush per file costs
            // a batch of small files more than its answers (under node, a system call each).
            if ((index + 1) % run == 0 || index + 1 == count)
                caughtUp();
        }
        return;
    }

    std::vector<Result> readyResults;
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
        for (auto& result : readyResults)
            deliver(result);
        caughtUp();
    }
    for (auto& t : pool)
        t.join();
}

} // namespace ritora::cli
