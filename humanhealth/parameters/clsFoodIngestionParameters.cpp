#include "humanhealth/parameters/clsFoodIngestionParameters.h"

namespace humanhealth {

void clsFoodIngestionParameters::LoadAllParametersFromRecordset(dao::Recordset& aScenarioTable)
{
    // The index and the first seek must work; from there a row that cannot be read is 0.
    SeekRow(aScenarioTable, 1);
    for (int row = 1; row <= kRows; ++row) {
        SetValue(row, 0.0);
        try {
            if (row > 1)
                SeekRow(aScenarioTable, row);
            const dao::Value cell = aScenarioTable.Fields(QStringLiteral("Value")).Value();
            if (!cell.isNull())
                SetValue(row, NumberOfValueCell(cell));
        } catch (const std::exception&) {
            // Missing, Null and non-numeric rows load as 0 by design; the caller is not told which.
        }
    }
}

void clsFoodIngestionParameters::ReturnAllParametersToARecordset(dao::Recordset& aScenarioTable) const
{
    for (int row = 1; row <= kRows; ++row) {
        SeekRow(aScenarioTable, row);
        aScenarioTable.Edit();
        aScenarioTable.SetField(QStringLiteral("Value"), Value(row));
        aScenarioTable.Update();
    }
}

} // namespace humanhealth
