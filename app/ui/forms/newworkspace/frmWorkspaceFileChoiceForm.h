#pragma once

#include "app/ui/forms/newworkspace/WizardStepDialog.h"

class QLineEdit;
class QPushButton;

// "File Selection": the wizard's choice of the import source and the new workspace file.
class frmWorkspaceFileChoiceForm : public WizardStepDialog {
    Q_OBJECT
public:
    explicit frmWorkspaceFileChoiceForm(QWidget* parent = nullptr);

    // Text1(0) the source, Text1(1) the new workspace file.
    QLineEdit* Text1(int index) const { return index == 0 ? m_source : m_target; }
    QPushButton* Command1(int index) const { return index == 0 ? m_browseSource : m_browseTarget; }
    QPushButton* Command2(int index) const { return index == 1 ? m_cancel : m_next; }

    // The boxes show the chosen paths, or the program folder and "MyPlexaFile.pxa" there.
    void FillInFileNames();
    // "Browse" (0 the source, 1 the new file).
    void Command1_Click(int index);
    // 1 "Cancel", 2 "Next >>".
    void Command2_Click(int index);

    // The new file's name with ".pxa" appended unless it ends with it or with a folder separator.
    static QString WithWorkspaceExtension(const QString& text);

private:
    void Next();

    QLineEdit* m_source;
    QLineEdit* m_target;
    QPushButton* m_browseSource;
    QPushButton* m_browseTarget;
    QPushButton* m_cancel;
    QPushButton* m_next;
};
