#pragma once

#include "platform/dao/Database.h"

class ConversionLog;

// "Geospatial Parameters" of older workspaces brought to the current form: one row per
// contaminant and pooled item 1 to N+9 (older files have four pooled items, N+1 to N+4; the
// current form nine). Both procedures are all or nothing: a failure (ConversionFault,
// dao::DaoError) leaves the database as it was.
namespace modConvertGeospatialParameters {

// Version 1 keeps the parameters in "Analysis Table 1", "Analysis Table 2", ... (one column
// per item, named by its index; one row per parameter). Each item column becomes a row of a
// new "Geospatial Parameters": block sizes (rows 4-6), major search radius (13), minimum and
// maximum data (14, 15), octant (16), the three search angles (17-19), the minor and vertical
// radii from the anisotropy ratios of rows 20 and 21 times the major radius (an unset ratio,
// -999 or empty, gives the major radius), power (22), goal, confidence, cost per block, new
// samples and percentile rank (26-30), post-remediation 0 and dose criterion -999. An empty
// parameter cell reads as -999 (not set). Rows of items no old table holds, and the five new
// pooled items, hold -999 throughout. The old tables are deleted.
void ConvertVersionOneAnalysisTables(dao::Database& db, ConversionLog* log = nullptr);

// Version 2 has the table without "EcologicalDoseCriteria": the five new pooled items (and any
// missing item of 1 to N+4) are added with -999 throughout except the number of new samples,
// taken from the row of the lowest TableIndexer; then every row gets the dose criterion -999.
void UpdateVersionTwoGeospatialParameters(dao::Database& db, ConversionLog* log = nullptr);

}  // namespace modConvertGeospatialParameters
