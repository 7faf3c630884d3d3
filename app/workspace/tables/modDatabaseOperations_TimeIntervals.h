#pragma once

#include "app/workspace/tables/TableStatus.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

// The date state of a workspace whose data have a date column, dates kept as the texts
// the callers produce (never parsed here):
//   "Time Intervals": four rows keyed by name (a Text key): "Minimum Starting Date" and
//     "Maximum Ending Date" (the data's range), "Current Starting Date" and
//     "Current Ending Date" (the current date query);
//   "Recent Date Queries": the list of date intervals offered by the control panel, held
//     at indices 1 to n of an array with lower bound 0, one row per entry.
namespace modDatabaseOperations {

// Replaces "Time Intervals" with its four rows, all or nothing. A success means the table
// now holds the given dates; on a failure, which has no message, the previous table stays.
TableStatus CreateTimeIntervalsTable(dao::Database& db, const QString& minimumStartingDate,
                                     const QString& maximumEndingDate, const QString& currentStartingDate,
                                     const QString& currentEndingDate);

// Rewrites the two rows of the data range in place; the rows of the current query are not
// touched. Failures are raised (the minimum row stays written when only the maximum row is
// missing).
TableStatus SaveDataDateRange(dao::Database& db, const QString& minimumStartingDate, const QString& maximumEndingDate);

// Reads the four rows by name. A missing table or row, or an empty (Null) date, is raised,
// and the dates read before the failure keep their new values.
TableStatus LoadTimeIntervals(dao::Database& db, QString& minimumStartingDate, QString& maximumEndingDate,
                              QString& currentStartingDate, QString& currentEndingDate);

// Replaces "Recent Date Queries" with entries 1 to the upper bound of the array, all or
// nothing; an array without elements leaves an empty table. Nothing is reported.
void SaveRecentDateQueries(dao::Database& db, const runtime::Array1<QString>& queries);

// Gives the array the bounds 0 to the number of rows and fills entries 1 to n by
// TableIndexer. A table that cannot be opened or indexed is raised; after that, a missing
// position or an empty entry leaves the empty text.
void LoadRecentDateQueries(dao::Database& db, runtime::Array1<QString>& queries);

}  // namespace modDatabaseOperations
