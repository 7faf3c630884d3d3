#pragma once

#include "platform/dao/Database.h"

// "Global Boundaries": the extent of all sample data in six rows found by TableIndexer,
// in this order: easting minimum, easting maximum, northing minimum, northing maximum,
// vertical minimum, vertical maximum (the vertical coordinate is the data's depth). The
// argument order of the procedures is the row order.
namespace modDatabaseOperations {

// Replaces the table with its six rows, each Value 0. Reports nothing: on a failure the
// table is left as it was before the call.
void CreateGlobalBoundariesTable(dao::Database& db);

// Writes the six values into the existing rows in order; a missing table or row is raised,
// and the rows before it stay written.
void SaveGlobalBoundaries(dao::Database& db, double eastingMinimum, double eastingMaximum, double northingMinimum,
                          double northingMaximum, double verticalMinimum, double verticalMaximum);

// Reads the six rows in order; a missing table or row, or an empty Value, is raised, and
// the arguments filled before it keep their new values.
void LoadGlobalBoundaries(dao::Database& db, double& eastingMinimum, double& eastingMaximum, double& northingMinimum,
                          double& northingMaximum, double& verticalMinimum, double& verticalMaximum);

}  // namespace modDatabaseOperations
