#pragma once

#include "platform/dao/Database.h"

#include <QtGlobal>

class clsBasicCorrelationModel;
class clsCorrelationModels;
class colBasicCorrelationModels;
class colStructuralModels;

// "Correlation Modeling Table": per contaminant (TableIndexer 1 to N) its eleven
// correlation models, slot 0 to 10, eighteen fields a slot ("Cutoff Key 0", "Nugget 0",
// "First Major Range 0", ...), 199 fields in all. Slot i is the model at position i + 1 of
// the contaminant's colBasicCorrelationModels; the cut-off key ties it to its use ("OK",
// a cut-off value's text, or the free-slot key "-1E+20"). None of these procedures handles
// a failure itself: it is raised, and what was done before it stays done.
namespace modDatabaseOperations {

// Creates the empty table (an existing table is a failure and stays as it is).
void CreateCorrelationModelingTable(dao::Database& db);

// Writes the eleven models into the contaminant's row, adding the row when missing.
void SaveCorrelationModel(dao::Database& db, qint32 contaminantIndex, const clsCorrelationModels& models);

// SaveCorrelationModel for the collection's items "1" to count.
void SaveAllCorrelationModels(dao::Database& db, qint32 count, const colStructuralModels& models);

// Replaces key, nugget and both structures of the eleven models by the row's values;
// ThreeDimensionalModel is not stored and keeps its value. A missing row is a failure
// before any model is changed.
void LoadCorrelationModel(dao::Database& db, qint32 contaminantIndex, colBasicCorrelationModels& models);

// "OK" in slot 0, "-1E+20" in slots 1 to 10, -999 in every number of every model.
void SetDefaultCorrelationModels(clsCorrelationModels& models);

// -999 in the nugget and every parameter of both structures; the key stays.
void ClearBasicCorrelationModel(clsBasicCorrelationModel& model);

// Writes the default set into the rows of 1 to count.
void WriteDefaultCorrelationModels(qint32 count, dao::Database& db);

}  // namespace modDatabaseOperations
