#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sched.h>

namespace numerics {

// Threads to use: `requested`, or when 0 one per processor this thread may run on (every core,
// unless the process was kept to fewer: more threads than those would only take turns on them).
inline unsigned ResolveThreadCount(unsigned requested)
{
    if (requested > 0)
        return requested;
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::max(1, CPU_COUNT(&allowed));
    return std::max(1u, std::thread::hardware_concurrency());
}

// How the nodes are handed out: each thread takes a run of consecutive nodes, sized so that a
// run takes about `runTime` (grown or shrunk from what the thread's last run took), so a cheap
// node and a dear one both cost the shared state a moment per run, not per node; near the end
// the runs shrink so that the threads finish together. No thread runs further ahead of the
// writing than `windowNodes`, so memory stays bounded whatever the grid.
struct NodeRunPacing {
    std::chrono::nanoseconds runTime = std::chrono::milliseconds(2);
    std::int64_t firstRun = 4;
    std::int64_t largestRun = 4096;
    std::int64_t windowNodes = 32768;
};

// Estimates nodes 0 .. count-1 on one thread per worker and writes their text in node order.
// A finished run goes into a queue ordered by its first node; the thread that finds the run
// next in line at the head of the queue takes every run in line with it and writes them
// outside the lock, while the others go on estimating and queueing. `estimate(worker, node,
// text)` appends the node's record to `text` and must depend on the node alone, so the output
// is the same, byte for byte, for any number of threads and any sizes of runs; the threads
// format the records too, which leaves `write` only the copying, and `write` is never called
// by two threads at once. An exception of a thread is raised again here, and nothing after
// the run it broke is written.
template <class Worker, class Estimate, class Write>
void EstimateNodesInOrder(std::int64_t count, std::vector<Worker>& workers, Estimate estimate, Write write,
                          const NodeRunPacing& pacing = {})
{
    using Clock = std::chrono::steady_clock;
    const std::size_t threads =
        std::max<std::size_t>(1, std::min<std::size_t>(workers.size(), static_cast<std::size_t>(std::max<std::int64_t>(count, 1))));
    const std::int64_t largest = std::max<std::int64_t>(1, pacing.largestRun);
    // The window holds at least two runs of each thread, so a thread is held back only by a
    // run that is truly late, never by the others' runs in hand.
    const std::int64_t window = std::max<std::int64_t>(pacing.windowNodes, 2 * largest * static_cast<std::int64_t>(threads));

    struct Run {
        std::int64_t end = 0;
        std::string text;
    };
    std::atomic<std::int64_t> next{0};  // the first node not yet handed out
    std::mutex lock;
    std::condition_variable advanced;
    // Under `lock`:
    std::map<std::int64_t, Run> finished;  // runs waiting to be written, by their first node
    std::vector<std::string> spare;        // written runs' buffers, for reuse
    std::int64_t written = 0;              // nodes written
    bool writing = false;                  // a thread is writing outside the lock
    int waiting = 0;                       // threads held back by the window
    bool failed = false;
    std::exception_ptr failure;
    // Read outside the lock for a glance at the window only.
    std::atomic<std::int64_t> writtenSoFar{0};

    const auto work = [&](Worker& worker) {
        std::int64_t size = std::max<std::int64_t>(1, std::min(pacing.firstRun, largest));
        std::string text;
        std::vector<Run> inLine;
        try {
            for (;;) {
                // Near the end the runs shrink, so that no thread is left with a long one alone.
                const std::int64_t left = count - next.load(std::memory_order_relaxed);
                const std::int64_t share = std::max<std::int64_t>(1, left / static_cast<std::int64_t>(2 * threads));
                const std::int64_t take = std::min(size, share);
                const std::int64_t begin = next.fetch_add(take);
                if (begin >= count)
                    break;
                const std::int64_t end = std::min(begin + take, count);
                if (end > writtenSoFar.load(std::memory_order_acquire) + window) {
                    std::unique_lock guard(lock);
                    ++waiting;
                    advanced.wait(guard, [&] { return failed || end <= written + window; });
                    --waiting;
                    if (failed)
                        return;
                }
                const Clock::time_point start = Clock::now();
                text.clear();
                for (std::int64_t node = begin; node < end; ++node)
                    estimate(worker, node, text);
                // Aim the next run at the pace, by at most a factor of two at a time.
                const auto took = Clock::now() - start;
                if (took < pacing.runTime / 2)
                    size = std::min(size * 2, largest);
                else if (took > pacing.runTime * 2)
                    size = std::max<std::int64_t>(size / 2, 1);

                std::unique_lock guard(lock);
                if (failed)
                    return;
                finished.emplace(begin, Run{end, std::move(text)});
                text.clear();
                if (!spare.empty()) {
                    text = std::move(spare.back());
                    spare.pop_back();
                }
                // One thread writes at a time, every run in line, outside the lock; the others
                // only queue theirs meanwhile, and the writer looks again once it is done.
                while (!writing && !failed && !finished.empty() && finished.begin()->first == written) {
                    writing = true;
                    inLine.clear();
                    for (std::int64_t at = written; !finished.empty() && finished.begin()->first == at;) {
                        inLine.push_back(std::move(finished.begin()->second));
                        finished.erase(finished.begin());
                        at = inLine.back().end;
                    }
                    guard.unlock();
                    for (const Run& run : inLine)
                        write(run.text);
                    guard.lock();
                    writing = false;
                    written = inLine.back().end;
                    writtenSoFar.store(written, std::memory_order_release);
                    for (Run& run : inLine)
                        spare.push_back(std::move(run.text));
                    if (waiting > 0)
                        advanced.notify_all();
                }
            }
        } catch (...) {
            const std::lock_guard guard(lock);
            if (!failed)
                failure = std::current_exception();
            failed = true;
            next = count;
            advanced.notify_all();
        }
    };

    std::vector<std::thread> pool;
    pool.reserve(threads - 1);
    for (std::size_t t = 1; t < threads; ++t)
        pool.emplace_back(work, std::ref(workers[t]));
    work(workers.front());
    for (std::thread& thread : pool)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace numerics
