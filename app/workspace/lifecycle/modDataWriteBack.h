#pragma once

#include "app/workspace/ProgramState.h"
#include "app/workspace/query/clsQueryParameters.h"
#include "app/workspace/query/modSelectedDataLayout.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"
#include "platform/runtime/Progress.h"

#include <QString>

// Writing the rows edited in "Temporary Selected Data" back into "Selected Data", for the
// Edit Data and Add A New Contaminant commands. Each write-back is one unit: the rows, the
// duplicate groups, the extent, date range and levels, the summary (and, for a new
// contaminant, its registration) are committed together or not at all. On a failure the
// workspace and the program state are as before and the scratch table keeps the edits, so the
// user can try again without typing them anew.
namespace modDataWriteBack {

// What a write-back measures again over the whole data set.
struct DataSetMeasures {
    double EastingMinimum = 0;
    double EastingMaximum = 0;
    double NorthingMinimum = 0;
    double NorthingMaximum = 0;
    double VerticalMinimum = 0;
    double VerticalMaximum = 0;
    bool ThreeDimensional = false;
    runtime::Array1<double> XLevels;
    runtime::Array1<double> YLevels;
    runtime::Array1<double> ZLevels;
    runtime::Array1<long> LevelCounts;
    clsQueryParameters Query;
    QString MinimumStartingDate;
    QString MaximumEndingDate;

    static DataSetMeasures FromState(const ProgramState& state);
    void ApplyTo(ProgramState& state) const;
};

struct WriteBackResult {
    bool Ok = false;
    // For the user when Ok is false; empty when there was nothing to write.
    QString Message;
    // Entry p (1..m) tells whether the p-th written contaminant has co-located samples.
    runtime::Array1<bool> ContaminantHasDuplicates;
};

// Gives every row of the table whose ChemicalId is 0 the contaminant index. Failures are
// raised.
void AssignTheNewContaminantTheCorrectChemicalID(dao::Database& db, const QString& table, long correctChemicalId);

// Replaces the rows of the listed contaminants (1..m) in permanentTable by the rows of
// temporaryTable, numbers their duplicate groups again, measures the extent over all of
// permanentTable (the vertical extent only with a depth column, the date range only with a
// date column), and stores the levels, bounds, date range and contaminant count; measures
// is updated only when everything is stored. Nothing is done when the list is empty or
// writeBackRequested is false. The scratch table is dropped only after success.
WriteBackResult MoveNewDataIntoDataSetAndUpdatePlexaFile(dao::Database& db, long numberOfContaminants,
                                                         const runtime::Array1<long>& contaminantIds,
                                                         const runtime::Array1<QString>& contaminantNames,
                                                         const SelectedDataLayout& layout, const clsMediaData& media,
                                                         DataSetMeasures& measures, const QString& temporaryTable,
                                                         const QString& permanentTable, bool writeBackRequested);

// The Edit Data write-back over the program state: the rows of the listed contaminants, then
// the levels and query box from the new extent and the data summary of every contaminant.
// The state's extent, levels, query box, dates and three-dimensional flag follow on success.
WriteBackResult WriteBackEditedData(const runtime::Array1<long>& contaminantIds,
                                    const runtime::Array1<QString>& contaminantNames, ProgramState& state = State());

// The Add A New Contaminant write-back: the parameter tables of the existing contaminants
// are stored, the contaminant is registered as N + 1 in medium (tables and state), the
// scratch rows without a contaminant index get N + 1 and are written back as above, its
// hard-data link is 0 and the data summary is saved. On a failure everything (tables, N,
// arrays, collections, media) is as before and Message ends with "Nothing has been changed.".
WriteBackResult AddNewContaminantAndWriteBack(const QString& name, const QString& casNumber, long medium,
                                              const runtime::Array1<QString>& editedNames,
                                              runtime::ProgressSink* progress = nullptr,
                                              ProgramState& state = State());

} // namespace modDataWriteBack
