#pragma once

#include "platform/dao/Database.h"

#include <QtGlobal>

class clsIndicatorCutoffs;
class colIndicatorCutoffs;

// "Cutoff Table": per contaminant (TableIndexer 1 to N) the number of indicator cut-offs
// and their values in "IKCutoff_1" to "IKCutoff_10". Fields above the count are neither
// written nor read. None of these procedures handles a failure itself: it is raised, and
// what was done before it stays done.
namespace modDatabaseOperations {

// Creates the empty table (an existing table is a failure and stays as it is).
void CreateCutoffTable(dao::Database& db);

// Writes the count and cut-offs 1 to count into the contaminant's row, adding the row when
// missing.
void SaveIndicatorCutoffs(dao::Database& db, qint32 contaminantIndex, const clsIndicatorCutoffs& cutoffs);

// SaveIndicatorCutoffs for the collection's items "1" to count.
void SaveAllIndicatorCutoffs(dao::Database& db, qint32 count, const colIndicatorCutoffs& cutoffs);

// Replaces the set's count (which resets every slot to -999) and its cut-offs 1 to count
// by the row's. A missing row is a failure before the set is changed.
void LoadIndicatorCutoffs(dao::Database& db, qint32 contaminantIndex, clsIndicatorCutoffs& cutoffs);

// Writes an empty set (count 0) into the rows of 1 to count.
void WriteDefaultIndicatorCutoffs(dao::Database& db, qint32 count);

}  // namespace modDatabaseOperations
