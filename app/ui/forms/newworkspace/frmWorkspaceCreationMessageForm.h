#pragma once

#include <QDialog>

class QLabel;

// "Please wait . . .": shown while the wizard examines the source. The user cannot close
// it; the wizard hides it.
class frmWorkspaceCreationMessageForm : public QDialog {
    Q_OBJECT
public:
    explicit frmWorkspaceCreationMessageForm(QWidget* parent = nullptr);
    QLabel* WorkspaceMessageBox() const { return m_label; }
    // Escape does not close it either.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;
    // The text is set after the window is made: the window takes its size from it here.
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_label;
};
