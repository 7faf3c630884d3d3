#pragma once

#include "app/workspace/ProgramState.h"

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

// Alphabetical ordering of contaminant names and the reading of an analysis type's index
// table. Names are ordered in memory by the English text order, letters compared without
// regard to case (a name beginning "b" before one beginning "C"); names that compare equal
// keep their input order. The outputs are re-created 0..n with the result in 1..n.
namespace modNameSorting {

// The contaminants of one medium (positions 1..numberInMedium of mediaTypeContaminantArray),
// only those whose included flag is set when includeOnly, in alphabetical order with their
// contaminant indices. A scratch table "AlphabeticalNames" left in the workspace by an
// earlier version of the program is removed.
void SortIncludedContaminantNames(dao::Database& db, long numberInMedium,
                                  const runtime::Array1<bool>& contaminantIsIncluded, bool includeOnly,
                                  const MediaContaminantArray& mediaTypeContaminantArray, long medium,
                                  const runtime::Array1<QString>& contaminantNames,
                                  runtime::Array1<QString>& sortedNames, runtime::Array1<long>& sortedIds);

// names(1..m) with ids(1..m) in alphabetical order. With m below 1 (or no elements) the
// outputs are left as they were.
void SortNamesAlphabetically(dao::Database& db, const runtime::Array1<QString>& names,
                             const runtime::Array1<long>& ids, runtime::Array1<QString>& sortedNames,
                             runtime::Array1<long>& sortedIds);

// Loads the index table tableName (rows TableIndexer 1..N, N = the upper bound of
// assignedNames less 9): the four arrays are re-created 0..N+9 and filled from the fields
// "Assigned Contaminant Names", "Assigned CasNumbers", "Officially Assigned" and "Index"
// (a Null leaves the entry cleared); the pooled items N+1..N+9 are named "Pooled Data". A
// missing table or row raises dao::DaoError (3011 / 3021) with the rows before it filled.
void ReadAnalysisIndexTable(dao::Database& db, const QString& tableName, runtime::Array1<QString>& assignedNames,
                            runtime::Array1<QString>& casNumbers, runtime::Array1<bool>& contaminantIsMatchedUp,
                            runtime::Array1<long>& contaminantMatchIndices);

} // namespace modNameSorting
