#pragma once

// The windows of the ecological set-up and its maintenance: the wizard's start page, its file
// step, the processing window that runs the engine, the registration page, the version
// report, the removal confirmation, and the report chooser every result window uses. They show
// the state of the headless rules and forward every click to them.

#include "components/risksetup/forms/SetupWindows.h"
#include "components/risksetup/forms/frmContaminantMatching.h"
#include "ecological/setup/EcoSetupEngine.h"
#include "ecological/setup/RegistrationRules.h"
#include "platform/runtime/Progress.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ecological {

class frmRiskWizardStartup_Step0 : public risksetup::frmSetupStart {
    Q_OBJECT
public:
    explicit frmRiskWizardStartup_Step0(QWidget* parent = nullptr);
};

class frmRiskWizardFiles_Step1 : public risksetup::frmSetupFile {
    Q_OBJECT
public:
    explicit frmRiskWizardFiles_Step1(QWidget* parent = nullptr);

    // Fills in the name and shows the window modally.
    void SelectTheFiles();
    void Browse();
    void Next();
    // Asks whether to stop; true when the user confirmed and the window is hidden.
    bool QuitSetup() { return QuitConversion(); }

    QLineEdit* Text() const { return m_text; }
    QPushButton* BrowseButton() const { return m_browse; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    QString DefaultFolder() const override;

private:
    QLineEdit* m_text;
    QPushButton* m_browse;
    QPushButton* m_next;
    QPushButton* m_cancel;
};

// The step of a repeated set-up: reset or skip the benchmark part, then the scenario part.
class frmRiskWizardToxicologicalFile : public risksetup::frmResetOrSkip {
    Q_OBJECT
public:
    explicit frmRiskWizardToxicologicalFile(QWidget* parent = nullptr);
    // 1 the benchmark part, 2 the scenario part.
    int Page() const { return CurrentStep() + 1; }

protected:
    QString DefaultFolder() const override;
};

// The registration page: the three rows, the registered list and the buttons over
// ecosetup::RegistrationRules.
class frmRiskWizardSetup_Step2 : public risksetup::frmContaminantMatching {
    Q_OBJECT
public:
    frmRiskWizardSetup_Step2(ecosetup::RegistrationRules& rules, QWidget* parent = nullptr);
    // Shows the page modally; true when the user ended it with Next.
    bool ShowRegistration() { return ShowReview(); }

    QComboBox* ContaminantBox(int category) const { return Contaminants(category); }
    QComboBox* MatchBox(int category) const { return Records(category); }
};

// The processing window: one status line and a progress bar while the engine runs.
class frmRiskWizardProcessing : public risksetup::frmSetupProcessing {
    Q_OBJECT
public:
    explicit frmRiskWizardProcessing(QWidget* parent = nullptr);
    ecosetup::EcoSetupInputs Inputs;
    dao::Database PlexaFile;
    ecosetup::EcoSetupResult Result;
    bool RiskSetupComplete() const { return Result.complete; }

    // Runs the engine with the registration page as its presenter; a failure is shown.
    void LaunchSetupWizard();
};

// "Version Information for Ecological Risk": what the workspace holds of the ecological data.
class frmCheckEcoVersion : public QDialog {
    Q_OBJECT
public:
    explicit frmCheckEcoVersion(dao::Database& database, QWidget* parent = nullptr);
    // The label texts top to bottom, as the window shows them.
    static QStringList PopulateLabels(dao::Database& database);
    static QString WebPage();
    QLabel* WebPageLabel() const { return m_link; }
    QList<QLabel*> ReportLabels() const { return m_labels; }

private:
    QList<QLabel*> m_labels;
    QLabel* m_link;
};

class frmDeleteEcoSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmDeleteEcoSetup(QWidget* parent = nullptr);
    bool mbContinue = false;
    QPushButton* YesButton() const { return m_yes; }
    QPushButton* NoButton() const { return m_no; }

private:
    QPushButton* m_yes;
    QPushButton* m_no;
};

// "Report Names": which open report receives a result. OK stays disabled until a report is
// chosen, so a caller never appends to a report nobody picked.
class frmHTMLOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmHTMLOptions(QWidget* parent = nullptr);
    bool Canceled = false;
    // In: the report to preselect (1-based); out: the chosen one.
    qint32 ReportId = 0;
    void setReportNames(qint32 index, const QString& name);

    void ShowHTMLOptions();
    void UnloadHTMLOptions();

    QComboBox* Reports() const { return m_reports; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QStringList m_names;
    QComboBox* m_reports;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_mayUnload = false;
};

}  // namespace ecological
