#pragma once

// The human-health setup wizard's driver and its processing window, and the single
// toxicological relink: the public classes the program creates by identifier.

#include "components/risksetup/forms/RiskSetupProperties.h"
#include "components/risksetup/forms/SetupWindows.h"
#include "humanhealth/IHumanHealthRiskSetup.h"
#include "humanhealth/ISingleToxicologicalRelink.h"
#include "humanhealth/setup/RiskSetupRun.h"

#include <QDialog>
#include <QObject>
#include <QStringList>

#include <vector>

namespace humanhealth {

// Shows the label and the progress bar while a run holds the user-interface thread.
class frmRiskSetupWizard : public risksetup::frmSetupProcessing {
    Q_OBJECT
public:
    explicit frmRiskSetupWizard(QWidget* parent = nullptr);
    setup::RiskSetupInputs Inputs;
    setup::RiskSetupResult Result;
    bool RiskSetupComplete() const { return Result.complete; }

    void LaunchSetupWizard();
    // Shows the review dialog over the match; true when the user ended it with Next.
    bool ReviewContaminantMatches(setup::MatchReview& review);
};

class HumanHealthRiskSetup : public QObject, public risksetup::RiskSetupProperties<IHumanHealthRiskSetup> {
    Q_OBJECT
public:
    explicit HumanHealthRiskSetup(QObject* parent = nullptr) : QObject(parent) {}

    void ShowRiskWizard() override;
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
