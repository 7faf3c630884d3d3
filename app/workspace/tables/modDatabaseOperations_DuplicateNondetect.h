#pragma once

#include "app/workspace/tables/TableStatus.h"
#include "platform/dao/Database.h"

#include <QtGlobal>

class clsDuplicatesData;

// "Duplicate Options" holds how a group of duplicate samples is reduced to one value
// (row 1, the reduction code; row 2, the value code); "Nondetect Option" holds the value a
// non-detected sample takes (row 1). The duplicate options live in clsDuplicatesData while
// a workspace is open; the non-detect option lives in its table alone and is read afresh
// by every data retrieval.
namespace modDatabaseOperations {

// Replaces "Duplicate Options" with its two rows. Reports nothing: on a failure the table
// is left as it was before the call.
void CreateDuplicateOptionsTable(dao::Database& db, qint32 reductionOption, qint32 valueOption);

// Writes the two options into rows 1 and 2; the rows must exist. A failure is raised (row 1
// stays written when only row 2 is missing).
TableStatus SaveDuplicateOptions(dao::Database& db, const clsDuplicatesData& duplicates);

// Reads rows 1 and 2 into the object; a missing row or a Value that is not a number is
// raised (the reduction option is set before row 2 is sought).
TableStatus LoadDuplicateOptions(dao::Database& db, clsDuplicatesData& duplicates);

// Replaces "Nondetect Option" with its one row, Value 1 (half the reported value). Reports
// nothing: on a failure the table is left as it was before the call.
void CreateNondetectOptionTable(dao::Database& db);

// Writes the code into row 1, which must exist; failures are raised.
void SaveNondetectOption(dao::Database& db, qint32 nondetectCode);

// The code of row 1: 0 zero, 1 half the reported value, 2 the reported value. A missing
// table or row, or an empty Value, is raised rather than answered with a default.
qint32 ReadNondetectOption(dao::Database& db);

}  // namespace modDatabaseOperations
