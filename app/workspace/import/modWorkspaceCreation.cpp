#include "app/workspace/import/modWorkspaceCreation.h"

#include "platform/runtime/Progress.h"
#include "app/workspace/tables/modCommonDatabase.h"
#include "app/workspace/modContaminantArrays.h"
#include "app/workspace/import/modContaminantScan.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/import/modDataSummaryTables.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "app/workspace/tables/modDatabaseOperations_Boundaries.h"
#include "app/workspace/tables/modDatabaseOperations_CorrelationModels.h"
#include "app/workspace/tables/modDatabaseOperations_Cutoffs.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "app/workspace/tables/modDatabaseOperations_Environment.h"
#include "app/workspace/tables/modDatabaseOperations_GISTable.h"
#include "app/workspace/tables/modDatabaseOperations_Geospatial.h"
#include "app/workspace/tables/modDatabaseOperations_Media.h"
#include "app/workspace/tables/modDatabaseOperations_Miscellaneous.h"
#include "app/workspace/tables/modDatabaseOperations_PrimaryColumns.h"
#include "app/workspace/tables/modDatabaseOperations_ProfessionalJudgment.h"
#include "app/workspace/tables/modDatabaseOperations_SampleDesigns.h"
#include "app/workspace/tables/modDatabaseOperations_SoftData.h"
#include "app/workspace/tables/modDatabaseOperations_SpaceDefinitions.h"
#include "app/workspace/tables/modDatabaseOperations_TimeIntervals.h"
#include "app/workspace/tables/modDatabaseOperations_Variography.h"
#include "app/workspace/tables/modDatabaseOperations_Version.h"
#include "app/workspace/query/modDuplicates.h"
#include "app/workspace/modGlobalVariables.h"
#include "app/workspace/lifecycle/modWorkspaceFiles.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/query/modSelectedDataLayout.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <optional>

namespace modWorkspaceCreation {

namespace {

using namespace modImportValidation;
namespace ops = modDatabaseOperations;

const QString kSelectedData = QStringLiteral("Selected Data");
const QString kOriginalData = QStringLiteral("Original Data");

// A step that failed: why, for the result.
struct StepFailure {
    QString description;
};

// Runs the steps of one creation and remembers the first failure.
class CreationRun {
public:
    CreationRun(dao::Database& db, CreationResult& result) : db_(db), result_(result) {}

    // Runs the step unless an earlier one failed. The step returns false (or raises) when it
    // failed; the listed tables must exist after it.
    template <class Body>
    bool Step(const QString& name, Body&& body, const QStringList& requiredTables = {})
    {
        if (failed_)
            return false;
        QString description;
        try {
            if (!body())
                description = QStringLiteral("the step did not complete");
        } catch (const std::exception& failure) {
            description = modTableBuilder::FailureDescription(failure);
        }
        if (description.isEmpty()) {
            for (const QString& table : requiredTables)
                if (!db_.TableDefs().Contains(table)) {
                    description = QStringLiteral("the table \"") + table + QStringLiteral("\" was not created");
                    break;
                }
        }
        if (description.isEmpty())
            return true;
        failed_ = true;
        result_.FailedStep = name;
        result_.Messages << QStringLiteral("The new workspace could not be created: the step \"") + name
                                + QStringLiteral("\" failed (") + description
                                + QStringLiteral(").  No workspace file was written.");
        return false;
    }

    // Ends the creation at the step as the user chose to: no failure, and nothing written.
    void Cancel(const QString& name)
    {
        if (failed_)
            return;
        failed_ = true;
        result_.FailedStep = name;
        result_.Messages << QStringLiteral("The creation of the new workspace was cancelled.  No workspace file was written.");
    }

