#include "app/workspace/conversion/modConvertVersionTwoSelectedData.h"

#include "app/workspace/conversion/ConversionFault.h"
#include "app/workspace/conversion/SelectedDataRebuild.h"
#include "app/workspace/conversion/modConvertVersionOneSelectedData.h"
#include "app/workspace/conversion/modOldValues.h"
#include "app/workspace/tables/modDatabaseOperations_PrimaryColumns.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/NumberText.h"

#include <cmath>

namespace modConvertVersionTwoSelectedData {

namespace {

using SelectedDataRebuild::NewField;
using modTableBuilder::TableIndexer;

const QString ChemicalIdField = QStringLiteral("ChemicalID");

// The contaminant number a sample's ChemicalID holds, or 0 when it holds none.
qint64 chemicalOf(const dao::RowReader& row, int column)
{
    switch (row.StorageOf(column)) {
    case dao::RowReader::Storage::Integer: return row.Integer(column);
    case dao::RowReader::Storage::Double: {
        const double d = row.Double(column);
        return d == std::floor(d) && std::fabs(d) < 1e15 ? qint64(d) : 0;
    }
    case dao::RowReader::Storage::Text: {
        const std::string_view text = row.Text(column);
        double d = 0;
        if (runtime::TryParseNumber(QString::fromUtf8(text.data(), qsizetype(text.size())), d) && d == std::floor(d)
            && std::fabs(d) < 1e15)
            return qint64(d);
        return 0;
    }
    default: return 0;
    }
}

}  // namespace

void RebuildVersionTwoSelectedData(dao::Database& db)
{
    dao::Transaction transaction(db);
    runtime::Array1<qint32> roles(0, 8);
    modConvertVersionOneSelectedData::ReadOldMiscellaneousCodes(db, roles);

    const dao::TableDef old = db.TableDefs().Item(SelectedDataRebuild::SelectedData);
    std::vector<dao::Field> dataFields;
    QStringList oldNames;
    const dao::Field* chemicalField = nullptr;
    for (const auto& f : old.Fields()) {
        oldNames << f.Name();
        if (f.Name().compare(ChemicalIdField, Qt::CaseInsensitive) == 0)
            chemicalField = &f;
        else if (f.Name().compare(TableIndexer, Qt::CaseInsensitive) != 0)
            dataFields.push_back(f);
    }
    if (!chemicalField)
        throw ConversionFault(QStringLiteral("The workspace cannot be converted: the table \"%1\" has no field \"%2\".")
                                  .arg(SelectedDataRebuild::SelectedData, ChemicalIdField));
    const qint32 d = qint32(dataFields.size());

    const SelectedDataRebuild::OldSettings settings = SelectedDataRebuild::ReadOldSettings(db);
    const qint32 n = settings.contaminants;
    std::vector<bool> included(std::size_t(std::max(n, 0)) + 1, false);
    {
        OldTable summary(db, QStringLiteral("Data Summary"));
        for (qint32 c = 1; c <= n; ++c) {
            summary.SeekRow(c);
            included[std::size_t(c)] = summary.Boolean(QStringLiteral("ContaminantIsIncluded"));
        }
    }

    const bool depthAdded = settings.depth > d;
    const bool mediaAdded = settings.media > d;

    SelectedDataRebuild::Plan plan;
    SelectedDataRebuild::PlanDataFields(plan, dataFields, settings);
    plan.oldColumns << chemicalField->Name();
    const int chemicalColumn = int(plan.oldColumns.size()) - 1;
    plan.oldOrder = QStringLiteral("ORDER BY rowid");  // the order the rows are stored in
    SelectedDataRebuild::PlanAddedFields(
        plan, depthAdded ? SelectedDataRebuild::FreeFieldName(QStringLiteral("PlexaDepth"), oldNames) : QString(),
        mediaAdded ? SelectedDataRebuild::FreeFieldName(QStringLiteral("PlexaMedia"), oldNames) : QString());
    plan.fields.push_back({dao::Field(chemicalField->Name(), chemicalField->Type()), NewField::Source::Copy, chemicalColumn});
    plan.fields.push_back({dao::Field(QStringLiteral("DuplicateID"), dao::FieldType::Long), NewField::Source::DuplicateId});
    plan.fields.push_back(
        {dao::Field(QStringLiteral("ContaminantIsIncluded"), dao::FieldType::Long), NewField::Source::Included});
    plan.linkOf = [&](const dao::RowReader& row) -> std::optional<SelectedDataRebuild::SampleLink> {
        const qint64 c = chemicalOf(row, chemicalColumn);
        if (c < 1 || c > n)
            return std::nullopt;
        return SelectedDataRebuild::SampleLink{qint32(c), included[std::size_t(c)]};
    };
    SelectedDataRebuild::Rebuild(db, plan);

    SelectedDataRebuild::FinishRoleColumns(roles, d, depthAdded, mediaAdded);
    modDatabaseOperations::CreatePrimaryColumnsTable(db, roles);
    modConvertVersionOneSelectedData::SetUnassignedMediaTypes(db);
    transaction.Commit();
}

}  // namespace modConvertVersionTwoSelectedData
