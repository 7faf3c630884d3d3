#pragma once

#include "platform/runtime/Progress.h"

#include <QPointer>

class QLabel;
class QProgressBar;
class QStatusBar;

namespace ui {

// Shows the reports in a status bar and, when given, a progress bar (and a label that
// repeats the status text, as a progress window has). The widgets may be destroyed
// before the sink; reports to a destroyed widget are dropped.
class WidgetProgressSink final : public runtime::ProgressSink {
public:
    WidgetProgressSink(QStatusBar* statusBar, QProgressBar* progressBar = nullptr, QLabel* label = nullptr);
    // The label that shows the status text of panel 2 (the main window's second panel).
    void setSecondPanel(QLabel* panel);
    // Panel 1 goes to the status bar (and the label); panel 2 to its label, or to the status
    // bar when the sink has none, so that no text is lost.
    void SetStatusText(const QString& text, int panel = 1) override;
    void SetPercent(double percent) override;
    void EndProgress() override;
    void KeepPainting() override;

private:
    QPointer<QStatusBar> m_statusBar;
    QPointer<QProgressBar> m_progressBar;
    QPointer<QLabel> m_label;
    QPointer<QLabel> m_secondPanel;
};

} // namespace ui
