#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QStatusBar;

namespace ui {

// Where long work reports how it is getting on: a status text (the status bar's) and a
// percentage (a progress bar). Reports keep the windows painting.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void SetStatusText(const QString& text) = 0;
    // 0 to 100; values outside are held to that range.
    virtual void SetPercent(double percent) = 0;
    // The work has ended: the percentage is no longer shown.
    virtual void EndProgress() = 0;
};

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

// Shows the reports in a status bar and, when given, a progress bar (and a label that
// repeats the status text, as a progress window has). The widgets may be destroyed
// before the sink; reports to a destroyed widget are dropped.
class WidgetProgressSink final : public ProgressSink {
public:
    WidgetProgressSink(QStatusBar* statusBar, QProgressBar* progressBar = nullptr, QLabel* label = nullptr);
    void SetStatusText(const QString& text) override;
    void SetPercent(double percent) override;
    void EndProgress() override;

private:
    QPointer<QStatusBar> m_statusBar;
    QPointer<QProgressBar> m_progressBar;
    QPointer<QLabel> m_label;
};

// Keeps every report in order, for tests.
class RecordingProgressSink final : public ProgressSink {
public:
    struct Report {
        enum class Kind { Status, Percent, End } kind;
        QString text;
        double percent = 0;
    };

    void SetStatusText(const QString& text) override;
    void SetPercent(double percent) override;
    void EndProgress() override;

    const std::vector<Report>& Reports() const { return m_reports; }
    QStringList StatusTexts() const;
    std::vector<double> Percents() const;
    QString LastStatusText() const;
    bool Ended() const;

private:
    std::vector<Report> m_reports;
};

} // namespace ui
