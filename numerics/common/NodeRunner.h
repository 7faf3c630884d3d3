#pragma once

#include <algorithm>
#include <atomic>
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
// order, a chunk of nodes at a time, so memory stays at one chunk whatever the grid.
// `estimate(worker, node, text)` appends the node's record to `text` and must depend on
// the node alone, so the output is the same for any number of threads; the threads format
// the records too, which leaves `write` only the copying. An exception of a thread is
// raised again here.
template <class Worker, class Estimate, class Write>
void EstimateNodesInOrder(std::int64_t count, std::vector<Worker>& workers, Estimate estimate, Write write)
{
    constexpr std::int64_t kBatch = 32;
    constexpr std::int64_t kBatchesPerChunk = 128;
    std::vector<std::string> texts(static_cast<std::size_t>(kBatchesPerChunk));
    for (std::int64_t first = 0; first < count; first += kBatch * kBatchesPerChunk) {
        const std::int64_t batches = std::min(kBatchesPerChunk, (count - first + kBatch - 1) / kBatch);
        std::atomic<std::int64_t> next{0};
        std::exception_ptr failure;
        std::mutex failureLock;
        const auto work = [&](Worker& worker) {
            try {
                for (std::int64_t b; (b = next.fetch_add(1)) < batches;) {
                    std::string& text = texts[static_cast<std::size_t>(b)];
                    text.clear();
                    const std::int64_t begin = first + b * kBatch;
                    const std::int64_t end = std::min(begin + kBatch, count);
                    for (std::int64_t node = begin; node < end; ++node)
                        estimate(worker, node, text);
                }
            } catch (...) {
                const std::lock_guard lock(failureLock);
                failure = std::current_exception();
                next = batches;
            }
        };
        const std::size_t threads = std::min<std::size_t>(workers.size(), static_cast<std::size_t>(batches));
        if (threads <= 1) {
            work(workers.front());
        } else {
            std::vector<std::thread> pool;
            pool.reserve(threads - 1);
            for (std::size_t t = 1; t < threads; ++t)
                pool.emplace_back(work, std::ref(workers[t]));
            work(workers.front());
            for (std::thread& thread : pool)
                thread.join();
        }
        if (failure)
            std::rethrow_exception(failure);
        for (std::int64_t b = 0; b < batches; ++b)
            write(texts[static_cast<std::size_t>(b)]);
    }
}

}  // namespace numerics
