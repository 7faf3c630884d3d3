#pragma once

// The windows of the human-health setup wizard before any processing: the start question, the
// choice of both reference databases on a first setup, and the reset-or-skip steps of a
// repeated one. They share the file check, the browse dialog, the scenario version check with
// its conversion offer, and the cancel question.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace humanhealth {

class frmRiskWizardStartup : public QDialog {
    Q_OBJECT
public:
    explicit frmRiskWizardStartup(QWidget* parent = nullptr);
    bool SetupCanceled = true;
    QPushButton* YesButton() const { return m_yes; }
    QPushButton* NoButton() const { return m_no; }

private:
    QPushButton* m_yes;
    QPushButton* m_no;
};

class RiskWizardFileWindow : public QDialog {
    Q_OBJECT
public:
    QString InstallationPath;
    QString ChemicalDatabaseName;
    QString ScenarioDatabaseName;
    bool SetupCanceled = false;

    // Shows the check's message and returns false when the file does not open for reading.
    bool CheckTheFileName(const QString& path);
    // The file dialog from the box's text; empty when cancelled.
    QString BrowseDialogBox(const QString& boxText);
    // Asks whether to stop the setup; true when the user confirmed and the window is hidden.
    bool QuitConversion();
    // A scenario database of the older layout is offered for conversion; true when the file
    // is (now) of the current layout and may be used.
    bool AcceptScenarioDatabase(const QString& path);

protected:
    explicit RiskWizardFileWindow(QWidget* parent);
    void FillInFileNamesDefaults();
    void Accept();
    void reject() override;
    bool m_askOnClose = true;
};

class frmRiskWizardFiles : public RiskWizardFileWindow {
    Q_OBJECT
public:
    explicit frmRiskWizardFiles(QWidget* parent = nullptr);
    void FillInFileNames();
    // Fills in the names and shows the window modally.
    void SelectTheFiles();
    void Browse(int box);
    void Next();

    QLineEdit* Text(int box) const { return m_text[box]; }
    QPushButton* BrowseButton(int box) const { return m_browse[box]; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    QLineEdit* m_text[2];
    QPushButton* m_browse[2];
    QPushButton* m_next;
    QPushButton* m_cancel;
};

class frmRiskWizardToxicologicalFile : public RiskWizardFileWindow {
    Q_OBJECT
public:
    explicit frmRiskWizardToxicologicalFile(QWidget* parent = nullptr);
    bool ResetToxicologicalParameters = false;
    bool ResetScenarioParameters = false;
    int Step() const { return m_step; }

    void SetupTheForm();
    void FillInFileNames();
    // Sets the window up for its step, fills in the name and shows it modally.
    void SelectFiles();
    void Browse();
    void Reset();
    void Skip();

    QLabel* StepLabel() const { return m_stepLabel; }
    QLineEdit* Text() const { return m_text; }
    QPushButton* BrowseButton() const { return m_browse; }
    QPushButton* ResetButton() const { return m_reset; }
    QPushButton* SkipButton() const { return m_skip; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    void NextStep();
    int m_step = 0;
    QLabel* m_stepLabel;
    QLineEdit* m_text;
    QPushButton* m_browse;
    QPushButton* m_reset;
    QPushButton* m_skip;
    QPushButton* m_cancel;
};

} // namespace humanhealth
