/*
 * Opens a workspace by working on a temporary copy of the user's file and loading its tables into
 * ProgramState. OpenTheWorkspace creates one Opening, whose Run takes the steps in a fixed order:
 * copy and check the file, convert an older layout if the user agrees, load the groups, select the
 * first contaminant and finish. Later steps rely on counts, arrays and collections that earlier
 * ones put into the state. A step stops the opening by throwing; Run then builds one message and
 * resets the state. SetContaminantIsIncludedArray and AnalyteSelectorItems, used for the first
 * item, can also be called on their own.
 */
#include "app/workspace/lifecycle/modOpenWorkspace.h"

#include "app/picture/clsGISDraw.h"

#include "app/modelling/clsErrorReport.h"
#include "app/workspace/conversion/modConvertOlderWorkspace.h"
#include "app/workspace/modContaminantArrays.h"
#include "app/workspace/query/modContaminantInclusion.h"
#include "app/workspace/lifecycle/modDataManagerUtilities.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "app/workspace/tables/modDatabaseOperations_AxisFormats.h"
#include "app/workspace/tables/modDatabaseOperations_Boundaries.h"
#include "app/workspace/tables/modDatabaseOperations_CorrelationModels.h"
#include "app/workspace/tables/modDatabaseOperations_Cutoffs.h"
#include "app/workspace/tables/modDatabaseOperations_DataSummary.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "app/workspace/tables/modDatabaseOperations_Geospatial.h"
#include "app/workspace/tables/modDatabaseOperations_Legends.h"
#include "app/workspace/tables/modDatabaseOperations_Levels.h"
#include "app/workspace/tables/modDatabaseOperations_Media.h"
#include "app/workspace/tables/modDatabaseOperations_Miscellaneous.h"
#include "app/workspace/tables/modDatabaseOperations_PrimaryColumns.h"
#include "app/workspace/tables/modDatabaseOperations_SampleDesigns.h"
#include "app/workspace/tables/modDatabaseOperations_SoftData.h"
#include "app/workspace/tables/modDatabaseOperations_TimeIntervals.h"
#include "app/workspace/tables/modDatabaseOperations_TitleFormats.h"
#include "app/workspace/tables/modDatabaseOperations_Variography.h"
#include "app/workspace/tables/modDatabaseOperations_Version.h"
#include "app/workspace/modGlobalVariables.h"
#include "app/workspace/query/modNameSorting.h"
#include "app/workspace/lifecycle/modOpeningTables.h"
#include "app/workspace/lifecycle/modRecentWorkspaces.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "app/workspace/lifecycle/modWorkspaceFiles.h"
#include "platform/dao/AccessSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace modOpenWorkspace {

namespace ops = modDatabaseOperations;
using modTableBuilder::IgnoringFailure;

namespace {

// The one medium for which AnalyteSelectorItems adds no "Pooled Data" entry.
constexpr qint32 kProfessionalJudgmentMedium = 8;

// A trapped failure of the opening: its description starts the failure message.
struct OpeningFailure {
    // Not derived from std::exception, so Run catches it separately and uses its text as it
    // stands, while other exceptions go through FailureDescription.
    QString description;
};

[[noreturn]] void Fail(const QString& description)
{
    throw OpeningFailure{description};
}

// The per-contaminant collections are keyed by the contaminant index written as text, so index 3
// has the key "3". Adding and looking up must both go through this form.
QString Key(long i)
{
    return QString::number(i);
}

// Has no closing full stop because FailureMessage adds one. It serves the first copy and both
// copies of PutConvertedFileInPlace.
QString BeingWrittenFailure(const QString& workspace)
{
    return modWorkspaceFiles::BeingWrittenByAnotherProgram(workspace)
           + QStringLiteral(", so it is not opened now.  Open it again once that program has finished with it");
}

// Runs one opening and is then discarded. It keeps references to the request and the state, so
// both must outlive it, and it gathers messages in result_ while the steps fill the state
// directly.
class Opening {
public:
    Opening(const OpenRequest& request, ProgramState& state) : request_(request), s_(state) {}

