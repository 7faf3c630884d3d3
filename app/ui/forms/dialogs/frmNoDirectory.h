#pragma once

#include <QDialog>
#include <QString>

class QLabel;

// "Directory not found": offered by the output-file name check when the folder of the name
// does not exist; Yes creates the folder (one level) and checks the name again.
class frmNoDirectory : public QDialog {
    Q_OBJECT
public:
    explicit frmNoDirectory(QWidget* parent = nullptr);

    // The check of an output file name (folders separated by "\" or "/"). A name that can
    // not name a file is reported (OK button) and fails. The folder part becomes the
    // requested directory; when that folder is missing this dialog asks whether to create
    // it, and the check passes only once it exists. Sets State().LastCheckPassed to the
    // result. Nothing is created but the folder the user agreed to.
    static bool ValidateFileName(const QString& outputFileName);

    // The folder part of the name last checked, ending with its separator.
    static QString RequestedDirectory();

    QLabel* Label1() const { return m_label; }
    // "Yes": create the folder; on success check the name again.
    void Command1_Click();
    // "No".
    void Command2_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_outputFileName;
    QLabel* m_label;
};
