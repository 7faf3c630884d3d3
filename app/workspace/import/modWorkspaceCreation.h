#pragma once

#include "app/workspace/ProgramState.h"
#include "app/workspace/import/modImportStaging.h"
#include "app/workspace/lifecycle/modWorkspaceFiles.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Progress.h"

#include <QString>
#include <QStringList>

#include <functional>

// Builds a new workspace file from imported sample data: a comma-delimited text file whose
// first line names the columns, or a table of another database, with the column roles the
// user chose (PrimaryDataColumns).
//
// Every table is built in a temporary database, inside one transaction: in memory for a
// source up to LargestSourceBuiltInMemory bytes, else in a file of the program folder. Every step must succeed: the first that fails ends the creation, the
// temporary database is deleted and the result names the step. Only after the last step is
// the database compacted into a new file beside the chosen one, which then replaces it; a
// failed creation never touches an existing file at the chosen path.
namespace modWorkspaceCreation {

struct CreationRequest {
    qint32 ImportType = 3;         // 1 a table of a database, 3 a comma-delimited text file
    QString ImportPath;            // the text file or the database file
    QString ImportTableName;       // the table (database sources only)
    double RadiusMultiplier = 1;   // not stored: "Radius Multiplier" starts at 1
    double TargetRisk = 1E-06;
    double TargetHealthIndex = 1;
    runtime::ProgressSink* Progress = nullptr;  // the creation window's label and bar; null shows nothing
    // The user's check of the staged rows in the data editor, "Original Data" open in the
    // database; false means cancelled, which ends the creation with a message that says so and
    // nothing written. Unset: the rows are taken as read.
    std::function<bool(dao::Database& db, const runtime::Array1<long>& primaryDataColumns)> ReviewOriginalData;
    // Opens the finished file the ordinary way, after the global state has been created
    // anew. Unset: nothing is opened and the state keeps what creation built.
    std::function<bool(ProgramState& state)> OpenWorkspace;
    // Asked when the target was changed by another program since it was chosen; unset, such a
    // file is left as it is and nothing is written.
    modWorkspaceFiles::AskAboutChangedFile AskAboutChangedFile;
    // The largest source (in bytes) whose workspace is built in memory; the build holds a
    // few times the file's size.
    qint64 LargestSourceBuiltInMemory = qint64(64) << 20;
};

struct CreationResult {
    bool Succeeded = false;
    bool ScanFailed = false;     // the source could not be scanned; the state is untouched
    bool NotCompleted = true;    // false after success and after a failed scan
    QString FailedStep;          // the step that ended the creation
    QStringList Messages;        // for the caller to show with an OK button, in order
    QStringList Warnings;        // shown after a successful creation (rows left out for their value, values that did not convert)
    long RowsWithUnconvertedValues = 0;
    modImportStaging::DataExtent Extent;
    bool ThreeDimensional = false;
};

// Creates the workspace file state.WorkspaceFileName from the source. In: the state's
// ProgramVersionText, TotalNumberOfImportColumns, ImportColumnNames, PrimaryDataColumns,
// MediaData and AnalysisTypes (created by InitializeGlobalVariables). Out, on success: the
// contaminant registry (NumberOfContaminants, ContaminantNames, MediaTypeOfContaminant,
// CasNumbers, ContaminantIsLogTransformed, ContaminantIsIncluded 0..N+9 all false), the
// updated import columns, media availability, DataSpatialExtent and ThreeDimensionalFramework
// (unless OpenWorkspace re-created the state). On a failure past the scan,
// WorkspaceFileName is emptied and the global state is released and created anew.
CreationResult CreateWorkspaceFromData(const CreationRequest& request, ProgramState& state = State());

// The tables of a new workspace, the index table of the first analysis among them.
QStringList NewWorkspaceTableNames(const QString& firstAnalysisName);

}  // namespace modWorkspaceCreation