    OpenResult Run();

private:
    // Progress display is optional: without a progress object the status and percent calls do
    // nothing.
    void Status(const QString& text) const
    {
        if (request_.Progress)
            request_.Progress->SetStatusText(text);
    }
    void Loading(const QString& group) const { Status(s_.LoadingStatusText + group); }
    void Percent(double percent) const
    {
        if (request_.Progress)
            request_.Progress->SetPercent(percent);
    }
    dao::Database& Db() { return s_.WorkspaceDatabase; }
    // A role counts as present when its column number lies within the imported columns. With 12
    // import columns, a role holding 12 is present and one holding 13 is not. PrimaryDataColumns
    // must be loaded before this is asked.
    bool HasRole(long role) const { return s_.PrimaryDataColumns(role) <= s_.TotalNumberOfImportColumns; }

    // Each returns false when the opening ends here without the failure message.
    void MakeWorkingCopy();
    bool CheckVersion();
    bool ConvertOlderLayout(qint32 major);
    void PutConvertedFileInPlace();
    void LoadAnalysisTypesAndFormats();
    void LoadReportsAndDesigns();
    void LoadCoreTables();
    void CheckNumberOfContaminants();
    void LoadParameterGroups();
    void LoadFirstItem();
    void Finish();

    // The failure path: the one message, then everything of this opening is dropped.
    void Reset();
    QString FailureMessage(QString description) const;

