/*
 * Forwards captions and percentages to the progress sink when there is one, and supplies the
 * percentage text and reporting interval used with them.
 */
#include "app/workspace/ImportProgress.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

#include <algorithm>

void ImportProgress::Label(const QString& text) const
{
    if (sink_)
        sink_->SetStatusText(text);
}

void ImportProgress::Percent(double percent) const
{
    if (sink_)
        sink_->SetPercent(percent);
}

void ImportProgress::PhrasePercent(const QString& phrase, double percent) const
{
    if (!sink_)
        return;
    sink_->SetPercent(percent);
    sink_->SetStatusText(phrase + PercentText(percent));
}

void ImportProgress::End() const
{
    if (sink_)
        sink_->EndProgress();
}

QString ImportProgress::PercentText(double percent)
{
    return runtime::Format(percent, QStringLiteral("###")) + QStringLiteral("%");
}

long ImportProgress::ReportStep(long count)
{
    // 200 items give a step of 10. With 0 items the product is 0, and the minimum of 1 keeps a
    // walk from stepping by nothing.
    return std::max<long>(1, runtime::CLng(0.05 * double(count)));
}
