#include "app/workspace/conversion/modConvertOlderWorkspace.h"

#include "app/modelling/interpolation/modWorkFolder.h"
#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/workspace/conversion/ConversionFault.h"
#include "app/workspace/conversion/modConvertAnalysisTypes.h"
#include "app/workspace/conversion/modConvertCorrelationModels.h"
#include "app/workspace/conversion/modConvertCutoffTables.h"
#include "app/workspace/conversion/modConvertFormats.h"
#include "app/workspace/conversion/modConvertGeospatialParameters.h"
#include "app/workspace/conversion/modConvertLegends.h"
#include "app/workspace/conversion/modConvertVariography.h"
#include "app/workspace/conversion/modConvertVersionOneSelectedData.h"
#include "app/workspace/conversion/modConvertVersionTwoSelectedData.h"
#include "app/workspace/conversion/modOldValues.h"
#include "app/workspace/conversion/modSplitOldMiscellaneous.h"
#include "app/workspace/lifecycle/modWorkspaceFiles.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "app/workspace/tables/modDatabaseOperations_PrimaryColumns.h"
#include "app/workspace/tables/modDatabaseOperations_SampleDesigns.h"
#include "app/workspace/tables/modDatabaseOperations_SoftData.h"
#include "app/workspace/tables/modDatabaseOperations_TimeIntervals.h"
#include "app/workspace/tables/modDatabaseOperations_Version.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "humanhealth/IConvSPVOneToSPVTwo.h"
#include "platform/com/ComRegistry.h"

#include <QFile>

#include <atomic>

namespace modConvertOlderWorkspace {

namespace ops = modDatabaseOperations;

namespace {

// A failure of a table procedure that reports rather than raises.
void Require(const TableStatus& status, const QString& what)
{
    if (!status.ok())
        throw ConversionFault(status.message().isEmpty() ? QStringLiteral("%1 could not be written").arg(what)
                                                         : status.message());
}

// The cause of a failure, without the opening every converter's message shares and with the
// working copy named as the user knows it.
QString Cause(const std::exception& failure, const QString& workingFile, const QString& userFile)
{
    QString text;
    if (const auto* fault = dynamic_cast<const ConversionFault*>(&failure))
        text = fault->message();
    else
        text = modTableBuilder::FailureDescription(failure);
    const QString opening = QStringLiteral("The workspace cannot be converted: ");
    if (text.startsWith(opening))
        text = text.mid(opening.size());
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (!userFile.isEmpty()) {
        text.replace(workingFile, userFile);
        text = userFile + QStringLiteral(": ") + text;
    }
    return text;
}

// One run of a driver: the progress, the scratch copy, and the two ways it can fail.
class Run {
public:
    Run(const QString& workingFile, const ConversionCalls& calls, QString driver)
        : workingFile_(workingFile), calls_(calls), driver_(std::move(driver))
    {
    }
    ~Run() { RemoveScratch(); }

    void Step(const QString& text, double percent)
    {
        if (!calls_.Progress)
            return;
        if (!text.isEmpty())
            calls_.Progress->SetStatusText(text);
        calls_.Progress->SetPercent(percent);
    }
    void Percent(double percent) { Step(QString(), percent); }

    // Runs the conversion steps on the scratch copy, then puts the converted copy in place.
    bool Convert(const std::function<void(dao::Database& db)>& steps)
    {
        Step(QStringLiteral("Converting . . ."), 0);
        try {
            MakeScratch();
            dao::Database db = dao::DbEngine::OpenWorkingCopy(scratch_);
            Step(QStringLiteral("Updating data structures . . ."), 10);
            steps(db);
            db.Close();
        } catch (const std::exception& failure) {
            Tell(ConversionFailureMessage(driver_, Cause(failure, workingFile_, calls_.WorkspaceFileName)));
            return false;
        }
        Step(QStringLiteral("Compressing  . . ."), 90);
        QString error;
        if (!modWorkspaceFiles::CompactReplacing(scratch_, workingFile_, error)) {
            QString cause = error;
            if (!calls_.WorkspaceFileName.isEmpty())
                cause = calls_.WorkspaceFileName + QStringLiteral(": ") + cause.replace(workingFile_, calls_.WorkspaceFileName);
            Tell(CompactionFailureMessage(driver_, cause));
            return false;
        }
        RemoveScratch();
        Step(QStringLiteral("Finished"), 100);
        return true;
    }

private:
    void Tell(const QString& message)
    {
        if (calls_.Tell)
            calls_.Tell(message);
    }
    void MakeScratch()
    {
        static std::atomic<int> serial{0};
        scratch_ = modWorkFolder::WorkFile(QStringLiteral("conversion-%1.pxa").arg(++serial));
        QFile::remove(scratch_);
        QString error;
        if (!modWorkspaceFiles::CopyToNewWritableFile(workingFile_, scratch_, error))
            throw ConversionFault(error);
    }
    void RemoveScratch()
    {
        if (!scratch_.isEmpty())
            QFile::remove(scratch_);
    }

