#pragma once

// The new-workspace family: the creation wizard's windows, its checks and progress, and the
// data editor over the staged import.

#include <QDialog>

class QPushButton;

// "Plexa File Creation": the first screen of the new-workspace wizard.
class frmWorkspaceCreationStartupScreen : public QDialog {
    Q_OBJECT
public:
    explicit frmWorkspaceCreationStartupScreen(QWidget* parent = nullptr);

    // 0 "Quit", 1 "Next >>".
    void Command1_Click(int index);
    QPushButton* Command1(int index) const { return index == 0 ? m_quit : m_next; }

private:
    QPushButton* m_quit;
    QPushButton* m_next;
};
