#pragma once

#include <QtGlobal>

#include <vector>

namespace spreadsheet {

// Which grid column shows each of fieldCount fields: the fixed fields first in their list's
// order, then the others in field order; suppressed fields get hiddenMarker. The lists hold
// field positions in their entries 1 up (entry 0 is not used). Refuses (after telling the
// user) a field both fixed and suppressed, and a list naming a field twice or one the
// recordset does not have.
bool SetUpFieldAndColumnMappings(int fieldCount, const std::vector<qint32>& fixedFields,
                                 const std::vector<qint32>& suppressedFields, qint32 hiddenMarker,
                                 std::vector<qint32>& alFieldToColumnMapping,
                                 std::vector<qint32>& alColumnToFieldMapping);

} // namespace spreadsheet
