#include "platform/runtime/Progress.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

#include <algorithm>
#include <cmath>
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

} // namespace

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
