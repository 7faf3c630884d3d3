#pragma once

#include "platform/dao/Database.h"

#include <QString>
#include <QtGlobal>

class clsSetOfVariographyParameters;
class clsVariographyParameters;
class colSetOfVariographyParameters;

// "Variography Table": per contaminant (TableIndexer 1 to N) the experimental-variogram
// parameters of its eleven cut-off slots, major and minor direction: 232 fields, the
// eleven keys "CutoffKey 0" to "CutoffKey 10", then ten groups of 22 fields (slot by slot,
// major before minor): "LagNumber_Cutoff_01" is slot 0 major, "Angle_Cutoff10_Direction_2"
// slot 10 minor. Slot i is the item at position i + 1 of the set's collection. The
// Parameterized flags and UseOnlySelectedDataForVariogram are not stored. None of these
// procedures handles a failure itself: it is raised, and what was done before it stays done.
namespace modDatabaseOperations {

// The name of a field of the table, 1 to 232 (for tests and exports that list them).
QString VariographyFieldName(qint32 position);

// Creates the table (an existing table is a failure and stays as it is).
void CreateVariographyTable(dao::Database& db);

// Writes a default set into the rows of 1 to count.
void WriteDefaultVariographyParameters(dao::Database& db, qint32 count);

// Writes all 231 values of the set into the contaminant's row, adding the row when missing.
void SaveVariographyParameters(dao::Database& db, qint32 contaminantIndex, const clsSetOfVariographyParameters& set);

// SaveVariographyParameters for the collection's sets "1" to count.
void SaveAllVariographyParameters(dao::Database& db, qint32 count, const colSetOfVariographyParameters& sets);

// Reads the row into the set's eleven slots. A missing row is a failure before the set is
// changed.
void LoadVariographyParameters(dao::Database& db, qint32 contaminantIndex, clsSetOfVariographyParameters& set);

// "OK" in slot 0, "-1E+20" in slots 1 to 10, every slot cleared.
void SetDefaultVariographyParameters(clsSetOfVariographyParameters& set);

// Every number of both directions -999, both flags false, both captions empty; the key stays.
void ClearVariographyParameters(clsVariographyParameters& parameters);

}  // namespace modDatabaseOperations
