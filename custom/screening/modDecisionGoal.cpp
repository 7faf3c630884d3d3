#include "custom/screening/modDecisionGoal.h"

#include "platform/dao/DaoError.h"

namespace ostrel::modDecisionGoal {

CriterionColumns ListCriterionColumns(dao::Database& workspace, const QString& analysisName, qint32 namesFieldIndex,
                                      qint32 casNumbersFieldIndex, qint32 selectedField)
{
    const dao::TableDef table = workspace.TableDefs().Item(analysisName);
    CriterionColumns columns;
    for (qint32 j = 0; j < qint32(table.Fields().size()); ++j) {
        const QString& name = table.Fields()[std::size_t(j)].Name();
        if (j == casNumbersFieldIndex - 1 || j == namesFieldIndex - 1 || name == QLatin1String("TableIndexer"))
            continue;
        if (j == selectedField)
            columns.preselected = int(columns.fields.size());
        columns.fields.push_back(j);
        columns.names << name;
    }
    return columns;
}

} // namespace ostrel::modDecisionGoal