    const OpenRequest& request_;
    ProgramState& s_;
    OpenResult result_;
    qint32 convertedFrom_ = 0;  // the major version of a converted workspace
};

// There are three ways out. A refused version or declined conversion returns quietly with the
// messages gathered so far, a thrown failure adds the failure message and asks for the Open
// command again, and success returns the caption and notices.
OpenResult Opening::Run()
{
    Loading(QString());
    Percent(0);
    try {
        MakeWorkingCopy();
        if (!CheckVersion()) {
            Reset();
            return result_;
        }
        LoadAnalysisTypesAndFormats();
        LoadReportsAndDesigns();
        LoadCoreTables();
        LoadParameterGroups();
        LoadFirstItem();
        // Waits until the converted copy has loaded completely, first item included; a failure in
        // the loading steps above therefore leaves the user's own file untouched.
        if (convertedFrom_ != 0)
            PutConvertedFileInPlace();
        Finish();
        result_.Succeeded = true;
        return result_;
    } catch (const OpeningFailure& failure) {
        result_.Messages << FailureMessage(failure.description);
    } catch (const std::exception& failure) {
        result_.Messages << FailureMessage(modTableBuilder::FailureDescription(failure));
    }
    // Set only for thrown failures, not when CheckVersion ended the opening. The message was built
    // before Reset because it needs the file names in the state.
    result_.RestartOpenCommand = true;
    Reset();
    return result_;
}

QString Opening::FailureMessage(QString description) const
{
    // What fails is mostly the working copy, a name of ours the user never chose: the
    // message names the user's file, and its sentence ends once.
    if (!s_.TemporaryWorkingFile.isEmpty())
        description.replace(s_.TemporaryWorkingFile, s_.WorkspaceFileName);
    // Descriptions may or may not end with full stops. Both "Disk full" and "Disk full.." come out
    // as "Disk full.  Error opening file" followed by the name.
    while (description.endsWith(QLatin1Char('.')))
        description.chop(1);
    return description + QStringLiteral(".  Error opening file ") + s_.WorkspaceFileName + QStringLiteral(".");
}

// Drops what was loaded by releasing the state and initializing it afresh. The messages in result_
// are kept, since the caller still has to show them.
void Opening::Reset()
{
    result_.Succeeded = false;
    result_.WindowCaption.clear();
    modGlobalVariables::ReleaseGlobalVariables(s_);
    modGlobalVariables::InitializeGlobalVariables(s_);
}

// Leaves the state with an open working copy that has passed the integrity check, and notes the
// source file's condition. The steps that follow read through Db(), never from the user's file
// directly.
void Opening::MakeWorkingCopy()
{
    const QString source = s_.WorkspaceFileName;
    modWorkspaceFiles::RemoveStaleSavingFilesBeside(source);
    // A leftover copy of an earlier session may not exist, so a failed removal does not end the
    // opening.
    IgnoringFailure([&] { QFile::remove(s_.TemporaryWorkingFile); });
    QString error;
    // What was read is noted, for a save to tell whether another program wrote the file since.
    files::FileState read;
    if (dao::IsAccessFile(source)) {
        // A workspace the older versions kept as an Access file: its tables are read into the
        // working copy, which from here on is a workspace like any other (and converted when
        // its layout is an older one).
        read = modWorkspaceFiles::StateOf(source);
        dao::CopyAccessDatabase(source, s_.TemporaryWorkingFile);
    } else {
        // Starts as Other so that a failed copy is reported with its own error text unless the
        // copy names a writing program as the cause.
        modWorkspaceFiles::Stop stop = modWorkspaceFiles::Stop::Other;
        bool copied = false;
        // The copy waits a moment for a writer of another program to commit: the window keeps
        // painting meanwhile, as it does while a save waits.
        runtime::RunWhilePulsing([&] {
            copied = modWorkspaceFiles::CopyToNewWritableFile(source, s_.TemporaryWorkingFile, error, &stop, &read);
        });
        // Its pages are in the middle of changing: what the copy read would look damaged.
        if (!copied)
            Fail(stop == modWorkspaceFiles::Stop::BeingWritten ? BeingWrittenFailure(source) : error);
    }
    // The noted state is the one belonging to the content that was read, not one taken afterwards,
    // so a later write by another program shows up as a difference.
    s_.NotedWorkspaceFile = source;
    s_.NotedWorkspaceFileState = read;
    s_.WorkspaceDatabase = dao::DbEngine::OpenWorkingCopy(s_.TemporaryWorkingFile);
    // A damaged file may still open and load in part; editing and saving it would carry the
    // damage on, so it is refused before anything is read. The full check, since an index out
    // of step with its table passes the quick one.
    const QStringList problems = Db().IntegrityProblems();
    if (!problems.isEmpty())
        Fail(QStringLiteral("The file is damaged and cannot be opened for editing (%1)")
                 .arg(problems.join(QStringLiteral("; "))));
}

// Decides by the version table whether to load, convert or stop. A missing version table means
// major version 1, provided at least one of the two data tables exists. False ends the opening
// without a failure message, though an unknown version leaves its own message.
bool Opening::CheckVersion()
{
    const ops::WorkspaceVersion version = ops::CheckWorkspaceVersion(Db());
    if (version.state == ops::WorkspaceVersion::State::NoVersionTable) {
        // A version-1 workspace has no "Version" table either, but it has its data tables;
        // a database with neither is no workspace at all.
        const dao::TableDefs tables = Db().TableDefs();
        if (!tables.Contains(QStringLiteral("Selected Data")) && !tables.Contains(QStringLiteral("Data Summary")))
            Fail(QStringLiteral("The file is not a Plexa workspace"));
    }
    if (version.state == ops::WorkspaceVersion::State::Unknown) {
        result_.Messages << ops::UnknownWorkspaceVersionMessage(version);
        return false;
    }
    const qint32 major = version.state == ops::WorkspaceVersion::State::NoVersionTable ? 1 : version.major;
    if (major >= CurrentMajorVersion)
        return true;
    return ConvertOlderLayout(major);
}

// Needs both callbacks of the request: one to ask the user, one to convert. Without a converter
// the user is told why; without a confirmation, or when the answer is No, nothing is converted.
// Only the working copy is changed here.
bool Opening::ConvertOlderLayout(qint32 major)
{
    if (!request_.ConvertOlderWorkspace) {
        result_.Messages << ConversionNotAvailableMessage(major);
        return false;
    }
    // A version-2 ecological set-up cannot be carried over: the user hears so before anything
    // happens, and No leaves everything as it was.
    const bool ecologicalRemoval = major == 2 && modConvertOlderWorkspace::VersionTwoEcologicalSetUp(Db());
    if (!request_.ConfirmConversion || !request_.ConfirmConversion(ConversionQuestion(major, ecologicalRemoval)))
        return false;
    // The converter is given a path, not the open database, so the copy is closed first and opened
    // again afterwards. convertedFrom_ is set only after the converter reports success, and that
    // value later triggers PutConvertedFileInPlace.
    Db().Close();
    if (!request_.ConvertOlderWorkspace(s_.TemporaryWorkingFile, major, s_.ProgramVersionText))
        return false;
    convertedFrom_ = major;
    s_.WorkspaceDatabase = dao::DbEngine::OpenWorkingCopy(s_.TemporaryWorkingFile);
    return true;
}

void Opening::PutConvertedFileInPlace()
{
    // Only a converted workspace that loaded replaces the user's file, and only after the
    // original has been kept beside it, so that a conversion that went wrong can be undone.
    const QString backup = modWorkspaceFiles::OriginalKeptPath(s_.WorkspaceFileName, convertedFrom_);
    QString error;
    modWorkspaceFiles::Stop stop = modWorkspaceFiles::Stop::Other;
    // The order matters: the original must be safely duplicated before the next copy overwrites
    // it. If keeping it fails, the opening stops with the user's file still in its old layout.
    if (!modWorkspaceFiles::CopyReplacing(s_.WorkspaceFileName, backup, error, &stop))
        Fail(stop == modWorkspaceFiles::Stop::BeingWritten
                 ? BeingWrittenFailure(s_.WorkspaceFileName)
                 : QStringLiteral("The original file could not be kept as %1 (%2)")
                       .arg(QDir::toNativeSeparators(backup), error));
    modWorkspaceFiles::Replacement replacement;
    if (!modWorkspaceFiles::CopyReplacing(s_.TemporaryWorkingFile, s_.WorkspaceFileName, error, &stop, &replacement))
        Fail(stop == modWorkspaceFiles::Stop::BeingWritten ? BeingWrittenFailure(s_.WorkspaceFileName) : error);
    // The converted file is this program's own writing: its next save replaces it unasked.
    s_.NotedWorkspaceFileState = replacement.Placed;
    result_.BackupOfOlderFile = backup;
    result_.Messages << QStringLiteral("The workspace was converted to Version 3.  The original file is kept as %1.")
                            .arg(QDir::toNativeSeparators(backup));
}

void Opening::LoadAnalysisTypesAndFormats()
{
    s_.PlexaFileType = 1;
    // Starts as a failure, so an exception swallowed by IgnoringFailure still counts as a failed
    // load and ends the opening below.
    TableStatus analysis = TableStatus::Failure();
    IgnoringFailure([&] { analysis = ops::LoadAnalysisTypeTable(Db(), *s_.AnalysisTypes); });
    s_.LastCheckPassed = analysis.ok();
    // The format loads receive the number of analysis types less three; with 5 types that is 2.
    // Their own failures are ignored, unlike that of the analysis types.
    const long custom = s_.AnalysisTypes->Number() - 3;
    IgnoringFailure([&] { ops::LoadTitleFormats(Db(), *s_.TitleFormats, custom); });
    IgnoringFailure([&] { ops::LoadAxisFormats(Db(), *s_.AxisFormats, custom); });
    if (!s_.LastCheckPassed) {
        // The analysis-type load has its own message; the opening's follows it.
        if (!analysis.message().isEmpty())
            result_.Messages << analysis.message();
        Fail(QString());
    }
}

void Opening::LoadReportsAndDesigns()
{
    Status(QStringLiteral("Loading . . . HTML Reports."));
    modOpeningTables::ReadReportList(result_.Messages, s_);

    Status(QStringLiteral("Loading . . . Judgemental Sample Designs"));
    clsErrorReport errorReport;
    errorReport.setErrorLocation(QStringLiteral("OpenTheWorkspace"));
    ops::ReadUserDefinedSampleDesignNames(Db(), s_.UserDefinedSampleDesignNames, errorReport);
    // This reader reports through the error object instead of throwing, so a recorded error has to
    // be turned into an opening failure here.
    if (errorReport.ErrorID() != 0)
        Fail(errorReport.ErrorDescription());

    Status(QStringLiteral("Loading . . . Miscellaneous Information."));
    modOpeningTables::ReadNumberFormats(s_);
}

// Loads what the later groups are sized and filtered by. The contaminant count comes first, is
// checked, and only then dimensions the arrays; the column roles must precede the HasRole
// questions, and the levels must precede the query box.
void Opening::LoadCoreTables()
{
    ops::LoadAvailableMedia(Db(), *s_.MediaData);
    ops::LoadMiscellaneous(Db(), s_.PlotRadius, s_.NumberOfContaminants, s_.PictureProperties->PaperStyle);
    CheckNumberOfContaminants();
    modContaminantArrays::DimensionContaminantArrays(s_);

    ops::LoadGlobalBoundaries(Db(), s_.GlobalEastingMinimum, s_.GlobalEastingMaximum, s_.GlobalNorthingMinimum,
                              s_.GlobalNorthingMaximum, s_.GlobalVerticalMinimum, s_.GlobalVerticalMaximum);
    runtime::Array1<qint32> columns;
    qint32 roleCount = 0;
    ops::LoadPrimaryColumns(Db(), columns, roleCount);
    // Guarantees roles 0 to 8 for the direct reads by index further down, such as HasRole(8).
    if (roleCount < 9)
        Fail(QStringLiteral("The workspace table \"Primary Columns\" is missing or incomplete"));
    s_.PrimaryDataColumns.ReDim(0, columns.UBound());
    for (long r = 0; r <= columns.UBound(); ++r)
        s_.PrimaryDataColumns(r) = columns(r);

    // Selects the lowest-numbered available medium: if 1 and 2 are absent and 3 is available, 3
    // becomes current. When none is available the current medium stays as it was.
    for (qint32 m = 1; m <= 9; ++m) {
        if (s_.MediaData->MediaIsAvailable(m)) {
            s_.MediaData->setMediaID(m);
            break;
        }
    }
    s_.ThreeDimensionalFramework = true;

    ops::LoadXLevels(Db(), s_.XDataLevels);
    ops::LoadYLevels(Db(), s_.YDataLevels);
    ops::LoadZLevels(Db(), s_.ZDataLevels);
    const std::pair<const runtime::Array1<double>*, const char*> axes[] = {
        {&s_.XDataLevels, "X Levels"}, {&s_.YDataLevels, "Y Levels"}, {&s_.ZDataLevels, "Z Levels"}};
    // Each axis needs at least one level, because the code below reads element 1 and the last
    // element without further tests.
    for (const auto& [levels, table] : axes) {
        if (levels->UBound() < 1)
            Fail(QStringLiteral("The workspace table \"%1\" is missing or empty").arg(QLatin1String(table)));
    }
    // The level lists count from 1, so the upper bound is also the number of levels: entries 1 to
    // 20 give 20. Positions 0, 1 and 2 stand for X, Y and Z.
    s_.DataLevelCounts(0) = s_.XDataLevels.UBound();
    s_.DataLevelCounts(1) = s_.YDataLevels.UBound();
    s_.DataLevelCounts(2) = s_.ZDataLevels.UBound();
    clsQueryParameters& query = *s_.QueryParameters;
    // Takes the last level as the maximum and the first as the minimum, which relies on each list
    // being in ascending order.
    query.setOldMaximumEndingX(s_.XDataLevels(s_.XDataLevels.UBound()));
    query.setOldMaximumEndingY(s_.YDataLevels(s_.YDataLevels.UBound()));
    query.setOldMaximumEndingZ(s_.ZDataLevels(s_.ZDataLevels.UBound()));
    query.setOldMinimumStartingX(s_.XDataLevels(1));
    query.setOldMinimumStartingY(s_.YDataLevels(1));
    query.setOldMinimumStartingZ(s_.ZDataLevels(1));
    modDataManagerUtilities::SetQueryParametersFromLevels(query, s_.XDataLevels, s_.YDataLevels, s_.ZDataLevels);

    modOpeningTables::ReadImportColumns(s_);
    // Leaves nine slots beyond the contaminants, as the other collections sized n + 9 do; 12
    // contaminants give indexes 0 to 21.
    s_.CasNumbers.ReDim(0, s_.NumberOfContaminants + 9);

    // A failed load of these options is tolerated. Whether the date and detect options can be
    // offered is then decided by the imported columns, not by the stored options.
    static_cast<void>(ops::LoadDuplicateOptions(Db(), *s_.DuplicatesData));
    s_.DuplicatesData->setDateOptionIsAvailable(HasRole(8));
    s_.DuplicatesData->setDetectOptionIsAvailable(HasRole(6));
    Percent(5);

    Loading(QStringLiteral("GIS Information."));
    modOpeningTables::ReadGISLayers(result_.Messages, s_);
    // Empty slots and layers that were not translated are passed over; without a callback no layer
    // is handed on.
    if (request_.HandLayerToThreeDView)
        for (long i = s_.GISLayers.LBound(); i <= s_.GISLayers.UBound(); ++i)
            if (const std::shared_ptr<clsGISDraw>& layer = s_.GISLayers(i); layer && layer->Translated())
                request_.HandLayerToThreeDView(layer);

    // Without a date column the date range, the query dates and the recent date queries are not
    // read at all. The full range goes to the state and the current selection to the query.
    if (HasRole(8)) {
        QString currentStart;
        QString currentEnd;
        static_cast<void>(
            ops::LoadTimeIntervals(Db(), s_.MinimumStartingDate, s_.MaximumEndingDate, currentStart, currentEnd));
        query.setStartingDate(currentStart);
        query.setEndingDate(currentEnd);
        ops::LoadRecentDateQueries(Db(), s_.RecentDateQueries);
    }

    Loading(QStringLiteral("Polygon Information."));
    if (s_.NumberOfGISLayers == 0)
        s_.PictureProperties->ShowingGIS = false;
}

void Opening::CheckNumberOfContaminants()
{
    // The number sizes every per-contaminant array and bounds every loop of the opening: one
    // damaged number must not make it allocate or loop without end, so it is held against the
    // rows the contaminants really have.
    long rows = 0;
    // If the count cannot be read, rows stays 0 and a positive contaminant number is refused. More
    // rows than contaminants are accepted: 12 contaminants pass with 12 or 15 rows, while 13 fail
    // with 12.
    IgnoringFailure([&] {
        dao::Recordset count = Db().OpenRecordset(QStringLiteral("SELECT Count(*) FROM [Data Summary]"));
        rows = count.Fields(0).Value().toLong();
        count.Close();
    });
    if (s_.NumberOfContaminants < 0 || s_.NumberOfContaminants > rows)
        Fail(QStringLiteral("The workspace table \"Miscellaneous\" gives %1 contaminants, but \"Data Summary\" holds %2")
                 .arg(s_.NumberOfContaminants)
                 .arg(rows));
}

// Fills the parameter groups for contaminants 1 to n. Most loads are wrapped so that an unreadable
// group does not end the opening; the collections are therefore created with fresh objects first,
// and a failed load still leaves an entry under each key.
void Opening::LoadParameterGroups()
{
    const long n = s_.NumberOfContaminants;
    IgnoringFailure([&] { modOpeningTables::ReadSpaceDefinitions(s_); });
    // Selects definition 1 when there is one and 0 when the list is empty.
    s_.CurrentSpaceDefinition = std::min<qint32>(1, s_.SpaceDefinitions.NumberOfSpaceDefinitions);
    Percent(10);

    IgnoringFailure([&] { static_cast<void>(ops::LoadSoftDataSupport(Db(), qint32(n), s_.SoftDataIndexes)); });
    Loading(QStringLiteral("Data Summaries."));
    s_.GeospatialParameters = std::make_shared<colGeospatialParameters>();
    for (long i = 1; i <= n + 9; ++i)
        s_.GeospatialParameters->Add(Key(i), std::make_shared<clsGeospatialParameters>());
    s_.ContaminantMatchIndices.ReDim(0, n + 9);
    // A separate array receives the media; entries 1 to n are then copied into the state, before
    // the lists per medium are built.
    runtime::Array1<qint32> media(0, n + 9);
    IgnoringFailure([&] {
        ops::LoadDataSummary(Db(), qint32(n), s_.ContaminantNames, s_.CasNumbers, s_.ContaminantMayBeIncluded,
                             s_.ContaminantIsLogTransformed, *s_.GeospatialParameters, media);
    });
    for (long i = 1; i <= n; ++i)
        s_.MediaTypeOfContaminant(i) = media(i);
    Percent(20);

    IgnoringFailure([&] { modOpeningTables::BuildMediaContaminantLists(s_); });

    // The number of analysis types is tested first so that Setup(2) is asked only when a second
    // type exists.
    if (s_.AnalysisTypes->Number() >= 2 && s_.AnalysisTypes->Setup(2))
        Loading(QStringLiteral("Risk Information."));
    Percent(30);
    Loading(QStringLiteral("Id Information."));
    Percent(50);

    s_.VariographyParameterSets = std::make_shared<colSetOfVariographyParameters>();
    // Unlike the neighbouring collections this one has n entries, without the nine extra ones, so
    // loops over it must stop at n.
    for (long i = 1; i <= n; ++i)
        s_.VariographyParameterSets->Add(std::make_shared<clsSetOfVariographyParameters>(), Key(i));

    Loading(QStringLiteral("Indicator Parameters."));
    s_.IndicatorCutoffs = std::make_shared<colIndicatorCutoffs>();
    for (long i = 1; i <= n + 9; ++i)
        s_.IndicatorCutoffs->Add(Key(i), std::make_shared<clsIndicatorCutoffs>());
    // Each contaminant is loaded under its own guard, so one that cannot be read does not keep the
    // following ones from loading.
    for (long i = 1; i <= n; ++i)
        IgnoringFailure([&] { ops::LoadIndicatorCutoffs(Db(), qint32(i), *s_.IndicatorCutoffs->Item(Key(i))); });

    Loading(QStringLiteral("Variography Parameters."));
    for (long i = 1; i <= n; ++i)
        IgnoringFailure(
            [&] { ops::LoadVariographyParameters(Db(), qint32(i), *s_.VariographyParameterSets->Item(Key(i))); });
    Percent(70);

    s_.StructuralModels = std::make_shared<colStructuralModels>();
    for (long i = 1; i <= n + 9; ++i)
        s_.StructuralModels->Add(Key(i));
    Loading(QStringLiteral("Correlation Parameters."));
    for (long i = 1; i <= n; ++i)
        IgnoringFailure([&] {
            ops::LoadCorrelationModel(Db(), qint32(i), s_.StructuralModels->Item(Key(i))->BasicCorrelationModels());
        });
    Percent(80);

    Loading(QStringLiteral("Estimation Parameters."));
    IgnoringFailure([&] {
        // The count passed here includes the nine extra entries and must match the number of
        // objects added to GeospatialParameters above.
        static_cast<void>(ops::LoadAllGeospatialParameters(
            Db(), qint32(n + 9), *s_.GeospatialParameters, s_.CustomCleanupGoals, s_.EcologicalDoseCriteria,
            s_.RemedialConfidenceLevels, s_.CostPerBlock, s_.NewSamplesRequested, s_.PercentileRankParameters,
            s_.PostRemediationConcentrations));
    });
    Percent(90);

    Loading(QStringLiteral("Legend Definitions."));
    IgnoringFailure([&] {
        // A problem with the legends is shown to the user, but the opening goes on.
        const TableStatus status = ops::LoadLegendTables(Db(), s_.LegendKeys, *s_.Legends);
        if (!status.message().isEmpty())
            result_.Messages << status.message();
    });

    result_.WindowCaption = QStringLiteral("Plexa (") + s_.WorkspaceFileName + QStringLiteral(")");

    Loading(QStringLiteral("Environment Settings Information."));
    // Not wrapped like the loads above: an exception here ends the opening, and Reset then clears
    // the caption just set.
    modOpeningTables::ReadEnvironmentSettings(s_);
    Percent(100);
    s_.ControlPanelNeedsSetup = true;
}

// Works as a chain: the inclusion flags determine the selector list, its first entry becomes the
// current contaminant, and the data arrays are retrieved for the state so prepared.
void Opening::LoadFirstItem()
{
    Status(QStringLiteral("Loading first item . . ."));
    if (!SetContaminantIsIncludedArray(Db(), s_.ShowOnlyRegisteredContaminants, s_.AnalysisTypes->SelectedAnalysis(),
                                       s_.ContaminantIsRegisteredForCurrentAnalysis, s_.ContaminantMayBeIncluded,
                                       s_.ContaminantIsIncluded, s_.NumberOfContaminants))
        Fail(QStringLiteral("The table of the included contaminants could not be written"));
    s_.TableIndexersCorrespondingToAlphabetizedNames = AnalyteSelectorItems(s_);
    // Entry 0 is only a filler, so an upper bound of 0 means an empty list and entry 1 must not be
    // read.
    if (s_.TableIndexersCorrespondingToAlphabetizedNames.UBound() < 1)
        Fail(QStringLiteral("No contaminant of the current medium is included"));
    s_.CurrentContaminantIndex = s_.TableIndexersCorrespondingToAlphabetizedNames(1);
    // Every later retrieval filters "Selected Data" by contaminant: index it once here.
    IgnoringFailure([&] { modDataQuery::IndexSelectedDataForQueries(Db()); });
    modDataQuery::RetrieveDataArraysForAnalysis(s_);
}

void Opening::Finish()
{
    if (request_.Progress)
        request_.Progress->EndProgress();
    Loading(QStringLiteral("Updating."));
    if (request_.SetupControlPanel)
        request_.SetupControlPanel(s_);
    // The list of recent files is a convenience; failing to update it must not undo an opening
    // that has otherwise succeeded.
    IgnoringFailure([&] {
        modRecentWorkspaces::UpdateRecentWorkspaceList(modRecentWorkspaces::LoadRecentWorkspaceList(),
                                                       s_.WorkspaceFileName);
    });
    if (modWorkspaceFiles::IsMarkedReadOnly(s_.WorkspaceFileName))
        result_.Messages << QStringLiteral("%1 is read-only.  Your changes can be saved only under another name "
                                           "(Save As . . .).")
                                .arg(s_.WorkspaceFileName);
    Status(QStringLiteral("Finished"));
}

} // namespace

