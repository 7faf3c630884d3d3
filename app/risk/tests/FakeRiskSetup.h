#pragma once

// What a risk component's set-up class shows the program, faked for its tests: the
// contaminants passed in, and the registrations each test sets to hand back. Interface is the
// component's interface; the fakes add what differs.

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>

#include <vector>

template <class Interface>
class FakeRiskSetup : public Interface {
public:
    QStringList names, cas;
    std::vector<bool> matched;
    QStringList resultNames, resultCas;

    QString InstallationPath() const override { return {}; }
    void setInstallationPath(const QString&) override {}
    bool ResetScenarioParameters() const override { return true; }
    bool ResetToxicologicalParameters() const override { return true; }
    void setTargetDatabaseForRiskSetup(const dao::Database&) override {}
    bool OfficiallyMatched(qint32 i) const override { return matched.at(i - 1); }
    QString ResultantContaminantNames(qint32 i) const override { return resultNames.at(i - 1); }
    QString ResultantCasNumbers(qint32 i) const override { return resultCas.at(i - 1); }
    QString ScenarioDatabaseName() const override { return {}; }
    void setScenarioDatabaseName(const QString&) override {}
    QString ChemicalDatabaseName() const override { return {}; }
    void setChemicalDatabaseName(const QString&) override {}
    bool RiskHasBeenPreviouslySetup() const override { return false; }
    void setRiskHasBeenPreviouslySetup(bool) override {}
    QString SetOfCasNumbers(qint32 i) const override { return cas.value(i - 1); }
    void setSetOfCasNumbers(qint32 i, const QString& v) override { Store(cas, i, v); }
    QString SetOfContaminantNames(qint32 i) const override { return names.value(i - 1); }
    void setSetOfContaminantNames(qint32 i, const QString& v) override { Store(names, i, v); }
    void ShowRiskWizard() override {}

private:
    static void Store(QStringList& list, qint32 i, const QString& v)
    {
        while (list.size() < i)
            list << QString();
        list[i - 1] = v;
    }
};
