#include "app/risk/modHumanHealthSetup.h"

#include "app/workspace/query/modNameSorting.h"
#include "platform/dao/Transaction.h"

namespace modHumanHealthSetup {

ContaminantLinks ReadImportedLinks(dao::Database& workspace, long n)
{
    ContaminantLinks links;
    links.names.ReDim(0, n + 9);
    modNameSorting::ReadAnalysisIndexTable(workspace, kGeneralIndexes, links.names, links.casNumbers, links.registered,
                                           links.matchIndexes);
    return links;
}

bool IsHumanHealthMedium(long medium)
{
    return medium >= 1 && medium <= 4;
}

long PassContaminants(humanhealth::IHumanHealthRiskSetup& wizard, const ContaminantLinks& imported,
                      const runtime::Array1<long>& mediaTypes, long n)
{
    long k = 0;
    for (long i = 1; i <= n; ++i) {
        if (!IsHumanHealthMedium(mediaTypes(i)))
            continue;
        ++k;
        wizard.setSetOfCasNumbers(static_cast<qint32>(k), imported.casNumbers(i));
        wizard.setSetOfContaminantNames(static_cast<qint32>(k), imported.names(i));
    }
    return k;
}

ContaminantLinks LinksAfterSetup(const humanhealth::IHumanHealthRiskSetup& wizard, const ContaminantLinks& imported,
                                 const runtime::Array1<long>& mediaTypes, long n)
{
    ContaminantLinks links = imported;
    long k = 0;
    for (long j = 1; j <= n; ++j) {
        links.matchIndexes(j) = 0;
        if (!IsHumanHealthMedium(mediaTypes(j))) {
            links.registered(j) = false;
            continue;
        }
        ++k;
        const qint32 position = static_cast<qint32>(k);
        links.registered(j) = wizard.OfficiallyMatched(position);
        if (links.registered(j)) {
            links.casNumbers(j) = wizard.ResultantCasNumbers(position);
            links.names(j) = wizard.ResultantContaminantNames(position);
            links.matchIndexes(j) = wizard.SubsetRecordsetPointers(position);
        }
    }
    return links;
}

std::vector<long> ContaminantsToRelink(long current, long n, const runtime::Array1<bool>& registered,
                                       const runtime::Array1<long>& matchIndexes, const runtime::Array1<QString>& names)
{
    std::vector<long> chosen;
    for (long i = 1; i <= n; ++i) {
        if (registered(current) ? matchIndexes(i) == matchIndexes(current)
                                : !registered(i) && names(i) == names(current))
            chosen.push_back(i);
    }
    return chosen;
}

void WriteRelink(dao::Database& workspace, const std::vector<long>& chosen, const QString& name, const QString& cas,
                 long row, runtime::Array1<QString>& names, runtime::Array1<QString>& casNumbers,
                 runtime::Array1<bool>& registered, runtime::Array1<long>& matchIndexes)
{
    WriteAssignedLinks(workspace, kHumanHealthIndexes, chosen, name, cas, row, names, casNumbers, registered,
                       matchIndexes);
}

void WriteAssignedLinks(dao::Database& workspace, const QString& tableName, const std::vector<long>& chosen,
                        const QString& name, const QString& cas, std::optional<long> row,
                        runtime::Array1<QString>& names, runtime::Array1<QString>& casNumbers,
                        runtime::Array1<bool>& registered, runtime::Array1<long>& matchIndexes)
{
    dao::Transaction transaction(workspace);
    dao::Recordset table = workspace.OpenRecordset(tableName);
    table.SetIndex(QStringLiteral("TableIndexer"));
    for (long i : chosen) {
        table.Seek(QStringLiteral("="), {dao::Value(static_cast<qint32>(i))});
        if (table.NoMatch())
            throw dao::DaoError(3021, QStringLiteral("The contaminant %1 has no row in \"%2\".").arg(i).arg(tableName));
        table.Edit();
        table.SetField(QStringLiteral("Officially Assigned"), dao::Value(true));
        table.SetField(QStringLiteral("Assigned Contaminant Names"), dao::Value(name));
        table.SetField(QStringLiteral("Assigned CasNumbers"), dao::Value(cas));
        table.SetField(QStringLiteral("Index"), dao::Value(static_cast<qint32>(row.value_or(i))));
        table.Update();
    }
    table.Close();
    transaction.Commit();
    for (long i : chosen) {
        names(i) = name;
        casNumbers(i) = cas;
        matchIndexes(i) = row.value_or(i);
        registered(i) = true;
    }
}

} // namespace modHumanHealthSetup
