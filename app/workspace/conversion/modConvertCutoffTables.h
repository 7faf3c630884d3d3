#pragma once

#include "platform/dao/Database.h"

#include <QString>
#include <QtGlobal>

class colIndicatorCutoffs;

// The indicator cut-offs of a version-1 workspace, kept in "Cutoff Table 1", "Cutoff Table 2",
// ... (their number in row 8 of the old "Miscellaneous"), brought into the one current
// "Cutoff Table" with a row per contaminant 1 to N.
namespace modConvertCutoffTables {

// Reads the numbered tables into one set per contaminant, deletes them and writes the
// current table: a contaminant no table names gets the count 0. All or nothing: a failure
// (ConversionFault, dao::DaoError) leaves the database as it was.
void ConvertCutoffTables(dao::Database& db);

// Fills the sets (keys "1" to "N" already present) from the numbered tables and deletes each
// table after reading it. In each contaminant column row 1 names its owner, row 2 the count
// and rows 3 to 12 cut-offs 1 to 10; a contaminant named in two tables takes the later one.
// An empty cut-off cell reads as -999 (not set); an empty or unknown owner or an empty count
// fails the conversion.
void ReadOldCutoffTables(dao::Database& db, colIndicatorCutoffs& cutoffs);

// The cut-offs of contaminants 1 to n from the current "Cutoff Table", added under the keys
// "1" to "n" (a missing table or row, or a stored count above ten, is raised).
void LoadConvertedCutoffs(dao::Database& db, qint32 n, colIndicatorCutoffs& cutoffs);

// The cut-off key of an indicator slot made from the slot's cut-off: the value's text, or
// the placeholder key when the slot holds the unset value -999 (every slot above the count
// does).
QString SlotKeyOfCutoff(double cutoffValue);

}  // namespace modConvertCutoffTables