    QString workingFile_;
    const ConversionCalls& calls_;
    QString driver_;
    QString scratch_;
};

// The dates and queries a converted workspace starts with: no intervals, and the one query of
// all dates.
void ResetDateQueries(dao::Database& db)
{
    Require(ops::CreateTimeIntervalsTable(db, QString(), QString(), QString(), QString()), QStringLiteral("\"Time Intervals\""));
    runtime::Array1<QString> queries(0, 1);
    queries(1) = QString() + QStringLiteral(" to ") + QString() + QStringLiteral(" (All)");
    ops::SaveRecentDateQueries(db, queries);
}

}  // namespace

// Duplicate reduction is offered only when the samples have a Detect column among their data
// fields (the last four fields of "Selected Data" are the program's own).
void CreateDuplicateOptions(dao::Database& db)
{
    runtime::Array1<qint32> columns;
    qint32 count = 0;
    ops::LoadPrimaryColumns(db, columns, count);
    const qint32 dataFields = qint32(db.TableDefs().Item(QStringLiteral("Selected Data")).Fields().size()) - 4;
    const qint32 detect = count > 6 ? columns(6) : dataFields + 1;
    ops::CreateDuplicateOptionsTable(db, detect > dataFields ? 0 : 1, 0);
}

void InitializeSoftDataSupport(dao::Database& db)
{
    const qint32 n = ReadOldContaminantCount(db);
    runtime::Array1<long> links(0, n);
    Require(ops::SaveSoftDataSupport(db, n, links), QStringLiteral("\"Soft Data Support\""));
}

void DeletePooledDataPointers(dao::Database& db)
{
    modTableBuilder::IgnoringFailure(
        [&] { modTableBuilder::DeleteTableIfPresent(db, QStringLiteral("Pooled Data Pointers")); });
}

void ConvertVersionOneScenarioParameters(dao::Database& db)
{
    if (!ReadOldSettingBoolean(db, 4))
        return;
    QString why;
    const auto converter = com::CreateObject<humanhealth::IConvSPVOneToSPVTwo>(
        QString::fromLatin1(humanhealth::kConvSPVOneToSPVTwoClassId), &why);
    if (!converter)
        throw ConversionFault(
            QStringLiteral("The workspace cannot be converted: its human-health scenario parameters cannot be converted (%1).")
                .arg(why));
    const humanhealth::ComponentError error = converter->ConvertRiskScenarioParameters(db);
    if (error.Failed())
        throw ConversionFault(
            QStringLiteral("The workspace cannot be converted: its human-health scenario parameters cannot be converted (%1).")
                .arg(error.Description));
}

bool VersionTwoEcologicalSetUp(dao::Database& db)
{
    bool setUp = false;
    modTableBuilder::IgnoringFailure([&] {
        OldTable analyses(db, QStringLiteral("AnalysisTypeTable"));
        analyses.SeekRow(3);
        setUp = analyses.Boolean(QStringLiteral("Setup"));
    });
    return setUp;
}

QString EcologicalRemovalSentence()
{
    return QStringLiteral("The ecological risk set-up of this workspace will be removed.");
}

QString ConversionFailureMessage(const QString& driver, const QString& description)
{
    return QStringLiteral("An error (%1) occured while converting the version %2 file.  The version %2 file remains "
                          "unchanged.  Terminating conversions now.")
        .arg(description, driver);
}

QString CompactionFailureMessage(const QString& driver, const QString& description)
{
    return QStringLiteral("An error (%1) occured while converting the version %2 file.  Terminating conversions now.")
        .arg(description, driver);
}

bool ConvertVersionTwoWorkspace(const QString& workingFile, const QString& programVersionText, const ConversionCalls& calls)
{
    Run run(workingFile, calls, QStringLiteral("two"));
    return run.Convert([&](dao::Database& db) {
        clsAnalysisTypes types;
        modConvertAnalysisTypes::ReadVersionTwoAnalysisTypes(db, types);
        if (types.Number() >= 3 && types.Setup(3)) {
            types.setSetup(3, false);
            modConvertAnalysisTypes::DeleteVersionTwoEcologicalSetup(db, calls.Tell);
        }
        Require(ops::SaveAnalysisTypeTable(db, types), QStringLiteral("\"AnalysisTypeTable\""));
        modConvertVersionTwoSelectedData::RebuildVersionTwoSelectedData(db);
        DeletePooledDataPointers(db);
        ResetDateQueries(db);
        run.Percent(50);
        modConvertCorrelationModels::ConvertVersionTwoCorrelationModels(db);
        run.Percent(60);
        modConvertVariography::ConvertVersionTwoVariographyTables(db);
        run.Percent(70);
        InitializeSoftDataSupport(db);
        run.Step(QStringLiteral("Updating Version . . ."), 80);
        modConvertGeospatialParameters::UpdateVersionTwoGeospatialParameters(db);
        modConvertAnalysisTypes::RemoveVersionTwoDataSummaryFields(db);
        modConvertFormats::ConvertVersionTwoTitleFormats(db);
        modConvertFormats::ConvertVersionTwoAxisFormats(db);
        modConvertLegends::ConvertLegendKeys(db);
        modConvertLegends::ConvertLegendCollection(db);
        modSplitOldMiscellaneous::ConvertAvailableMedia(db);
        modSplitOldMiscellaneous::SplitOldMiscellaneousTable(db);
        CreateDuplicateOptions(db);
        ops::CreateNondetectOptionTable(db);
        ops::UpdateVersionHistory(db, programVersionText);
    });
}

bool ConvertVersionOneWorkspace(const QString& workingFile, const QString& programVersionText, const ConversionCalls& calls)
{
    Run run(workingFile, calls, QStringLiteral("one"));
    return run.Convert([&](dao::Database& db) {
        Require(ops::CreateUserDefinedSamplesTable(db), QStringLiteral("\"User Defined Samples\""));
        modConvertVersionOneSelectedData::RebuildVersionOneSelectedData(db);
        modConvertAnalysisTypes::DeleteVersionOnePointerTables(db);
        run.Percent(20);
        modConvertAnalysisTypes::ConvertVersionOneAnalysisIndexes(db);
        run.Step(QStringLiteral("Updating analyses. . ."), 30);
        ConvertVersionOneScenarioParameters(db);
        run.Step(QStringLiteral("Updating Geospatial Models. . ."), 40);
        modConvertGeospatialParameters::ConvertVersionOneAnalysisTables(db);
        run.Percent(50);
        ResetDateQueries(db);
        modConvertCutoffTables::ConvertCutoffTables(db);
        modConvertCorrelationModels::ConvertVersionOneCorrelationModels(db);
        run.Percent(60);
        modConvertVariography::ConvertVersionOneVariographyTables(db);
        run.Percent(70);
        InitializeSoftDataSupport(db);
        modConvertAnalysisTypes::ConvertVersionOneInterpolationMethods(db);
        run.Step(QStringLiteral("Updating Version . . ."), 80);
        modConvertAnalysisTypes::RemoveVersionOneDataSummaryFields(db);
        modConvertFormats::ResetVersionOneAxisFormats(db);
        modConvertFormats::ResetVersionOneTitleFormats(db);
        modConvertLegends::ConvertLegendKeys(db);
        modConvertLegends::ConvertLegendCollection(db);
        modSplitOldMiscellaneous::ConvertAvailableMedia(db);
        modSplitOldMiscellaneous::SplitOldMiscellaneousTable(db);
        ops::CreateNondetectOptionTable(db);
        CreateDuplicateOptions(db);
        ops::CreateVersionTable(db, QStringLiteral("Version 1.x"));
        ops::UpdateVersionHistory(db, programVersionText);
    });
}

bool ConvertOlderWorkspace(const QString& workingFile, qint32 major, const QString& programVersionText,
                           const ConversionCalls& calls)
{
    switch (major) {
    case 1: return ConvertVersionOneWorkspace(workingFile, programVersionText, calls);
    case 2: return ConvertVersionTwoWorkspace(workingFile, programVersionText, calls);
    default: return false;
    }
}

}  // namespace modConvertOlderWorkspace
