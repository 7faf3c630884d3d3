#include "platform/runtime/Progress.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(Progress, RecordingSinkKeepsReportsInOrder)
{
    auto sink = std::make_shared<runtime::RecordingProgressSink>();
    {
        runtime::ScopedProgressSink scope(sink);
        runtime::CurrentProgress().SetStatusText("Loading . . . Legend Definitions.");
        runtime::CurrentProgress().SetPercent(50);
        runtime::CurrentProgress().SetPercent(150);
        runtime::CurrentProgress().SetStatusText("Ready");
        runtime::CurrentProgress().EndProgress();
    }
    EXPECT_EQ(sink->StatusTexts(), (QStringList{"Loading . . . Legend Definitions.", "Ready"}));
    EXPECT_EQ(sink->Percents(), (std::vector<double>{50, 100}));
    EXPECT_EQ(sink->LastStatusText(), "Ready");
    EXPECT_TRUE(sink->Ended());
    // Outside the scope the silent sink takes the reports.
    runtime::CurrentProgress().SetStatusText("elsewhere");
    EXPECT_EQ(sink->Reports().size(), 5u);
}

using namespace std::chrono_literals;

// The application whose thread is the user-interface thread, for as long as a test needs one.
struct Application {
    int argc = 1;
    char name[14] = "runtime_tests";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app =
        QCoreApplication::instance() ? nullptr : std::make_unique<QCoreApplication>(argc, argv);
};

// Calls Pulse as a tight loop of long work does, for the time given.
void PulseFor(std::chrono::milliseconds time)
{
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < time)
        runtime::Pulse();
}

// However often long work pulses, the windows are painted a few times a second, and the
// actions run with each painting while they live; a pulse from another thread paints nothing.
TEST(Progress, PulsesPaintAFewTimesASecondAndRunTheActionsThatLive)
{
    const Application application;
    auto sink = std::make_shared<runtime::RecordingProgressSink>();
    const runtime::ScopedProgressSink scope(sink);
    std::this_thread::sleep_for(200ms);
    int ticks = 0;
    {
        const runtime::ScopedPulseAction tick([&] { ++ticks; });
        PulseFor(1000ms);
    }
    EXPECT_GE(sink->Paints(), 3);
    EXPECT_LE(sink->Paints(), 8);
    EXPECT_EQ(ticks, sink->Paints());

    const int paints = sink->Paints();
    PulseFor(400ms);
    EXPECT_GT(sink->Paints(), paints);
    EXPECT_EQ(ticks, paints);

    std::this_thread::sleep_for(200ms);
    const int before = sink->Paints();
    std::thread([] { PulseFor(400ms); }).join();
    EXPECT_EQ(sink->Paints(), before);
}

// Work run while pulsing goes off this thread while this one keeps the windows painted, every
// run on the one thread that stays for them (so that the memory a run freed serves the next);
// a failure comes out here and leaves that thread serving. Off the application's thread the
// work runs where it is called.
TEST(Progress, WorkRunWhilePulsingGoesOnOneThreadThatStays)
{
    const Application application;
    auto sink = std::make_shared<runtime::RecordingProgressSink>();
    const runtime::ScopedProgressSink scope(sink);
    std::thread::id worker;
    runtime::RunWhilePulsing([&] {
        worker = std::this_thread::get_id();
        std::this_thread::sleep_for(700ms);
    });
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_GE(sink->Paints(), 3);

    // A thread of each run's own would start every count afresh.
    thread_local int runsOnThisThread = 0;
    std::vector<int> counts;
    for (int run = 0; run < 3; ++run)
        runtime::RunWhilePulsing([&] { counts.push_back(++runsOnThisThread); });
    EXPECT_EQ(counts.back() - counts.front(), 2);
    EXPECT_EQ(runsOnThisThread, 0) << "nothing ran here";

    EXPECT_THROW(runtime::RunWhilePulsing([] { throw std::runtime_error("the grid could not be written"); }),
                 std::runtime_error);
    std::thread::id after;
    runtime::RunWhilePulsing([&] { after = std::this_thread::get_id(); });
    EXPECT_EQ(after, worker);

    std::thread::id caller, inner;
    std::thread([&] {
        caller = std::this_thread::get_id();
        runtime::RunWhilePulsing([&] { inner = std::this_thread::get_id(); });
    }).join();
    EXPECT_EQ(inner, caller);
}

// Work beside goes on another thread than the caller's and RunWhilePulsing's while the caller
// runs work of its own; a start waits for the work before and a wait pulses and passes on its
// failure once. Off the application's thread it runs at once.
TEST(Progress, WorkBesideGoesOnWhileTheCallerWorksAndItsFailureComesOutAtTheWait)
{
    const Application application;
    auto sink = std::make_shared<runtime::RecordingProgressSink>();
    const runtime::ScopedProgressSink scope(sink);
    std::thread::id pulsing;
    runtime::RunWhilePulsing([&] { pulsing = std::this_thread::get_id(); });
    std::vector<std::thread::id> beside;
    std::atomic<bool> firstEnded{false}, second{false};
    bool secondAfterFirst = false;
    {
        runtime::WorkBeside work;
        work.Start([&] {
            std::this_thread::sleep_for(300ms);
            beside.push_back(std::this_thread::get_id());
            firstEnded = true;
        });
        // The caller's own work goes on meanwhile: the one before has not ended yet.
        runtime::RunWhilePulsing([&] { EXPECT_FALSE(firstEnded); });
        work.Start([&] {
            secondAfterFirst = firstEnded;
            beside.push_back(std::this_thread::get_id());
            second = true;
        });
        work.Wait();
        EXPECT_TRUE(secondAfterFirst) << "the second began before the first ended";
        EXPECT_TRUE(second);
        work.Wait();
        work.Start([] {
            std::this_thread::sleep_for(400ms);
            throw std::runtime_error("the tile's results could not be read");
        });
        const int paints = sink->Paints();
        EXPECT_THROW(work.Wait(), std::runtime_error);
        EXPECT_GE(sink->Paints(), paints + 1);
        EXPECT_NO_THROW(work.Wait());
        // A failure no one waits for goes with the object, after the work has ended.
        work.Start([&] {
            std::this_thread::sleep_for(200ms);
            second = false;
            throw std::runtime_error("left");
        });
    }
    EXPECT_FALSE(second);
    ASSERT_EQ(beside.size(), 2u);
    EXPECT_EQ(beside[0], beside[1]);
    EXPECT_NE(beside[0], std::this_thread::get_id());
    EXPECT_NE(beside[0], pulsing);

    std::thread::id caller, ran;
    std::thread([&] {
        caller = std::this_thread::get_id();
        runtime::WorkBeside work;
        work.Start([&] { ran = std::this_thread::get_id(); });
        EXPECT_EQ(ran, caller) << "ran at once";
        EXPECT_THROW(work.Start([] { throw std::runtime_error("at once"); }), std::runtime_error);
    }).join();
}

// Runs that each end well within the interval between pulses still pulse when one is due: a
// grid run as many short tiles keeps the windows painted as one long run does.
TEST(Progress, ShortRunsPulseWhenAPulseIsDue)
{
    const Application application;
    auto sink = std::make_shared<runtime::RecordingProgressSink>();
    const runtime::ScopedProgressSink scope(sink);
    const runtime::ScopedPulseOnEveryClockReading due;
    int ticks = 0;
    const runtime::ScopedPulseAction tick([&] { ++ticks; });
    for (int run = 0; run < 5; ++run)
        runtime::RunWhilePulsing([] {});
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(sink->Paints(), ticks);
}

} // namespace
