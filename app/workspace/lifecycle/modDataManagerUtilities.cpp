#include "app/workspace/lifecycle/modDataManagerUtilities.h"

#include "app/workspace/tables/modDatabaseOperations_Boundaries.h"
#include "app/workspace/tables/modDatabaseOperations_Levels.h"
#include "app/workspace/tables/modDatabaseOperations_Miscellaneous.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/Index.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Transaction.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace modDataManagerUtilities {

namespace {

using dao::JetSql::bracket;

const QString kTableIndexer = QStringLiteral("TableIndexer");
const QString kChemicalId = QStringLiteral("ChemicalId");

QString Qualified(const QString& table, const QString& field)
{
    return bracket(table) + QLatin1Char('.') + bracket(field);
}

// The distinct ChemicalIDs of a table; none for an empty table.
std::vector<dao::Value> DistinctChemicalIds(dao::Database& db, const QString& table)
{
    std::vector<dao::Value> ids;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT DISTINCT %1 FROM %2")
                                             .arg(Qualified(table, kChemicalId), bracket(table)),
                                         dao::RecordsetType::Snapshot);
    for (; !rs.IsEOF(); rs.MoveNext())
        ids.push_back(rs.Fields(0).Value());
    rs.Close();
    return ids;
}

void AppendLevelAbove(runtime::Array1<double>& levels, double value)
{
    if (levels(levels.UBound()) < value) {
        levels.ReDimPreserve(levels.UBound() + 1);
        levels(levels.UBound()) = value;
    }
}

void InsertLevelBelow(runtime::Array1<double>& levels, double value)
{
    if (levels(1) > value) {
        levels.ReDimPreserve(levels.UBound() + 1);
        for (long i = levels.UBound(); i > 1; --i)
            levels(i) = levels(i - 1);
        levels(1) = value;
    }
}

} // namespace

void BuildTemporarySelectedData(dao::Database& db, long mediaFieldPosition, long numberOfContaminants,
                                const QString& mediumCode, long contaminantIndex, bool& ok, QString* error)
{
    ok = false;
    const QString target = bracket(TemporarySelectedDataTable);
    const QString source = bracket(SelectedDataTable);
    try {
        dao::Transaction transaction(db);
        modTableBuilder::DeleteTableIfPresent(db, TemporarySelectedDataTable);
        if (contaminantIndex == 0) {
            db.Execute(QStringLiteral("SELECT * INTO %1 FROM %2 WHERE %3 = 0")
                           .arg(target, source, Qualified(SelectedDataTable, kTableIndexer)));
        } else if (contaminantIndex > numberOfContaminants) {
            dao::Recordset fields = db.OpenRecordset(SelectedDataTable, dao::RecordsetType::Table);
            const QString mediaField = fields.Fields(int(mediaFieldPosition)).Name();
            fields.Close();
            db.Execute(QStringLiteral("SELECT * INTO %1 FROM %2 WHERE %3 = ?")
                           .arg(target, source, Qualified(SelectedDataTable, mediaField)),
                       {dao::Value(mediumCode)});
        } else {
            db.Execute(QStringLiteral("SELECT * INTO %1 FROM %2 WHERE %3 = ?")
                           .arg(target, source, Qualified(SelectedDataTable, kChemicalId)),
                       {dao::Value(qint32(contaminantIndex))});
        }
        db.TableDefs().Item(TemporarySelectedDataTable)
            .AppendIndex(dao::Index(kTableIndexer).SetPrimary(true).SetUnique(true).AppendField(kTableIndexer));
        transaction.Commit();
        ok = true;
    } catch (const std::exception& failure) {
        if (error)
            *error = modTableBuilder::FailureDescription(failure);
    }
}

