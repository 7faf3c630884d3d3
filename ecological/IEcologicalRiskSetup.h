#pragma once

// The ecological set-up as the program drives it from Setup > "Ecological Risk" and the
// Ecological > "Configure Ecological Risk" items: the workspace's contaminants go in (1-based,
// by position), the wizard matches and registers them and copies the benchmark tables into the
// workspace, and each position's registration comes back. The class registers under
// kEcologicalRiskSetupClassId; the program creates one per task.

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>

namespace ecological {

// The ecological tables of a workspace, in the order a removal drops them.
inline QStringList EcologicalSetupTables()
{
    const QString exposure = QStringLiteral("Ecological Terrestrial Exposure Parameters ");
    return {QStringLiteral("Ecological Physical Parameters"),   QStringLiteral("Ecological SD Benchmarks"),
            QStringLiteral("Ecological SD Conversion Factors"), QStringLiteral("Ecological SO Benchmarks"),
            QStringLiteral("Ecological SW Benchmarks"),         QStringLiteral("Ecological SW Conversion Factors"),
            QStringLiteral("Ecological Benchmark Hierarchies"), QStringLiteral("Ecological Benchmark Version"),
            QStringLiteral("Ecological BIO Benchmarks"),        exposure + QStringLiteral("Female"),
            exposure + QStringLiteral("Juvenile"),              exposure + QStringLiteral("Male"),
            exposure + QStringLiteral("SSL")};
}

class IEcologicalRiskSetup {
public:
    virtual ~IEcologicalRiskSetup() = default;

    virtual QString InstallationPath() const = 0;
    virtual void setInstallationPath(const QString& value) = 0;
    virtual bool ResetScenarioParameters() const = 0;
    virtual bool ResetToxicologicalParameters() const = 0;
    virtual qint32 SetOfMediaTypes(qint32 alIndex) const = 0;
    virtual void setSetOfMediaTypes(qint32 alIndex, qint32 value) = 0;
    virtual void setTargetDatabaseForRiskSetup(const dao::Database& workspace) = 0;
    // Indexed results: 0 / "" / false outside 1..n or before a completed run.
    virtual bool OfficiallyMatched(qint32 alIndex) const = 0;
    virtual QString ResultantContaminantNames(qint32 alIndex) const = 0;
    virtual QString ResultantCasNumbers(qint32 alIndex) const = 0;
    virtual bool SetupCanceled() const = 0;
    virtual bool RelinkCanceled() const = 0;
    virtual QString ScenarioDatabaseName() const = 0;
    virtual void setScenarioDatabaseName(const QString& value) = 0;
    virtual QString ChemicalDatabaseName() const = 0;
    virtual void setChemicalDatabaseName(const QString& value) = 0;
    virtual bool RiskIsNowSetup() const = 0;
    virtual bool RiskHasBeenPreviouslySetup() const = 0;
    virtual void setRiskHasBeenPreviouslySetup(bool value) = 0;
    virtual QString SetOfCasNumbers(qint32 alIndex) const = 0;
    virtual void setSetOfCasNumbers(qint32 alIndex, const QString& value) = 0;
    virtual QString SetOfContaminantNames(qint32 alIndex) const = 0;
    virtual void setSetOfContaminantNames(qint32 alIndex, const QString& value) = 0;
    virtual qint32 SubsetRecordsetPointers(qint32 alIndex) const = 0;

    // The version and contents report of the workspace's ecological tables.
    virtual void CheckEcoVersion(dao::Database& workspace) = 0;
    // Drops the ecological tables, after asking when queryForDelete; true when they were
    // dropped, false when the user declined.
    virtual bool DeleteEcoSetup(dao::Database& workspace, bool queryForDelete) = 0;
    // Runs the wizard modally; the results are the properties above.
    virtual void ShowRiskWizard() = 0;
    // Links the contaminant whose benchmark rows stand under chemicalName to another analyte of
    // a benchmark database the user names, and recopies that analyte's rows. The replacement is
    // written only when one was chosen; failure holds the cause for the user (empty otherwise).
    virtual void SingleContaminantRematch(dao::Database& workspace, const QString& chemicalName,
                                          const QString& casNumber, bool& replacementWasSelected,
                                          QString& replacementName, QString& replacementCasNumber,
                                          QString& failure) = 0;
};

}  // namespace ecological
