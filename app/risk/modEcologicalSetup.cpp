#include "app/risk/modEcologicalSetup.h"

#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/workspace/import/modDataSummaryTables.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Transaction.h"

namespace modEcologicalSetup {

bool IsEcologicalMedium(long medium)
{
    return medium == 1 || medium == 2 || medium == 4 || medium == 5;
}

void CollectUniqueContaminantNames(const QStringList& names, const QStringList& casNumbers, QStringList& uniqueNames,
                                   QStringList& uniqueCasNumbers)
{
    uniqueNames.clear();
    uniqueCasNumbers.clear();
    for (int j = 0; j < names.size(); ++j)
        if (!uniqueNames.contains(names[j])) {
            uniqueNames << names[j];
            uniqueCasNumbers << casNumbers.value(j);
        }
}

SetupOutcome SetupEcologicalRisk(ecological::IEcologicalRiskSetup& wizard, dao::Database& workspace,
                                 const SetupInputs& in, clsAnalysisTypes& analysisTypes, bool& setupSinceOpen)
{
    SetupOutcome outcome;
    const auto fail = [&outcome](const QString& cause) {
        outcome.failure = QStringLiteral("An error (%1) occured while attempting to setup the ecological risk assessment "
                                         "- Terminating.")
                              .arg(cause);
        return outcome;
    };
    QStringList candidates;
    QStringList candidateCas;
    for (long i = 1; i <= in.n; ++i)
        if (IsEcologicalMedium(in.mediaTypes(i))) {
            candidates << in.links.names(i);
            candidateCas << in.links.casNumbers(i);
        }
    if (candidates.isEmpty())
        return fail(QStringLiteral("no contaminant is measured in surface water, soil, sediment or biota"));
    QStringList unique;
    QStringList uniqueCas;
    CollectUniqueContaminantNames(candidates, candidateCas, unique, uniqueCas);

    wizard.setChemicalDatabaseName(in.benchmarkDatabase);
    wizard.setRiskHasBeenPreviouslySetup(false);
    wizard.setScenarioDatabaseName(QString());
    wizard.setInstallationPath(in.installationPath);
    for (int p = 0; p < unique.size(); ++p)
        wizard.setSetOfCasNumbers(p + 1, uniqueCas[p]);
    for (int p = 0; p < unique.size(); ++p)
        wizard.setSetOfContaminantNames(p + 1, unique[p]);
    wizard.setTargetDatabaseForRiskSetup(workspace);
    wizard.ShowRiskWizard();
    if (!wizard.RiskIsNowSetup())
        return outcome;

    ContaminantLinks links = in.links;
    for (long k = 1; k <= in.n; ++k)
        if (!IsEcologicalMedium(in.mediaTypes(k)))
            links.matchIndexes(k) = 0;
    for (int p = 0; p < unique.size(); ++p)
        for (long k = 1; k <= in.n; ++k) {
            if (!IsEcologicalMedium(in.mediaTypes(k)) || in.links.names(k) != unique[p])
                continue;
            links.registered(k) = wizard.OfficiallyMatched(p + 1);
            if (links.registered(k)) {
                links.casNumbers(k) = wizard.ResultantCasNumbers(p + 1);
                links.names(k) = wizard.ResultantContaminantNames(p + 1);
                links.matchIndexes(k) = static_cast<long>(k);
            } else {
                links.matchIndexes(k) = 0;
            }
        }

    clsAnalysisTypes types = analysisTypes;
    if (!setupSinceOpen) {
        types.setExposureStatistic(kEcological, 20);
        types.setScreeningStatistic(kEcological, 16);
    }
    types.setSetup(kEcological, true);
    try {
        dao::Transaction transaction(workspace);
        modDataSummaryTables::CreateAnalysisIndexTable(workspace, types.Name(kEcological) + QStringLiteral(" Indexes"),
                                                       links.names, links.casNumbers, links.registered,
                                                       links.matchIndexes, in.n);
        const TableStatus saved = modDatabaseOperations::SaveAnalysisTypeTable(workspace, types);
        if (!saved.ok())
            throw dao::DaoError(3001, saved.message());
        transaction.Commit();
    } catch (const dao::DaoError& error) {
        workspace.TableDefs().Refresh();
        return fail(error.description());
    }
    analysisTypes = types;
    setupSinceOpen = true;
    outcome.ok = true;
    outcome.links = links;
    return outcome;
}

std::vector<long> ContaminantsToRematch(long current, long n, const runtime::Array1<bool>& registered,
                                        const runtime::Array1<QString>& names)
{
    std::vector<long> chosen;
    for (long i = 1; i <= n; ++i)
        if (registered(i) == registered(current) && names(i) == names(current))
            chosen.push_back(i);
    return chosen;
}

void WriteRematch(dao::Database& workspace, const std::vector<long>& chosen, const QString& name, const QString& cas,
                  runtime::Array1<QString>& names, runtime::Array1<QString>& casNumbers,
                  runtime::Array1<bool>& registered, runtime::Array1<long>& matchIndexes)
{
    // An ecological link names each contaminant by its own position.
    modHumanHealthSetup::WriteAssignedLinks(workspace, kEcologicalIndexes, chosen, name, cas, std::nullopt, names,
                                            casNumbers, registered, matchIndexes);
}

QString DeleteEcologicalAnalysisFromWorkspace(ecological::IEcologicalRiskSetup& component, dao::Database& workspace,
                                              clsAnalysisTypes& analysisTypes)
{
    clsAnalysisTypes types = analysisTypes;
    types.setSetup(kEcological, false);
    try {
        dao::Transaction transaction(workspace);
        component.DeleteEcoSetup(workspace, false);
        modTableBuilder::DeleteTableIfPresent(workspace, types.Name(kEcological) + QStringLiteral(" Indexes"));
        const TableStatus saved = modDatabaseOperations::SaveAnalysisTypeTable(workspace, types);
        if (!saved.ok())
            throw dao::DaoError(3001, saved.message());
        transaction.Commit();
    } catch (const dao::DaoError& error) {
        workspace.TableDefs().Refresh();
        return error.description();
    }
    analysisTypes = types;
    return {};
}

}  // namespace modEcologicalSetup
