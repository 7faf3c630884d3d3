#pragma once

// The windows of the human-health setup wizard before any processing: the start question, the
// choice of both reference databases on a first setup, and the reset-or-skip steps of a
// repeated one. Both file steps check a scenario database's version and offer its conversion.

#include "components/risksetup/forms/SetupWindows.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace humanhealth {

class frmRiskWizardStartup : public risksetup::frmSetupStart {
    Q_OBJECT
public:
    explicit frmRiskWizardStartup(QWidget* parent = nullptr);
};

// The first setup's step: both reference databases.
class frmRiskWizardFiles : public risksetup::frmSetupFile {
    Q_OBJECT
public:
    explicit frmRiskWizardFiles(QWidget* parent = nullptr);
    QString ScenarioDatabaseName;

    void FillInFileNames();
    // Fills in the names and shows the window modally.
    void SelectTheFiles();
    void Browse(int box);
    void Next();

    QLineEdit* Text(int box) const { return m_text[box]; }
    QPushButton* BrowseButton(int box) const { return m_browse[box]; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    QString DefaultFolder() const override;

private:
    QLineEdit* m_text[2];
    QPushButton* m_browse[2];
    QPushButton* m_next;
    QPushButton* m_cancel;
};

// A repeated setup's step: reset or skip the toxicological part, then the scenario part.
class frmRiskWizardToxicologicalFile : public risksetup::frmResetOrSkip {
    Q_OBJECT
public:
    explicit frmRiskWizardToxicologicalFile(QWidget* parent = nullptr);
    QString ScenarioDatabaseName;
    // 0 the toxicological part, 1 the scenario part.
    int Step() const { return CurrentStep(); }

protected:
    QString DefaultFolder() const override;
    bool TakeScenarioFile(const QString& path) override;
    QString ScenarioStartName() override;
};

} // namespace humanhealth
