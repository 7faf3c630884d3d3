#pragma once

// The human-health setup wizard's driver and its processing window, and the single
// toxicological relink: the public classes the program creates by identifier.

#include "humanhealth/IHumanHealthRiskSetup.h"
#include "humanhealth/ISingleToxicologicalRelink.h"
#include "humanhealth/setup/RiskSetupRun.h"

#include <QDialog>
#include <QObject>
#include <QStringList>

#include <vector>

class QLabel;
class QProgressBar;

namespace humanhealth {

// Shows the label and the progress bar while a run holds the user-interface thread.
class frmRiskSetupWizard : public QDialog {
    Q_OBJECT
public:
    explicit frmRiskSetupWizard(QWidget* parent = nullptr);
    setup::RiskSetupInputs Inputs;
    setup::RiskSetupResult Result;
    bool RiskSetupComplete() const { return Result.complete; }

    void LaunchSetupWizard();
    // Shows the review dialog over the match; true when the user ended it with Next.
    bool ReviewContaminantMatches(setup::MatchReview& review);
    QLabel* Label2() const { return m_label; }

private:
    QLabel* m_label;
    QProgressBar* m_progress;
};

class HumanHealthRiskSetup : public QObject, public IHumanHealthRiskSetup {
    Q_OBJECT
public:
    explicit HumanHealthRiskSetup(QObject* parent = nullptr) : QObject(parent) {}

    QString InstallationPath() const override { return m_installationPath; }
    void setInstallationPath(const QString& value) override { m_installationPath = value; }
    bool ResetScenarioParameters() const override { return m_resetScenario; }
    bool ResetToxicologicalParameters() const override { return m_resetToxicological; }
    void setTargetDatabaseForRiskSetup(const dao::Database& workspace) override { m_workspace = workspace; }
    bool OfficiallyMatched(qint32 alIndex) const override;
    QString ResultantContaminantNames(qint32 alIndex) const override;
    QString ResultantCasNumbers(qint32 alIndex) const override;
    bool SetupCanceled() const override { return m_setupCanceled; }
    QString ScenarioDatabaseName() const override { return m_scenarioDatabase; }
    void setScenarioDatabaseName(const QString& value) override { m_scenarioDatabase = value; }
    QString ChemicalDatabaseName() const override { return m_chemicalDatabase; }
    void setChemicalDatabaseName(const QString& value) override { m_chemicalDatabase = value; }
    bool RiskIsNowSetup() const override { return m_riskIsNowSetup; }
    bool RiskHasBeenPreviouslySetup() const override { return m_previouslySetup; }
    void setRiskHasBeenPreviouslySetup(bool value) override { m_previouslySetup = value; }
    qint32 SubsetRecordsetPointers(qint32 alIndex) const override;
    QString SetOfCasNumbers(qint32 alIndex) const override;
    void setSetOfCasNumbers(qint32 alIndex, const QString& value) override;
    QString SetOfContaminantNames(qint32 alIndex) const override;
    void setSetOfContaminantNames(qint32 alIndex, const QString& value) override;
    void ShowRiskWizard() override;

private:
    void FillResults(const setup::RiskSetupResult& result);

    QString m_installationPath;
    QStringList m_names;
    QStringList m_cas;
    dao::Database m_workspace;
    bool m_previouslySetup = false;
    QString m_chemicalDatabase;
    QString m_scenarioDatabase;
    bool m_resetToxicological = false;
    bool m_resetScenario = false;
    bool m_setupCanceled = false;
    bool m_riskIsNowSetup = false;
    setup::RiskSetupResult m_results;
    bool m_resultsFilled = false;
};

class SingleToxicologicalRelink : public QObject, public ISingleToxicologicalRelink {
    Q_OBJECT
public:
    explicit SingleToxicologicalRelink(QObject* parent = nullptr) : QObject(parent) {}

    bool ReplacementWasSelected() const override { return m_selected; }
    void setReplacementWasSelected(bool value) override { m_selected = value; }
    void ShowRelinkOptions() override;
    qint32 IndexInUserToxicologicalRecordset() const override { return m_userIndex; }
    void setIndexInUserToxicologicalRecordset(qint32 value) override { m_userIndex = value; }
    void setUserToxicologicalRecordset(const dao::Database& workspace) override { m_workspace = workspace; }
    QString ReplacementName() const override { return m_replacementName; }
    qint32 ReplacementIndex() const override { return m_replacementIndex; }
    QString ReplacementCasNumber() const override { return m_replacementCas; }
    QString ChemicalName() const override { return m_chemicalName; }
    void setChemicalName(const QString& value) override { m_chemicalName = value; }
    QString CasNumber() const override { return m_casNumber; }
    void setCasNumber(const QString& value) override { m_casNumber = value; }
    QString ToxicologicalRecordSetName() const override { return m_table; }
    void setToxicologicalRecordSetName(const QString& value) override { m_table = value; }
    QString ToxicologicalDatabaseName() const override { return m_database; }
    void setToxicologicalDatabaseName(const QString& value) override { m_database = value; }

private:
    bool m_selected = false;
    qint32 m_userIndex = 0;
    dao::Database m_workspace;
    QString m_replacementName;
    qint32 m_replacementIndex = 0;
    QString m_replacementCas;
    QString m_chemicalName;
    QString m_casNumber;
    QString m_table;
    QString m_database;
};

} // namespace humanhealth
