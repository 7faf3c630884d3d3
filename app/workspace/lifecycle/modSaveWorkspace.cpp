/*
 * Writes the open workspace from memory into the tables of the working copy and then places a
 * compacted copy of that file where the user wants it. SaveTheWorkspace and SaveTheWorkspaceAs
 * both run through SaveInto, which updates the tables in one transaction, keeps an Access original
 * aside, closes the database, has the file replaced and opens the working copy again. ProgramState
 * carries the database, the workspace's file name and the noted state of the file last read or
 * written, which a later save compares against. The file name and the recent list follow the path
 * the save really went to.
 */
#include "app/workspace/lifecycle/modSaveWorkspace.h"

#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "app/workspace/tables/modDatabaseOperations_AxisFormats.h"
#include "app/workspace/tables/modDatabaseOperations_Boundaries.h"
#include "app/workspace/tables/modDatabaseOperations_CorrelationModels.h"
#include "app/workspace/tables/modDatabaseOperations_Cutoffs.h"
#include "app/workspace/tables/modDatabaseOperations_DataSummary.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "app/workspace/tables/modDatabaseOperations_Environment.h"
#include "app/workspace/tables/modDatabaseOperations_GISTable.h"
#include "app/workspace/tables/modDatabaseOperations_Geospatial.h"
#include "app/workspace/tables/modDatabaseOperations_Legends.h"
#include "app/workspace/tables/modDatabaseOperations_Levels.h"
#include "app/workspace/tables/modDatabaseOperations_Miscellaneous.h"
#include "app/workspace/tables/modDatabaseOperations_PrimaryColumns.h"
#include "app/workspace/tables/modDatabaseOperations_SoftData.h"
#include "app/workspace/tables/modDatabaseOperations_SpaceDefinitions.h"
#include "app/workspace/tables/modDatabaseOperations_TimeIntervals.h"
#include "app/workspace/tables/modDatabaseOperations_TitleFormats.h"
#include "app/workspace/tables/modDatabaseOperations_Variography.h"
#include "app/workspace/tables/modDatabaseOperations_Version.h"
#include "app/workspace/lifecycle/modOpenWorkspace.h"
#include "app/workspace/lifecycle/modRecentWorkspaces.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "app/workspace/lifecycle/modWorkspaceFiles.h"
#include "platform/dao/ExternalSource.h"
#include "platform/dao/Transaction.h"
#include "platform/files/FileChecks.h"
#include "platform/runtime/Progress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace modSaveWorkspace {

namespace ops = modDatabaseOperations;

