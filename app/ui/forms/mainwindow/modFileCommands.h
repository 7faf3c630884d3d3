#pragma once

#include "app/workspace/lifecycle/modWorkspaceFiles.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class clsGISDraw;

namespace runtime {
class ProgressSink;
}

// The questions and checks of the File commands, and the lifecycle procedures with their
// messages shown through the UI services.
namespace modFileCommands {

// The open dialog for a workspace file; true with the chosen path.
bool AskForWorkspaceToOpen(QString& path);
// The message for a chosen file that cannot be opened for reading; "" when it can.
QString OpenProblemMessage(const QString& path);

// The Save As dialog, the extension rule and the overwrite question; true with the target
// when the workspace may be written there.
bool AskForSaveAsTarget(QString& path);
// ".pxa" is added when the file name (not the folders above it) has no extension.
QString WithWorkspaceExtension(const QString& path);

// The question about a file another program changed since this one read or wrote it: Yes
// replaces it, No saves as another file (the Save As dialog and its overwrite question), Cancel
// writes nothing.
modWorkspaceFiles::ChangedFileAnswer AskAboutChangedFile(const QString& file, const QDateTime& changed);

// Opens State().WorkspaceFileName and shows the opening's messages.
struct OpenOutcome {
    bool Opened = false;
    bool OfferOpenAgain = false;  // the opening failed: the Open command is to be offered again
};
// handLayerToThreeDView receives each GIS layer the workspace brings, for the 3-D view.
OpenOutcome OpenWorkspace(runtime::ProgressSink* progress,
                          std::function<void(const std::shared_ptr<clsGISDraw>&)> handLayerToThreeDView = {});

// Saves the open workspace over State().WorkspaceFileName, or into path (which then becomes
// the workspace's file); shows the save's messages. False when it failed: the user's files
// and the working copy are as before.
bool SaveWorkspace(runtime::ProgressSink* progress);
bool SaveWorkspaceAs(const QString& path, runtime::ProgressSink* progress);

// The workspace is closed without saving for the end of the program (the working copy is
// deleted); the messages are shown.
void CloseForExit();

} // namespace modFileCommands