    bool Failed() const { return failed_; }

private:
    dao::Database& db_;
    CreationResult& result_;
    bool failed_ = false;
};

void removeFile(const QString& path)
{
    if (!path.isEmpty() && QFileInfo::exists(path))
        QFile::remove(path);
}

// Compacts the finished database into a new file beside the target and puts it in the
// target's place; on a failure nothing at the target changes, and the reason names the
// target and the cause, never the file beside it. The database was built here from nothing,
// so no index of it can be out of step with its table: reading the copy's pages is check
// enough, and the full comparison would cost an eighth of the creation. A target another
// program changed since it was chosen (noted) is replaced only as ask answers; target becomes
// the file written. False when the user chose to write nothing.
bool finalizeInto(dao::Database& built, QString& target, const std::optional<files::FileState>& noted,
                  const modWorkspaceFiles::AskAboutChangedFile& ask)
{
    const modWorkspaceFiles::NotedReplacement outcome = modWorkspaceFiles::ReplaceNotedFile(
        target, noted, ask,
        [&](const QString& into, modWorkspaceFiles::Replacement& replacement, QString& error,
            modWorkspaceFiles::Stop& stop) {
            return modWorkspaceFiles::CompactReplacing(built, into, error, &stop, modWorkspaceFiles::CopyCheck::Pages,
                                                       &replacement);
        });
    built.Close();
    target = outcome.Target;
    if (outcome.Cancelled)
        return false;
    if (!outcome.Written) {
        const QString cause = modWorkspaceFiles::WriteFailureCause(target, outcome.Error, outcome.Stopped);
        throw dao::DaoError(dao::err::DiskError,
                            cause.isEmpty() ? outcome.Error : cause + QStringLiteral("  ") + outcome.Error);
    }
    return true;
}

// The rows of one contaminant as the duplicate search over all of them reads them (the query's
// rows, in TableIndexer order), taken from the run of TableIndexer values that holds them.
void readContaminantRows(dao::Database& db, long contaminant, const std::vector<long>& ends,
                         const clsQueryParameters& query, const SelectedDataLayout& layout, bool threeDimensional,
                         modDuplicates::ContaminantRows& of)
{
    using R = SelectedDataLayout;
    of.keys.clear();
    of.stored.clear();
    of.locations.clear();
    const QString key = QStringLiteral("[Selected Data].[TableIndexer]");
    const modDataQuery::DataQueryCriteria criteria =
        modDataQuery::BuildContaminantRangeCriteria(contaminant, contaminant, query, layout)
            .And(key + QStringLiteral(" > ? AND ") + key + QStringLiteral(" <= ?"),
                 {dao::Value(qint64(ends[std::size_t(contaminant - 1)])), dao::Value(qint64(ends[std::size_t(contaminant)]))});
    dao::RowReader rs(db, QStringLiteral("SELECT ") + key + QStringLiteral(", [Selected Data].[DuplicateID], ")
                              + layout.QualifiedColumn(R::EastingRole) + QStringLiteral(", ")
                              + layout.QualifiedColumn(R::NorthingRole) + QStringLiteral(", ")
                              + layout.QualifiedColumn(R::DepthRole) + criteria.FromWhere() + QStringLiteral(" ORDER BY ")
                              + key,
                      criteria.Parameters);
    const auto coordinate = [&rs](int column) -> std::optional<double> {
        switch (rs.StorageOf(column)) {
        case dao::RowReader::Storage::Null: return std::nullopt;
        case dao::RowReader::Storage::Double: return rs.Double(column);
        default: return rs.Value(column).toDouble();
        }
    };
    while (rs.Next()) {
        of.keys.push_back(long(rs.Integer(0)));
        switch (rs.StorageOf(1)) {
        case dao::RowReader::Storage::Null: of.stored.emplace_back(); break;
        case dao::RowReader::Storage::Integer: of.stored.emplace_back(static_cast<long long>(rs.Integer(1))); break;
        default: of.stored.push_back(rs.Value(1));
        }
        const std::optional<double> x = coordinate(2);
        const std::optional<double> y = coordinate(3);
        const std::optional<double> z = threeDimensional ? coordinate(4) : std::optional<double>(0.0);
        if (x && y && z)
            of.locations.emplace_back(modDuplicates::Location(*x, *y, *z));
        else
            of.locations.emplace_back();
    }
}

runtime::Array1<qint32> asLongColumns(const runtime::Array1<long>& primary)
{
    runtime::Array1<qint32> columns(primary.LBound(), primary.UBound());
    for (long i = primary.LBound(); i <= primary.UBound(); ++i)
        columns(i) = qint32(primary(i));
    return columns;
}

}  // namespace

QStringList NewWorkspaceTableNames(const QString& firstAnalysisName)
{
    return {QStringLiteral("Version"),
            QStringLiteral("AnalysisTypeTable"),
            QStringLiteral("Nondetect Option"),
            QStringLiteral("User Defined Samples"),
            QStringLiteral("Miscellaneous"),
            kSelectedData,
            QStringLiteral("Primary Columns"),
            QStringLiteral("Time Intervals"),
            QStringLiteral("Recent Date Queries"),
            firstAnalysisName + QStringLiteral(" Indexes"),
            QStringLiteral("Data Summary"),
            QStringLiteral("Space Definitions"),
            QStringLiteral("Geospatial Parameters"),
            QStringLiteral("Correlation Modeling Table"),
            QStringLiteral("Variography Table"),
            QStringLiteral("Cutoff Table"),
            QStringLiteral("Professional Judgment Manager"),
            QStringLiteral("GIS Table"),
            QStringLiteral("Soft Data Support"),
            QStringLiteral("Available Media"),
            QStringLiteral("Global Boundaries"),
            QStringLiteral("X Levels"),
            QStringLiteral("Y Levels"),
            QStringLiteral("Z Levels"),
            QStringLiteral("Environment Settings"),
            QStringLiteral("Duplicate Options")};
}

CreationResult CreateWorkspaceFromData(const CreationRequest& request, ProgramState& state)
{
    CreationResult result;
    const runtime::ProgressReport progress(request.Progress);
    if (!state.MediaData)
        state.MediaData = std::make_shared<clsMediaData>();
    if (!state.AnalysisTypes) {
        state.AnalysisTypes = std::make_shared<clsAnalysisTypes>();
        state.AnalysisTypes->setNumber(3);
    }
    clsMediaData& media = *state.MediaData;
    QString target = state.WorkspaceFileName;
    // The target as it was when the user chose it, or else as it is now: what another program
    // writes there while the workspace is built is not replaced unasked.
    const std::optional<files::FileState> noted(state.NotedWorkspaceFile == target
                                                    ? state.NotedWorkspaceFileState
                                                    : modWorkspaceFiles::StateOf(target));

    // The database being built. A source of moderate size is built in memory: nothing of it
    // reaches the disk until the compacted copy is written over the target, and a failure
    // leaves no file behind. A larger one is built in a reserved file of the program folder,
    // so the memory it needs stays bounded.
    const bool buildInMemory = QFileInfo(request.ImportPath).size() <= request.LargestSourceBuiltInMemory;
    const QString buildPath =
        buildInMemory ? QString() : modGlobalVariables::ReserveTemporaryWorkingFile(runtime::ProgramFolder());
    removeFile(buildPath);
    dao::Database db;
    try {
        // Without synchronous writes the sorts and scratch tables stay in memory too.
        if (buildInMemory) {
            db = dao::DbEngine::CreateMemoryDatabase();
        } else {
            db = dao::DbEngine::CreateDatabase(buildPath);
            db.SetSynchronousWrites(false);
            // The build file is private and made afresh: a failed creation deletes it, and the
            // user's file is replaced only by its verified compacted copy, so its rollback
            // journal needs no file of its own.
            db.Execute(QStringLiteral("PRAGMA journal_mode = MEMORY"));
            // Unsynchronised writes come with a cache as large as a whole build held in memory
            // and with sorts held in memory: here both would grow with the file, up to several
            // times its size. A small cache (no slower here: the tables are written in order)
            // and sorts that spill to temporary files keep the memory bounded.
            db.Execute(QStringLiteral("PRAGMA cache_size = -8192"));
            db.Execute(QStringLiteral("PRAGMA temp_store = FILE"));
        }
    } catch (const dao::DaoError& e) {
        result.FailedStep = QStringLiteral("Creating the temporary database");
        result.Messages << QStringLiteral("The new workspace could not be created: the step \"") + result.FailedStep
                               + QStringLiteral("\" failed (") + e.description()
                               + QStringLiteral(").  No workspace file was written.");
        state.WorkspaceFileName.clear();
        return result;
    }

    // A table of another database is counted first. A text file is read once, by the copy
    // into "Original Data", which refuses it as the count would (a row of another width, a
    // quotation mark never closed, an overlong record, a file changed while it was read, no
    // rows) before anything else is built.
    const auto refuseTheSource = [&](const QStringList& messages) {
        if (db.IsOpen())
            db.Close();
        removeFile(buildPath);
        progress.End();
        result.Messages << messages;
        result.ScanFailed = true;
        result.NotCompleted = false;
        return result;
    };
    long rowCount = 0;
    if (request.ImportType == modCommonDatabase::ImportFileIsDatabase) {
        const modImportStaging::StagingResult scan = modImportStaging::ScanImportDatabaseTable(
            request.ImportPath, request.ImportTableName, state.TotalNumberOfImportColumns, rowCount, progress);
        if (!scan.ok)
            return refuseTheSource(scan.messages);
    }

    CreationRun run(db, result);
    std::optional<dao::Transaction> transaction;
    transaction.emplace(db);
    runtime::ProgressSink* loadProgress = progress.Sink();
    modContaminantScan::ImportedSamples samples;
    modContaminantScan::ContaminantRegistry registry{state.NumberOfContaminants, state.ContaminantNames,
                                                     state.MediaTypeOfContaminant, state.CasNumbers,
                                                     state.ContaminantIsLogTransformed};
    modImportStaging::SelectedDataResult selected;
    long& n = state.NumberOfContaminants;

    // A text source is read once: its contaminants are found while it is copied, on the
    // reading thread. They stand only while "Original Data" holds what was copied; a check
    // that changed anything in the build is followed by the scan of the table.
    const auto hasColumn = [&](int role) {
        return state.PrimaryDataColumns(role) >= 1 && state.PrimaryDataColumns(role) <= state.TotalNumberOfImportColumns;
    };
    std::optional<modContaminantScan::ContaminantCollector> collector;
    modImportStaging::CollectWhileCopying collect;
    if (request.ImportType != modCommonDatabase::ImportFileIsDatabase && hasColumn(NameRole)) {
        collector.emplace(media, hasColumn(MediaRole), hasColumn(CasNumberRole));
        collect.collector = &*collector;
        collect.name = int(state.PrimaryDataColumns(NameRole)) - 1;
        collect.medium = hasColumn(MediaRole) ? int(state.PrimaryDataColumns(MediaRole)) - 1 : -1;
        collect.cas = hasColumn(CasNumberRole) ? int(state.PrimaryDataColumns(CasNumberRole)) - 1 : -1;
    }
    const auto writtenSoFar = [&db] { return std::pair(db.RowsChanged(), db.SchemaVersion()); };
    // The rows of a source built in memory are kept as copied, for "Selected Data" (they take
    // about as much memory again as the table). Not where the user checks them: the data
    // editor holds every row in its grid too, and a third copy beside the table and the grid
    // would set the peak of the whole creation; "Selected Data" then reads the table, as a
    // build on disk does.
    std::optional<modImportStaging::StagedRows> staged;
    if (buildInMemory && request.ImportType != modCommonDatabase::ImportFileIsDatabase && !request.ReviewOriginalData)
        staged.emplace();

    modImportStaging::StagingResult converted;
    run.Step(QStringLiteral("Copying the data into \"Original Data\""), [&] {
        converted = modImportStaging::ConvertImportIntoOriginalData(
            db, request.ImportPath, request.ImportTableName, state.TotalNumberOfImportColumns,
            state.ImportColumnNames, rowCount, request.ImportType, kOriginalData, progress, collect,
            staged ? &*staged : nullptr);
        if (converted.sourceRefused)
            return true;  // ended below, as a source that could not be read
        result.Messages << converted.messages;
        return converted.ok;
    }, {kOriginalData});
    if (converted.sourceRefused) {
        transaction.reset();
        return refuseTheSource(converted.messages);
    }
    bool reviewed = true;
    run.Step(QStringLiteral("Checking the data"), [&] {
        if (!request.ReviewOriginalData)
            return true;
        const auto before = writtenSoFar();
        reviewed = request.ReviewOriginalData(db, state.PrimaryDataColumns);
        if (writtenSoFar() != before)
            collector.reset();
        return true;
    });
    if (!reviewed)
        run.Cancel(QStringLiteral("Checking the data"));
    run.Step(QStringLiteral("Creating \"Version\""), [&] {
        ops::CreateVersionTable(db, state.ProgramVersionText);
        return true;
    }, {QStringLiteral("Version")});
    run.Step(QStringLiteral("Creating \"AnalysisTypeTable\""), [&] {
        const TableStatus saved = ops::SaveAnalysisTypeTable(db, *state.AnalysisTypes);
        if (!saved.message().isEmpty())
            result.Messages << saved.message();
        return saved.ok();
    }, {QStringLiteral("AnalysisTypeTable")});
    run.Step(QStringLiteral("Creating \"Nondetect Option\""), [&] {
        ops::CreateNondetectOptionTable(db);
        return true;
    }, {QStringLiteral("Nondetect Option")});
    run.Step(QStringLiteral("Creating \"User Defined Samples\""), [&] {
        return ops::CreateUserDefinedSamplesTable(db).ok();
    }, {QStringLiteral("User Defined Samples")});
    run.Step(QStringLiteral("Creating \"Miscellaneous\""), [&] {
        const TableStatus status = ops::CreateMiscellaneousTable(db);
        if (!status.ok())
            throw dao::DaoError(dao::err::EngineError, status.message());
        return true;
    }, {QStringLiteral("Miscellaneous")});
    run.Step(QStringLiteral("Scanning in contaminants"), [&] {
        const auto scanned = collector ? collector->Finish(media, registry, samples)
                                       : modContaminantScan::ScanContaminantNames(
                                             db, media, state.TotalNumberOfImportColumns, state.PrimaryDataColumns,
                                             registry, samples, progress);
        collector.reset();
        result.Messages << scanned.messages;
        return scanned.ok;
    });
    run.Step(QStringLiteral("Sizing the contaminant arrays"), [&] {
        modContaminantArrays::DimensionImportFlagArrays(double(n), state);
        return true;
    });
    // The scan listed the rows of each contaminant in the same pass: every row has one.
    if (!run.Failed())
        state.LastCheckPassed = true;
    run.Step(QStringLiteral("Constructing \"Selected Data\""), [&] {
        // Rows kept from the copy stand for "Original Data", which nothing reads again: it
        // goes now rather than with the data levels, so "Selected Data" is built in its
        // pages instead of beside them. Those pages would be copied into a statement journal
        // as they are taken again, as much memory as the table itself; so would the pages of
        // "Selected Data" as the duplicate search numbers its rows, those of "Original Data"
        // read back when it goes with the data levels, and those of a build on disk as its
        // tables are written over and dropped. From here on every build, kept in one
        // transaction and thrown away whole on any failure, runs without a journal. The
        // user's check, which changes rows, ran with one.
        transaction->Commit();
        db.Execute(QStringLiteral("PRAGMA journal_mode = OFF"));
        transaction.emplace(db);
        if (staged)
            modTableBuilder::DeleteTableIfPresent(db, kOriginalData);
        selected = modImportStaging::ConstructSelectedData(db, n, samples, state.TotalNumberOfImportColumns,
                                                           state.ImportColumnNames, state.PrimaryDataColumns, progress,
                                                           staged ? &*staged : nullptr);
        samples = {};
        staged.reset();
        return selected.ok;
    }, {kSelectedData});
    const modImportStaging::DataExtent& extent = selected.Extent;
    run.Step(QStringLiteral("Creating \"Primary Columns\""), [&] {
        ops::CreatePrimaryColumnsTable(db, asLongColumns(state.PrimaryDataColumns));
        return true;
    }, {QStringLiteral("Primary Columns")});
    QString earliest;
    QString latest;
    run.Step(QStringLiteral("Creating \"Time Intervals\""), [&] {
        // A date column whose values did not all convert (already counted and reported when
        // "Selected Data" was built) has no range: the intervals keep empty texts.
        if (selected.EarliestDate.isValid()) {
            // Every date was read while "Selected Data" was built: the range is known.
            earliest = runtime::ShortDateText(selected.EarliestDate);
            latest = runtime::ShortDateText(selected.LatestDate);
        } else if (state.PrimaryDataColumns(DateRole) <= state.TotalNumberOfImportColumns) {
            try {
                modDataQuery::DetermineDataDateRange(db, state.PrimaryDataColumns(DateRole), earliest, latest);
            } catch (const std::exception&) {
                earliest.clear();
                latest.clear();
            }
        }
        return ops::CreateTimeIntervalsTable(db, earliest, latest, earliest, latest).ok();
    }, {QStringLiteral("Time Intervals")});
    run.Step(QStringLiteral("Creating \"Recent Date Queries\""), [&] {
        runtime::Array1<QString> queries(0, 1);
        queries(1) = earliest + QStringLiteral(" to ") + latest + QStringLiteral(" (All)");
        ops::SaveRecentDateQueries(db, queries);
        return true;
    }, {QStringLiteral("Recent Date Queries")});
    const QString indexTable = state.AnalysisTypes->Name(1) + QStringLiteral(" Indexes");
    run.Step(QStringLiteral("Creating \"") + indexTable + QStringLiteral("\""), [&] {
        runtime::Array1<bool> assigned(0, n);
        runtime::Array1<long> indexes(0, n);
        for (long i = 1; i <= n; ++i)
            indexes(i) = i;
        modDataSummaryTables::CreateAnalysisIndexTable(db, indexTable, state.ContaminantNames, state.CasNumbers,
                                                       assigned, indexes, n);
        return true;
    }, {indexTable});
    run.Step(QStringLiteral("Creating \"Data Summary\""), [&] {
        progress.Label(QStringLiteral("Creating Data Summaries"));
        progress.Percent(0);
        bool ok = false;
        modDataSummaryTables::BuildDataSummary(db, n, state.ContaminantNames, state.CasNumbers, progress, ok);
        return ok;
    }, {QStringLiteral("Data Summary")});
    run.Step(QStringLiteral("Searching for duplicates"), [&] {
        clsQueryParameters query;
        query.setQueryByDate(false);
        query.setStartingDate(QString());
        query.setEndingDate(QString());
        query.setBeginningX(extent.EastingMinimum);
        query.setBeginningY(extent.NorthingMinimum);
        query.setBeginningZ(extent.DepthMinimum);
        query.setEndingX(extent.EastingMaximum);
        query.setEndingY(extent.NorthingMaximum);
        query.setEndingZ(extent.DepthMaximum);
        if (!selected.WrittenRows.empty()) {
            // The rows were just written from memory: the search takes them from there. It
            // sees what the query over the data's own extent would select, every row with
            // all three coordinates. The rows were written in contaminant order: each
            // contaminant's are handed over when the search comes to it, so only one
            // contaminant's copy exists at a time.
            const auto& written = selected.WrittenRows;
            std::size_t next = 0;
            modDuplicates::ContaminantRows of;
            modDuplicates::NumberDuplicateSamples(db, n, [&](long contaminant) {
                while (next < written.size() && written[next].Chemical < contaminant)
                    ++next;
                std::size_t end = next;
                while (end < written.size() && written[end].Chemical == contaminant)
                    ++end;
                of.keys.clear();
                of.stored.clear();
                of.locations.clear();
                for (; next < end; ++next) {
                    const auto& row = written[next];
                    of.keys.push_back(row.Key);
                    of.stored.emplace_back(qint32(0));
                    if (std::isnan(row.X) || std::isnan(row.Y) || std::isnan(row.Z))
                        of.locations.emplace_back();
                    else
                        of.locations.emplace_back(
                            modDuplicates::Location(row.X, row.Y, selected.ThreeDimensional ? row.Z : 0.0));
                }
                return &of;
            }, loadProgress);
            selected.WrittenRows = {};
            return true;
        }
        SelectedDataLayout layout;
        layout.PrimaryDataColumns = state.PrimaryDataColumns;
        layout.ImportColumnNames = state.ImportColumnNames;
        layout.TotalNumberOfImportColumns = state.TotalNumberOfImportColumns;
        if (selected.ContaminantEnds.size() == std::size_t(n) + 1) {
            // Each contaminant's rows lie together: the search reads them one contaminant at
            // a time, under the same query, so what it holds is one contaminant's rows
            // however large the data (all of them at once took more than the table itself).
            modDuplicates::ContaminantRows of;
            modDuplicates::NumberDuplicateSamples(db, n, [&](long contaminant) {
                readContaminantRows(db, contaminant, selected.ContaminantEnds, query, layout,
                                    selected.ThreeDimensional, of);
                return &of;
            }, loadProgress);
            return true;
        }
        modDuplicates::FindDuplicateSamples(db, media, n, layout, selected.ThreeDimensional, query, loadProgress);
        return true;
    });
    run.Step(QStringLiteral("Creating \"Space Definitions\""), [&] {
        ops::SaveSpaceDefinitions(db, SpaceDefinitionArrays{}, loadProgress);
        return true;
    }, {QStringLiteral("Space Definitions")});
    run.Step(QStringLiteral("Creating \"Geospatial Parameters\""), [&] {
        return ops::CreateGeospatialParametersTable(db, loadProgress).ok();
    }, {QStringLiteral("Geospatial Parameters")});
    run.Step(QStringLiteral("Creating \"Correlation Modeling Table\""), [&] {
        progress.Label(QStringLiteral("Creating Correlation Modeling Sets"));
        progress.Percent(0);
        ops::CreateCorrelationModelingTable(db);
        progress.Percent(100);
        ops::WriteDefaultCorrelationModels(qint32(n), db);
        return true;
    }, {QStringLiteral("Correlation Modeling Table")});
    run.Step(QStringLiteral("Creating \"Variography Table\""), [&] {
        progress.Label(QStringLiteral("Creating Variography Sets"));
        progress.Percent(0);
        ops::CreateVariographyTable(db);
        progress.Percent(100);
        ops::WriteDefaultVariographyParameters(db, qint32(n));
        return true;
    }, {QStringLiteral("Variography Table")});
    run.Step(QStringLiteral("Creating \"Cutoff Table\""), [&] {
        progress.Label(QStringLiteral("Creating IK Cutoff Sets"));
        progress.Percent(0);
        ops::CreateCutoffTable(db);
        progress.Percent(100);
        if (!ops::CreateProfessionalJudgmentManagerTable(db).ok())
            return false;
        ops::WriteDefaultIndicatorCutoffs(db, qint32(n));
        return true;
    }, {QStringLiteral("Cutoff Table"), QStringLiteral("Professional Judgment Manager")});
    run.Step(QStringLiteral("Creating \"GIS Table\""), [&] {
        const TableStatus status = ops::CreateGISTable(db);
        if (!status.ok())
            throw dao::DaoError(dao::err::EngineError, status.message());
        return true;
    }, {QStringLiteral("GIS Table")});
    run.Step(QStringLiteral("Creating \"Soft Data Support\""), [&] {
        runtime::Array1<long> links(0, n + 9);
        return ops::SaveSoftDataSupport(db, qint32(n), links).ok();
    }, {QStringLiteral("Soft Data Support")});
    run.Step(QStringLiteral("Completing summary tables"), [&] {
        bool ok = false;
        modDataSummaryTables::CompleteSummaryTables(db, n, media, state.MediaTypeOfContaminant, progress, ok);
        return ok;
    });
    run.Step(QStringLiteral("Creating \"Available Media\""), [&] {
        ops::SaveAvailableMedia(db, media);
        return true;
    }, {QStringLiteral("Available Media")});
    run.Step(QStringLiteral("Creating \"Global Boundaries\""), [&] {
        ops::CreateGlobalBoundariesTable(db);
        return true;
    }, {QStringLiteral("Global Boundaries")});
    run.Step(QStringLiteral("Creating the default data levels"), [&] {
        modContaminantScan::CreateDefaultDataLevels(db, n, extent.DepthMinimum, extent.DepthMaximum,
                                                    extent.EastingMinimum, extent.EastingMaximum,
                                                    extent.NorthingMinimum, extent.NorthingMaximum);
        return true;
    }, {QStringLiteral("X Levels"), QStringLiteral("Y Levels"), QStringLiteral("Z Levels")});
    run.Step(QStringLiteral("Creating \"Environment Settings\""), [&] {
        ops::CreateEnvironmentSettingsTable(db, 1, true, request.TargetRisk, request.TargetHealthIndex);
        return true;
    }, {QStringLiteral("Environment Settings")});
    run.Step(QStringLiteral("Creating \"Duplicate Options\""), [&] {
        const long importColumns = long(db.TableDefs().Item(kSelectedData).Fields().size()) - 4;
        const bool hasDetect = state.PrimaryDataColumns(DetectRole) <= importColumns;
        ops::CreateDuplicateOptionsTable(db, hasDetect ? 1 : 0, 0);
        return true;
    }, {QStringLiteral("Duplicate Options")});
    run.Step(QStringLiteral("Writing the default geospatial parameters"), [&] {
        ops::WriteDefaultGeospatialParameters(qint32(n + 9), db, extent.EastingMinimum, extent.NorthingMinimum,
                                              extent.DepthMinimum, extent.EastingMaximum, extent.NorthingMaximum,
                                              extent.DepthMaximum);
        return true;
    });
    run.Step(QStringLiteral("Checking the tables of the new workspace"), [&] {
        for (const QString& table : NewWorkspaceTableNames(state.AnalysisTypes->Name(1)))
            if (!db.TableDefs().Contains(table))
                throw dao::DaoError(dao::err::NoSuchTable, QStringLiteral("\"") + table + QStringLiteral("\" is missing"));
        return !db.TableDefs().Contains(kOriginalData);
    });
    run.Step(QStringLiteral("Saving the new workspace"), [&] {
        transaction->Commit();
        transaction.reset();
        return true;
    });

    if (!run.Failed()) {
        try {
            if (!finalizeInto(db, target, noted, request.AskAboutChangedFile)) {
                result.FailedStep = QStringLiteral("Finalizing the workspace file");
                result.Messages << QStringLiteral("The creation of the new workspace was cancelled.  No workspace "
                                                  "file was written.");
            }
            state.WorkspaceFileName = target;
        } catch (const std::exception& failure) {
            result.FailedStep = QStringLiteral("Finalizing the workspace file");
            result.Messages << QStringLiteral("An error (") + modTableBuilder::FailureDescription(failure)
                                   + QStringLiteral(") has occured while finalizing the Plexa file.");
        }
    }

    if (run.Failed() || !result.FailedStep.isEmpty()) {
        transaction.reset();
        if (db.IsOpen())
            db.Close();
        removeFile(buildPath);
        progress.End();
        state.WorkspaceFileName.clear();
        modGlobalVariables::ReleaseGlobalVariables(state);
        modGlobalVariables::InitializeGlobalVariables(state);
        return result;
    }

    removeFile(buildPath);
    state.ContaminantIsIncluded.ReDim(0, n + 9);
    state.ThreeDimensionalFramework = selected.ThreeDimensional;
    if (state.DataSpatialExtent) {
        state.DataSpatialExtent->setEastingMinimum(extent.EastingMinimum);
        state.DataSpatialExtent->setEastingMaximum(extent.EastingMaximum);
        state.DataSpatialExtent->setNorthingMinimum(extent.NorthingMinimum);
        state.DataSpatialExtent->setNorthingMaximum(extent.NorthingMaximum);
        state.DataSpatialExtent->setVerticalMinimum(extent.DepthMinimum);
        state.DataSpatialExtent->setVerticalMaximum(extent.DepthMaximum);
    }
    result.Extent = extent;
    result.ThreeDimensional = selected.ThreeDimensional;
    result.RowsWithUnconvertedValues = selected.RowsWithUnconvertedValues;
    if (selected.RowsRefused > 0)
        result.Warnings << modImportStaging::RefusedValuesMessage(
            selected, request.ImportPath,
            request.ImportType == modCommonDatabase::ImportFileIsDatabase ? nullptr : &converted.lines,
            request.ImportTableName);
    if (!selected.Warning.isEmpty())
        result.Warnings << selected.Warning;
    progress.Label(QStringLiteral("Data Import/Conversion (Finished)"));
    progress.Percent(100);
    result.Succeeded = true;
    result.ScanFailed = false;
    result.NotCompleted = false;
    if (request.OpenWorkspace) {
        const QString created = state.WorkspaceFileName;
        modGlobalVariables::InitializeGlobalVariables(state);
        state.WorkspaceFileName = created;
        if (!request.OpenWorkspace(state))
            result.Messages << QStringLiteral("The new workspace ") + created
                                   + QStringLiteral(" was created but could not be opened.");
    }
    progress.End();
    return result;
}

}  // namespace modWorkspaceCreation
