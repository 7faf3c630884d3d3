#include "platform/runtime/Progress.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include <unistd.h>

namespace runtime {

namespace {

class SilentProgressSink final : public ProgressSink {
public:
    void SetStatusText(const QString&, int) override {}
    void SetPercent(double) override {}
    void EndProgress() override {}
};

std::shared_ptr<ProgressSink>& Installed()
{
    static std::shared_ptr<ProgressSink> installed;
    return installed;
}

using PulseClock = std::chrono::steady_clock;
// A pulse runs at most this often.
constexpr auto kPulseInterval = std::chrono::milliseconds(150);

// True while a ScopedPulseOnEveryClockReading lives.
std::atomic<bool>& EveryReadingPulses()
{
    static std::atomic<bool> every{false};
    return every;
}

// The interval in force: kPulseInterval, or none while every reading of the clock pulses.
PulseClock::duration Interval()
{
    return EveryReadingPulses().load(std::memory_order_relaxed) ? PulseClock::duration::zero()
                                                                : PulseClock::duration(kPulseInterval);
}

// When the last pulse ran.
std::atomic<PulseClock::rep>& LastPulse()
{
    static std::atomic<PulseClock::rep> last{0};
    return last;
}

// The actions that live; the user-interface thread's own.
std::vector<std::shared_ptr<std::function<void()>>>& PulseActions()
{
    static std::vector<std::shared_ptr<std::function<void()>>> actions;
    return actions;
}

bool OnTheApplicationThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// True while a pulse runs (the windows' painting may run work that pulses in turn).
bool& Pulsing()
{
    static bool pulsing = false;
    return pulsing;
}

// A pulse when the last one is long enough ago.
void PulseWhenDue()
{
    const PulseClock::rep now = PulseClock::now().time_since_epoch().count();
    if (now - LastPulse().load(std::memory_order_relaxed) < Interval().count() || !OnTheApplicationThread())
        return;
    if (Pulsing())
        return;
    LastPulse().store(now, std::memory_order_relaxed);
    struct Within {
        Within() { Pulsing() = true; }
        ~Within() { Pulsing() = false; }
    } within;
    // An action may end (and drop itself) while the windows paint.
    const auto actions = PulseActions();
    for (const auto& action : actions)
        (*action)();
    CurrentProgress().KeepPainting();
}

// How long until the next pulse is due; none when it is due now.
PulseClock::duration UntilTheNextPulse()
{
    const PulseClock::duration since(PulseClock::now().time_since_epoch().count()
                                     - LastPulse().load(std::memory_order_relaxed));
    return std::max(PulseClock::duration::zero(), Interval() - since);
}

// The thread that runs the work handed to RunWhilePulsing, one piece at a time, for the rest of
// the process. A thread of each run's own would leave the memory each one freed with the C
// library's arena of that thread, and the peak would grow with the number of runs. The work may
// start threads of its own.
class PulseWorker {
public:
    PulseWorker() { std::thread([this] { Serve(); }).detach(); }