namespace {

// A table procedure that reports its failure through a flag or a status rather than raising.
[[noreturn]] void Failed(const QString& what)
{
    // Raising turns a bad status into the same kind of failure as a database error, so the one
    // catch in UpdateTables deals with both and the commit is not reached.
    throw dao::DaoError(dao::err::EngineError, what);
}

void Require(bool ok, const QString& what)
{
    if (!ok)
        Failed(what);
}

// The status texts of the update: shown while setting them works.
class UpdateStatus {
public:
    // A panel index below 1 means no status texts: the sink is dropped here and Show does nothing.
    UpdateStatus(runtime::ProgressSink* sink, int panelIndex) : sink_(panelIndex >= 1 ? sink : nullptr) {}
    void Show(const QString& text)
    {
        if (!sink_)
            return;
        try {
            sink_->SetStatusText(text);
        } catch (const std::exception&) {
            // A sink that has raised once is not used again; a broken status display must not
            // abort the table update.
            sink_ = nullptr;
        }
    }

private:
    runtime::ProgressSink* sink_;
};

// Runs inside the caller's transaction and neither opens nor commits one. An exception from any
// group abandons the groups after it and leaves the commit undone. Results that pass through
// Require stop the save; the ones that are cast to void or added to messages do not.
void WriteTableGroups(dao::Database& db, UpdateStatus& status, QStringList& messages,
                      ops::HTMLReportFiles* reports, ProgramState& s)
{
    const long n = s.NumberOfContaminants;
    // Three of the analysis types do not count as custom ones, so a collection of 5 gives 2.
    const long customAnalyses = s.AnalysisTypes->Number() - 3;
    // The tests run left to right, so entry 8 is read only when the array reaches that far. An
    // entry beyond the number of import columns counts as no dates: with 20 import columns, an
    // entry of 21 makes this false. The two date tables below are then left alone.
    const bool hasDates = s.PrimaryDataColumns.IsAllocated() && s.PrimaryDataColumns.UBound() >= 8
                          && s.PrimaryDataColumns(8) <= s.TotalNumberOfImportColumns;

    status.Show(QStringLiteral("Updating Reports . . ."));
    // The list may not have been made yet. It is created in the state, not just locally, because
    // the save below dereferences it.
    if (!s.OpenReportList)
        s.OpenReportList = std::make_shared<ops::OpenReportList>();
    const TableStatus reportStatus = ops::SaveHTMLReports(db, *s.OpenReportList, reports);
    // A report problem is passed on to the user but does not fail the save, unlike the analysis
    // types below.
    if (!reportStatus.message().isEmpty())
        messages << reportStatus.message();

    status.Show(QStringLiteral("Updating Number Formats . . ."));
    ops::SaveNumberFormatTable(db, s.StatisticalFormats);
    const TableStatus analysis = ops::SaveAnalysisTypeTable(db, *s.AnalysisTypes);
    Require(analysis.ok(), analysis.message());

    status.Show(QStringLiteral("Updating GIS . . ."));
    ops::SaveGISLayers(db, s.NumberOfGISLayers, s.PictureProperties->ShowingGIS, s.GISLayers);

    status.Show(QStringLiteral("Updating Summary . . ."));
    ops::SaveDataSummary(db, qint32(n), s.ContaminantIsLogTransformed, s.ContaminantMayBeIncluded,
                         *s.GeospatialParameters, s.ContaminantNames, s.CasNumbers);
    static_cast<void>(ops::SaveDuplicateOptions(db, *s.DuplicatesData));
    if (hasDates) {
        const TableStatus intervals =
            ops::CreateTimeIntervalsTable(db, s.MinimumStartingDate, s.MaximumEndingDate,
                                          s.QueryParameters->StartingDate(), s.QueryParameters->EndingDate());
        Require(intervals.ok(), QStringLiteral("\"Time Intervals\" could not be written"));
    }
    ops::SaveTitleFormats(db, *s.TitleFormats, customAnalyses);
    ops::SaveAxisFormats(db, *s.AxisFormats, customAnalyses);

    status.Show(QStringLiteral("Updating Space Definitions . . ."));
    ops::SaveSpaceDefinitions(db, s.SpaceDefinitions, nullptr);
    ops::SaveAllIndicatorCutoffs(db, qint32(n), *s.IndicatorCutoffs);

    status.Show(QStringLiteral("Updating Various . . ."));
    // The columns are copied one by one into 32-bit numbers for the table procedure, keeping the
    // bounds 0 to UBound so that each entry keeps its index.
    runtime::Array1<qint32> columns(0, s.PrimaryDataColumns.UBound());
    for (long r = 0; r <= s.PrimaryDataColumns.UBound(); ++r)
        columns(r) = qint32(s.PrimaryDataColumns(r));
    ops::CreatePrimaryColumnsTable(db, columns);
    ops::SaveXLevels(db, s.XDataLevels);
    ops::SaveYLevels(db, s.YDataLevels);
    ops::SaveZLevels(db, s.ZDataLevels);
    ops::SaveGlobalBoundaries(db, s.GlobalEastingMinimum, s.GlobalEastingMaximum, s.GlobalNorthingMinimum,
                              s.GlobalNorthingMaximum, s.GlobalVerticalMinimum, s.GlobalVerticalMaximum);
    ops::SaveMiscellaneous(db, s.PlotRadius, n, s.PictureProperties->PaperStyle);

    status.Show(QStringLiteral("Updating Geospatial Parameters . . ."));
    // Covers n + 9 items, not just the n contaminants: 12 contaminants give 21. The result is
    // discarded on purpose, so a bad status here does not stop the save; an exception still does.
    static_cast<void>(ops::SaveAllGeospatialParameters(
        db, qint32(n + 9), *s.GeospatialParameters, s.CustomCleanupGoals, s.EcologicalDoseCriteria,
        s.RemedialConfidenceLevels, s.CostPerBlock, s.NewSamplesRequested, s.PercentileRankParameters,
        s.PostRemediationConcentrations));
    // The models and variogram settings of the contaminants live in memory while the
    // workspace is open; without these two they would be lost by a save and a reopen.
    if (s.StructuralModels)
        ops::SaveAllCorrelationModels(db, qint32(n), *s.StructuralModels);
    // As with the models above, a set that is absent is skipped and its table is not written.
    if (s.VariographyParameterSets)
        ops::SaveAllVariographyParameters(db, qint32(n), *s.VariographyParameterSets);

    status.Show(QStringLiteral("Updating Legend Parameters. . ."));
    ops::SaveLegendKeys(db, s.LegendKeys);
    Require(ops::SaveSoftDataSupport(db, qint32(n), s.SoftDataIndexes).ok(),
            QStringLiteral("\"Soft Data Support\" could not be written"));
    ops::SaveLegendCollection(db, *s.Legends);

    status.Show(QStringLiteral("Updating Graphics . . ."));
    ops::UpdateVersionHistory(db, s.ProgramVersionText);
    if (hasDates) {
        ops::SaveRecentDateQueries(db, s.RecentDateQueries);
    }
    ops::SaveEnvironmentSettings(db, s.PictureProperties->RadiusMultiplier, s.ShowOnlyRegisteredContaminants,
                                 s.RiskParameters->TargetRisk(), s.RiskParameters->TargetIndex());
}

} // namespace

