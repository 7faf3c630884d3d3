#include "app/workspace/tables/modDatabaseOperations_DataSummary.h"

#include "app/modelling/parameters/colGeospatialParameters.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/runtime/NumberText.h"

namespace modDatabaseOperations {

namespace {

const QString SummaryTable = QStringLiteral("Data Summary");

// A Text field that holds nothing: Null or the empty text.
bool IsBlank(const dao::Value& value)
{
    return value.isNull() || value.toString().isEmpty();
}

}  // namespace

void SaveDataSummary(dao::Database& db, qint32 contaminantCount, const runtime::Array1<bool>& logTransformed,
                     const runtime::Array1<bool>& included, const colGeospatialParameters& parameters,
                     const runtime::Array1<QString>& names, const runtime::Array1<QString>& casNumbers)
{
    dao::Recordset table = modTableBuilder::OpenIndexed(db, SummaryTable);
    for (qint32 i = 1; i <= contaminantCount; ++i) {
        modTableBuilder::SeekRow(table, i);
        table.Edit();
        table.SetField(QStringLiteral("Name"), names[i]);
        table.SetField(QStringLiteral("CASNumber"), casNumbers[i]);
        table.SetField(QStringLiteral("Log Transformed"), logTransformed[i]);
        table.SetField(QStringLiteral("ContaminantIsIncluded"), included[i]);
        table.SetField(QStringLiteral("Interpolation Method"),
                       runtime::NumberToText(parameters.Item(QString::number(i))->ChosenInterpolationScheme()));
        table.Update();
    }
    table.Close();
}

void LoadDataSummary(dao::Database& db, qint32 contaminantCount, runtime::Array1<QString>& names,
                     runtime::Array1<QString>& casNumbers, runtime::Array1<bool>& included,
                     runtime::Array1<bool>& logTransformed, const colGeospatialParameters& parameters,
                     runtime::Array1<qint32>& mediaCodes)
{
    using modTableBuilder::TextAsBoolean;
    using modTableBuilder::TextAsWholeNumber;
    dao::Recordset table = modTableBuilder::OpenIndexed(db, SummaryTable);
    for (qint32 i = 1; i <= contaminantCount; ++i) {
        modTableBuilder::SeekRow(table, i);
        names[i] = modTableBuilder::RequiredText(table.Fields(QStringLiteral("Name")).Value());
        const dao::Value cas = table.Fields(QStringLiteral("CASNumber")).Value();
        if (!IsBlank(cas))
            casNumbers[i] = cas.toString();
        included[i] = TextAsBoolean(table.Fields(QStringLiteral("ContaminantIsIncluded")).Value());
        const dao::Value logFlag = table.Fields(QStringLiteral("Log Transformed")).Value();
        logTransformed[i] = !IsBlank(logFlag) && TextAsBoolean(logFlag);
        const dao::Value scheme = table.Fields(QStringLiteral("Interpolation Method")).Value();
        if (!IsBlank(scheme))
            parameters.Item(QString::number(i))->setChosenInterpolationScheme(TextAsWholeNumber(scheme));
        mediaCodes[i] = TextAsWholeNumber(table.Fields(QStringLiteral("MediaType")).Value());
    }
    table.Close();
}

}  // namespace modDatabaseOperations
