#include "app/risk/modRiskFunctions.h"

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/interpolation/modInterpolationInclusion.h"
#include "app/modelling/modMinimumAndMaximum.h"
#include "app/modelling/modStatisticalFunctions.h"
#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/risk/modRiskBridge.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/query/modSelectedDataLayout.h"
#include "platform/com/ComRegistry.h"

#include <exception>

namespace modRiskFunctions {

namespace {

template <class T>
T EntryOr(const runtime::Array1<T>& a, long i, T otherwise)
{
    return a.IsAllocated() && i >= a.LBound() && i <= a.UBound() ? a(i) : otherwise;
}

qint32 CurrentMedium(const ProgramState& s) { return s.MediaData ? s.MediaData->MediaID() : 0; }

bool IsPooled(const ProgramState& s) { return s.CurrentContaminantIndex > s.NumberOfContaminants; }

// The statistics of samples 1..n of the arrays whose flag is set; failure receives what kept
// them from being computed, when anything did.
runtime::Array1<double> StatisticsOfFlagged(const ProgramState& s, long contaminant, const runtime::Array1<double>& x,
                                            const runtime::Array1<double>& y, const runtime::Array1<double>& z,
                                            const runtime::Array1<double>& values,
                                            const runtime::Array1<bool>& detected, const runtime::Array1<bool>& flags,
                                            QString& failure)
{
    modInterpolationInclusion::IncludedPointArrays in;
    modInterpolationInclusion::ProduceGlobalArraysOfIncludedPoints(x, y, z, values, detected, flags,
                                                                   s.ThreeDimensionalFramework, in);
    runtime::Array1<double> statistics(1, modStatisticalFunctions::NumberOfSummaryStatistics);
    clsErrorReport report;
    modStatisticalFunctions::CalculateSummaryStatistics(
        qint32(contaminant), qint32(s.NumberOfContaminants), statistics, in.IncludedDataEasting,
        in.IncludedDataNorthing, in.IncludedDataDepth, in.IncludedDataValue, in.IncludedDataIsDetected,
        s.DataIsThreeDimensional, s.ThreeDimensionalFramework, EntryOr(s.ContaminantIsLogTransformed, contaminant, false),
        report);
    if (report.ErrorID() != 0)
        failure = report.ErrorDescription();
    return statistics;
}

// A cause as a clause of a longer sentence: no closing full stop.
QString Clause(QString text)
{
    text = text.trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// The statistic as the user chose it in the statistical options, without the marks.
QString StatisticName(qint32 code)
{
    QString name = clsAnalysisTypes::StatisticCaption(code);
    while (name.endsWith(QLatin1Char('*')))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("Statistic %1").arg(code) : name;
}

void HandOverReports(humanhealth::IHumanHealthTable& table, const modDatabaseOperations::OpenReportList& reports)
{
    table.setResults(1);
    table.setModels(1);
    table.setScenarioParameters(1);
    table.setToxicologicalParameters(1);
    for (long i = 1; i <= reports.alNumberOfReports; ++i) {
        table.setReportDirectories(i, EntryOr(reports.asHTMLReportDirectories, i, QString()));
        table.setFullReportPath(i, EntryOr(reports.asTemporaryHTMLFiles, i, QString()));
        table.setAutoDocumentationReportNames(i, EntryOr(reports.asHTMLReportNames, i, QString()));
    }
    table.setCurrentAutoReportID(reports.alReportId);
}

void ReadModifiedReports(const humanhealth::IHumanHealthTable& table, TableOutcome& outcome)
{
    outcome.ModifiedCount = table.NumberOfModifiedReports();
    outcome.Modified = runtime::Array1<long>(1, outcome.ModifiedCount);
    for (long i = 1; i <= outcome.ModifiedCount; ++i)
        table.ModifiedReports(i, outcome.Modified(i));
}

enum class TableKind { Risk, Screen };

void Say(TableOutcome& outcome, const QString& text, const Tell& tell)
{
    outcome.Message = text;
    if (tell)
        tell(text);
}

// The keys and concentrations of a risk or screen table. A contaminant without a
// concentration (no included sample, no detected value, no block, samples that could not be
// read) has no result: it is left out and named with the reason. False when nothing is left to
// table (outcome.Message says why).
bool HandOverConcentrations(humanhealth::IHumanHealthTable& table, ProgramState& s, bool contoured, qint32 statistic,
                            TableKind kind, const runtime::Array1<long>& keys, TableOutcome& outcome,
                            const Tell& tell)
{
    const SelectionConcentrations selection =
        ConcentrationsOfSelection(s, contoured, statistic, kind == TableKind::Risk ? 17 : 6);
    if (selection.PooledGrid) {
        Say(outcome, PooledGridHasNoConcentrationText(), tell);
        return false;
    }
    QStringList leftOut;
    long k = 0;
    for (long i = 1; i <= long(selection.Contaminants.size()) && i <= keys.UBound(); ++i) {
        const Representative& c = selection.Values[std::size_t(i - 1)];
        if (!c.Available()) {
            leftOut << LeftOutEntry(EntryOr(s.ContaminantNames, selection.Contaminants[std::size_t(i - 1)], QString()), c);
            continue;
        }
        ++k;
        table.setToxicologicalIndex(k, keys(i));
        table.setRepresentativeConcentrations(k, c.Value);
    }
    table.setLeftOutContaminants(leftOut);
    if (!leftOut.isEmpty())
        Say(outcome, LeftOutForWantOfConcentrationText(leftOut), tell);
    return k > 0;
}

TableOutcome PresentConcentrationTable(humanhealth::IHumanHealthTable& table, ProgramState& s, bool contoured,
                                       qint32 statistic, TableKind kind, double targetRisk, double targetIndex,
                                       const modDatabaseOperations::OpenReportList& reports, const Tell& tell)
{
    TableOutcome outcome;
    table.setMediaId(CurrentMedium(s));
    table.setScenarioDatabase(s.WorkspaceDatabase);
    runtime::Array1<long> keys;
    if (!SetToxicologicalProfilesForContaminants(table, s, keys)) {
        Say(outcome, NoMatchedContaminantText(), tell);
        return outcome;
    }
    if (kind == TableKind::Screen) {
        table.setTargetRisk(targetRisk);
        table.setTargetIndex(targetIndex);
    }
    if (!HandOverConcentrations(table, s, contoured, statistic, kind, keys, outcome, tell))
        return outcome;
    HandOverReports(table, reports);
    outcome.Shown = true;
    kind == TableKind::Risk ? table.ShowTabularRisk() : table.ShowTabularScreen();
    ReadModifiedReports(table, outcome);
    return outcome;
}

} // namespace

bool SetToxicologicalProfilesForContaminants(humanhealth::IToxicologicalProfileTable& target, ProgramState& s,
                                             runtime::Array1<long>& indexes)
{
    try {
        return modRiskBridge::SelectToxicologicalProfilesToDocument(
            target, s.WorkspaceDatabase, s.CurrentContaminantIndex, s.NumberOfContaminants, CurrentMedium(s),
            s.NumberOfMediaContaminants, s.MediaTypeContaminantArray, s.ContaminantMatchIndices,
            s.ContaminantIsRegisteredForCurrentAnalysis, s.ContaminantIsIncluded, indexes);
    } catch (const std::exception&) {
        // A workspace without "Chemical Parameters" has no profile to offer.
        return false;
    }
}

std::vector<long> ListRegisteredIncludedContaminantsOfMedium(const ProgramState& s)
{
    std::vector<long> list;
    const long medium = CurrentMedium(s);
    if (medium < 1 || medium > 9 || !s.MediaTypeContaminantArray.IsAllocated())
        return list;
    const long count = std::min<long>(EntryOr(s.NumberOfMediaContaminants, medium, 0L),
                                      s.MediaTypeContaminantArray.UBoundPosition());
    for (long j = 1; j <= count; ++j) {
        const long c = s.MediaTypeContaminantArray(j, medium);
        if (EntryOr(s.ContaminantIsRegisteredForCurrentAnalysis, c, false) && EntryOr(s.ContaminantIsIncluded, c, false))
            list.push_back(c);
    }
    return list;
}

Representative RepresentativeStatistic(bool logTransformed, const runtime::Array1<double>& statistics, qint32 code,
                                       const QString& failure)
{
    using namespace modStatisticalFunctions;
    const auto at = [&](long i) { return EntryOr(statistics, i, NotAvailable); };
    const double ucl = logTransformed ? at(BackTransformedUCL95) : at(UCL95);
    Representative r;
    switch (code) {
    case 6: r.Value = at(MaximumValue); break;
    case 16: r.Value = at(MaximumDetectValue); break;
    case 17: r.Value = logTransformed ? at(BackTransformedMean) : at(Mean); break;
    // The upper limit of samples none of which was detected is the limit of the detection
    // limits, not of a concentration: these codes need a detected value, as 16 does.
    case 18: r.Value = at(MaximumDetectValue) != NotAvailable ? ucl : NotAvailable; break;
    case 20:
        r.Value = at(MaximumDetectValue) != NotAvailable && ucl != NotAvailable
                      ? modMinimumAndMaximum::MinimumOfTwo(at(MaximumDetectValue), ucl)
                      : NotAvailable;
        break;
    default:
        r.Missing = QStringLiteral("no representative statistic of code %1").arg(code);
        return r;
    }
    if (r.Available())
        return r;
    const double samples = at(NumberOfData);
    QString cause;
    if (samples == NotAvailable || samples < 1)
        cause = failure.isEmpty() ? QStringLiteral("no included sample") : Clause(failure);
    else if (code != 6 && code != 17 && at(NumberOfDetects) == 0)
        cause = QStringLiteral("no detected values");
    else if (!failure.isEmpty())
        cause = Clause(failure);
    else
        cause = QStringLiteral("it could not be computed from the included samples");
    r.Missing = StatisticName(code) + QStringLiteral(": ") + cause;
    return r;
}

double SelectRepresentativeStatistic(bool logTransformed, const runtime::Array1<double>& statistics, qint32 code)
{
    return RepresentativeStatistic(logTransformed, statistics, code).Value;
}

void RepresentativeValueOfResultGrid(const runtime::Array1<double>& values, const runtime::Array1<bool>& included,
                                     double& value, qint32 code)
{
    if (code != 17 && code != 6)
        return;
    runtime::Array1<double> statistics(0, 21);
    modModeling::CalculateGridValueStatistics(values, included, statistics);
    value = statistics(code == 17 ? 1 : 6);
}

Representative RepresentativeOfResultGrid(const ProgramState& s, qint32 code)
{
    Representative r;
    RepresentativeValueOfResultGrid(s.ResultValues, s.IncludeFlags, r.Value, code);
    if (!r.Available())
        r.Missing = (code == 17 ? QStringLiteral("Mean") : QStringLiteral("Maximum")) +
                    QStringLiteral(" of the map's blocks: no included block holds a value");
    return r;
}

Representative RepresentativeConcentrationOfIncludedSamples(const ProgramState& s, qint32 code)
{
    const long c = s.CurrentContaminantIndex;
    QString failure;
    const runtime::Array1<double> statistics = StatisticsOfFlagged(s, c, s.DataX, s.DataY, s.DataZ, s.DataValues,
                                                                   s.DataIsDetected, s.DataIsIncluded, failure);
    return RepresentativeStatistic(EntryOr(s.ContaminantIsLogTransformed, c, false), statistics, code, failure);
}

std::vector<Representative> RepresentativeConcentrationsForContaminants(ProgramState& s,
                                                                        const std::vector<long>& contaminants,
                                                                        qint32 code)
{
    std::vector<double> ex, ny, dz;
    for (long i = 1; i <= s.NumberOfData; ++i)
        if (EntryOr(s.DataIsIncluded, i, false)) {
            ex.push_back(EntryOr(s.DataX, i, 0.0));
            ny.push_back(EntryOr(s.DataY, i, 0.0));
            dz.push_back(s.DataIsThreeDimensional ? EntryOr(s.DataZ, i, 0.0) : 0.0);
        }
    const auto listedX = runtime::Array1<double>::FromVector(ex);
    const auto listedY = runtime::Array1<double>::FromVector(ny);
    const auto listedZ = runtime::Array1<double>::FromVector(dz);
    std::vector<Representative> out;
    for (const long c : contaminants) {
        modDataQuery::RetrievedSamples r;
        runtime::Array1<bool> marked;
        QString failure;
        if (s.MediaData && s.DuplicatesData && s.QueryParameters) {
            bool threeDimensional = s.DataIsThreeDimensional;
            try {
                r = modDataQuery::RetrieveDataMarkingListedPoints(
                    s.WorkspaceDatabase, *s.MediaData, *s.DuplicatesData, s.NumberOfContaminants, c,
                    *s.QueryParameters, SelectedDataLayout::FromState(s), s.ThreeDimensionalFramework,
                    threeDimensional, marked, listedX, listedY, listedZ);
            } catch (const std::exception& e) {
                // The query runs on the working copy, a name of ours: the user knows the file.
                QString cause = QString::fromLocal8Bit(e.what());
                if (!s.TemporaryWorkingFile.isEmpty())
                    cause.replace(s.TemporaryWorkingFile, s.WorkspaceFileName);
                failure = QStringLiteral("the data could not be read: ") + Clause(cause);
                r = {};
                marked = {};
            }
        }
        QString statisticsFailure;
        const runtime::Array1<double> statistics =
            StatisticsOfFlagged(s, c, r.Easting, r.Northing, r.Depth, r.Value, r.Detected, marked, statisticsFailure);
        out.push_back(RepresentativeStatistic(EntryOr(s.ContaminantIsLogTransformed, c, false), statistics, code,
                                              failure.isEmpty() ? statisticsFailure : failure));
    }
    return out;
}

SelectionConcentrations ConcentrationsOfSelection(ProgramState& s, bool gridded, qint32 statistic, qint32 gridCode)
{
    SelectionConcentrations selection;
    if (IsPooled(s)) {
        if (gridded) {
            selection.PooledGrid = true;
            return selection;
        }
        selection.Contaminants = ListRegisteredIncludedContaminantsOfMedium(s);
        selection.Values = RepresentativeConcentrationsForContaminants(s, selection.Contaminants, statistic);
        return selection;
    }
    selection.Contaminants = {s.CurrentContaminantIndex};
    selection.Values = {gridded ? RepresentativeOfResultGrid(s, gridCode)
                                : RepresentativeConcentrationOfIncludedSamples(s, statistic)};
    return selection;
}

QString LeftOutEntry(const QString& name, const Representative& value)
{
    return value.Missing.isEmpty() ? name : name + QStringLiteral(" (") + value.Missing + QStringLiteral(")");
}

TableOutcome PresentPRGTable(humanhealth::IHumanHealthTable& table, ProgramState& s, double targetRisk,
                             double targetIndex, const modDatabaseOperations::OpenReportList& reports,
                             const Tell& tell)
{
    TableOutcome outcome;
    table.setMediaId(CurrentMedium(s));
    table.setScenarioDatabase(s.WorkspaceDatabase);
    runtime::Array1<long> keys;
    if (!SetToxicologicalProfilesForContaminants(table, s, keys)) {
        Say(outcome, NoMatchedContaminantText(), tell);
        return outcome;
    }
    for (long i = 1; i <= keys.UBound(); ++i)
        table.setToxicologicalIndex(i, keys(i));
    table.setTargetRisk(targetRisk);
    table.setTargetIndex(targetIndex);
    HandOverReports(table, reports);
    outcome.Shown = true;
    table.ShowTabularPRGs();
    ReadModifiedReports(table, outcome);
    return outcome;
}

TableOutcome PresentRiskTableForSampleData(humanhealth::IHumanHealthTable& table, ProgramState& s, bool contoured,
                                           qint32 exposureStatistic,
                                           const modDatabaseOperations::OpenReportList& reports, const Tell& tell)
{
    return PresentConcentrationTable(table, s, contoured, exposureStatistic, TableKind::Risk, 0, 0, reports, tell);
}

TableOutcome PresentScreenTableForSampleData(humanhealth::IHumanHealthTable& table, ProgramState& s, bool contoured,
                                             qint32 screeningStatistic, double targetRisk, double targetIndex,
                                             const modDatabaseOperations::OpenReportList& reports, const Tell& tell)
{
    return PresentConcentrationTable(table, s, contoured, screeningStatistic, TableKind::Screen, targetRisk,
                                     targetIndex, reports, tell);
}

QString NoMatchedContaminantText()
{
    return QStringLiteral("No contaminant of this selection is matched to a human-health profile, so no table can "
                          "be shown.");
}

QString HumanHealthTableNotAvailableText() { return QStringLiteral("The human-health table is not available."); }

QString PooledGridHasNoConcentrationText()
{
    return QStringLiteral("The map shown sums the contaminants of the medium: its blocks hold no concentration of "
                          "any one contaminant, so no table can be taken from it. Show the data map of the pooled "
                          "item, or the map of a single contaminant, first.");
}

QString LeftOutForWantOfConcentrationText(const QStringList& entries)
{
    const bool one = entries.size() == 1;
    return QStringLiteral("Not computed for %1: %2 could not be had, so %3 left out of the table.")
        .arg(entries.join(QStringLiteral("; ")),
             one ? QStringLiteral("its representative concentration")
                 : QStringLiteral("their representative concentrations"),
             one ? QStringLiteral("it is") : QStringLiteral("they are"));
}

void PresentTabularRiskResults(dao::Database adbPlexaFile, qint32 medium,
                               const std::shared_ptr<dao::Recordset>& arsTableOfToxicologicalProfiles,
                               const runtime::Array1<double>& adRepresentativeConcentrations, long alRiskResultType)
{
    const std::shared_ptr<QObject> object =
        com::Registry::Instance().Create(QString::fromLatin1(humanhealth::kHumanHealthTableClassId));
    auto* table = dynamic_cast<humanhealth::IHumanHealthTable*>(object.get());
    if (!table)
        return;
    table->setMediaId(medium);
    table->setScenarioDatabase(adbPlexaFile);
    table->setTableOfToxicologicalProfiles(arsTableOfToxicologicalProfiles);
    if (adRepresentativeConcentrations.IsAllocated())
        for (long i = 1; i <= adRepresentativeConcentrations.UBound(); ++i)
            table->setRepresentativeConcentrations(i, adRepresentativeConcentrations(i));
    switch (alRiskResultType) {
    case 1: table->ShowTabularPRGs(); break;
    case 2: table->ShowTabularScreen(); break;
    case 3: table->ShowTabularRisk(); break;
    default: break;
    }
}

} // namespace modRiskFunctions