    std::future<void> Run(const std::function<void()>& work)
    {
        std::packaged_task<void()> task(work);
        std::future<void> done = task.get_future();
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_waiting.notify_one();
        return done;
    }

private:
    void Serve()
    {
        for (;;) {
            std::packaged_task<void()> task;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_waiting.wait(lock, [this] { return !m_tasks.empty(); });
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            task();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_waiting;
    std::deque<std::packaged_task<void()>> m_tasks;
};

// Made at the first run and never destroyed: the thread waits for work until the process ends.
// A process forked from this one has none of its threads, so it makes a worker of its own.
PulseWorker& WorkerOfThisProcess(PulseWorker*& worker, pid_t& owner)
{
    if (!worker || owner != ::getpid()) {
        worker = new PulseWorker;
        owner = ::getpid();
    }
    return *worker;
}

PulseWorker& TheWorker()
{
    static PulseWorker* worker = nullptr;
    static pid_t owner = 0;
    return WorkerOfThisProcess(worker, owner);
}

// The thread of the work that goes on beside the work of RunWhilePulsing.
PulseWorker& TheWorkerBeside()
{
    static PulseWorker* worker = nullptr;
    static pid_t owner = 0;
    return WorkerOfThisProcess(worker, owner);
}

// Waits for work of a worker on the user-interface thread, pulsing.
void WaitPulsing(std::future<void>& done)
{
    // The pulses keep their pace across runs: a run that ends before a whole interval has gone
    // still pulses when one is due, so that a long series of short runs paints as one long run.
    for (;;) {
        PulseWhenDue();
        if (Pulsing()) {
            // Within a pulse no other pulse runs: the work is waited for.
            done.wait();
            break;
        }
        if (done.wait_for(std::max(UntilTheNextPulse(), PulseClock::duration(std::chrono::milliseconds(1))))
            == std::future_status::ready)
            break;
    }
}

} // namespace

void Pulse()
{
    // The clock is read on every sixteenth call only: a database step calls this.
    thread_local unsigned calls = 0;
    if ((++calls & 15u) == 0)
        PulseWhenDue();
}

ScopedPulseAction::ScopedPulseAction(std::function<void()> action)
{
    if (!OnTheApplicationThread())
        return;
    m_action = std::make_shared<std::function<void()>>(std::move(action));
    PulseActions().push_back(m_action);
}

ScopedPulseAction::~ScopedPulseAction()
{
    if (!m_action)
        return;
    auto& actions = PulseActions();
    actions.erase(std::remove(actions.begin(), actions.end(), m_action), actions.end());
}

ScopedPulseOnEveryClockReading::ScopedPulseOnEveryClockReading() : m_previous(EveryReadingPulses().exchange(true)) {}

ScopedPulseOnEveryClockReading::~ScopedPulseOnEveryClockReading() { EveryReadingPulses() = m_previous; }

void RunWhilePulsing(const std::function<void()>& work)
{
    if (!OnTheApplicationThread()) {
        work();
        return;
    }
    std::future<void> done = TheWorker().Run(work);
    WaitPulsing(done);
    done.get();
}

WorkBeside::~WorkBeside()
{
    if (m_done.valid())
        m_done.wait();
}

void WorkBeside::Start(std::function<void()> work)
{
    Wait();
    if (!OnTheApplicationThread()) {
        work();
        return;
    }
    m_done = TheWorkerBeside().Run(work);
}

void WorkBeside::Wait()
{
    if (!m_done.valid())
        return;
    if (OnTheApplicationThread())
        WaitPulsing(m_done);
    std::future<void> done = std::move(m_done);
    done.get();
}

double HeldPercent(double percent)
{
    if (std::isnan(percent))
        return 0;
    return std::clamp(percent, 0.0, 100.0);
}

ProgressSink& CurrentProgress()
{
    if (!Installed())
        Installed() = std::make_shared<SilentProgressSink>();
    return *Installed();
}

void SetProgressSink(std::shared_ptr<ProgressSink> sink) { Installed() = std::move(sink); }

ScopedProgressSink::ScopedProgressSink(std::shared_ptr<ProgressSink> sink) : m_previous(Installed())
{
    SetProgressSink(std::move(sink));
}

ScopedProgressSink::~ScopedProgressSink() { SetProgressSink(std::move(m_previous)); }

void RecordingProgressSink::SetStatusText(const QString& text, int panel)
{
    m_reports.push_back({Report::Kind::Status, text, 0, panel});
}

void RecordingProgressSink::SetPercent(double percent)
{
    m_reports.push_back({Report::Kind::Percent, {}, HeldPercent(percent)});
}

void RecordingProgressSink::EndProgress() { m_reports.push_back({Report::Kind::End, {}, 0}); }

QStringList RecordingProgressSink::StatusTexts() const
{
    QStringList texts;
    for (const Report& r : m_reports)
        if (r.kind == Report::Kind::Status)
            texts << r.text;
    return texts;
}

QStringList RecordingProgressSink::StatusTextsOf(int panel) const
{
    QStringList texts;
    for (const Report& r : m_reports)
        if (r.kind == Report::Kind::Status && r.panel == panel)
            texts << r.text;
    return texts;
}

std::vector<double> RecordingProgressSink::Percents() const
{
    std::vector<double> percents;
    for (const Report& r : m_reports)
        if (r.kind == Report::Kind::Percent)
            percents.push_back(r.percent);
    return percents;
}

QString RecordingProgressSink::LastStatusText() const
{
    const QStringList texts = StatusTexts();
    return texts.isEmpty() ? QString() : texts.back();
}

bool RecordingProgressSink::Ended() const
{
    return !m_reports.empty() && m_reports.back().kind == Report::Kind::End;
}

void ProgressReport::Label(const QString& text) const
{
    if (sink_)
        sink_->SetStatusText(text);
}

void ProgressReport::Percent(double percent) const
{
    if (sink_)
        sink_->SetPercent(percent);
}

void ProgressReport::PhrasePercent(const QString& phrase, double percent) const
{
    if (!sink_)
        return;
    sink_->SetPercent(percent);
    sink_->SetStatusText(phrase + PercentText(percent));
}

void ProgressReport::End() const
{
    if (sink_)
        sink_->EndProgress();
}

QString ProgressReport::PercentText(double percent)
{
    return runtime::Format(percent, QStringLiteral("###")) + QStringLiteral("%");
}

long ProgressReport::ReportStep(long count)
{
    return std::max<long>(1, runtime::CLng(0.05 * double(count)));
}

} // namespace runtime
