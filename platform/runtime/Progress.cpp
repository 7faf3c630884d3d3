#include "platform/runtime/Progress.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <future>
#include <utility>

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

// A pulse when the last one is long enough ago.
void PulseWhenDue()
{
    static std::atomic<PulseClock::rep> last{0};
    const PulseClock::rep now = PulseClock::now().time_since_epoch().count();
    const PulseClock::rep interval = std::chrono::duration_cast<PulseClock::duration>(kPulseInterval).count();
    if (now - last.load(std::memory_order_relaxed) < interval || !OnTheApplicationThread())
        return;
    // The windows' painting may run work that pulses in turn.
    static bool pulsing = false;
    if (pulsing)
        return;
    last.store(now, std::memory_order_relaxed);
    struct Within {
        Within() { pulsing = true; }
        ~Within() { pulsing = false; }
    } within;
    // An action may end (and drop itself) while the windows paint.
    const auto actions = PulseActions();
    for (const auto& action : actions)
        (*action)();
    CurrentProgress().KeepPainting();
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

void RunWhilePulsing(const std::function<void()>& work)
{
    if (!OnTheApplicationThread()) {
        work();
        return;
    }
    std::future<void> done = std::async(std::launch::async, work);
    while (done.wait_for(kPulseInterval) != std::future_status::ready)
        PulseWhenDue();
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
