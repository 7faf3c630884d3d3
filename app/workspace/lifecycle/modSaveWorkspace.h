#pragma once

#include "app/workspace/ProgramState.h"
#include "app/workspace/lifecycle/modWorkspaceFiles.h"
#include "app/workspace/tables/modDatabaseOperations_HTMLReports.h"
#include "platform/runtime/Progress.h"

#include <QString>
#include <QStringList>

// Saving a workspace: every table group is written into the working copy in one
// transaction, and the working copy is then compacted into a new file beside the user's
// file, flushed and renamed over it. The user's file is thus either the previous version
// or the new one, never a mixture or a truncated file; a failure anywhere leaves it as it
// was and the working copy open, with the program's state unchanged.
namespace modSaveWorkspace {

struct SaveRequest {
    runtime::ProgressSink* Progress = nullptr;  // status bar and progress bar; null shows nothing
    // The report writer and viewer; null while there is none (the report list is still stored).
    modDatabaseOperations::HTMLReportFiles* Reports = nullptr;
    // Asked when the file has changed since this program opened or last saved it; unset, such a
    // file is left as it is and the save does not happen.
    modWorkspaceFiles::AskAboutChangedFile AskAboutChangedFile;
};

struct SaveResult {
    bool Succeeded = false;
    bool Cancelled = false;  // the file had changed and the user chose to save nothing
    QStringList Messages;    // to show with an OK button, in order
};

// The status text a save that did not happen ends on.
QString NotSavedStatusText(const QString& workspaceFile);
// The status text while the user is asked about a file changed since.
QString ChangedSinceStatusText(const QString& workspaceFile);

// The message a failed save of workspaceFile shows. With a known cause (a sentence, see
// modWorkspaceFiles::WriteFailureCause) the cause takes the place of the advice to check
// that no other application holds the file.
QString SaveErrorMessage(const QString& workspaceFile, const QString& description, const QString& cause = {});

// Told after a save wrote Plexa's own format over workspaceFile, a Microsoft Access file (the
// first save of a workspace opened from one), whose original was kept first at kept.
QString AccessFileKeptMessage(const QString& workspaceFile, const QString& kept);

// Writes every table group of the state into db, in one transaction, with the status texts
// "Updating Reports . . ." ... "Finished." when statusTexts is given and panelIndex is 1 or
// more. On the first failure the transaction is rolled back (db is as before the call), the
// status "Terminated." is shown, "An error occured while updating.  Terminating . . ." is
// appended to messages with the reason in failureDescription, and false is returned. Messages
// of the table procedures that do not stop the update (a report that could not be copied
// back) are appended too.
bool UpdateAllWorkspaceTables(dao::Database& db, runtime::ProgressSink* statusTexts, int panelIndex, QStringList& messages,
                              QString* failureDescription = nullptr,
                              modDatabaseOperations::HTMLReportFiles* reports = nullptr, ProgramState& state = State());

// Saves the open workspace into state.WorkspaceFileName. A Microsoft Access file there is kept
// beside it (modWorkspaceFiles::OriginalKeptPath, the current layout) before it is replaced;
// the save fails, leaving it as it was, when it cannot be kept. A file that another program
// changed since this one opened or last saved it (NotedWorkspaceFileState) is replaced only as
// AskAboutChangedFile answers; should the answer be another file, that file becomes
// WorkspaceFileName and heads the recent-workspace list. The state of the file written is noted.
// A save that does not happen ends the progress and shows NotSavedStatusText.
SaveResult SaveTheWorkspace(const SaveRequest& request = {}, ProgramState& state = State());

// Saves the open workspace into path, which then becomes WorkspaceFileName and heads the
// recent-workspace list. On a failure WorkspaceFileName stays as it was. Onto the workspace's
// own file, a file changed since is asked about as by SaveTheWorkspace.
SaveResult SaveTheWorkspaceAs(const QString& path, const SaveRequest& request = {}, ProgramState& state = State());

} // namespace modSaveWorkspace
