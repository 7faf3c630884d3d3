#include "custom/setup/DeleteAnalysis.h"

#include "app/workspace/tables/modTableBuilder.h"
#include "custom/setup/modCustomIndexTable.h"
#include "custom/setup/modSourceReading.h"
#include "platform/dao/DaoError.h"

#include <algorithm>

namespace ostrel {

bool HasCustomValuesLayout(dao::Database& workspace, const QString& tableName)
{
    if (!workspace.TableDefs().Contains(tableName))
        return false;
    const std::vector<dao::Field> fields = workspace.TableDefs().Item(tableName).Fields();
    if (fields.empty() || fields.back().Name() != modTableBuilder::TableIndexer)
        return false;
    return std::all_of(fields.begin(), fields.end() - 1,
                       [](const dao::Field& field) { return field.Type() == dao::FieldType::Text; });
}

void DeleteAnalysis::Delete(dao::Database& workspace, const QString& analysisName, bool& ok)
{
    ok = false;
    if (analysisName.isEmpty() || modSourceReading::IsBuiltInAnalysisName(analysisName))
        return;
    const QString indexTable = modSourceReading::IndexTableName(analysisName);
    bool valuesDropped = false;
    bool indexDropped = false;
    try {
        if (HasCustomValuesLayout(workspace, analysisName)) {
            workspace.TableDefs().Delete(analysisName);
            valuesDropped = true;
        }
    } catch (const dao::DaoError&) {
    }
    try {
        if (modCustomIndexTable::HasIndexTableLayout(workspace, indexTable)) {
            workspace.TableDefs().Delete(indexTable);
            indexDropped = true;
        }
    } catch (const dao::DaoError&) {
    }
    ok = valuesDropped && indexDropped;
}

} // namespace ostrel