void ReplaceRowsByChemicalID(dao::Database& db, const QString& targetTable, const QString& sourceTable)
{
    dao::Transaction transaction(db);
    const std::vector<dao::Value> ids = DistinctChemicalIds(db, sourceTable);
    if (ids.empty())
        return;
    QStringList targetFields;
    QStringList sourceFields;
    QStringList differences;
    {
        dao::Recordset source = db.OpenRecordset(sourceTable, dao::RecordsetType::Table);
        for (int j = 0; j + 1 < source.FieldCount(); ++j) {
            const QString name = source.Fields(j).Name();
            targetFields << bracket(name);
            sourceFields << Qualified(sourceTable, name);
            // Texts compare case and all: a text column compares without regard to case.
            differences << Qualified(sourceTable, name) + QStringLiteral(" IS NOT ") + Qualified(targetTable, name)
                               + QStringLiteral(" COLLATE BINARY");
        }
    }
    const QString target = bracket(targetTable);
    const QString source = bracket(sourceTable);
    const QString targetKey = Qualified(targetTable, kTableIndexer);
    const QString sourceKey = Qualified(sourceTable, kTableIndexer);
    const QString targetId = Qualified(targetTable, kChemicalId);
    const QString sourceId = Qualified(sourceTable, kChemicalId);
    const QString fromTarget = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = %3 AND %4 = ?").arg(target, targetKey,
                                                                                              sourceKey, targetId);
    const QString fromSource = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = %3 AND %4 = ?").arg(source, sourceKey,
                                                                                              targetKey, sourceId);
    const auto number = [&](const QString& sql, const dao::Value& id) {
        dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, {id, id});
        return rs.Fields(0).Value();
    };
    // The contaminant's source rows, or those numbered beyond a key, appended in their order.
    const auto appendRows = [&](const QString& beyond, const std::vector<dao::Value>& parameters) {
        db.Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5 IS ?%6 ORDER BY %7")
                       .arg(target, targetFields.join(QStringLiteral(", ")), sourceFields.join(QStringLiteral(", ")),
                            source, sourceId, beyond, sourceKey),
                   parameters);
    };
    for (const dao::Value& id : ids) {
        // The source's rows that still carry the number of a row of the contaminant here
        // (they were copied from here) come first in the source, in the order of those rows,
        // then the rows added: the rows that differ are changed, those gone are removed and
        // the added appended, which leaves the contaminant's rows, in order, as replacing
        // them all would. Rows numbered otherwise are replaced all.
        const dao::Value lastKept =
            id.isNull() ? dao::Value()
                        : number(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = ? AND EXISTS (%4)")
                                     .arg(sourceKey, source, sourceId, fromTarget),
                                 id);
        const dao::Value firstAdded =
            lastKept.isNull() ? dao::Value()
                              : number(QStringLiteral("SELECT MIN(%1) FROM %2 WHERE %3 = ? AND NOT EXISTS (%4)")
                                           .arg(sourceKey, source, sourceId, fromTarget),
                                       id);
        if (lastKept.isNull() || (!firstAdded.isNull() && firstAdded.toLong() < lastKept.toLong())) {
            db.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(target, targetId), {id});
            appendRows(QString(), {id});
            continue;
        }
        db.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND NOT EXISTS (%3)").arg(target, targetId, fromSource),
                   {id, id});
        db.Execute(QStringLiteral("UPDATE %1 SET (%2) = (SELECT %3 FROM %4 WHERE %5 = %6) WHERE %7 = ? AND EXISTS "
                                  "(%8 AND (%9))")
                       .arg(target, targetFields.join(QStringLiteral(", ")), sourceFields.join(QStringLiteral(", ")),
                            source, sourceKey, targetKey, targetId, fromSource,
                            differences.join(QStringLiteral(" OR "))),
                   {id, id});
        appendRows(QStringLiteral(" AND %1 > ?").arg(sourceKey), {id, lastKept});
    }
    transaction.Commit();
}

