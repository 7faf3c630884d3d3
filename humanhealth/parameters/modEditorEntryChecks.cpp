#include "humanhealth/parameters/modEditorEntryChecks.h"

#include "platform/runtime/NumberText.h"

namespace humanhealth::modEditorEntryChecks {

std::optional<InvalidEntry> CheckScenarioParameters(int rows, int columns, const CellText& cell)
{
    const int valueColumn = columns - 1;
    for (int row = 1; row < rows; ++row) {
        double value = 0;
        if (runtime::TryParseNumber(cell(row, valueColumn).trimmed(), value) && value >= 0.0)
            continue;
        return InvalidEntry{row, valueColumn,
                            QStringLiteral("An invalid entry appears in line ") + QString::number(row)
                                + QStringLiteral(".  All scenario entries must be numerical and greater than or equal "
                                                 "to zero.")};
    }
    return std::nullopt;
}

} // namespace humanhealth::modEditorEntryChecks
