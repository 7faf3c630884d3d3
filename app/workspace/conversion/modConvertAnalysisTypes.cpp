#include "app/workspace/conversion/modConvertAnalysisTypes.h"

#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/workspace/clsMediaData.h"
#include "app/workspace/conversion/ConversionFault.h"
#include "app/workspace/conversion/modConvertVersionOneSelectedData.h"
#include "app/workspace/conversion/modOldValues.h"
#include "app/workspace/import/modDataSummaryTables.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "ecological/EcologicalComponent.h"
#include "ecological/IEcologicalRiskSetup.h"
#include "platform/com/ComRegistry.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/Array1.h"

#include <array>

namespace modConvertAnalysisTypes {

namespace {

const QString kDataSummary = QStringLiteral("Data Summary");
const QString kAnalysisTypeTable = QStringLiteral("AnalysisTypeTable");
const QString kInterpolationMethod = QStringLiteral("Interpolation Method");

// The number of rows of an old table that OldTable has opened (so it exists).
qint32 RowCount(dao::Database& db, const QString& table)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM %1").arg(dao::JetSql::bracket(table)),
                                         dao::RecordsetType::Snapshot);
    return rs.Fields(0).Value().toLong();
}

void DeleteFields(dao::Database& db, const QString& table, const QStringList& fields)
{
    dao::TableDef definition = db.TableDefs().Item(table);
    for (const QString& field : fields) {
        try {
            definition.DeleteField(field);
        } catch (const dao::DaoError& error) {
            throw ConversionFault(QStringLiteral("The workspace cannot be converted: the field \"%1\" of the table \"%2\" "
                                                 "cannot be removed (%3).")
                                      .arg(field, table, error.description()));
        }
    }
    db.TableDefs().Refresh();
}

void RemoveDataSummaryFields(dao::Database& db, const QStringList& fields)
{
    dao::Transaction transaction(db);
    {
        OldTable summary(db, kDataSummary);  // names a missing table
    }
    DeleteFields(db, kDataSummary, fields);
    AppendPooledDataSummaryRows(db);
    transaction.Commit();
}

// Throws the failure of a table of analyses that could not be written, in its own words.
void Require(const TableStatus& saved)
{
    if (!saved.ok())
        throw ConversionFault(saved.message());
}

}  // namespace

void ConvertVersionOneInterpolationMethods(dao::Database& db)
{
    dao::Transaction transaction(db);
    const qint32 rows = ReadOldContaminantCount(db) + 4;
    // The flags in the order they are tested, with their codes: a later True flag wins.
    const std::array<std::pair<QString, qint32>, 4> flags = {{{QStringLiteral("Ordinary"), 3},
                                                              {QStringLiteral("Indicator"), 4},
                                                              {QStringLiteral("Nearest"), 1},
                                                              {QStringLiteral("Inverse"), 2}}};
    std::vector<qint32> codes(std::size_t(rows) + 1, 0);
    {
        OldTable summary(db, kDataSummary);
        for (qint32 r = 1; r <= rows; ++r) {
            summary.SeekRow(r);
            for (const auto& [field, code] : flags)
                if (!summary.Value(field).isNull() && summary.Boolean(field))
                    codes[std::size_t(r)] = code;
        }
    }
    DeleteFields(db, kDataSummary, {QStringLiteral("Ordinary"), QStringLiteral("Indicator"), QStringLiteral("Inverse"),
                                    QStringLiteral("Nearest")});
    db.TableDefs().Item(kDataSummary).AppendField(modTableBuilder::TextField(kInterpolationMethod, true));
    db.TableDefs().Refresh();
    dao::Recordset summary = modTableBuilder::OpenIndexed(db, kDataSummary);
    for (qint32 r = 1; r <= rows; ++r) {
        if (codes[std::size_t(r)] == 0)
            continue;
        modTableBuilder::SeekRow(summary, r);
        summary.Edit();
        summary.SetField(kInterpolationMethod, QString::number(codes[std::size_t(r)]));
        summary.Update();
    }
    summary.Close();
    transaction.Commit();
}

void ConvertVersionOneAnalysisIndexes(dao::Database& db)
{
    dao::Transaction transaction(db);
    clsAnalysisTypes types;
    types.setSetup(2, ReadOldSettingBoolean(db, 4));
    Require(modDatabaseOperations::SaveAnalysisTypeTable(db, types));

    const QString originalNames = QStringLiteral("Original Names");
    qint32 n = 0;
    runtime::Array1<QString> names;
    runtime::Array1<QString> casNumbers;
    runtime::Array1<bool> assigned;
    runtime::Array1<long> indexes;
    {
        OldTable old(db, originalNames);
        n = RowCount(db, originalNames);
        names.ReDim(1, n);
        casNumbers.ReDim(1, n);
        assigned.ReDim(1, n);
        indexes.ReDim(1, n);
        for (qint32 i = 1; i <= n; ++i) {
            old.SeekRow(i);
            names(i) = old.TextOrEmpty(0);
            casNumbers(i) = old.TextOrEmpty(1);
            assigned(i) = false;
            indexes(i) = i;
        }
    }
    modDataSummaryTables::CreateAnalysisIndexTable(db, QStringLiteral("General Indexes"), names, casNumbers, assigned, indexes, n);
    db.TableDefs().Delete(originalNames);

    if (types.Setup(2)) {
        OldTable summary(db, kDataSummary);
        for (qint32 i = 1; i <= n; ++i) {
            summary.SeekRow(i);
            names(i) = summary.Text(QStringLiteral("Name"));
            casNumbers(i) = summary.TextOrEmpty(QStringLiteral("CASNumber"));
            assigned(i) = summary.Boolean(QStringLiteral("Risk Registry"));
            indexes(i) = summary.Long(QStringLiteral("Unique ID"));
        }
        modDataSummaryTables::CreateAnalysisIndexTable(db, QStringLiteral("Human Health Indexes"), names, casNumbers, assigned,
                                                       indexes, n);
    }
    transaction.Commit();
}

