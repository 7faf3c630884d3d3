#pragma once

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

// The data levels of each axis: an ascending list of coordinates held at indices 1 to n of
// an array with lower bound 0 (element 0 is not a level). "X Levels", "Y Levels" and
// "Z Levels" hold one row per level, (TableIndexer i, Levels level i).
namespace modDatabaseOperations {

// Replace the axis's table with the levels of the array, all or nothing: a failure leaves
// the previous table as it was. An array without elements is first given the bounds 0 to 1
// (both 0) and is stored as the single level 0; bounds 0 to 0 store an empty table.
// Nothing is reported.
void SaveXLevels(dao::Database& db, runtime::Array1<double>& levels);
void SaveYLevels(dao::Database& db, runtime::Array1<double>& levels);
void SaveZLevels(dao::Database& db, runtime::Array1<double>& levels);

// Give the array the bounds 0 to the number of rows of the axis's table and set element i
// to the level of row i. A missing or empty table gives the bounds 0 to 0; a missing row
// or an empty level leaves its element 0. Nothing is reported.
void LoadXLevels(dao::Database& db, runtime::Array1<double>& levels);
void LoadYLevels(dao::Database& db, runtime::Array1<double>& levels);
void LoadZLevels(dao::Database& db, runtime::Array1<double>& levels);

}  // namespace modDatabaseOperations
