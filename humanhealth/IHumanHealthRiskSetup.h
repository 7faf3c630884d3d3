#pragma once

// The human-health risk setup as the program drives it from Setup > "Human Health Risk": the
// workspace's contaminants go in (1-based, by position), the wizard asks the user, matches and
// registers them, copies the reference tables into the workspace, and the registration of each
// position comes back.

#include "platform/dao/Database.h"

#include <QString>

namespace humanhealth {

inline constexpr const char* kHumanHealthRiskSetupClassId = "HumanHealth.HumanHealthRiskSetup";

class IHumanHealthRiskSetup {
public:
    virtual ~IHumanHealthRiskSetup() = default;

    virtual QString InstallationPath() const = 0;
    virtual void setInstallationPath(const QString& value) = 0;
    virtual bool ResetScenarioParameters() const = 0;
    virtual bool ResetToxicologicalParameters() const = 0;
    virtual void setTargetDatabaseForRiskSetup(const dao::Database& workspace) = 0;
    virtual bool OfficiallyMatched(qint32 alIndex) const = 0;
    virtual QString ResultantContaminantNames(qint32 alIndex) const = 0;
    virtual QString ResultantCasNumbers(qint32 alIndex) const = 0;
    virtual bool SetupCanceled() const = 0;
    virtual QString ScenarioDatabaseName() const = 0;
    virtual void setScenarioDatabaseName(const QString& value) = 0;
    virtual QString ChemicalDatabaseName() const = 0;
    virtual void setChemicalDatabaseName(const QString& value) = 0;
    virtual bool RiskIsNowSetup() const = 0;
    virtual bool RiskHasBeenPreviouslySetup() const = 0;
    virtual void setRiskHasBeenPreviouslySetup(bool value) = 0;
    virtual qint32 SubsetRecordsetPointers(qint32 alIndex) const = 0;
    virtual QString SetOfCasNumbers(qint32 alIndex) const = 0;
    virtual void setSetOfCasNumbers(qint32 alIndex, const QString& value) = 0;
    virtual QString SetOfContaminantNames(qint32 alIndex) const = 0;
    virtual void setSetOfContaminantNames(qint32 alIndex, const QString& value) = 0;
    // Runs the wizard modally; the results are the properties above.
    virtual void ShowRiskWizard() = 0;
};

} // namespace humanhealth