std::vector<std::pair<double, double>> FindFieldRanges(dao::Database& db, const QString& table,
                                                       const std::vector<long>& fieldPositions)
{
    const dao::TableDef definition = db.TableDefs().Item(table);
    const std::vector<dao::Field>& fields = definition.Fields();
    for (const long position : fieldPositions)
        if (position < 0 || position >= long(fields.size()))
            throw dao::DaoError(dao::err::ItemNotFound,
                                QStringLiteral("Item %1 not found in this collection.").arg(position));
    {
        dao::Recordset any = db.OpenRecordset(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(bracket(table)),
                                              dao::RecordsetType::Snapshot);
        any.MoveFirst();
    }
    const auto leadsAnIndex = [&](const QString& name) {
        for (const dao::Index& index : definition.Indexes())
            if (!index.Fields().empty() && index.Fields()[0].name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    const auto extreme = [](const dao::Value& value, double empty) { return value.isNull() ? empty : value.toDouble(); };
    std::vector<std::pair<double, double>> ranges(fieldPositions.size());
    // The engine answers a lone MIN or MAX from an index on the field; without one, a pair
    // per field in a single statement reads every row once for all of them.
    QStringList scanned;
    std::vector<std::size_t> scannedAt;
    for (std::size_t k = 0; k < fieldPositions.size(); ++k) {
        const QString name = fields[std::size_t(fieldPositions[k])].Name();
        const QString field = bracket(name);
        if (!leadsAnIndex(name)) {
            scanned << QStringLiteral("MIN(%1), MAX(%1)").arg(field);
            scannedAt.push_back(k);
            continue;
        }
        auto one = [&](const char* function, double empty) {
            dao::Recordset rs = db.OpenRecordset(
                QStringLiteral("SELECT %1(%2) FROM %3").arg(QLatin1String(function), field, bracket(table)),
                dao::RecordsetType::Snapshot);
            return extreme(rs.Fields(0).Value(), empty);
        };
        ranges[k].first = one("MIN", 1E+20);
        ranges[k].second = one("MAX", -1E+20);
    }
    if (!scanned.isEmpty()) {
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT %1 FROM %2").arg(scanned.join(QStringLiteral(", ")), bracket(table)),
            dao::RecordsetType::Snapshot);
        for (std::size_t j = 0; j < scannedAt.size(); ++j) {
            ranges[scannedAt[j]].first = extreme(rs.Fields(int(2 * j)).Value(), 1E+20);
            ranges[scannedAt[j]].second = extreme(rs.Fields(int(2 * j + 1)).Value(), -1E+20);
        }
    }
    return ranges;
}

void FindFieldRange(dao::Database& db, const QString& table, long fieldPosition, double& minimum, double& maximum)
{
    const std::pair<double, double> range = FindFieldRanges(db, table, {fieldPosition}).front();
    minimum = range.first;
    maximum = range.second;
}

void BuildCoordinateLevels(double eastingMinimum, double eastingMaximum, double northingMinimum,
                           double northingMaximum, double verticalMinimum, double verticalMaximum,
                           runtime::Array1<double>& xLevels, runtime::Array1<double>& yLevels,
                           runtime::Array1<double>& zLevels, runtime::Array1<long>& levelCounts)
{
    struct Axis {
        runtime::Array1<double>& levels;
        double minimum;
        double maximum;
    };
    std::array<Axis, 3> axes{{{xLevels, eastingMinimum, eastingMaximum},
                              {yLevels, northingMinimum, northingMaximum},
                              {zLevels, verticalMinimum, verticalMaximum}}};
    for (std::size_t a = 0; a < axes.size(); ++a) {
        Axis& axis = axes[a];
        // A count of 0, or an array that holds no level, gets the default levels.
        if (levelCounts(long(a)) == 0 || !axis.levels.IsAllocated() || axis.levels.UBound() < 1) {
            axis.levels.ReDim(0, 5);
            for (long k = 1; k <= 5; ++k)
                axis.levels(k) = axis.minimum + (axis.maximum - axis.minimum) * double(k - 1) / 4;
        }
    }
    for (Axis& axis : axes) {
        if (axis.levels.UBound() == 2 && axis.levels(1) == axis.levels(2) && axis.minimum != axis.maximum) {
            axis.levels(1) = axis.minimum;
            axis.levels(2) = axis.maximum;
        }
    }
    for (Axis& axis : axes) {
        AppendLevelAbove(axis.levels, axis.maximum);
        InsertLevelBelow(axis.levels, axis.minimum);
    }
    for (Axis& axis : axes) {
        if (axis.levels.UBound() == 1) {
            axis.levels.ReDimPreserve(2);
            axis.levels(2) = axis.levels(1);
        }
    }
    for (std::size_t a = 0; a < axes.size(); ++a)
        levelCounts(long(a)) = axes[a].levels.UBound();
}

void SetQueryParametersFromLevels(clsQueryParameters& query, const runtime::Array1<double>& xLevels,
                                  const runtime::Array1<double>& yLevels, const runtime::Array1<double>& zLevels)
{
    query.setBeginningX(xLevels(1));
    query.setBeginningY(yLevels(1));
    query.setBeginningZ(zLevels(1));
    query.setEndingX(xLevels(xLevels.UBound()));
    query.setEndingY(yLevels(yLevels.UBound()));
    query.setEndingZ(zLevels(zLevels.UBound()));
}

void RecomputeDataExtentsAndLevels(dao::Database& db, const QString& temporaryTable, long numberOfContaminants,
                                   double eastingMaximum, double eastingMinimum, double northingMaximum,
                                   double northingMinimum, double verticalMaximum, double verticalMinimum,
                                   bool& threeDimensional, clsQueryParameters& query, runtime::Array1<double>& xLevels,
                                   runtime::Array1<double>& yLevels, runtime::Array1<double>& zLevels,
                                   runtime::Array1<long>& levelCounts)
{
    if (DistinctChemicalIds(db, temporaryTable).empty())
        return;
    // Work on copies so that a failure to store leaves memory as it was too.
    runtime::Array1<double> x = xLevels;
    runtime::Array1<double> y = yLevels;
    runtime::Array1<double> z = zLevels;
    runtime::Array1<long> counts = levelCounts;
    BuildCoordinateLevels(eastingMinimum, eastingMaximum, northingMinimum, northingMaximum, verticalMinimum,
                          verticalMaximum, x, y, z, counts);
    {
        dao::Transaction transaction(db);
        modDatabaseOperations::SaveXLevels(db, x);
        modDatabaseOperations::SaveYLevels(db, y);
        modDatabaseOperations::SaveZLevels(db, z);
        modDatabaseOperations::SaveGlobalBoundaries(db, eastingMinimum, eastingMaximum, northingMinimum,
                                                    northingMaximum, verticalMinimum, verticalMaximum);
        const TableStatus status = modDatabaseOperations::SaveNumberOfContaminants(db, numberOfContaminants);
        if (!status.ok())
            throw dao::DaoError(dao::err::EngineError, status.message());
        transaction.Commit();
    }
    if (verticalMinimum != verticalMaximum)
        threeDimensional = true;
    xLevels = x;
    yLevels = y;
    zLevels = z;
    levelCounts = counts;
    SetQueryParametersFromLevels(query, xLevels, yLevels, zLevels);
}

void FindGridCellAtPoint(double x, double y, const GridGeometry& grid, long& row, long& column)
{
    auto locate = [](double point, long count, auto position, auto size) -> long {
        for (long i = 0; i < count; ++i) {
            if (point <= position(i))
                return i - 1;
        }
        if (count > 0 && point <= position(count - 1) + size(count - 1))
            return count - 1;
        return -1;
    };
    row = locate(
        y, grid.Rows(), [&](long i) { return grid.RowPos(i); }, [&](long i) { return grid.RowHeight(i); });
    column = locate(
        x, grid.Cols(), [&](long i) { return grid.ColPos(i); }, [&](long i) { return grid.ColWidth(i); });
}

} // namespace modDataManagerUtilities