void DeleteVersionOnePointerTables(dao::Database& db)
{
    const qint32 tables =
        modConvertVersionOneSelectedData::RoundUpQuotient(ReadOldContaminantCount(db) + 4, modOldValues::ItemColumnsPerTable);
    for (qint32 i = 1; i <= tables; ++i)
        modTableBuilder::IgnoringFailure([&] {
            modTableBuilder::DeleteTableIfPresent(db, modTableBuilder::NumberedName(QStringLiteral("Pointer Table "), i));
        });
}

void RemoveVersionOneDataSummaryFields(dao::Database& db)
{
    RemoveDataSummaryFields(db, {QStringLiteral("Old Name"), QStringLiteral("Old CASNumber"), QStringLiteral("Risk Registry"),
                                 QStringLiteral("Unique ID"), QStringLiteral("ANATYPE"), QStringLiteral("NumberOfPointers"),
                                 QStringLiteral("Point Estimation"), QStringLiteral("Block Estimation")});
}

void RemoveVersionTwoDataSummaryFields(dao::Database& db)
{
    RemoveDataSummaryFields(
        db, {QStringLiteral("NumberOfPointers"), QStringLiteral("Point Estimation"), QStringLiteral("Block Estimation")});
}

void AppendPooledDataSummaryRows(dao::Database& db)
{
    const qint32 n = ReadOldContaminantCount(db);
    const clsMediaData media;
    dao::Transaction transaction(db);
    {
        OldTable summary(db, kDataSummary);  // names a missing table
    }
    dao::Recordset summary = modTableBuilder::OpenIndexed(db, kDataSummary);
    for (qint32 medium = 5; medium <= 9; ++medium) {
        const qint32 row = n + medium;
        summary.Seek(QStringLiteral("="), {dao::Value(row)});
        if (!summary.NoMatch())
            throw ConversionFault(QStringLiteral("The workspace cannot be converted: the table \"%1\" already has row %2, "
                                                 "which the pooled item \"All%3\" needs (the workspace has %4 "
                                                 "contaminants).")
                                      .arg(kDataSummary)
                                      .arg(row)
                                      .arg(media.FullMediaName(medium))
                                      .arg(n));
        summary.AddNew();
        summary.SetField(QStringLiteral("Name"), QStringLiteral("All") + media.FullMediaName(medium));
        summary.SetField(modTableBuilder::TableIndexer, dao::Value(row));
        summary.Update();
    }
    summary.Close();
    transaction.Commit();
}

void ReadVersionTwoAnalysisTypes(dao::Database& db, clsAnalysisTypes& analysisTypes)
{
    OldTable old(db, kAnalysisTypeTable);
    const qint32 n = RowCount(db, kAnalysisTypeTable);
    analysisTypes.setNumber(n);
    for (qint32 i = 1; i <= n; ++i) {
        old.SeekRow(i);
        analysisTypes.setName(i, old.Text(QStringLiteral("AnalysisTypes")));
        analysisTypes.setSetup(i, old.Boolean(QStringLiteral("Setup")));
        if (i >= 4) {
            analysisTypes.setNamesFieldIndex(i, old.Long(QStringLiteral("NameFieldIndex")));
            analysisTypes.setCasNumberFieldIndex(i, old.Long(QStringLiteral("CasNumberFieldIndex")));
            // Custom analyses start with the statistics every analysis starts with.
            analysisTypes.setScreeningStatistic(i, clsAnalysisTypes::MaximumDetectedValue);
            analysisTypes.setExposureStatistic(i, clsAnalysisTypes::MinimumOfMaxDetectAndUCL95);
        }
    }
}

QString EcologicalSetupRemovalMessage()
{
    return QStringLiteral(
        "Plexa has detected that your Version 2 Plexa file had the ecological risk assessment setup. The modeling "
        "capabilities have been extended in Version 3 and this setup is inadequate to handle the new models. Plexa will now "
        "delete the ecological risk setup in this file. You must re-setup the ecological risk after your file has been "
        "converted. This will allow you to take advantage of the new models as well as updated benchmarks.");
}

void DeleteVersionTwoEcologicalSetup(dao::Database& db, const std::function<void(const QString&)>& tell)
{
    if (tell)
        tell(EcologicalSetupRemovalMessage());
    QString why;
    const std::shared_ptr<ecological::IEcologicalRiskSetup> component =
        com::CreateObject<ecological::IEcologicalRiskSetup>(QString::fromLatin1(ecological::kEcologicalRiskSetupClassId), &why);
    if (!component)
        throw ConversionFault(
            QStringLiteral("The workspace cannot be converted: its ecological risk set-up cannot be removed (%1).").arg(why));
    if (!component->DeleteEcoSetup(db, false))
        throw ConversionFault(
            QStringLiteral("The workspace cannot be converted: its ecological risk set-up could not be removed."));
    modTableBuilder::IgnoringFailure([&] { modTableBuilder::DeleteTableIfPresent(db, QStringLiteral("Ecological Indexes")); });
    modTableBuilder::IgnoringFailure([&] {
        dao::Recordset table = modTableBuilder::OpenIndexed(db, kAnalysisTypeTable);
        modTableBuilder::SeekRow(table, 3);
        table.Edit();
        table.SetField(QStringLiteral("Setup"), false);
        table.Update();
        table.Close();
    });
}

}  // namespace modConvertAnalysisTypes
