#pragma once

#include "app/workspace/ProgramState.h"

#include <QStringList>

// The tables that opening a workspace reads itself rather than through a table loader, in
// the order opening calls them: ReadReportList, ReadNumberFormats, ReadImportColumns,
// ReadGISLayers, ReadSpaceDefinitions, BuildMediaContaminantLists, ReadEnvironmentSettings.
// Each works on the open workspace database of the state. A failure that must end the
// opening is raised (dao::DaoError); what the user should be told without ending it is
// appended to messages.
namespace modOpeningTables {

// "HTMLReports" into OpenReportList (created when absent). A missing table gives no reports.
// Reports whose file cannot be read are dropped with one message naming them; each kept report
// is copied into a new file of its directory (modOpenReportList::CreateTemporaryReportFile:
// an existing file is never overwritten). Reports that cannot be copied are dropped, each with
// its message. The last report of the list becomes the current one and none counts as changed.
void ReadReportList(QStringList& messages, ProgramState& state = State());

// StatisticalFormats 1..21 from "Number Format Table"; a missing table, row or value keeps
// the format in memory. Never raises.
void ReadNumberFormats(ProgramState& state = State());

// TotalNumberOfImportColumns (the fields of "Selected Data" less its four own fields) and
// ImportColumnNames 1..that count. A missing "Selected Data" is raised.
void ReadImportColumns(ProgramState& state = State());

// The GIS layers of "GIS Table": one clsGISDraw per stored layer in GISLayers (1..) and
// NumberOfGISLayers, each with its file, colour and flag and its file read, with ShowingGIS
// from the table when it keeps layers. A missing table is raised, and so is a layer that cannot
// be created. A layer whose file is missing is kept unread (so that saving does not lose it)
// with a message; one whose file cannot be read as DXF is dropped with a message and
// LastCheckPassed false.
void ReadGISLayers(QStringList& messages, ProgramState& state = State());

// SpaceDefinitions (with its count) from "Space Definitions", every failure
// ignored; a missing table is created empty (LastCheckPassed tells whether that worked).
void ReadSpaceDefinitions(ProgramState& state = State());

// The per-medium lists of the contaminants and the names of the pooled items, from
// MediaTypeOfContaminant (see modContaminantArrays::BuildMediaContaminantLists).
void BuildMediaContaminantLists(ProgramState& state = State());

// RadiusMultiplier, the target risk and health index and ShowOnlyRegisteredContaminants
// from "Environment Settings". A missing table is first written from the values in memory
// (radius multiplier 1). A missing row 1 to 3 or a value that is not a number is raised; a
// missing row 4 makes ShowOnlyRegisteredContaminants true.
void ReadEnvironmentSettings(ProgramState& state = State());

} // namespace modOpeningTables
