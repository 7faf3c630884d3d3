#pragma once

#include "app/workspace/tables/modDatabaseOperations_DisplayValues.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

namespace modDatabaseOperations {

// The 21 number formats of the summary statistics, indices 1..21.
using StatisticFormatArray = runtime::Array1<QString>;
inline constexpr long kStatisticFormatCount = 21;

// The format every statistic has until the user changes it.
QString DefaultStatisticNumberFormat();

// Rewrites "Number Format Table" (rows 1..21). Reports nothing; the old table stays when the new
// one cannot be written whole.
void SaveNumberFormatTable(dao::Database& db, const StatisticFormatArray& formats);

// Reads the formats back; a missing table, row or Null cell leaves that format as it was.
void LoadNumberFormatTable(dao::Database& db, StatisticFormatArray& formats);

// Creates "Miscellaneous" with its three rows ("Plot Radius" 1, "Number Of Contaminants" empty,
// "PaperStyle" 2). The status says why it failed; a workspace without the table cannot be opened.
TableStatus CreateMiscellaneousTable(dao::Database& db);

// Writes the plot radius, the number of contaminants and the paper style. Failures raise
// dao::DaoError.
void SaveMiscellaneous(dao::Database& db, double plotRadius, long numberOfContaminants, long paperStyle);

// Reads the three values. A missing table or row, or a value that is empty or not a number,
// raises dao::DaoError and changes nothing.
void LoadMiscellaneous(dao::Database& db, double& plotRadius, long& numberOfContaminants, long& paperStyle);

// Writes the number of contaminants alone. The status says why it failed.
TableStatus SaveNumberOfContaminants(dao::Database& db, long numberOfContaminants);

} // namespace modDatabaseOperations
