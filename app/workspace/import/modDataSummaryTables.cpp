/*
 * Writes the tables that describe a workspace's contaminants. BuildDataSummary must run first,
 * because CompleteSummaryTables only updates rows that already exist, finding each by its
 * TableIndexer; the contaminant number is thus the key that ties the two together.
 * CreateAnalysisIndexTable stands apart and can be run again for the same table, as it replaces
 * what it finds. The arrays passed in are read from index 1.
 */
#include "app/workspace/import/modDataSummaryTables.h"

#include "app/workspace/tables/BatchInserter.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberText.h"

namespace modDataSummaryTables {

namespace {
// CompleteSummaryTables spells this name out in its UPDATE text, so the two must be changed
// together.
const QString kDataSummary = QStringLiteral("Data Summary");
}

void BuildDataSummary(dao::Database& db, long contaminantCount, const runtime::Array1<QString>& names,
                      const runtime::Array1<QString>& casNumbers, const runtime::ProgressReport& progress, bool& ok)
{
    using modTableBuilder::TextField;
    ok = false;
    const QString phrase = QStringLiteral("Building data summary ");
    progress.Percent(0);
    progress.Label(phrase + QStringLiteral("0%"));
    if (contaminantCount > 0) {
        db.TableDefs().Append(modTableBuilder::DefineTable(
            kDataSummary,
            {TextField(QStringLiteral("Name"), true), TextField(QStringLiteral("CASNumber"), true),
             TextField(QStringLiteral("ContaminantIsIncluded"), true), TextField(QStringLiteral("Log Transformed"), true),
             TextField(QStringLiteral("Interpolation Method"), true), TextField(QStringLiteral("MediaType"), true),
             modTableBuilder::LongField(modTableBuilder::TableIndexer)}));
        BatchInserter rows(db, kDataSummary,
                           {QStringLiteral("Name"), QStringLiteral("CASNumber"), QStringLiteral("ContaminantIsIncluded"),
                            QStringLiteral("Log Transformed"), QStringLiteral("Interpolation Method"),
                            QStringLiteral("MediaType"), modTableBuilder::TableIndexer});
        const long step = runtime::ProgressReport::ReportStep(contaminantCount);
        for (long i = 1; i <= contaminantCount; ++i) {
            rows.Add({dao::Value(names(i)), dao::Value(casNumbers(i)), dao::Value(runtime::BooleanToText(true)),
                      dao::Value(runtime::NumberToText(0)), dao::Value(runtime::NumberToText(2)), dao::Value::Null(),
                      dao::Value(qint32(i))});
            // Reports only at multiples of step. With 200 contaminants, row 50 shows 50 / 200 *
            // 100 = 25 percent; the casts to double keep the division from dropping to 0.
            if (i % step == 0)
                progress.PhrasePercent(phrase, double(i) / double(contaminantCount) * 100.0);
        }
        // The pooled items follow the contaminants without a gap: 12 contaminants give them rows
        // 13 to 21. So names must reach contaminantCount + 9, while casNumbers is read only up to
        // contaminantCount.
        for (long k = 1; k <= 9; ++k)
            rows.Add({dao::Value(names(contaminantCount + k)), dao::Value::Null(), dao::Value::Null(), dao::Value::Null(),
                      dao::Value::Null(), dao::Value::Null(), dao::Value(qint32(contaminantCount + k))});
        rows.Flush();
    }
    progress.Percent(100);
    progress.Label(QStringLiteral("Finished"));
    ok = true;
}

void CompleteSummaryTables(dao::Database& db, long contaminantCount, clsMediaData& media,
                           const runtime::Array1<long>& mediumIds, const runtime::ProgressReport& progress, bool& ok)
{
    ok = false;
    const QString phrase = QStringLiteral("Completing summary tables  ");
    // All media are cleared first because the loop below only switches them on; a medium left over
    // from earlier use would otherwise stay available with no contaminant in it.
    for (qint32 k = 1; k <= clsMediaData::NumberOfMedia; ++k)
        media.setMediaIsAvailable(k, false);
    const long step = runtime::ProgressReport::ReportStep(contaminantCount);
    for (long i = 1; i <= contaminantCount; ++i) {
        const long medium = mediumIds(i);
        const int changed = db.Execute(QStringLiteral("UPDATE [Data Summary] SET [MediaType] = ? WHERE [TableIndexer] = ?"),
                                       {dao::Value(runtime::NumberToText(double(medium))), dao::Value(qint32(i))});
        // An update that finds no row raises nothing by itself, so the count is checked. This
        // catches a contaminantCount larger than the one the table was built with. No transaction
        // is opened here, and ok stays false.
        if (changed != 1)
            throw dao::DaoError(dao::err::NoCurrentRecord,
                                QStringLiteral("Data Summary has no row %1.").arg(i));
        // A medium number outside 1 to NumberOfMedia is still stored in the row, but it makes no
        // medium available.
        if (medium >= 1 && medium <= clsMediaData::NumberOfMedia)
            media.setMediaIsAvailable(qint32(medium), true);
        if (i % step == 0)
            progress.PhrasePercent(phrase, double(i) / double(contaminantCount) * 100.0);
    }
    ok = true;
}

void CreateAnalysisIndexTable(dao::Database& db, const QString& tableName, const runtime::Array1<QString>& names,
                              const runtime::Array1<QString>& casNumbers, const runtime::Array1<bool>& officiallyAssigned,
                              const runtime::Array1<long>& indexes, long rowCount)
{
    const QString assignedNames = QStringLiteral("Assigned Contaminant Names");
    const QString assignedCas = QStringLiteral("Assigned CasNumbers");
    const dao::TableDef definition = modTableBuilder::DefineTable(
        tableName, {modTableBuilder::LongField(modTableBuilder::TableIndexer),
                    modTableBuilder::BooleanField(QStringLiteral("Officially Assigned")),
                    modTableBuilder::TextField(assignedNames, true), modTableBuilder::TextField(assignedCas, true),
                    modTableBuilder::LongField(QStringLiteral("Index"))});
    // The transaction has to open before the delete, so that the old table's removal and the new
    // table's rows take effect together at Commit. The definition is built beforehand, as it does
    // not touch the database.
    dao::Transaction transaction(db);
    modTableBuilder::DeleteTableIfPresent(db, tableName);
    db.TableDefs().Append(definition);
    BatchInserter rows(db, tableName,
                       {modTableBuilder::TableIndexer, QStringLiteral("Officially Assigned"), assignedNames, assignedCas,
                        QStringLiteral("Index")});
    // A rowCount of 0 skips the loop and leaves an empty table in place of the old one. All four
    // arrays must reach rowCount.
    for (long i = 1; i <= rowCount; ++i)
        rows.Add({dao::Value(qint32(i)), dao::Value(bool(officiallyAssigned(i))), dao::Value(names(i)),
                  dao::Value(casNumbers(i)), dao::Value(qint32(indexes(i)))});
    // Rows the inserter still holds have to be written before Commit, or they would fall outside
    // the transaction.
    rows.Flush();
    transaction.Commit();
}

}  // namespace modDataSummaryTables
