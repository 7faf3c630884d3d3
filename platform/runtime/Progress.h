#pragma once

#include <QString>
#include <QStringList>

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

    const std::vector<Report>& Reports() const { return m_reports; }
    // The status texts of every panel, in order.
    QStringList StatusTexts() const;
    // The status texts of one panel, in order.
    QStringList StatusTextsOf(int panel) const;
    std::vector<double> Percents() const;
    QString LastStatusText() const;
    bool Ended() const;

private:
    std::vector<Report> m_reports;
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