// Without a cause the text advises closing the file in other applications and trying again.
// Callers that know the reason pass a cause, which takes the place of that advice; the description
// follows in brackets in both cases.
QString SaveErrorMessage(const QString& workspaceFile, const QString& description, const QString& cause)
{
    const QString advice =
        cause.isEmpty() ? QStringLiteral("Check that the Plexa file is not open by another application and try again.")
                        : cause;
    return QStringLiteral("Error while saving ") + QDir::toNativeSeparators(workspaceFile) + QStringLiteral(".  ")
           + advice + QStringLiteral("  The error is (") + description + QStringLiteral(").");
}

QString AccessFileKeptMessage(const QString& workspaceFile, const QString& kept)
{
    // Both paths go into a single arg call, which replaces the placeholders in one pass. With two
    // chained calls, a path that itself contains %2 would be taken for a placeholder.
    return QStringLiteral("%1 was a Microsoft Access file and is now saved in Plexa's own format.  The original "
                          "file is kept as %2.")
        .arg(QDir::toNativeSeparators(workspaceFile), QDir::toNativeSeparators(kept));
}

namespace {

// Writes every table group or reports failure. The description and the number are optional
// outputs; the number is set for a DaoError alone, so callers must give it a starting value. On
// failure, messages may already hold a text from the reports as well as the one added here.
bool UpdateTables(dao::Database& db, runtime::ProgressSink* statusTexts, int panelIndex, QStringList& messages,
                  QString* failureDescription, int* failureNumber, ops::HTMLReportFiles* reports, ProgramState& s)
{
    UpdateStatus status(statusTexts, panelIndex);
    try {
        // Lives inside the try block, so after an exception it is destroyed uncommitted before the
        // handler below runs.
        dao::Transaction transaction(db);
        WriteTableGroups(db, status, messages, reports, s);
        transaction.Commit();
    } catch (const std::exception& failure) {
        messages << QStringLiteral("An error occured while updating.  Terminating . . .");
        if (failureDescription)
            *failureDescription = modTableBuilder::FailureDescription(failure);
        if (const auto* daoFailure = dynamic_cast<const dao::DaoError*>(&failure); daoFailure && failureNumber)
            *failureNumber = daoFailure->number();
        status.Show(QStringLiteral("Terminated."));
        return false;
    }
    status.Show(QStringLiteral("Finished."));
    return true;
}

// The tables are written into the working copy, the program's own file: no other application
// holds it, so a failure there lies in the disk of the program folder or in what the file holds.
QString TableUpdateFailureCause(int number)
{
    // Any other number gets the second text, including the 0 that SaveInto starts with when the
    // failure was not a DaoError.
    if (number == dao::err::DiskError)
        return QStringLiteral("The disk of the program folder is full or cannot be written, so the file was left as it "
                              "was.");
    return QStringLiteral("The workspace's own tables could not be written back: what the file holds is damaged or "
                          "not as Plexa keeps it, so the file was left as it was.");
}

} // namespace

