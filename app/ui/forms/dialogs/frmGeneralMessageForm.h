#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// A small caption, label and progress bar window for long work. Closing it only hides it;
// UnloadMessageBox closes it for good.
class frmGeneralMessageForm : public QDialog {
    Q_OBJECT
public:
    explicit frmGeneralMessageForm(QWidget* parent = nullptr);

    QLabel* lblMessage() const { return m_message; }
    QProgressBar* ProgressBar() const { return m_bar; }
    void UnloadMessageBox();
    bool MayUnload() const { return m_mayUnload; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_message;
    QProgressBar* m_bar;
    bool m_mayUnload = false;
};
