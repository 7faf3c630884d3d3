#pragma once

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QtGlobal>

class clsMediaData;

// The old "Miscellaneous" table of version-1 and version-2 workspaces keeps unrelated
// settings in fixed rows of a few columns ("Original File Name", "Date", "XDataLevels",
// "YDataLevels", "ZDataLevels"): plot radius (row 1, "Date"), number of contaminants (row 2,
// "Original File Name"), the extent (rows 2 to 7, "Date"), the level counts (row 1) and
// levels (from row 2) of each axis, the media flags of surface water, soil, sediment and
// groundwater (rows 9 to 12, first column) and the paper style (row 13, "Original File
// Name"). The current layout keeps them in "Available Media", "Global Boundaries", "X/Y/Z
// Levels" and a three-row "Miscellaneous". Every converter that reads the old table runs
// before the split, which deletes it.
namespace modSplitOldMiscellaneous {

// The whole split, all or nothing: media, boundaries, levels, then the old table replaced by
// the current "Miscellaneous" (plot radius, number of contaminants, paper style).
void SplitOldMiscellaneousTable(dao::Database& db);

// Rewrites "Available Media" from the old data (see ReadOldAvailableMedia).
void ConvertAvailableMedia(dao::Database& db);

// Which of the nine media the old data hold. When every non-empty medium of "Selected Data"
// (the media column of "Primary Columns") is exactly "Basic", or none is given, only Basic is
// available; otherwise the old flags of rows 9 to 12 decide (row 11 sediment, row 12
// groundwater), and Basic is available when none of them is set.
void ReadOldAvailableMedia(dao::Database& db, clsMediaData& media);

// Rewrites "Global Boundaries" from rows 2 to 7 of the old "Date" column.
void ConvertGlobalBoundaries(dao::Database& db);

// Rewrites "X Levels", "Y Levels" and "Z Levels" from the old table.
void ConvertDataLevels(dao::Database& db);

// One axis's levels, elements 1 to n in the old order (unsorted, duplicates kept); with no
// stored levels the axis's minimum and maximum.
void ReadOldXLevels(dao::Database& db, runtime::Array1<double>& levels);
void ReadOldYLevels(dao::Database& db, runtime::Array1<double>& levels);
void ReadOldZLevels(dao::Database& db, runtime::Array1<double>& levels);

void ReadOldMiscellaneousSettings(dao::Database& db, qint32& numberOfContaminants, qint32& paperStyle, double& plotRadius);

}  // namespace modSplitOldMiscellaneous
