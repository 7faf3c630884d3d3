#pragma once

#include "app/workspace/tables/TableStatus.h"
#include "platform/dao/Database.h"

class clsAnalysisTypes;

// "AnalysisTypeTable": one row per analysis, TableIndexer = analysis number (1 "General",
// 2 "Human Health", 3 "Ecological", 4 and up the custom analyses), with its name, set-up
// flag, the name and CAS-number column positions (decimal text) and the screening and
// exposure statistics.
//
// Both procedures end a failure with one message for the user, which the failed status
// carries for the caller to show.
namespace modDatabaseOperations {

// Rewrites the table from the object, all or nothing: on a failure the previous table and
// its rows stay and the message is "Error (<description>) creating Analysis Information.
// Terminating . . .".
TableStatus SaveAnalysisTypeTable(dao::Database& db, const clsAnalysisTypes& analysisTypes);

// Fills the object from the table: Number becomes the row count; names, set-up flags and
// statistics come from every row, the column positions only from rows 4 and up (the
// built-in analyses keep theirs). A missing table is first written from the object as it
// is. A failure's message is "Error (<description>) retrieving analysis Information.
// Terminating . . ." (or the saving message when writing the missing table failed); the
// entries read before the failure stay.
TableStatus LoadAnalysisTypeTable(dao::Database& db, clsAnalysisTypes& analysisTypes);

}  // namespace modDatabaseOperations
