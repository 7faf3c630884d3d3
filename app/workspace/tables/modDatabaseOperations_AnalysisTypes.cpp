#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"

#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/runtime/NumberText.h"

#include <optional>
#include <vector>

namespace modDatabaseOperations {

namespace {

const QString AnalysisTable = QStringLiteral("AnalysisTypeTable");
const QString AnalysisTypesField = QStringLiteral("AnalysisTypes");
const QString SetupField = QStringLiteral("Setup");
const QString NamePositionField = QStringLiteral("NameFieldIndex");
const QString CasPositionField = QStringLiteral("CasNumberFieldIndex");
const QString ScreeningField = QStringLiteral("Data Screening Statistic");
const QString ExposureField = QStringLiteral("Exposure Statistic");

// The built-in analyses, whose column positions the table does not govern.
constexpr qint32 BuiltInAnalyses = 3;

TableStatus Failed(const std::exception& failure, const char* doing)
{
    return TableStatus::Failure(QStringLiteral("Error (") + modTableBuilder::FailureDescription(failure)
                                    + QStringLiteral(") ") + QString::fromLatin1(doing)
                                    + QStringLiteral(" Information. Terminating . . ."),
                                failure);
}

}  // namespace

TableStatus SaveAnalysisTypeTable(dao::Database& db, const clsAnalysisTypes& analysisTypes)
{
    using namespace modTableBuilder;
    try {
        std::vector<Row> rows;
        for (qint32 i = 1; i <= analysisTypes.Number(); ++i) {
            rows.push_back({{AnalysisTypesField, analysisTypes.Name(i)},
                            {SetupField, analysisTypes.Setup(i)},
                            {ScreeningField, analysisTypes.ScreeningStatistic(i)},
                            {ExposureField, analysisTypes.ExposureStatistic(i)},
                            {NamePositionField, runtime::NumberToText(analysisTypes.NamesFieldIndex(i))},
                            {CasPositionField, runtime::NumberToText(analysisTypes.CasNumberFieldIndex(i))},
                            {TableIndexer, i}});
        }
        ReplaceTable(db,
                     DefineTable(AnalysisTable, {LongField(TableIndexer), TextField(AnalysisTypesField), BooleanField(SetupField),
                                                 TextField(NamePositionField), TextField(CasPositionField),
                                                 LongField(ScreeningField), LongField(ExposureField)}),
                     rows);
    } catch (const std::exception& failure) {
        return Failed(failure, "creating Analysis");
    }
    return {};
}

TableStatus LoadAnalysisTypeTable(dao::Database& db, clsAnalysisTypes& analysisTypes)
{
    using namespace modTableBuilder;
    try {
        std::optional<dao::Recordset> table;
        try {
            table.emplace(db.OpenRecordset(AnalysisTable, dao::RecordsetType::Table));
        } catch (const dao::DaoError& failure) {
            if (!dao::IsNoSuchTable(failure))
                throw;
            if (TableStatus saved = SaveAnalysisTypeTable(db, analysisTypes); !saved.ok())
                return saved;
            table.emplace(db.OpenRecordset(AnalysisTable, dao::RecordsetType::Table));
        }
        table->SetIndex(TableIndexer);
        const qint32 count = CountRows(*table);
        analysisTypes.setNumber(count);
        for (qint32 i = 1; i <= count; ++i) {
            SeekRow(*table, i);
            analysisTypes.setName(i, RequiredText(table->Fields(AnalysisTypesField).Value()));
            analysisTypes.setSetup(i, table->Fields(SetupField).Value().toBool());
            if (i > BuiltInAnalyses) {
                analysisTypes.setNamesFieldIndex(i, TextAsWholeNumber(table->Fields(NamePositionField).Value()));
                analysisTypes.setCasNumberFieldIndex(i, TextAsWholeNumber(table->Fields(CasPositionField).Value()));
            }
            analysisTypes.setScreeningStatistic(i, table->Fields(ScreeningField).Value().toLong());
            analysisTypes.setExposureStatistic(i, table->Fields(ExposureField).Value().toLong());
        }
        table->Close();
    } catch (const std::exception& failure) {
        return Failed(failure, "retrieving analysis");
    }
    return {};
}

}  // namespace modDatabaseOperations
