#pragma once

#include "platform/dao/Database.h"

#include <QString>

#include <functional>

class clsAnalysisTypes;

// "Data Summary", the analyses and their index tables of older workspaces brought to the
// current form. Older files keep the interpolation scheme as four flags, four pooled items
// instead of nine, the human-health assignments in "Data Summary", the contaminant names in a
// table of their own, bookkeeping fields and "Pointer Table" tables the current form has no
// use for, and (version 2) an ecological set-up the current models cannot use.
//
// Each operation is all or nothing: a failure (ConversionFault, dao::DaoError) leaves the
// database as it was, except where an operation says it passes over a failure.
namespace modConvertAnalysisTypes {

// Version 1: the flags "Ordinary" (3), "Indicator" (4), "Nearest" (1) and "Inverse" (2) of rows
// 1 to N + 4 become the text field "Interpolation Method"; when several are True the last of
// that order wins, none gives an empty field. The four flags are removed.
void ConvertVersionOneInterpolationMethods(dao::Database& db);

// Version 1: writes "AnalysisTypeTable" (General set up, Human Health as row 4 of the old
// "Miscellaneous" says, Ecological not), "General Indexes" from "Original Names" (nobody
// officially assigned, index i) and, when human health was set up, "Human Health Indexes"
// from the name, CAS number, "Risk Registry" and "Unique ID" of "Data Summary"; then deletes
// "Original Names". A table of analyses that cannot be written fails the conversion with its
// own message.
void ConvertVersionOneAnalysisIndexes(dao::Database& db);

// Version 1: deletes "Pointer Table 1" to "Pointer Table k", k the number of tables N + 4 items
// fill; a table that is not there is passed over.
void DeleteVersionOnePointerTables(dao::Database& db);

// Remove the bookkeeping fields of "Data Summary" (version 1: "Old Name", "Old CASNumber",
// "Risk Registry", "Unique ID", "ANATYPE", "NumberOfPointers", "Point Estimation", "Block
// Estimation"; version 2 the last three), then AppendPooledDataSummaryRows. A field that is
// not there fails the conversion.
void RemoveVersionOneDataSummaryFields(dao::Database& db);
void RemoveVersionTwoDataSummaryFields(dao::Database& db);

// Adds the pooled items of the five media the older layouts lacked, N + 5 to N + 9, named
// "AllBiota", "AllSoft Data", "AllAir", "AllProfessional Judgment" and "AllBasic", the same
// numbers "Geospatial Parameters" gives them. A "Data Summary" already holding one of those
// rows fails the conversion.
void AppendPooledDataSummaryRows(dao::Database& db);

// Version 2: fills a new analyses object from the old "AnalysisTypeTable" (names and set-up
// flags of every row, the name and CAS-number columns of rows 4 and up). The old table has no
// statistics: every analysis keeps the defaults, screening 16 and exposure 20.
void ReadVersionTwoAnalysisTypes(dao::Database& db, clsAnalysisTypes& analysisTypes);

// What the user is told before the ecological set-up of a version-2 workspace is removed.
QString EcologicalSetupRemovalMessage();

// Version 2 with the ecological analysis set up: tells the user (tell shows the message with
// an OK button), has the ecological component remove its tables, then drops "Ecological
// Indexes" and marks analysis 3 not set up in "AnalysisTypeTable" (both passed over when they
// fail). A component that cannot be made, or that did not remove the set-up, fails the
// conversion naming the ecological set-up.
void DeleteVersionTwoEcologicalSetup(dao::Database& db, const std::function<void(const QString&)>& tell);

}  // namespace modConvertAnalysisTypes
