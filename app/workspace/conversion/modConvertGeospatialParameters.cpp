#include "app/workspace/conversion/modConvertGeospatialParameters.h"

#include "app/workspace/conversion/ConversionFault.h"
#include "app/workspace/conversion/modConvertVersionOneSelectedData.h"
#include "app/workspace/conversion/modOldValues.h"
#include "app/workspace/tables/modDatabaseOperations_Geospatial.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Transaction.h"

#include <QSet>

#include <array>
#include <map>

namespace modConvertGeospatialParameters {

namespace {

const QString Geospatial = QStringLiteral("Geospatial Parameters");
constexpr qint32 OldPooledItems = 4;
constexpr qint32 NewPooledItems = 9;

// Positions 1 to 20 of a row of the current table (0, the key, unused).
using Record = std::array<double, 21>;

Record unsetRecord()
{
    Record r;
    r.fill(modOldValues::Unset);
    return r;
}

// Adds the rows of the given items to the table, positions 1 to `last` of each record.
void addRows(dao::Database& db, const std::map<qint32, Record>& rows, int last)
{
    dao::Recordset table = db.OpenRecordset(Geospatial, dao::RecordsetType::Table);
    for (const auto& [item, record] : rows) {
        table.AddNew();
        table.SetField(0, item);
        for (int p = 1; p <= last; ++p)
            table.SetField(p, record[std::size_t(p)]);
        table.Update();
    }
}

// A radius from an anisotropy ratio of the major radius; an unset ratio (or radius) gives
// the major radius itself.
double radiusFromRatio(double major, double ratio)
{
    if (ratio == modOldValues::Unset || major == modOldValues::Unset)
        return major;
    return major * ratio;
}

void noteFilled(ConversionLog* log, const QList<qint32>& filled)
{
    if (!log || filled.isEmpty())
        return;
    QStringList items;
    for (qint32 i : filled)
        items << QString::number(i);
    log->Note(QStringLiteral("No parameters were stored for item(s) %1; they start unset (-999).").arg(items.join(", ")));
}

}  // namespace

void ConvertVersionOneAnalysisTables(dao::Database& db, ConversionLog* log)
{
    dao::Transaction transaction(db);
    const qint32 n = ReadOldContaminantCount(db);
    const qint32 oldItems = n + OldPooledItems;
    (void)modDatabaseOperations::CreateGeospatialParametersTable(db, nullptr);

    // Old row of each position 1 to 18 of the record (19 and 20 are not in the old tables).
    static constexpr std::array<qint32, 19> oldRow = {0, 4, 5, 6, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 26, 27, 28, 29, 30};
    std::map<qint32, Record> rows;
    const qint32 tables = modConvertVersionOneSelectedData::RoundUpQuotient(oldItems, modOldValues::ItemColumnsPerTable);
    for (qint32 t = 1; t <= tables; ++t) {
        const QString name = modTableBuilder::NumberedName(QStringLiteral("Analysis Table "), t);
        {
            OldTable old(db, name);
            std::vector<std::pair<qint32, Record>> columns;
            for (int column = 0; column + 1 < old.FieldCount(); ++column) {
                bool ok = false;
                const qint32 item = old.FieldName(column).trimmed().toInt(&ok);
                if (!ok || item < 1)
                    throw ConversionFault(QStringLiteral("The workspace cannot be converted: the field \"%1\" of the table "
                                                         "\"%2\" names no contaminant.")
                                              .arg(old.FieldName(column), name));
                if (rows.count(item))
                    throw ConversionFault(QStringLiteral("The workspace cannot be converted: the parameters of item %1 are "
                                                         "stored twice (again in the table \"%2\").")
                                              .arg(item)
                                              .arg(name));
                Record record = unsetRecord();
                for (int p = 1; p <= 18; ++p) {
                    old.SeekRow(oldRow[std::size_t(p)]);
                    record[std::size_t(p)] = old.DoubleOr(column, modOldValues::Unset);
                }
                record[11] = radiusFromRatio(record[4], record[11]);
                record[12] = radiusFromRatio(record[4], record[12]);
                record[19] = 0;
                record[20] = modOldValues::Unset;
                rows.emplace(item, record);
            }
        }
        db.TableDefs().Delete(name);
    }
    QList<qint32> filled;
    for (qint32 item = 1; item <= oldItems; ++item)
        if (!rows.count(item)) {
            rows.emplace(item, unsetRecord());
            filled << item;
        }
    for (qint32 item = oldItems + 1; item <= n + NewPooledItems; ++item)
        rows.emplace(item, unsetRecord());
    addRows(db, rows, 20);
    transaction.Commit();
    noteFilled(log, filled);
}

void UpdateVersionTwoGeospatialParameters(dao::Database& db, ConversionLog* log)
{
    dao::Transaction transaction(db);
    const qint32 n = ReadOldContaminantCount(db);

    Record record = unsetRecord();
    QSet<qint32> present;
    {
        dao::Recordset table = db.OpenRecordset(Geospatial, dao::RecordsetType::Table);
        table.SetIndex(modTableBuilder::TableIndexer);
        if (table.IsEOF())
            throw ConversionFault(
                QStringLiteral("The workspace cannot be converted: the table \"%1\" has no rows.").arg(Geospatial));
        const qint32 first = modOldValues::ReadLong(table.Fields(modTableBuilder::TableIndexer).Value(), {Geospatial, 0, modTableBuilder::TableIndexer});
        const QString samples = QStringLiteral("NumberOfNewSamples");
        record[17] = modOldValues::ReadLongOr(table.Fields(samples).Value(), qint32(modOldValues::Unset), {Geospatial, first, samples});
        for (; !table.IsEOF(); table.MoveNext())
            present.insert(modOldValues::ReadLong(table.Fields(modTableBuilder::TableIndexer).Value(), {Geospatial, 0, modTableBuilder::TableIndexer}));
    }
    std::map<qint32, Record> rows;
    QList<qint32> filled;
    for (qint32 item = 1; item <= n + NewPooledItems; ++item) {
        if (present.contains(item))
            continue;
        rows.emplace(item, record);
        if (item <= n + OldPooledItems)
            filled << item;
    }
    addRows(db, rows, 19);
    db.TableDefs().Item(Geospatial).AppendField(dao::Field(QStringLiteral("EcologicalDoseCriteria"), dao::FieldType::Double));
    db.Execute(QStringLiteral("UPDATE %1 SET [EcologicalDoseCriteria] = ?").arg(dao::JetSql::bracket(Geospatial)), {modOldValues::Unset});
    transaction.Commit();
    noteFilled(log, filled);
}

}  // namespace modConvertGeospatialParameters
