#include "platform/ui/Progress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

class SilentProgressSink final : public ProgressSink {
public:
    void SetStatusText(const QString&) override {}
    void SetPercent(double) override {}
    void EndProgress() override {}
};

std::shared_ptr<ProgressSink>& Installed()
{
    static std::shared_ptr<ProgressSink> installed;
    return installed;
}

double HeldPercent(double percent)
{
    if (std::isnan(percent))
        return 0;
    return std::clamp(percent, 0.0, 100.0);
}

// Lets the windows repaint while the work goes on, without taking user input.
void KeepPainting() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace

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

WidgetProgressSink::WidgetProgressSink(QStatusBar* statusBar, QProgressBar* progressBar, QLabel* label)
    : m_statusBar(statusBar), m_progressBar(progressBar), m_label(label)
{
    if (m_progressBar)
        m_progressBar->setRange(0, 100);
}

void WidgetProgressSink::SetStatusText(const QString& text)
{
    if (m_statusBar)
        m_statusBar->showMessage(text);
    if (m_label)
        m_label->setText(text);
    KeepPainting();
}

void WidgetProgressSink::SetPercent(double percent)
{
    if (m_progressBar) {
        m_progressBar->setVisible(true);
        m_progressBar->setValue(int(std::lround(HeldPercent(percent))));
    }
    KeepPainting();
}

void WidgetProgressSink::EndProgress()
{
    if (m_progressBar) {
        m_progressBar->reset();
        m_progressBar->setVisible(false);
    }
    KeepPainting();
}

void RecordingProgressSink::SetStatusText(const QString& text)
{
    m_reports.push_back({Report::Kind::Status, text, 0});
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

} // namespace ui
