#pragma once

#include "platform/dao/Database.h"

// "Environment Settings" carries four workspace-wide settings as text in rows of
// (Description, Value): 1 the radius multiplier of posted data circles, 2 the target risk,
// 3 the target health index, 4 whether only registered contaminants are shown. Every
// procedure takes the four values in the same order, the flag second.
namespace modDatabaseOperations {

// Replaces the table with its four rows. Reports nothing: on a failure the table is left
// as it was before the call.
void CreateEnvironmentSettingsTable(dao::Database& db, double radiusMultiplier, bool showOnlyRegistered,
                                    double targetRisk, double targetHealthIndex);

// Writes the four values into the existing rows. A table that cannot be opened or lacks
// row 4 is rebuilt whole with the given values instead. Reports nothing.
void SaveEnvironmentSettings(dao::Database& db, double radiusMultiplier, bool showOnlyRegistered, double targetRisk,
                             double targetHealthIndex);

// Reads the table the way opening a workspace does: rows 1 to 3 as numbers, row 4 as a
// flag, true when row 4 is missing. A missing table, a missing row 1 to 3, or a Value that
// is not a number (or, in row 4, neither True/False nor a number) is raised; the values
// read before the failure keep their new contents.
void LoadEnvironmentSettings(dao::Database& db, double& radiusMultiplier, bool& showOnlyRegistered, double& targetRisk,
                             double& targetHealthIndex);

}  // namespace modDatabaseOperations
