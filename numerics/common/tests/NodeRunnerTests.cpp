/*
 * Checks the thread count the runner resolves and the order, completeness and failure handling of
 * its output. The runner's tests compare what it writes with the text a plain loop over the same
 * nodes gives, across several thread counts. Record() serves both sides, so any difference comes
 * from the runner.
 */
#include "numerics/common/NodeRunner.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using numerics::EstimateNodesInOrder;
using numerics::NodeRunPacing;

// A node's record; every seventh node is a hundred times dearer than the others, so runs of
// different threads finish out of order.
void Record(std::int64_t node, std::string& text)
{
    // Volatile keeps the compiler from dropping the loop, whose only purpose is to take time.
    volatile double sink = 0;
    for (int i = 0; i < (node % 7 == 0 ? 20000 : 200); ++i)
        sink = sink + static_cast<double>(i) * 1e-9;
    // 7919 and 1000003 share no factor, so the nodes used here all give different lines, and a
    // swapped, lost or repeated one shows. Node 1 gives 7919, node 127 gives 1005713 - 1000003 =
    // 5710.
    text += std::to_string(node * 7919 % 1000003);
    text += '\n';
}

std::string Serial(std::int64_t count)
{
    std::string text;
    for (std::int64_t node = 0; node < count; ++node)
        Record(node, text);
    return text;
}

struct Worker {
    std::int64_t nodes = 0;
};

// A routine asked for no count of threads starts one per processor it may run on: kept to two
// processors it starts two, whatever the machine has; a count asked for is taken as it is.
TEST(ResolveThreadCount, OnePerProcessorTheRoutineMayRunOn)
{
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    if (CPU_COUNT(&before) < 2)
        GTEST_SKIP() << "one processor only";
    // The two are picked from the processors already allowed, as the process may be barred from
    // the first ones.
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu)
        if (CPU_ISSET(cpu, &before)) {
            CPU_SET(cpu, &two);
            ++kept;
        }
    EXPECT_EQ(numerics::ResolveThreadCount(0), unsigned(CPU_COUNT(&before)));
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    // Both counts are taken under the narrowed mask but checked only after it is restored, so a
    // wrong count can't leave later tests on two processors.
    const unsigned kept = numerics::ResolveThreadCount(0);
    const unsigned asked = numerics::ResolveThreadCount(5);
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(kept, 2u);
    EXPECT_EQ(asked, 5u);
}

TEST(EstimateNodesInOrder, WritesEveryNodeOnceInOrderWhateverTheThreadsAndTheRuns)
{
    struct Pacing {
        const char* label;
        NodeRunPacing pacing;
    };
    const Pacing pacings[] = {
        {"default", {}},
        {"runs of one node, a window of one", {std::chrono::nanoseconds(1), 1, 1, 1}},
        {"runs grown at once to the largest", {std::chrono::seconds(10), 1, 64, 1}},
        {"runs paced at a tenth of a millisecond", {std::chrono::microseconds(100), 4, 4096, 256}},
    };
    // No nodes at all, fewer nodes than the eight threads, and enough for many runs.
    for (const std::int64_t count : {0, 1, 5, 3001}) {
        const std::string expected = Serial(count);
        for (const Pacing& p : pacings) {
            for (const std::size_t threads : {1u, 2u, 3u, 8u}) {
                SCOPED_TRACE(::testing::Message() << count << " nodes, " << p.label << ", " << threads << " threads");
                std::vector<Worker> workers(threads);
                std::string written;
                std::atomic<int> writers = 0;
                int mostWriters = 0;
                EstimateNodesInOrder(
                    count, workers,
                    [](Worker& worker, std::int64_t node, std::string& text) {
                        // A plain counter: it relies on no two threads sharing a worker at once.
                        ++worker.nodes;
                        Record(node, text);
                    },
                    [&](const std::string& text) {
                        // Two overlapping writes would raise the counter to 2. With no nodes the
                        // writer must not be called at all, so the most stays 0.
                        mostWriters = std::max(mostWriters, ++writers);
                        written += text;
                        --writers;
                    },
                    p.pacing);
                EXPECT_EQ(written, expected);
                EXPECT_EQ(mostWriters, count > 0 ? 1 : 0);
                std::int64_t estimated = 0;
                for (const Worker& worker : workers)
                    estimated += worker.nodes;
                // The text alone would not show a node estimated twice and written once; the sum
                // over the workers does.
                EXPECT_EQ(estimated, count);
            }
        }
    }
}

TEST(EstimateNodesInOrder, AFailureIsRaisedAgainAndNothingAfterItsRunIsWritten)
{
    const std::int64_t count = 4000, broken = 2500;
    const std::string expected = Serial(count);
    for (const std::size_t threads : {1u, 4u, 8u}) {
        for (const bool inWrite : {false, true}) {
            SCOPED_TRACE(::testing::Message() << threads << " threads, " << (inWrite ? "writing" : "estimating"));
            std::vector<Worker> workers(threads);
            std::string written;
            const auto run = [&] {
                EstimateNodesInOrder(
                    count, workers,
                    [&](Worker&, std::int64_t node, std::string& text) {
                        if (!inWrite && node == broken)
                            throw std::runtime_error("node broke");
                        Record(node, text);
                    },
                    [&](const std::string& text) {
                        // Throws before appending, so a failed write adds nothing and the text
                        // never passes half of the expected size.
                        if (inWrite && written.size() + text.size() > expected.size() / 2)
                            throw std::runtime_error("disk full");
                        written += text;
                    },
                    {std::chrono::microseconds(50), 1, 16, 64});
            };
            EXPECT_THROW(run(), std::runtime_error);
            // What was written is the start of the file, and stops before the broken node.
            EXPECT_EQ(expected.compare(0, written.size(), written), 0);
            // Only an upper bound holds here: good nodes that share a run with the broken one may
            // be lost with it. For a failed write the writer's own limit already bounds the text.
            if (!inWrite) {
                std::string upToBroken;
                for (std::int64_t node = 0; node < broken; ++node)
                    Record(node, upToBroken);
                EXPECT_LE(written.size(), upToBroken.size());
            }
        }
    }
}

}  // namespace
