#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace runtime {

// Where long work reports how it is getting on: a status text (the status bar's) and a
// percentage (a progress bar). Reports keep the windows painting.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    // The text of one panel of the status bar: 1 the main text, 2 the map's panel of the main
    // window. Overrides keep the same default so that a call reads the same through any type.
    virtual void SetStatusText(const QString& text, int panel = 1) = 0;
    // 0 to 100; values outside are held to that range.
    virtual void SetPercent(double percent) = 0;
    // The work has ended: the percentage is no longer shown.
    virtual void EndProgress() = 0;
    // The windows repaint what they must, without taking user input; nothing where the sink
    // shows no window.
    virtual void KeepPainting() {}
};

// A percentage held to 0..100 (NaN reads as 0), as every sink shows it.
double HeldPercent(double percent);

// The process-wide sink: one that shows nothing until the main window installs its own.
ProgressSink& CurrentProgress();
// Installs a sink; nullptr restores the one that shows nothing.
void SetProgressSink(std::shared_ptr<ProgressSink> sink);

// Installs a sink for the lifetime of the object and restores the previous one.
class ScopedProgressSink {
public:
    explicit ScopedProgressSink(std::shared_ptr<ProgressSink> sink);
    ~ScopedProgressSink();
    ScopedProgressSink(const ScopedProgressSink&) = delete;
    ScopedProgressSink& operator=(const ScopedProgressSink&) = delete;

private:
    std::shared_ptr<ProgressSink> m_previous;
};

// Work that takes long on the user-interface thread calls Pulse often (it costs a glance at a
// clock): a few times a second it runs the pulse actions (the clocks of the status bar) and
// lets the sink keep the windows painted. Calls from another thread, and calls within a pulse,
// do nothing.
void Pulse();

// An action every pulse runs while the object lives (a status text that shows the time gone).
// Made on another thread than the user-interface thread, it does nothing.
class ScopedPulseAction {
public:
    explicit ScopedPulseAction(std::function<void()> action);
    ~ScopedPulseAction();
    ScopedPulseAction(const ScopedPulseAction&) = delete;
    ScopedPulseAction& operator=(const ScopedPulseAction&) = delete;

private:
    std::shared_ptr<std::function<void()>> m_action;
};

// While it lives every reading of the pulse clock finds a pulse due, so that a test sees where
// long work pulses whatever the speed of the machine.
class ScopedPulseOnEveryClockReading {
public:
    ScopedPulseOnEveryClockReading();
    ~ScopedPulseOnEveryClockReading();
    ScopedPulseOnEveryClockReading(const ScopedPulseOnEveryClockReading&) = delete;
    ScopedPulseOnEveryClockReading& operator=(const ScopedPulseOnEveryClockReading&) = delete;

private:
    bool m_previous;
};

// Runs work that touches no window and no database off this thread while this thread pulses,
// when this is the user-interface thread of a running application; runs it here otherwise.
// The work of every call runs on one thread, kept for the life of the process, one call at a
// time. An exception of the work comes out here.
void RunWhilePulsing(const std::function<void()>& work);

// Work that goes on beside the work of this thread (a tile's results stored while the next tile
// is gridded). Started on the user-interface thread of a running application, it runs on a
// thread of its own, kept for the life of the process, another than RunWhilePulsing's, and Wait
// waits for it, pulsing as RunWhilePulsing does, and passes on what it raised. Started elsewhere
// it runs at once, and what it raises comes out of Start. The work must touch no window and no
// database, and nothing the thread that started it touches before Wait.
class WorkBeside {
public:
    WorkBeside() = default;
    // Waits for work still going, dropping what it raised: the way out of a failure already told.
    ~WorkBeside();
    WorkBeside(const WorkBeside&) = delete;
    WorkBeside& operator=(const WorkBeside&) = delete;

    // Waits for the work before (passing on what it raised), then starts this one.
    void Start(std::function<void()> work);
    // Nothing when no work was started since the last wait.
    void Wait();

private:
    std::future<void> m_done;
};

// Keeps every report in order, for tests.
class RecordingProgressSink final : public ProgressSink {
public:
    struct Report {
        enum class Kind { Status, Percent, End } kind;
        QString text;
        double percent = 0;
        int panel = 1;
    };

    void SetStatusText(const QString& text, int panel = 1) override;
    void SetPercent(double percent) override;
    void EndProgress() override;
    void KeepPainting() override { ++m_paints; }

    const std::vector<Report>& Reports() const { return m_reports; }
    // How often the windows were kept painted.
    int Paints() const { return m_paints; }
    // The status texts of every panel, in order.
    QStringList StatusTexts() const;
    // The status texts of one panel, in order.
    QStringList StatusTextsOf(int panel) const;
    std::vector<double> Percents() const;
    QString LastStatusText() const;
    bool Ended() const;

private:
    std::vector<Report> m_reports;
    int m_paints = 0;
};

// A null-safe handle on a sink for procedures that report a phrase and a percentage: a
// default-made one reports nothing, so the procedures run the same without any window.
class ProgressReport {
public:
    explicit ProgressReport(ProgressSink* sink = nullptr) : sink_(sink) {}

    ProgressSink* Sink() const { return sink_; }
    void Label(const QString& text) const;
    void Percent(double percent) const;
    // The phrase followed by the percentage as "###" gives it (nothing for 0) and "%".
    void PhrasePercent(const QString& phrase, double percent) const;
    void End() const;

    // "###" + "%" of a percentage: "45%", and "%" alone for 0.
    static QString PercentText(double percent);

    // The step between two reports of a walk over count items: every 5 %, at least 1.
    static long ReportStep(long count);

private:
    ProgressSink* sink_;
};

} // namespace runtime
