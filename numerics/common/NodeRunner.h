#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace numerics {

// Threads to use: `requested`, or every core when 0.
inline unsigned ResolveThreadCount(unsigned requested)
{
    if (requested > 0)
        return requested;
    return std::max(1u, std::thread::hardware_concurrency());
}

// Estimates nodes 0 .. count-1 on one thread per worker and writes their text in node
// order. The nodes go out in batches; a batch finished in turn is written at once by the
// thread that finished it, while the others go on, and no thread runs further ahead of the
// writing than a window of batches, so memory stays at one window whatever the grid.
// `estimate(worker, node, text)` appends the node's record to `text` and must depend on
// the node alone, so the output is the same for any number of threads; the threads format
// the records too, which leaves `write` only the copying. An exception of a thread is
// raised again here, and nothing after the batch it broke is written.
template <class Worker, class Estimate, class Write>
void EstimateNodesInOrder(std::int64_t count, std::vector<Worker>& workers, Estimate estimate, Write write)
{
    constexpr std::int64_t kBatch = 32;
    constexpr std::int64_t kWindow = 512;  // batches
    const std::int64_t batches = (count + kBatch - 1) / kBatch;
    struct Slot {
        std::string text;
        bool done = false;
    };
    std::vector<Slot> slots(static_cast<std::size_t>(std::min(kWindow, std::max<std::int64_t>(batches, 1))));
    const auto window = static_cast<std::int64_t>(slots.size());
    std::atomic<std::int64_t> next{0};
    std::int64_t written = 0;  // batches written, under `lock`
    bool failed = false;       // under `lock`
    std::exception_ptr failure;
    std::mutex lock;
    std::condition_variable advanced;

    const auto work = [&](Worker& worker) {
        try {
            for (std::int64_t b; (b = next.fetch_add(1)) < batches;) {
                Slot& slot = slots[static_cast<std::size_t>(b % window)];
                {
                    std::unique_lock guard(lock);
                    advanced.wait(guard, [&] { return failed || b < written + window; });
                    if (failed)
                        return;
                }
                slot.text.clear();
                const std::int64_t begin = b * kBatch;
                const std::int64_t end = std::min(begin + kBatch, count);
                for (std::int64_t node = begin; node < end; ++node)
                    estimate(worker, node, slot.text);
                const std::lock_guard guard(lock);
                slot.done = true;
                bool moved = false;
                for (Slot* first; !failed && (first = &slots[static_cast<std::size_t>(written % window)])->done;) {
                    write(first->text);
                    first->done = false;
                    ++written;
                    moved = true;
                }
                if (moved)
                    advanced.notify_all();
            }
        } catch (...) {
            const std::lock_guard guard(lock);
            if (!failed)
                failure = std::current_exception();
            failed = true;
            next = batches;
            advanced.notify_all();
        }
    };
    const std::size_t threads = std::min<std::size_t>(workers.size(), static_cast<std::size_t>(std::max<std::int64_t>(batches, 1)));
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