// The optional sentence brings its own two trailing spaces, so the question reads properly with
// and without it.
QString ConversionQuestion(qint32 majorVersion, bool ecologicalRemoval)
{
    return QStringLiteral("Plexa will now convert your Version %1.x file to Version 3.  %2Would you like to continue?")
        .arg(majorVersion)
        .arg(ecologicalRemoval ? modConvertOlderWorkspace::EcologicalRemovalSentence() + QStringLiteral("  ") : QString());
}

QString ConversionNotAvailableMessage(qint32 majorVersion)
{
    return QStringLiteral("This workspace has the layout of Version %1.x.  It opens only by converting it to Version 3, "
                          "which this opening does not do.  The file has not been changed.")
        .arg(majorVersion);
}

OpenResult OpenTheWorkspace(const OpenRequest& request, ProgramState& state)
{
    return Opening(request, state).Run();
}

// A contaminant is included if it may be and, when the registered filter applies, is registered.
// The filter never applies to analysis 1: an unregistered contaminant that may be included is left
// out for analysis 2 but kept for analysis 1. The included array must already reach
// numberOfContaminants, and it is changed even when the save fails and false is returned.
bool SetContaminantIsIncludedArray(dao::Database& db, bool showOnlyRegistered, qint32 selectedAnalysis,
                                   const runtime::Array1<bool>& registered, const runtime::Array1<bool>& mayBeIncluded,
                                   runtime::Array1<bool>& included, long numberOfContaminants)
{
    const bool registeredOnly = showOnlyRegistered && selectedAnalysis != 1;
    for (long i = 1; i <= numberOfContaminants; ++i) {
        // A missing or too short array means not registered, instead of an access outside its
        // bounds.
        const bool isRegistered = registered.IsAllocated() && i <= registered.UBound() && registered(i);
        included(i) = mayBeIncluded(i) && (!registeredOnly || isRegistered);
    }
    return modContaminantInclusion::SaveContaminantsCurrentlyIncluded(db, included);
}

