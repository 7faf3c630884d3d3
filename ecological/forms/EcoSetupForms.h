#pragma once

// The windows of the ecological set-up and its maintenance: the wizard's start page, its file
// step, the processing window that runs the engine, the registration page, the version
// report, the removal confirmation, and the report chooser every result window uses. They show
// the state of the headless rules and forward every click to them.

#include "ecological/setup/EcoSetupEngine.h"
#include "ecological/setup/RegistrationRules.h"
#include "platform/runtime/Progress.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace ecological {

class frmRiskWizardStartup_Step0 : public QDialog {
    Q_OBJECT
public:
    explicit frmRiskWizardStartup_Step0(QWidget* parent = nullptr);
    // True until Yes: the close box cancels like No.
    bool SetupCanceled = true;
    QPushButton* YesButton() const { return m_yes; }
    QPushButton* NoButton() const { return m_no; }

private:
    QPushButton* m_yes;
    QPushButton* m_no;
};

class frmRiskWizardFiles_Step1 : public QDialog {
    Q_OBJECT
public:
    explicit frmRiskWizardFiles_Step1(QWidget* parent = nullptr);
    QString ChemicalDatabaseName;
    QString InstallationPath;
    bool SetupCanceled = false;

    // Fills in the name and shows the window modally.
    void SelectTheFiles();
    void Browse();
    void Next();
    // Asks whether to stop; true when the user confirmed and the window is hidden.
    bool QuitSetup();

    QLineEdit* Text() const { return m_text; }
    QPushButton* BrowseButton() const { return m_browse; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    void reject() override;

private:
    QLineEdit* m_text;
    QPushButton* m_browse;
    QPushButton* m_next;
    QPushButton* m_cancel;
    bool m_askOnClose = true;
};

// The step of a repeated set-up: reset or skip the benchmark part, then the scenario part.
class frmRiskWizardToxicologicalFile : public QDialog {
    Q_OBJECT
public:
    explicit frmRiskWizardToxicologicalFile(QWidget* parent = nullptr);
    QString ChemicalDatabaseName;
    QString InstallationPath;
    bool SetupCanceled = false;
    bool ResetToxicologicalParameters = false;
    bool ResetScenarioParameters = false;
    int Page() const { return m_page; }

    void SelectFiles();
    void Reset();
    void Skip();
    void Browse();

    QLineEdit* Text() const { return m_text; }
    QPushButton* ResetButton() const { return m_reset; }
    QPushButton* SkipButton() const { return m_skip; }
    QPushButton* BrowseButton() const { return m_browse; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    void reject() override;

private:
    void ShowPage(int page);
    int m_page = 1;
    QLabel* m_fileLabel;
    QLineEdit* m_text;
    QPushButton* m_reset;
    QPushButton* m_skip;
    QPushButton* m_browse;
    QPushButton* m_cancel;
    bool m_askOnClose = true;
};

// The captions and instruction of a registration page; the custom-screening component shows
// the same page under its own.
struct RegistrationTexts {
    QString openingCaption;
    QString fillingCaption;  // while the lists fill
    QString filledCaption;
    QString instruction;
    static RegistrationTexts Ecological();
};

// The registration page: the three rows, the registered list and the buttons over
// ecosetup::RegistrationRules.
class frmRiskWizardSetup_Step2 : public QDialog {
    Q_OBJECT
public:
    frmRiskWizardSetup_Step2(ecosetup::RegistrationRules& rules, QWidget* parent = nullptr,
                             RegistrationTexts texts = RegistrationTexts::Ecological());
    // Shows the page modally; true when the user ended it with Next.
    bool ShowRegistration();

    QComboBox* ContaminantBox(int category) const { return m_contaminants[category]; }
    QComboBox* MatchBox(int category) const { return m_matches[category]; }
    QListWidget* RegisteredList() const { return m_registered; }
    QPushButton* RegisterButton() const { return m_register; }
    QPushButton* RegisterAllButton() const { return m_registerAll; }
    QPushButton* UnregisterButton() const { return m_unregister; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    void Finish();
    void QuitConversion();

    ecosetup::RegistrationRules& m_rules;
    RegistrationTexts m_texts;
    std::array<QLabel*, 3> m_caption{};
    std::array<QLabel*, 3> m_marker{};
    std::array<QComboBox*, 3> m_contaminants{};
    std::array<QComboBox*, 3> m_matches{};
    QListWidget* m_registered;
    QPushButton* m_cancel;
    QPushButton* m_unregister;
    QPushButton* m_register;
    QPushButton* m_registerAll;
    QPushButton* m_next;
    bool m_completed = false;
    bool m_askOnClose = true;
    bool m_refreshing = false;
};

// The processing window: one status line and a progress bar while the engine runs.
class frmRiskWizardProcessing : public QDialog {
    Q_OBJECT
public:
    explicit frmRiskWizardProcessing(QWidget* parent = nullptr);
    ecosetup::EcoSetupInputs Inputs;
    dao::Database PlexaFile;
    ecosetup::EcoSetupResult Result;
    bool RiskSetupComplete() const { return Result.complete; }

    // Runs the engine with the registration page as its presenter; a failure is shown.
    void LaunchSetupWizard();
    QLabel* StatusLabel() const { return m_label; }

private:
    QLabel* m_label;
    QProgressBar* m_progress;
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
