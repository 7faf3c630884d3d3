#include "humanhealth/parameters/clsResidentialFarmParameters.h"

#include "platform/runtime/RuntimeFault.h"

namespace humanhealth {

void clsResidentialFarmParameters::LoadAllParametersFromRecordset(dao::Recordset& aScenarioTable)
{
    for (int row = 1; row <= kRows; ++row) {
        SeekRow(aScenarioTable, row);
        SetValue(row, 0.0);
        const dao::Value cell = aScenarioTable.Fields(QStringLiteral("Value")).Value();
        if (cell.isNull())
            throw RuntimeFault::Standard(RuntimeFault::InvalidUseOfNull);
        SetValue(row, NumberOfValueCell(cell));
    }
}

} // namespace humanhealth
