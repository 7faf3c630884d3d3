#pragma once

#include "platform/dao/Database.h"

#include <QtGlobal>

class clsIndicatorCutoffs;
class colBasicCorrelationModels;
class colIndicatorCutoffs;
class colStructuralModels;
class OldTable;

// The correlation (variogram) models of older workspaces brought into the one current
// "Correlation Modeling Table" (a row per contaminant 1 to N, eleven slots of a nugget and
// two nested structures). Version 1 keeps them in "Correlation Table 1", "Correlation Table
// 2", ... (their number in row 7 of the old "Miscellaneous"), a column per contaminant;
// version 2 in "First Correlation Modeling Table" and "Second Correlation Modeling Table", a
// row per contaminant. Ranges, angles and codes are carried as they stand; the vertical range
// is the old vertical anisotropy ratio times the structure's major range (-999 stays -999).
//
// Slot keys are made from the cut-offs of the current "Cutoff Table": version 2 gives slots
// 1 to the count the cut-off's text, version 1 looks at each value (-999 gives the
// placeholder). An empty number in a slot with the placeholder key reads as -999; in a used
// slot it fails the conversion. Both entry points are all or nothing: a failure
// (ConversionFault, dao::DaoError) leaves the database as it was.
namespace modConvertCorrelationModels {

void ConvertVersionOneCorrelationModels(dao::Database& db);
void ConvertVersionTwoCorrelationModels(dao::Database& db);

// Reads and deletes the numbered tables, then gives every contaminant its slot keys. Row 1 of
// a column names its contaminant, rows 13 + k the nugget of slot k; blocks of 44 rows (four a
// slot: structure 1, structure 2, two unused) start at 35 (major range), 79 (minor range), 123
// (horizontal angle), 211 (vertical angle), 255 (vertical anisotropy), 299 (rotation), 343
// (structure type) and 387 (contribution); the block at 167 is not read.
void ReadVersionOneCorrelationTables(dao::Database& db, qint32 n, colStructuralModels& models, colIndicatorCutoffs& cutoffs);

// Reads every contaminant from the two version-2 tables, then deletes both.
void ReadVersionTwoCorrelationTables(dao::Database& db, qint32 n, colStructuralModels& models, colIndicatorCutoffs& cutoffs);

// One contaminant's row of both version-2 tables into its eleven models, with the slot keys.
void ReadVersionTwoCorrelationModel(OldTable& first, OldTable& second, qint32 contaminantIndex,
                                    colBasicCorrelationModels& models, const clsIndicatorCutoffs& cutoffs);

}  // namespace modConvertCorrelationModels
