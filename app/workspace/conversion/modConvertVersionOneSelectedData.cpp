#include "app/workspace/conversion/modConvertVersionOneSelectedData.h"

#include "app/workspace/conversion/ConversionFault.h"
#include "app/workspace/conversion/SelectedDataRebuild.h"
#include "app/workspace/conversion/modOldValues.h"
#include "app/workspace/tables/modDatabaseOperations_PrimaryColumns.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Transaction.h"

#include <QHash>
#include <QSet>

namespace modConvertVersionOneSelectedData {

namespace {

using SelectedDataRebuild::NewField;
using modTableBuilder::TableIndexer;

const QString DataSummary = QStringLiteral("Data Summary");
const QString CasNumbers = QStringLiteral("plexaCasNumbers");

// The contaminant column of a pointer table, or 0 for a column that names none.
qint32 contaminantOfColumn(const QString& name)
{
    bool ok = false;
    const qint32 c = name.trimmed().toInt(&ok);
    return ok ? c : 0;
}

}  // namespace

qint32 RoundUpQuotient(qint32 n, qint32 d)
{
    const qint32 q = n / d;
    return n % d == 0 ? q : q + 1;
}

void ReadOldMiscellaneousCodes(dao::Database& db, runtime::Array1<qint32>& roles)
{
    OldTable misc(db, modOldValues::OldSettingsTable);
    for (qint32 r = 1; r <= 8; ++r) {
        misc.SeekRow(r);
        roles[r - 1] = misc.Long(1);
    }
}

void SetUnassignedMediaTypes(dao::Database& db)
{
    dao::Recordset summary = db.OpenRecordset(DataSummary, dao::RecordsetType::Table);
    if (summary.IsEOF())
        throw ConversionFault(
            QStringLiteral("The workspace cannot be converted: the table \"%1\" has no rows.").arg(DataSummary));
    for (; !summary.IsEOF(); summary.MoveNext()) {
        const dao::Value media = summary.Fields(QStringLiteral("MediaType")).Value();
        if (media.isNull())
            continue;
        const modOldValues::Cell cell{DataSummary, 0, QStringLiteral("MediaType")};
        if (modOldValues::ReadDouble(media, cell) == 0) {
            summary.Edit();
            summary.SetField(QStringLiteral("MediaType"), qint32(9));
            summary.Update();
        }
    }
}

void RebuildVersionOneSelectedData(dao::Database& db, ConversionLog* log)
{
    dao::Transaction transaction(db);
    runtime::Array1<qint32> roles(0, 8);
    ReadOldMiscellaneousCodes(db, roles);

    // The old data fields: every field but the key and the CAS-number copy of old imports.
    const dao::TableDef old = db.TableDefs().Item(SelectedDataRebuild::SelectedData);
    std::vector<dao::Field> dataFields;
    QStringList oldNames;
    for (const auto& f : old.Fields()) {
        oldNames << f.Name();
        if (f.Name().compare(TableIndexer, Qt::CaseInsensitive) != 0 && f.Name().compare(CasNumbers, Qt::CaseInsensitive) != 0)
            dataFields.push_back(f);
    }
    if (!oldNames.contains(TableIndexer, Qt::CaseInsensitive))
        throw ConversionFault(QStringLiteral("The workspace cannot be converted: the table \"%1\" has no field \"%2\".")
                                  .arg(SelectedDataRebuild::SelectedData, TableIndexer));
    const qint32 k = qint32(dataFields.size());

    const SelectedDataRebuild::OldSettings settings = SelectedDataRebuild::ReadOldSettings(db);
    const qint32 n = settings.contaminants;
    std::vector<qint32> pointerCount(std::size_t(std::max(n, 0)) + 1, 0);
    std::vector<bool> included(pointerCount.size(), false);
    {
        OldTable summary(db, DataSummary);
        for (qint32 c = 1; c <= n; ++c) {
            summary.SeekRow(c);
            pointerCount[std::size_t(c)] = summary.Long(QStringLiteral("NumberOfPointers"));
            included[std::size_t(c)] = summary.Boolean(QStringLiteral("ContaminantIsIncluded"));
        }
    }

    // Compared with the data fields that stay: the CAS-number copy is no data column.
    const bool depthAdded = settings.depth > k;
    const bool mediaAdded = settings.media > k;
    const QString depthName = depthAdded ? SelectedDataRebuild::FreeFieldName(QStringLiteral("PlexaDepth"), oldNames) : QString();
    const QString mediaName = mediaAdded ? SelectedDataRebuild::FreeFieldName(QStringLiteral("PlexaMedia"), oldNames) : QString();

    // Each sample's contaminant from the pointer tables; the last listing wins.
    QHash<qint64, qint32> chemicalOfKey;
    long listedTwice = 0, pointingNowhere = 0, unreadPointers = 0;
    QStringList missingTables;
    const qint32 tables = RoundUpQuotient(n, modOldValues::ItemColumnsPerTable);
    for (qint32 t = 1; t <= tables; ++t) {
        const QString name = modTableBuilder::NumberedName(QStringLiteral("Pointer Table "), t);
        if (!db.TableDefs().Contains(name)) {
            missingTables << name;
            continue;
        }
        OldTable pointers(db, name);
        for (int column = 0; column + 1 < pointers.FieldCount(); ++column) {
            const qint32 c = contaminantOfColumn(pointers.FieldName(column));
            if (c < 1 || c > n)
                continue;
            for (qint32 j = 1; j <= pointerCount[std::size_t(c)]; ++j) {
                qint32 key = 0;
                try {
                    pointers.SeekRow(j);
                    key = pointers.Long(column);
                } catch (const ConversionFault&) {
                    ++unreadPointers;  // a row the count promised but the table lacks, or an empty cell
                    continue;
                }
                const auto found = chemicalOfKey.constFind(key);
                if (found != chemicalOfKey.constEnd() && found.value() != c)
                    ++listedTwice;
                chemicalOfKey.insert(key, c);
            }
        }
    }

    SelectedDataRebuild::Plan plan;
    SelectedDataRebuild::PlanDataFields(plan, dataFields, settings);
    plan.oldColumns << TableIndexer;
    const int keyColumn = int(plan.oldColumns.size()) - 1;
    plan.oldOrder = QStringLiteral("ORDER BY %1").arg(dao::JetSql::bracket(TableIndexer));
    SelectedDataRebuild::PlanAddedFields(plan, depthName, mediaName);
    plan.fields.push_back({dao::Field(QStringLiteral("DuplicateID"), dao::FieldType::Long), NewField::Source::DuplicateId});
    plan.fields.push_back({dao::Field(QStringLiteral("ChemicalID"), dao::FieldType::Long), NewField::Source::ChemicalId});
    plan.fields.push_back(
        {dao::Field(QStringLiteral("ContaminantIsIncluded"), dao::FieldType::Long), NewField::Source::Included});
    QSet<qint64> keysSeen;
    plan.linkOf = [&](const dao::RowReader& row) -> std::optional<SelectedDataRebuild::SampleLink> {
        if (row.IsNull(keyColumn))
            return std::nullopt;
        const qint64 key = row.Integer(keyColumn);
        const auto found = chemicalOfKey.constFind(key);
        if (found == chemicalOfKey.constEnd())
            return std::nullopt;
        keysSeen.insert(key);
        return SelectedDataRebuild::SampleLink{found.value(), included[std::size_t(found.value())]};
    };
    SelectedDataRebuild::Rebuild(db, plan);
    pointingNowhere = long(chemicalOfKey.size()) - long(keysSeen.size());

    SelectedDataRebuild::FinishRoleColumns(roles, k, depthAdded, mediaAdded);
    modDatabaseOperations::CreatePrimaryColumnsTable(db, roles);
    SetUnassignedMediaTypes(db);
    transaction.Commit();

    if (log) {
        if (listedTwice > 0)
            log->Note(QStringLiteral("%1 sample(s) of \"Selected Data\" were listed under two contaminants; each is kept "
                                     "under the last one listed.")
                          .arg(listedTwice));
        if (pointingNowhere > 0)
            log->Note(QStringLiteral("%1 pointer(s) named no sample of \"Selected Data\" and were left out.").arg(pointingNowhere));
        if (unreadPointers > 0)
            log->Note(QStringLiteral("%1 pointer(s) of the pointer tables were missing or empty and were left out.")
                          .arg(unreadPointers));
        for (const auto& name : missingTables)
            log->Note(QStringLiteral("The table \"%1\" is missing; its contaminants have no samples.").arg(name));
    }
}

}  // namespace modConvertVersionOneSelectedData
