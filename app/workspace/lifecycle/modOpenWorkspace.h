#pragma once

#include "app/workspace/ProgramState.h"
#include "platform/runtime/Progress.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Opening a workspace: the user's file is copied onto the working copy (TemporaryWorkingFile),
// the copy is opened as the workspace database, its layout version is checked, and every
// table group is loaded in a fixed order into the program state; the first item of the
// current medium is then retrieved. The user's file itself is only read.
//
// The status texts and percentages go to the progress sink of the request. Nothing here shows
// a window: the messages come back in the result, in order, for the caller to show with an
// OK button.
class clsGISDraw;

namespace modOpenWorkspace {

// The major version of the workspace layout this program keeps; older ones are converted.
inline constexpr qint32 CurrentMajorVersion = 3;

struct OpenRequest {
    runtime::ProgressSink* Progress = nullptr;  // status bar and progress bar; null shows nothing
    // Converts the working copy of a workspace of an older layout (major version 1 or 2) to
    // the current layout in place; false when it failed (it reports its own errors). Unset (an
    // opening that must not convert): such a workspace is refused with a message.
    std::function<bool(const QString& workingCopy, qint32 majorVersion, const QString& programVersionText)>
        ConvertOlderWorkspace;
    // Asked before a conversion; true for Yes. Unset: No.
    std::function<bool(const QString& question)> ConfirmConversion;
    // The control panel's set-up for the new workspace, once everything is loaded.
    std::function<void(ProgramState& state)> SetupControlPanel;
    // Hands each GIS layer read and translated to the 3-D view, as it is read.
    std::function<void(const std::shared_ptr<clsGISDraw>& layer)> HandLayerToThreeDView;
};

struct OpenResult {
    bool Succeeded = false;
    QStringList Messages;             // to show with an OK button, in order
    bool RestartOpenCommand = false;  // the opening failed: offer the Open command again
    QString WindowCaption;            // "Plexa (" + file + ")" once opened
    QString BackupOfOlderFile;        // after a conversion: where the original file was kept
};

// Opens state.WorkspaceFileName. Precondition: the state has just been reset
// (InitializeGlobalVariables) and WorkspaceFileName set. On success the workspace database is
// open on TemporaryWorkingFile, PlexaFileType is 1 and the file heads the recent-workspace
// list. On any failure the state is reset (released and created anew): nothing of the
// failed opening stays, and the user's file is unchanged.
OpenResult OpenTheWorkspace(const OpenRequest& request = {}, ProgramState& state = State());

// The question asked before converting a workspace of an older layout, with the sentence
// that its ecological set-up will be removed when that applies.
QString ConversionQuestion(qint32 majorVersion, bool ecologicalRemoval = false);

// The message for a workspace of an older layout opened without a converter.
QString ConversionNotAvailableMessage(qint32 majorVersion);

// The included flags of contaminants 1..N: each one's may-be-included flag, and also its
// registered flag when only registered contaminants are shown and the analysis is not the
// general one (1); "Contaminants Currently Included" is rewritten from them. False when that
// table could not be written.
bool SetContaminantIsIncludedArray(dao::Database& db, bool showOnlyRegistered, qint32 selectedAnalysis,
                                   const runtime::Array1<bool>& registered, const runtime::Array1<bool>& mayBeIncluded,
                                   runtime::Array1<bool>& included, long numberOfContaminants);

// The items the contaminant selector offers for the current medium, as contaminant indices
// 1..n of an array 0..n: the medium's included contaminants in alphabetical order, then the
// medium's pooled item (except for professional-judgement data, medium 8). Also the names in
// the same order.
runtime::Array1<long> AnalyteSelectorItems(ProgramState& state, runtime::Array1<QString>* names = nullptr);

} // namespace modOpenWorkspace
