#pragma once

// The ecological set-up's public class: the wizard (start page, benchmark database, engine with
// its registration page), the single-contaminant rematch, the removal and the version report.

#include "ecological/IEcologicalRiskSetup.h"
#include "ecological/setup/EcoSetupEngine.h"

#include <QObject>
#include <QStringList>

#include <vector>

namespace ecological {

class EcologicalRiskSetup : public QObject, public IEcologicalRiskSetup {
    Q_OBJECT
public:
    explicit EcologicalRiskSetup(QObject* parent = nullptr) : QObject(parent) {}

    QString InstallationPath() const override { return m_installationPath; }
    void setInstallationPath(const QString& value) override { m_installationPath = value; }
    bool ResetScenarioParameters() const override { return m_resetScenario; }
    bool ResetToxicologicalParameters() const override { return m_resetToxicological; }
    qint32 SetOfMediaTypes(qint32 alIndex) const override;
    void setSetOfMediaTypes(qint32 alIndex, qint32 value) override;
    void setTargetDatabaseForRiskSetup(const dao::Database& workspace) override { m_workspace = workspace; }
    bool OfficiallyMatched(qint32 alIndex) const override;
    QString ResultantContaminantNames(qint32 alIndex) const override;
    QString ResultantCasNumbers(qint32 alIndex) const override;
    bool SetupCanceled() const override { return m_setupCanceled; }
    bool RelinkCanceled() const override { return false; }
    QString ScenarioDatabaseName() const override { return m_scenarioDatabase; }
    void setScenarioDatabaseName(const QString& value) override { m_scenarioDatabase = value; }
    QString ChemicalDatabaseName() const override { return m_chemicalDatabase; }
    void setChemicalDatabaseName(const QString& value) override { m_chemicalDatabase = value; }
    bool RiskIsNowSetup() const override { return m_riskIsNowSetup; }
    bool RiskHasBeenPreviouslySetup() const override { return m_previouslySetup; }
    void setRiskHasBeenPreviouslySetup(bool value) override { m_previouslySetup = value; }
    QString SetOfCasNumbers(qint32 alIndex) const override;
    void setSetOfCasNumbers(qint32 alIndex, const QString& value) override;
    QString SetOfContaminantNames(qint32 alIndex) const override;
    void setSetOfContaminantNames(qint32 alIndex, const QString& value) override;
    qint32 SubsetRecordsetPointers(qint32 alIndex) const override;

    void CheckEcoVersion(dao::Database& workspace) override;
    bool DeleteEcoSetup(dao::Database& workspace, bool queryForDelete) override;
    void ShowRiskWizard() override;
    void SingleContaminantRematch(dao::Database& workspace, const QString& chemicalName, const QString& casNumber,
                                  bool& replacementWasSelected, QString& replacementName,
                                  QString& replacementCasNumber, QString& failure) override;

private:
    QString m_installationPath;
    QStringList m_names;
    QStringList m_cas;
    std::vector<qint32> m_media;
    dao::Database m_workspace;
    bool m_previouslySetup = false;
    QString m_chemicalDatabase;
    QString m_scenarioDatabase;
    bool m_resetToxicological = false;
    bool m_resetScenario = false;
    bool m_setupCanceled = false;
    bool m_riskIsNowSetup = false;
    ecosetup::EcoSetupResult m_results;
};

}  // namespace ecological
