#pragma once

#include "platform/ui/WidgetProgressSink.h"

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;

// "Creating Plexa file . . .": the label and bar workspace creation fills.
class frmCreationProgress : public QDialog {
    Q_OBJECT
public:
    explicit frmCreationProgress(QWidget* parent = nullptr);

    QLabel* CreationLabel() const { return m_label; }
    QProgressBar* CreationProgressBar() const { return m_bar; }
    // A base name the window would hold; nothing assigns it.
    QString WorkBaseNameString() const { return {}; }
    // Reports sent here go to the label and the bar, and keep the window painting.
    runtime::ProgressSink* Sink() { return m_sink.get(); }

private:
    QLabel* m_label;
    QProgressBar* m_bar;
    std::unique_ptr<runtime::ProgressSink> m_sink;
};
