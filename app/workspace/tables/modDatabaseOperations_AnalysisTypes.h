#pragma once

#include "platform/dao/Database.h"

#include <QString>

class clsAnalysisTypes;

// "AnalysisTypeTable": one row per analysis, TableIndexer = analysis number (1 "General",
// 2 "Human Health", 3 "Ecological", 4 and up the custom analyses), with its name, set-up
// flag, the name and CAS-number column positions (decimal text) and the screening and
// exposure statistics.
//
// Both procedures end a failure with one message for the user, which they return rather
// than show (this layer has no windows): the caller shows it. They return the empty text
// when there is nothing to show.
namespace modDatabaseOperations {

// Rewrites the table from the object, all or nothing: on a failure the previous table and
// its rows stay, ok is false and the message "Error (<description>) creating Analysis
// Information. Terminating . . ." is returned.
[[nodiscard]] QString SaveAnalysisTypeTable(dao::Database& db, const clsAnalysisTypes& analysisTypes, bool& ok);

// Fills the object from the table: Number becomes the row count; names, set-up flags and
// statistics come from every row, the column positions only from rows 4 and up (the
// built-in analyses keep theirs). A missing table is first written from the object as it
// is. On a failure ok is false and "Error (<description>) retrieving analysis Information.
// Terminating . . ." is returned (or the saving message when writing the missing table
// failed); the entries read before the failure stay.
[[nodiscard]] QString LoadAnalysisTypeTable(dao::Database& db, clsAnalysisTypes& analysisTypes, bool& ok);

}  // namespace modDatabaseOperations