// Returns the contaminant indexes of the current medium in sorted order from entry 1, and the
// matching names on request. Both arrays grow together, so position p means the same item in each.
runtime::Array1<long> AnalyteSelectorItems(ProgramState& s, runtime::Array1<QString>* names)
{
    const qint32 medium = s.MediaData->MediaID();
    const long count = s.NumberOfMediaContaminants(medium);
    runtime::Array1<QString> sortedNames(0, 0);
    runtime::Array1<long> sortedIds(0, 0);
    if (count > 0)
        modNameSorting::SortIncludedContaminantNames(s.WorkspaceDatabase, count, s.ContaminantIsIncluded, true,
                                                     s.MediaTypeContaminantArray, medium, s.ContaminantNames,
                                                     sortedNames, sortedIds);
    // Callers ask for UBound at once, so unallocated results of the sort are turned into arrays
    // holding only entry 0.
    if (!sortedIds.IsAllocated()) {
        sortedIds.ReDim(0, 0);
        sortedNames.ReDim(0, 0);
    }
    if (medium != kProfessionalJudgmentMedium && sortedIds.UBound() >= 1) {
        // The pooled item's index is stored just after the medium's own contaminants: with 3 of
        // them it is read from row 4. It comes last in the list, and only when at least one
        // contaminant is included.
        sortedIds.Append(s.MediaTypeContaminantArray(count + 1, medium));
        sortedNames.Append(QStringLiteral("Pooled Data"));
    }
    if (names)
        *names = sortedNames;
    return sortedIds;
}

} // namespace modOpenWorkspace
