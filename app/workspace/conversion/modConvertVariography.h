#pragma once

#include "platform/dao/Database.h"

#include <QtGlobal>

class clsIndicatorCutoffs;
class colIndicatorCutoffs;
class colSetOfVariographyParameters;
class colVariographyParameters;
class OldTable;

// The experimental-variogram parameters of older workspaces brought into the one current
// "Variography Table" (a row per contaminant 1 to N). Version 1 keeps them in "Variography
// Table 1", "Variography Table 2", ... (their number in row 6 of the old "Miscellaneous"), a
// column per contaminant and a row per quantity and slot; version 2 in "First Variography
// Table" and "Second Variography Table", a row per contaminant.
//
// The cut-off keys of the slotSet are never taken from the old tables: they are made again
// from the contaminant's cut-offs in the current "Cutoff Table", so they match the keys the
// modelling code makes ("OK", the cut-off's text, the placeholder key for a slot without a
// cut-off). Both entry points are all or nothing: a failure (ConversionFault, dao::DaoError)
// leaves the database as it was.
//
// A slot without a cut-off is not used by any model, so an empty number there reads as the
// unset value -999 in both layouts; in a used slot it fails the conversion. An empty caption
// is an empty caption.
namespace modConvertVariography {

void ConvertVersionOneVariographyTables(dao::Database& db);
void ConvertVersionTwoVariographyTables(dao::Database& db);

// Fills the sets "1" to "n" from the numbered tables, deleting each table after reading it.
// Row 1 of a column names its contaminant; rows 24 + s, 35 + s and 46 + s hold the lag
// number, length and tolerance of slot s for both directions; from row 101, groups of four
// rows (major, minor, two unused) hold the seven directional quantities, quantity q of slot s
// at 101 + 44q + 4s. Only the contaminants that own a column get their slot keys; a
// contaminant named in two tables takes the later one.
void ReadVersionOneVariographyTables(dao::Database& db, colSetOfVariographyParameters& sets, colIndicatorCutoffs& cutoffs,
                                     qint32 n);

// Fills the sets "1" to "n" from the two version-2 tables, then deletes both.
void ReadVersionTwoVariographyTables(dao::Database& db, colSetOfVariographyParameters& sets, colIndicatorCutoffs& cutoffs,
                                     qint32 n);

// One contaminant's row of both version-2 tables into its eleven slotSet, with the slot keys.
void ReadVersionTwoVariographyRow(OldTable& first, OldTable& second, qint32 contaminantIndex, colVariographyParameters& slotSet,
                                  const clsIndicatorCutoffs& cutoffs);

}  // namespace modConvertVariography
