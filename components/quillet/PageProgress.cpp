#include "components/quillet/PageProgress.h"

#include <algorithm>
#include <cmath>

namespace quillet {

namespace {

// Both are touched on the user-interface thread only: the texts change in its pulses, and the
// commands run there.
quint64& TextCount()
{
    static quint64 count = 0;
    return count;
}

int& CommandDepth()
{
    static int depth = 0;
    return depth;
}

} // namespace

PageProgress::PageProgress(QString phrase, qint64 total) : m_phrase(std::move(phrase)), m_total(total) {}

quint64 PageProgress::TextsShown() { return TextCount(); }

void PageProgress::Show()
{
    QString text = m_phrase;
    if (m_total > 0) {
        const double done = std::clamp(double(m_done.load(std::memory_order_relaxed)), 0.0, double(m_total));
        text += QLatin1Char(' ') + QString::number(qint64(std::floor(done / double(m_total) * 100.0)))
                + QLatin1Char('%');
    }
    if (text == m_shown)
        return;
    m_shown = text;
    ++TextCount();
    runtime::CurrentProgress().SetStatusText(text, 1);
}

PageCommand::PageCommand(QString endText)
    : m_endText(std::move(endText)), m_shownBefore(TextCount()), m_outermost(CommandDepth()++ == 0)
{
}

PageCommand::~PageCommand()
{
    --CommandDepth();
    if (m_outermost && TextCount() != m_shownBefore)
        runtime::CurrentProgress().SetStatusText(m_endText, 1);
}

} // namespace quillet
