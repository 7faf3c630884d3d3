/*
 * Passes progress reports to whichever of its widgets still exist. Each report, even one that
 * found no widget, ends in HandleEventsWithinWork, and KeepPainting makes that call alone.
 */
#include "platform/ui/WidgetProgressSink.h"

#include "platform/ui/EventsWithinWork.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include <cmath>

namespace ui {

WidgetProgressSink::WidgetProgressSink(QStatusBar* statusBar, QProgressBar* progressBar, QLabel* label)
    : m_statusBar(statusBar), m_progressBar(progressBar), m_label(label)
{
    if (m_progressBar)
        m_progressBar->setRange(0, 100);
}

void WidgetProgressSink::setSecondPanel(QLabel* panel) { m_secondPanel = panel; }

void WidgetProgressSink::SetStatusText(const QString& text, int panel)
{
    if (panel == 2 && m_secondPanel) {
        m_secondPanel->setText(text);
    } else {
        if (m_statusBar)
            m_statusBar->showMessage(text);
        if (m_label)
            m_label->setText(text);
    }
    HandleEventsWithinWork();
}

void WidgetProgressSink::SetPercent(double percent)
{
    if (m_progressBar) {
        // EndProgress hides the bar, so the first percentage of the next task has to show it
        // again.
        m_progressBar->setVisible(true);
        m_progressBar->setValue(int(std::lround(runtime::HeldPercent(percent))));
    }
    HandleEventsWithinWork();
}

void WidgetProgressSink::EndProgress()
{
    if (m_progressBar) {
        // Drops the old value, so that the bar does not reappear with it.
        m_progressBar->reset();
        m_progressBar->setVisible(false);
    }
    HandleEventsWithinWork();
}

void WidgetProgressSink::KeepPainting() { HandleEventsWithinWork(); }

} // namespace ui
