#pragma once

#include "platform/runtime/Progress.h"

#include <QDialog>

#include <memory>

class QCloseEvent;
class QLabel;
class QProgressBar;

// The small window the data editor shows while it loads or checks: a percentage text and a
// bar. Only UnloadTheForm closes it.
class frmDataEditorProgressForm : public QDialog {
    Q_OBJECT
public:
    explicit frmDataEditorProgressForm(QWidget* parent = nullptr);

    QLabel* lblMessage() const { return m_message; }
    QProgressBar* Progress() const { return m_progress; }
    void UnloadTheForm();

    // A sink that shows the window with the caption, writes status texts into lblMessage and
    // percentages into Progress, and unloads the window when it goes.
    static std::unique_ptr<runtime::ProgressSink> Open(const QString& caption, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_message;
    QProgressBar* m_progress;
    bool m_unloadIsAllowed = false;
};