bool UpdateAllWorkspaceTables(dao::Database& db, runtime::ProgressSink* statusTexts, int panelIndex, QStringList& messages,
                              QString* failureDescription, ops::HTMLReportFiles* reports, ProgramState& s)
{
    // Passes null for the error number, so callers of this form learn the description but not the
    // kind of failure.
    return UpdateTables(db, statusTexts, panelIndex, messages, failureDescription, nullptr, reports, s);
}

QString NotSavedStatusText(const QString& workspaceFile)
{
    return QDir::toNativeSeparators(workspaceFile) + QStringLiteral(" was not saved.");
}

QString ChangedSinceStatusText(const QString& workspaceFile)
{
    return QDir::toNativeSeparators(workspaceFile)
           + QStringLiteral(" was changed by another program, so it is not saved yet.");
}

namespace {

// What this program noted of target when it last read or wrote it; nothing where it noted
// another file.
std::optional<files::FileState> NotedStateOf(const QString& target, const ProgramState& s)
{
    if (s.NotedWorkspaceFile.isEmpty())
        return std::nullopt;
    // The plain path comparison comes first; the second test asks about the files themselves, for
    // one file reached under two different paths.
    const bool same = QFileInfo(s.NotedWorkspaceFile).absoluteFilePath() == QFileInfo(target).absoluteFilePath()
                      || files::AreSameFile(QFile::encodeName(s.NotedWorkspaceFile).toStdString(),
                                            QFile::encodeName(target).toStdString());
    if (!same)
        return std::nullopt;
    // Handed to ReplaceNotedFile as the state the target is expected to be in. When nothing is
    // returned, there is no earlier state to compare with, as in a save to a file this program has
    // not noted.
    return s.NotedWorkspaceFileState;
}

// Writes the open workspace into target; on success, savedInto is where it went.
SaveResult SaveInto(const QString& target, const SaveRequest& request, ProgramState& s, QString& savedInto)
{
    // The steps go from harmless to final: checks, tables in the working copy, the kept original,
    // and last the replacement of the target. A failure in an earlier step returns before the
    // user's file has been replaced.
    SaveResult result;
    runtime::ProgressSink* progress = request.Progress;
    if (progress) {
        progress->SetStatusText(QStringLiteral("Saving ") + target);
        progress->SetPercent(0);
    }
    // Neither a bar left at its start nor "Finished." may read as a save that happened.
    const auto notSaved = [&](const QString& file) {
        // Shared exit for failures and for a cancelled save. It holds result by reference, so
        // messages added before the call are in the copy it returns, and Succeeded is set only at
        // the very end of SaveInto.
        if (progress) {
            progress->EndProgress();
            progress->SetStatusText(NotSavedStatusText(file));
        }
        return result;
    };
    // Remembered now because the database is closed during the replacement, while its path is
    // still needed to compact the file and to open it again.
    const QString workingCopy = s.WorkspaceDatabase.IsOpen() ? s.WorkspaceDatabase.Name() : s.TemporaryWorkingFile;
    // The working copy is ours, not the user's: the messages name the user's file.
    auto fail = [&](const QString& description, const QString& cause = {}) {
        result.Messages << SaveErrorMessage(target, description, cause);
        return notSaved(target);
    };
    if (target.isEmpty())
        return fail(QStringLiteral("No file name is set for the workspace"));
    if (!s.WorkspaceDatabase.IsOpen())
        return fail(QStringLiteral("The workspace database is not open"));

    // Other file types skip the table update, and the working copy is saved with the tables it
    // holds.
    if (s.PlexaFileType == 1) {
        QString description;
        int number = 0;
        // Returns before the target is touched. The cause is chosen by error number, since the
        // usual advice about another application does not fit the program's own working copy.
        if (!UpdateTables(s.WorkspaceDatabase, progress, 1, result.Messages, &description, &number, request.Reports, s))
            return fail(description, TableUpdateFailureCause(number));
    }
    // Checked before an Access original is copied, so a target that cannot be replaced leaves no
    // extra file beside it.
    if (modWorkspaceFiles::IsMarkedReadOnly(target))
        return fail(QStringLiteral("%1 is read-only").arg(target), modWorkspaceFiles::WriteFailureCause(target, {}));

    // Plexa writes its own format: an Access file the user opened would be gone once the save
    // replaced it, so it is kept beside it first, as a converted older file is.
    QString keptOriginal;
    // The copy must succeed before the target is replaced; otherwise the save stops here with the
    // Access file still in place. keptOriginal stays empty for other files, which the end of the
    // save uses to decide whether to mention a kept file.
    if (dao::IsAccessFile(target)) {
        keptOriginal = modWorkspaceFiles::OriginalKeptPath(target, modOpenWorkspace::CurrentMajorVersion);
        QString error;
        modWorkspaceFiles::Stop stop = modWorkspaceFiles::Stop::Other;
        if (!modWorkspaceFiles::CopyReplacing(target, keptOriginal, error, &stop))
            return fail(QStringLiteral("The original file could not be kept as %1 (%2)")
                            .arg(QDir::toNativeSeparators(keptOriginal), error),
                        modWorkspaceFiles::WriteFailureCause(keptOriginal, error, stop));
    }

    modWorkspaceFiles::RemoveStaleSavingFilesBeside(target);
    // Set inside the callback. Its plain false return cannot tell a failed reopening from a failed
    // write, and the two need different messages.
    std::optional<QString> reopenFailure;
    // The callback does the writing and is told where. That path can differ from target, so
    // everything in it that concerns the destination uses into, and everything after it uses
    // outcome.Target.
    const modWorkspaceFiles::NotedReplacement outcome = modWorkspaceFiles::ReplaceNotedFile(
        target, NotedStateOf(target, s), request.AskAboutChangedFile,
        [&](const QString& into, modWorkspaceFiles::Replacement& replacement, QString& error,
            modWorkspaceFiles::Stop& stop) {
            if (progress && into != target) {
                progress->SetStatusText(QStringLiteral("Saving ") + into);
                progress->SetPercent(0);
            }
            s.WorkspaceDatabase.Close();
            // Compacting and checking a workspace of a few hundred thousand samples takes a second
            // or more; it uses connections of its own (the program's is closed meanwhile), so it
            // runs beside the window, which keeps painting.
            bool written = false;
            // The inner function fills written, error, stop and replacement by reference; they are
            // read only after RunWhilePulsing has returned.
            runtime::RunWhilePulsing([&] {
                written = modWorkspaceFiles::CompactReplacing(workingCopy, into, error, &stop, &replacement);
            });
            // Open again before anything is asked: the windows may read the workspace meanwhile.
            try {
                // Done whether or not the write succeeded. Otherwise a failed or cancelled save
                // would leave the program with a closed database.
                s.WorkspaceDatabase = dao::DbEngine::OpenWorkingCopy(workingCopy);
            } catch (const dao::DaoError& e) {
                // The working copy's path means nothing to the user, so words take its place in
                // the text. Stop::Other then overwrites whatever reason the write left, so that a
                // changed file is not reported when the real trouble is the reopening.
                reopenFailure = QString(e.description()).replace(workingCopy, QStringLiteral("the working copy"));
                stop = modWorkspaceFiles::Stop::Other;
                return false;
            }
            // While the user reads the question, nothing reads as a save that happened.
            if (!written && stop == modWorkspaceFiles::Stop::ChangedSince && progress) {
                progress->EndProgress();
                progress->SetStatusText(ChangedSinceStatusText(into));
            }
            return written;
        });
    // Tested before the cancelled and not-written cases, because the callback also returns false
    // here and the general message would hide that the workspace is no longer open.
    if (reopenFailure) {
        // The workspace can no longer be edited: say so, naming the user's file.
        result.Messages << SaveErrorMessage(outcome.Target, *reopenFailure,
                                            QStringLiteral("The workspace could not be opened again after saving."));
        return notSaved(outcome.Target);
    }
    // The user's own choice, so no error message is added; callers tell it from a failure by the
    // Cancelled flag.
    if (outcome.Cancelled) {
        result.Cancelled = true;
        return notSaved(outcome.Target);
    }
    // Damage is no matter of another program holding the file: trying again cannot help.
    if (!outcome.Written) {
        result.Messages << SaveErrorMessage(
            outcome.Target, outcome.Error,
            outcome.Stopped == modWorkspaceFiles::Stop::Damaged
                ? QStringLiteral("The workspace is damaged and cannot be saved.")
                : modWorkspaceFiles::WriteFailureCause(outcome.Target, outcome.Error, outcome.Stopped));
        return notSaved(outcome.Target);
    }
    // Name and state change together, and only after a successful write. If they were noted
    // earlier, a failed save would make the next one compare the file with a state it never had.
    s.NotedWorkspaceFile = outcome.Target;
    s.NotedWorkspaceFileState = outcome.Placed;
    savedInto = outcome.Target;

    if (!keptOriginal.isEmpty())
        result.Messages << AccessFileKeptMessage(target, keptOriginal);
    if (progress) {
        progress->SetPercent(100);
        progress->EndProgress();
        progress->SetStatusText(s.ReadyStatusText);
    }
    result.Succeeded = true;
    return result;
}

// Starts from the list in the store, not from one held in memory. Failures are ignored because the
// workspace is already saved by now, and a recent list that cannot be updated must not turn that
// into an error.
void HeadTheRecentList(const QString& path)
{
    modTableBuilder::IgnoringFailure([&] {
        modRecentWorkspaces::UpdateRecentWorkspaceList(modRecentWorkspaces::LoadRecentWorkspaceList(), path);
    });
}

} // namespace

