#pragma once

#include "platform/dao/Database.h"
#include "platform/runtime/Progress.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// Converting the working copy of a version-1 or version-2 workspace to the current layout. The
// converters run in a fixed order (every reader of the old "Miscellaneous" before its split,
// the version-1 sample rebuild before the pointer tables go, the cut-offs before the models
// that take their keys from them) on a scratch copy in this process's work folder; the
// converted scratch database is compacted into a new file beside the working copy, which
// replaces it only when that succeeded. A failure leaves the working copy (and so the
// user's file) byte for byte as it was, removes the scratch copy and tells the user once.
namespace modConvertOlderWorkspace {

// What a conversion shows: its steps ("Converting . . .", "Updating data structures . . .",
// ..., "Finished") and their percentages, and the messages that have only an OK button.
struct ConversionCalls {
    runtime::ProgressSink* Progress = nullptr;
    std::function<void(const QString&)> Tell;
    // The user's file, which messages name in place of the working copy.
    QString WorkspaceFileName;
};

// Major 1 runs ConvertVersionOneWorkspace, 2 ConvertVersionTwoWorkspace; any other major
// does nothing and returns false.
bool ConvertOlderWorkspace(const QString& workingFile, qint32 major, const QString& programVersionText,
                           const ConversionCalls& calls);
bool ConvertVersionTwoWorkspace(const QString& workingFile, const QString& programVersionText, const ConversionCalls& calls);
bool ConvertVersionOneWorkspace(const QString& workingFile, const QString& programVersionText, const ConversionCalls& calls);

// "Soft Data Support" with rows 1 to N of the old "Miscellaneous", none linked.
void InitializeSoftDataSupport(dao::Database& db);
// "Duplicate Options" of a converted workspace: duplicate reduction 1 when the Detect role has a
// column among the data fields of "Selected Data" (all but its last four), else 0; value
// option 0.
void CreateDuplicateOptions(dao::Database& db);
// Drops "Pooled Data Pointers" when there is one.
void DeletePooledDataPointers(dao::Database& db);
// When the old "Miscellaneous" says human health was set up (row 4), the human-health
// component converts the scenario parameter tables in place.
void ConvertVersionOneScenarioParameters(dao::Database& db);

// Whether a version-2 workspace has its ecological analysis set up (row 3 of its
// "AnalysisTypeTable"); false when that cannot be read.
bool VersionTwoEcologicalSetUp(dao::Database& db);
// The sentence the conversion question gains for such a workspace.
QString EcologicalRemovalSentence();

// The messages of a failed conversion ("two" or "one" names the driver): while converting
// (the file remains unchanged) and while putting the converted copy in place.
QString ConversionFailureMessage(const QString& driver, const QString& description);
QString CompactionFailureMessage(const QString& driver, const QString& description);

}  // namespace modConvertOlderWorkspace
