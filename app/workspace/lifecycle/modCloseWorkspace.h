#pragma once

#include "app/workspace/ProgramState.h"
#include "app/workspace/lifecycle/modSaveWorkspace.h"

#include <QString>
#include <QStringList>

// Closing the open workspace (Close, and before New and Open) and ending the program (Exit).
// The working copy holds the user's unsaved work: it is deleted only after a save succeeded
// or when the user chose not to save. When the save that was asked for fails, nothing is
// closed and the workspace stays open on its working copy.
namespace modCloseWorkspace {

// The answer to SaveChangesQuestion.
enum class SaveAnswer { Yes, No, Cancel };

// "Would you like to save the changes you made to " + WorkspaceFileName + "?"
QString SaveChangesQuestion(const ProgramState& state = State());

struct CloseResult {
    bool Closed = false;   // the workspace is closed (or there was none)
    QStringList Messages;  // to show with an OK button, in order
};

// Yes saves first; No discards the changes; Cancel leaves everything as it is. Once closed,
// the working copy is deleted and the state is created anew, empty.
CloseResult CloseTheWorkspace(SaveAnswer answer, const modSaveWorkspace::SaveRequest& request = {},
                              ProgramState& state = State());

// The same for the end of the program, without creating the state anew: the caller ends the
// program when Closed is true. With no workspace open it is true at once.
CloseResult ExitTheProgram(SaveAnswer answer, const modSaveWorkspace::SaveRequest& request = {},
                           ProgramState& state = State());

} // namespace modCloseWorkspace