SaveResult SaveTheWorkspace(const SaveRequest& request, ProgramState& s)
{
    QString savedInto;
    SaveResult result = SaveInto(s.WorkspaceFileName, request, s, savedInto);
    // The save can end in another file than the one it set out for. The workspace then takes that
    // file's name and the recent list is updated; a plain save under the same name leaves both
    // alone.
    if (result.Succeeded && savedInto != s.WorkspaceFileName) {
        s.WorkspaceFileName = savedInto;
        HeadTheRecentList(savedInto);
    }
    return result;
}

SaveResult SaveTheWorkspaceAs(const QString& path, const SaveRequest& request, ProgramState& s)
{
    const QString previous = s.WorkspaceFileName;
    // Switched before the save, so whatever reads the state meanwhile sees the new path. A failed
    // or cancelled save puts the previous name back, and the workspace stays tied to its old file.
    s.WorkspaceFileName = path;
    QString savedInto;
    SaveResult result = SaveInto(path, request, s, savedInto);
    if (!result.Succeeded) {
        s.WorkspaceFileName = previous;
        return result;
    }
    // Uses the path really written, which may not be the one asked for. Unlike a plain save, a
    // successful save under a chosen name heads the recent list even if the path is unchanged.
    s.WorkspaceFileName = savedInto;
    HeadTheRecentList(savedInto);
    return result;
}

} // namespace modSaveWorkspace
