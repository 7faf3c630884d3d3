#include "platform/ui/WidgetProgressSink.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace ui {

namespace {

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void ZeroUpperVectorHalves() { _mm256_zeroupper(); }
#endif

// Painting a text now and then leaves the upper halves of the AVX registers in use, and the
// work that goes on after it, built for plain SSE, then pays for every vector instruction
// until something clears them: reading the results of a grid's tiles took up to twice as
// long while the status bar's text changed at every pulse. Clearing them costs next to
// nothing.
void ClearVectorStateAfterPainting()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        ZeroUpperVectorHalves();
#endif
}

// Lets the windows repaint while the work goes on, without taking user input.
void PaintWindows()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ClearVectorStateAfterPainting();
}

} // namespace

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
    PaintWindows();
}

void WidgetProgressSink::SetPercent(double percent)
{
    if (m_progressBar) {
        m_progressBar->setVisible(true);
        m_progressBar->setValue(int(std::lround(runtime::HeldPercent(percent))));
    }
    PaintWindows();
}

void WidgetProgressSink::EndProgress()
{
    if (m_progressBar) {
        m_progressBar->reset();
        m_progressBar->setVisible(false);
    }
    PaintWindows();
}

void WidgetProgressSink::KeepPainting() { PaintWindows(); }

} // namespace ui
