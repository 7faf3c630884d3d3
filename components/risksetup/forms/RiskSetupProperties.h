#pragma once

// The properties every risk component's public set-up class has in common: the contaminants
// handed in by position (1-based), the reference database names, the reset and cancel flags,
// and the registration of each position that a completed run hands back; and the wizard's
// first steps, the start question and the file step. Interface is the component's own
// interface, which declares the properties.

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace risksetup {

// A file step that names a scenario database besides the reference one.
template <class Step>
concept NamesScenarioDatabase = requires(Step& step) { step.ScenarioDatabaseName; };

// Shows which list the program forgot to hand over; true when both hold contaminants.
bool ContaminantListsGiven(const QStringList& names, const QStringList& casNumbers);

template <class Interface>
class RiskSetupProperties : public Interface {
public:
    QString InstallationPath() const override { return m_installationPath; }
    void setInstallationPath(const QString& value) override { m_installationPath = value; }
    bool ResetScenarioParameters() const override { return m_resetScenario; }
    bool ResetToxicologicalParameters() const override { return m_resetToxicological; }
    void setTargetDatabaseForRiskSetup(const dao::Database& workspace) override { m_workspace = workspace; }
    bool OfficiallyMatched(qint32 alIndex) const override { return Entry(m_registered, alIndex, false); }
    QString ResultantContaminantNames(qint32 alIndex) const override { return Entry(m_resultantNames, alIndex); }
    QString ResultantCasNumbers(qint32 alIndex) const override { return Entry(m_resultantCasNumbers, alIndex); }
    bool SetupCanceled() const override { return m_setupCanceled; }
    QString ScenarioDatabaseName() const override { return m_scenarioDatabase; }
    void setScenarioDatabaseName(const QString& value) override { m_scenarioDatabase = value; }
    QString ChemicalDatabaseName() const override { return m_chemicalDatabase; }
    void setChemicalDatabaseName(const QString& value) override { m_chemicalDatabase = value; }
    bool RiskIsNowSetup() const override { return m_riskIsNowSetup; }
    bool RiskHasBeenPreviouslySetup() const override { return m_previouslySetup; }
    void setRiskHasBeenPreviouslySetup(bool value) override { m_previouslySetup = value; }
    qint32 SubsetRecordsetPointers(qint32 alIndex) const override { return Entry(m_tableIndexes, alIndex, 0); }
    QString SetOfCasNumbers(qint32 alIndex) const override { return Entry(m_cas, alIndex); }
    void setSetOfCasNumbers(qint32 alIndex, const QString& value) override { Store(m_cas, alIndex, value); }
    QString SetOfContaminantNames(qint32 alIndex) const override { return Entry(m_names, alIndex); }
    void setSetOfContaminantNames(qint32 alIndex, const QString& value) override { Store(m_names, alIndex, value); }

protected:
    template <class T>
    static T Entry(const std::vector<T>& list, qint32 alIndex, T fallback)
    {
        return alIndex >= 1 && alIndex <= static_cast<qint32>(list.size()) ? list[alIndex - 1] : fallback;
    }
    static QString Entry(const QStringList& list, qint32 alIndex)
    {
        return alIndex >= 1 && alIndex <= list.size() ? list[alIndex - 1] : QString();
    }
    static void Store(QStringList& list, qint32 alIndex, const QString& value)
    {
        if (alIndex < 1)
            return;
        while (list.size() < alIndex)
            list << QString();
        list[alIndex - 1] = value;
    }

    // The start question; false when the user stopped the set-up there.
    template <class StartWindow>
    bool AskToStart(QWidget* parent)
    {
        StartWindow start(parent);
        start.exec();
        if (start.SetupCanceled) {
            m_setupCanceled = true;
            return false;
        }
        return true;
    }

    // The file step: a repeated set-up resets or skips each part, a first one names the
    // databases. False when the user stopped the set-up there.
    template <class RepeatedStep, class FirstStep>
    bool AskForFiles(QWidget* parent)
    {
        if (m_previouslySetup) {
            RepeatedStep files(parent);
            OfferNames(files);
            files.SelectFiles();
            if (files.SetupCanceled) {
                m_setupCanceled = true;
                return false;
            }
            m_resetScenario = files.ResetScenarioParameters;
            m_resetToxicological = files.ResetToxicologicalParameters;
            if constexpr (NamesScenarioDatabase<RepeatedStep>)
                if (m_resetScenario)
                    m_scenarioDatabase = files.ScenarioDatabaseName;
            if (m_resetToxicological)
                m_chemicalDatabase = files.ChemicalDatabaseName;
            return true;
        }
        FirstStep files(parent);
        OfferNames(files);
        files.SelectTheFiles();
        if (files.SetupCanceled) {
            m_setupCanceled = true;
            return false;
        }
        m_chemicalDatabase = files.ChemicalDatabaseName;
        if constexpr (NamesScenarioDatabase<FirstStep>)
            m_scenarioDatabase = files.ScenarioDatabaseName;
        return true;
    }

    // The contaminants handed in, positions 1 to the number of CAS numbers.
    void AppendContaminants(QStringList& names, QStringList& casNumbers) const
    {
        for (int i = 1; i <= static_cast<int>(m_cas.size()); ++i) {
            names << Entry(m_names, i);
            casNumbers << Entry(m_cas, i);
        }
    }

    // A run's registration of the positions handed in (Result has registered,
    // resultantNames, resultantCasNumbers and tableIndexes per position).
    template <class Result>
    void TakeResults(const Result& result)
    {
        const int n = static_cast<int>(m_cas.size());
        m_registered.assign(n, false);
        m_resultantNames.clear();
        m_resultantCasNumbers.clear();
        m_tableIndexes.assign(n, 0);
        for (int i = 0; i < n; ++i) {
            m_resultantNames << Entry(result.resultantNames, i + 1);
            m_resultantCasNumbers << Entry(result.resultantCasNumbers, i + 1);
            m_tableIndexes[i] = Entry(result.tableIndexes, i + 1, qint32(0));
            m_registered[i] = Entry(result.registered, i + 1, false);
        }
    }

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

private:
    template <class Step>
    void OfferNames(Step& files) const
    {
        files.ChemicalDatabaseName = m_chemicalDatabase;
        if constexpr (NamesScenarioDatabase<Step>)
            files.ScenarioDatabaseName = m_scenarioDatabase;
        files.InstallationPath = m_installationPath;
    }

    std::vector<bool> m_registered;
    QStringList m_resultantNames;
    QStringList m_resultantCasNumbers;
    std::vector<qint32> m_tableIndexes;
};

} // namespace risksetup
