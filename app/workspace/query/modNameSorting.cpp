/*
 * Builds sorted copies of contaminant names together with their indices, and loads the parallel
 * arrays of an analysis index table. Both sorting functions gather names and ids into two vectors
 * of equal length and pass them to SortPairs, which orders positions rather than strings so that a
 * name and its id cannot part. They use the database just to drop the scratch table.
 * ReadAnalysisIndexTable is independent of them and takes its row count from an array the caller
 * has already sized.
 */
#include "app/workspace/query/modNameSorting.h"

#include "platform/dao/DaoError.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace modNameSorting {

namespace {

const QString kScratchTable = QStringLiteral("AlphabeticalNames");

void RemoveScratchTable(dao::Database& db)
{
    // The open test comes first, so the table list is not asked for on a closed database and
    // sorting still works without one.
    if (db.IsOpen() && db.TableDefs().Contains(kScratchTable))
        db.TableDefs().Delete(kScratchTable);
}

void SortPairs(const std::vector<QString>& names, const std::vector<long>& ids, runtime::Array1<QString>& sortedNames,
               runtime::Array1<long>& sortedIds)
{
    // The locale is fixed so that the order does not change with the regional settings of the
    // machine.
    QCollator collator{QLocale(QLocale::English, QLocale::UnitedStates)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // Positions are sorted, not names: {"beta", "Alpha", "ALPHA"} turns 0,1,2 into 1,2,0, the two
    // equal names staying in input order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return collator.compare(names[a], names[b]) < 0; });
    const long n = long(names.size());
    // The inputs were copied into vectors before this point, so a caller may pass the same array
    // as input and output. Without names both arrays hold element 0 alone.
    sortedNames.ReDim(0, n);
    sortedIds.ReDim(0, n);
    for (long k = 1; k <= n; ++k) {
        sortedNames(k) = names[order[std::size_t(k - 1)]];
        sortedIds(k) = ids[order[std::size_t(k - 1)]];
    }
}

} // namespace

void SortIncludedContaminantNames(dao::Database& db, long numberInMedium,
                                  const runtime::Array1<bool>& contaminantIsIncluded, bool includeOnly,
                                  const MediaContaminantArray& mediaTypeContaminantArray, long medium,
                                  const runtime::Array1<QString>& contaminantNames,
                                  runtime::Array1<QString>& sortedNames, runtime::Array1<long>& sortedIds)
{
    RemoveScratchTable(db);
    std::vector<QString> names;
    std::vector<long> ids;
    for (long k = 1; k <= numberInMedium; ++k) {
        // k is a position within the medium, while the flags and names are indexed by contaminant,
        // so the position has to be translated first.
        const long c = mediaTypeContaminantArray(k, medium);
        if (includeOnly && !contaminantIsIncluded(c))
            continue;
        names.push_back(contaminantNames(c));
        ids.push_back(c);
    }
    SortPairs(names, ids, sortedNames, sortedIds);
}

void SortNamesAlphabetically(dao::Database& db, const runtime::Array1<QString>& names,
                             const runtime::Array1<long>& ids, runtime::Array1<QString>& sortedNames,
                             runtime::Array1<long>& sortedIds)
{
    // An array that was never allocated has no upper bound to ask for and counts as empty.
    const long m = names.IsAllocated() ? names.UBound() : 0;
    if (m < 1)
        return;
    RemoveScratchTable(db);
    std::vector<QString> list;
    std::vector<long> listIds;
    for (long i = 1; i <= m; ++i) {
        list.push_back(names(i));
        listIds.push_back(ids(i));
    }
    SortPairs(list, listIds, sortedNames, sortedIds);
}

void ReadAnalysisIndexTable(dao::Database& db, const QString& tableName, runtime::Array1<QString>& assignedNames,
                            runtime::Array1<QString>& casNumbers, runtime::Array1<bool>& contaminantIsMatchedUp,
                            runtime::Array1<long>& contaminantMatchIndices)
{
    // The bound is read before the arrays are re-created, so assignedNames must arrive allocated.
    // An upper bound of 29 means rows 1..20 and pooled items 21..29.
    const long upper = assignedNames.UBound();
    const long n = upper - 9;
    assignedNames.ReDim(0, upper);
    casNumbers.ReDim(0, upper);
    contaminantIsMatchedUp.ReDim(0, upper);
    contaminantMatchIndices.ReDim(0, upper);

    auto rs = db.OpenRecordset(tableName, dao::RecordsetType::Table);
    // Seek searches through the current index, so the index has to be chosen before the loop.
    rs.SetIndex(QStringLiteral("TableIndexer"));
    for (long i = 1; i <= n; ++i) {
        rs.Seek(QStringLiteral("="), {dao::Value(qint32(i))});
        if (rs.NoMatch())
            throw dao::DaoError(dao::err::NoCurrentRecord,
                                QStringLiteral("No row %1 in the table \"%2\".").arg(i).arg(tableName));
        const dao::Value name = rs.Fields(QStringLiteral("Assigned Contaminant Names")).Value();
        if (!name.isNull())
            assignedNames(i) = name.toString();
        const dao::Value cas = rs.Fields(QStringLiteral("Assigned CasNumbers")).Value();
        if (!cas.isNull())
            casNumbers(i) = cas.toString();
        const dao::Value assigned = rs.Fields(QStringLiteral("Officially Assigned")).Value();
        if (!assigned.isNull())
            contaminantIsMatchedUp(i) = assigned.toBool();
        const dao::Value index = rs.Fields(QStringLiteral("Index")).Value();
        if (!index.isNull())
            contaminantMatchIndices(i) = index.toLong();
    }
    // Only name and CAS number are set for the pooled items; their match flag and match index stay
    // as ReDim left them.
    for (long j = 1; j <= 9; ++j) {
        assignedNames(n + j) = QStringLiteral("Pooled Data");
        casNumbers(n + j).clear();
    }
    rs.Close();
}

} // namespace modNameSorting
