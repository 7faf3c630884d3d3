#pragma once

#include "platform/runtime/Progress.h"
#include "app/workspace/clsMediaData.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

// The tables that describe the contaminants of a workspace as creation writes them:
// "Data Summary" (one row per contaminant and pooled item, every value kept as text) and the
// index table of an analysis ("<analysis name> Indexes", one row per contaminant).
namespace modDataSummaryTables {

// Creates "Data Summary" (it must not exist) with contaminants 1..N (name, CAS number,
// included True, log-transformed 0, interpolation method 2, MediaType left empty) and the
// pooled items N+1..N+9 (name only). N = 0 creates nothing and succeeds. Progress:
// "Building data summary " with the percentage per row, then "Finished". ok is false on
// entry; failures are raised.
void BuildDataSummary(dao::Database& db, long contaminantCount, const runtime::Array1<QString>& names,
                      const runtime::Array1<QString>& casNumbers, const runtime::ProgressReport& progress, bool& ok);

// Writes MediaType of rows 1..N and makes a medium available exactly when a contaminant has
// it. Progress: "Completing summary tables  " with the percentage per row. ok is false on
// entry; failures are raised.
void CompleteSummaryTables(dao::Database& db, long contaminantCount, clsMediaData& media,
                           const runtime::Array1<long>& mediumIds, const runtime::ProgressReport& progress, bool& ok);

// Replaces the table tableName with rows 1..rowCount (TableIndexer i, Officially Assigned
// flags(i), Assigned Contaminant Names names(i), Assigned CasNumbers casNumbers(i), Index
// indexes(i)), all or nothing. Failures are raised and leave the previous table.
void CreateAnalysisIndexTable(dao::Database& db, const QString& tableName, const runtime::Array1<QString>& names,
                              const runtime::Array1<QString>& casNumbers, const runtime::Array1<bool>& officiallyAssigned,
                              const runtime::Array1<long>& indexes, long rowCount);

}  // namespace modDataSummaryTables
