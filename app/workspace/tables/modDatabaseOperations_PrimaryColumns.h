#pragma once

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QtGlobal>

// "Primary Columns": which imported column plays each of the nine data roles (index 0 to
// 8: name, CAS number, easting, northing, depth, value, detect qualifier, medium, date),
// one row per role, TableIndexer = index + 1. An entry is the 1-based position of the
// role's column among the imported columns, or their number plus 1 for an absent role.
namespace modDatabaseOperations {

// Rewrites the table from entries 0 to the upper bound of the array, all or nothing.
// Reports nothing: on a failure the previous table stays as it was.
void CreatePrimaryColumnsTable(dao::Database& db, const runtime::Array1<qint32>& primaryColumns);

// Gives the array the bounds 0 to count - 1 and fills it from the rows (a row that is not
// found leaves its entry 0). Failures are ignored step by step: without a table or rows
// count is 0 (-1 when counting fails) and the array keeps its former content.
void LoadPrimaryColumns(dao::Database& db, runtime::Array1<qint32>& primaryColumns, qint32& count);

}  // namespace modDatabaseOperations
