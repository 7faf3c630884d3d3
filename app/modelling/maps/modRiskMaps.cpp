#include "app/modelling/maps/modRiskMaps.h"

#include "app/modelling/designs/modPooledRiskMap.h"
#include "app/modelling/parameters/modModeling.h"

#include <algorithm>

namespace modRiskMaps {

using namespace modMapProducts;

namespace {

constexpr qint32 kHumanHealth = 2;
constexpr qint32 kEcological = 3;

runtime::Array1<double> SampleValuesOf(const MapSamples& samples)
{
    runtime::Array1<double> values(1, samples.NumberOfSamples);
    for (qint32 i = 1; i <= samples.NumberOfSamples; ++i)
        values(i) = (*samples.Values)(i);
    return values;
}

// The goal check of one contaminant: false (with the stop recorded and the user told what is
// missing) when it has no goal.
bool GoalIsAvailable(const RiskInputs& risk, clsErrorReport& report)
{
    if (risk.Risk->CalculatePRGValue(risk.ContaminantIndex) > 0)
        return true;
    const QString message = GoalNotAvailableText(risk.Risk->PRGFailure());
    if (risk.Tell)
        risk.Tell(message);
    report.setErrorLocation(QStringLiteral("(NA)"));
    report.setErrorDescription(message);
    report.setErrorID(-1);
    return false;
}

// A failure the bridge described (not a cancel or a missing value) stops with its cause.
void StopWith(clsErrorReport& report, const QString& failure, const QString& otherwise)
{
    report.Stop(failure.isEmpty() ? otherwise : failure);
}

} // namespace

QString ZeroGoalMessage()
{
    return GoalNotAvailableText(QString());
}

QString UnavailableBenchmarkText() { return QStringLiteral("Unavailable ecological benchmark."); }

QString BenchmarkNotAvailableText() { return QStringLiteral("Benchmark not available or process was canceled."); }

// The ecological component has shown why it gave no values, or the user cancelled its choice;
// only a fault it could not show (its failure text) is still news for the map window.
void StopTellingOnce(clsErrorReport& report, const QString& failure, const QString& stopText)
{
    if (failure.isEmpty())
        report.StopAlreadyTold(stopText);
    else
        report.Stop(failure);
}

QString DoseNotAvailableText() { return QStringLiteral("Daily dose not available or process was canceled."); }

QString NoRiskAnalysisText()
{
    return QStringLiteral("Risk maps belong to the human-health and ecological analyses: select one of them for "
                          "this medium first.");
}

QString PointRiskSumFailedText(const QString& cause) { return modPooledRiskMap::PointRiskSumFailedText(cause); }

QString PooledRiskNeedsHumanHealthText()
{
    return QStringLiteral("The risk of pooled data is the sum of its contaminants' human-health risks: select the "
                          "Human Health analysis to map it.");
}

QString CustomCriterionUnavailableText() { return QStringLiteral("Criteria not available or process canceled."); }

void DevelopContouredRiskMap(const RiskInputs& risk, const PolygonRestriction& polygon, const MapSamples& samples,
                             const EstimationSettings& settings, const MapProductArrays& arrays, bool& success,
                             clsErrorReport& report)
{
    Enter(report, "DevelopContouredRiskMap");
    const QString location = report.ErrorLocation();
    success = false;
    Guarded(success, report, [&] {
        // Old result values would otherwise be drawn as a risk map.
        if (risk.Pooled && risk.SelectedAnalysis != kHumanHealth) {
            report.Stop(PooledRiskNeedsHumanHealthText());
            return;
        }
        if (risk.SelectedAnalysis != kHumanHealth && risk.SelectedAnalysis != kEcological) {
            report.Stop(NoRiskAnalysisText());
            return;
        }
        if (risk.SelectedAnalysis == kHumanHealth && !risk.Pooled) {
            risk.Risk->SelectHumanHealthScenario(risk.ContaminantIndex, report);
            if (!GoalIsAvailable(risk, report))
                return;
        }
        if (risk.Pooled) {
            if (!risk.PooledRiskMap) {
                report.Stop(RiskBridgeNotSetUpText());
                return;
            }
            risk.PooledRiskMap(success, report);
            if (report.ErrorID() != 0) {
                success = false;
                return;
            }
            success = true;
            report.setErrorLocation(location);
            return;
        }
        // The risk map shows the estimate's risk without the "Calculating" text.
        GridRunResult run;
        if (!EstimateOnGrid({}, RiskMapPictureContent, polygon, samples, settings, *settings.Cutoffs, 1, 1.0, arrays,
                            run, report))
            return;
        const runtime::Array1<double> points = SampleValuesOf(samples);
        QString failure;
        if (risk.SelectedAnalysis == kEcological) {
            if (!risk.Risk->RetrieveBenchmarkRatioValues(risk.ContaminantName, points, *arrays.DataResultValues, true,
                                                         failure)) {
                report.setErrorLocation(QStringLiteral("DevelopContourMap"));
                StopTellingOnce(report, failure, UnavailableBenchmarkText());
                return;
            }
            risk.Risk->RetrieveBenchmarkRatioValues(risk.ContaminantName, run.Estimates, *arrays.ResultValues, false,
                                                    failure);
        } else {
            qint64 leftOut = 0;
            if (!risk.Risk->CalculateRiskValuesForOneContaminant(risk.ContaminantIndex, true, points,
                                                                 *arrays.DataResultValues, failure)
                || !risk.Risk->CalculateRiskValuesOfBlockEstimates(risk.ContaminantIndex, true, run.Estimates,
                                                                   *arrays.ResultValues, leftOut, failure)) {
                StopWith(report, failure, RiskBridgeNotSetUpText());
                return;
            }
            if (leftOut > 0) {
                const runtime::Array1<double>& risks = *arrays.ResultValues;
                if (std::none_of(risks.begin(), risks.end(),
                                 [](double r) { return r != modModeling::NoValueMarker; })) {
                    report.Stop(NoBlockLeftText());
                    return;
                }
                if (arrays.ResultNote)
                    *arrays.ResultNote = BlocksBelowZeroLeftOutText(leftOut);
            }
        }
        NormaliseUnestimatedBlocks(*arrays.ResultValues);
        success = true;
        report.setErrorLocation(location);
    });
}

bool DataScreenDecisionValue(const RiskInputs& risk, double& value, clsErrorReport& report)
{
    if (risk.SelectedAnalysis == kHumanHealth) {
        risk.Risk->SelectHumanHealthScenario(risk.ContaminantIndex, report);
        value = risk.Risk->CalculatePRGValue(risk.ContaminantIndex);
        if (value > 0)
            return true;
        const QString message = GoalNotAvailableText(risk.Risk->PRGFailure());
        if (risk.Tell)
            risk.Tell(message);
        report.setErrorLocation(QStringLiteral("(NA)"));
        report.setErrorDescription(message);
        report.setErrorID(-1);
        return false;
    }
    if (risk.SelectedAnalysis == kEcological) {
        if (risk.Risk->RetrieveEcologicalDecisionValue(risk.ContaminantName, value))
            return true;
        // Behind a set-up bridge the ecological component has said why it has no value (or the
        // user cancelled its choice); only a bridge without a component leaves the user untold.
        if (!risk.Risk->IsSetUp()) {
            report.Stop(RiskBridgeNotSetUpText());
            return false;
        }
        if (risk.DecisionBasis != 2)
            report.setErrorLocation(QString());
        report.StopAlreadyTold(risk.DecisionBasis == 2
                                   ? QStringLiteral("Request canceled or no dose comparison was available.")
                                   : QStringLiteral("Benchmark not available or process canceled."));
        return false;
    }
    if (modModeling::IsUserDefinedAnalysis(risk.SelectedAnalysis)) {
        qint32 field = risk.SelectedCustomField;
        QString fieldName;
        if (!risk.Risk->RetrieveCustomCriterionValue(risk.ContaminantIndex, field, value, fieldName)) {
            report.setErrorLocation(QString());
            report.Stop(CustomCriterionUnavailableText());
            return false;
        }
        // Kept only once chosen: a cancelled choice leaves the titles naming the last one.
        if (risk.CustomCriterionValue)
            *risk.CustomCriterionValue = value;
        if (risk.CustomCriterionFieldName)
            *risk.CustomCriterionFieldName = fieldName;
        return true;
    }
    report.Stop(NoRiskAnalysisText());
    return false;
}

void DevelopContouredEcologicalDoseMap(const RiskInputs& risk, const PolygonRestriction& polygon,
                                       const MapSamples& samples, const EstimationSettings& settings,
                                       const MapProductArrays& arrays, bool& success, clsErrorReport& report)
{
    Enter(report, "DevelopContouredEcologicalDoseMap");
    const QString location = report.ErrorLocation();
    success = false;
    Guarded(success, report, [&] {
        GridRunResult run;
        if (!EstimateOnGrid({}, DoseMapPictureContent, polygon, samples, settings, *settings.Cutoffs, 1, 1.0, arrays,
                            run, report))
            return;
        QString failure;
        if (!risk.Risk->RetrieveDailyDoseValues(risk.ContaminantName, SampleValuesOf(samples),
                                                *arrays.DataResultValues, true, failure)) {
            report.setErrorLocation(QStringLiteral("DevelopContouredEcologicalDoseMap"));
            StopTellingOnce(report, failure, DoseNotAvailableText());
            return;
        }
        risk.Risk->RetrieveDailyDoseValues(risk.ContaminantName, run.Estimates, *arrays.ResultValues, false, failure);
        NormaliseUnestimatedBlocks(*arrays.ResultValues);
        success = true;
        report.setErrorLocation(location);
    });
}

void DevelopTotalPointRiskMap(const RiskInputs& risk, const MapSamples& samples, const MapProductArrays& arrays,
                              bool& success, clsErrorReport& report)
{
    Enter(report, "DevelopTotalPointRiskMap");
    const QString location = report.ErrorLocation();
    success = false;
    Guarded(success, report, [&] {
        QString failure;
        if (risk.Pooled && risk.SelectedAnalysis != kHumanHealth) {
            report.Stop(PooledRiskNeedsHumanHealthText());
            return;
        }
        if (risk.SelectedAnalysis == kEcological) {
            if (!risk.Risk->RetrieveBenchmarkRatioValues(risk.ContaminantName, SampleValuesOf(samples),
                                                         *arrays.DataResultValues, true, failure)) {
                report.setErrorLocation(QString());
                StopTellingOnce(report, failure, BenchmarkNotAvailableText());
                return;
            }
        } else if (risk.SelectedAnalysis == kHumanHealth) {
            risk.Risk->SelectHumanHealthScenario(risk.ContaminantIndex, report);
            if (report.ErrorID() != 0)
                return;
            if (risk.Pooled) {
                bool ok = false;
                QString cause;
                if (risk.SumPointRiskOverContaminants)
                    risk.SumPointRiskOverContaminants(ok, cause);
                if (!ok) {
                    // Stale values would otherwise be drawn as the point risk.
                    const QString message = PointRiskSumFailedText(cause);
                    if (risk.Tell)
                        risk.Tell(message);
                    report.Stop(message);
                    return;
                }
            } else {
                if (!GoalIsAvailable(risk, report))
                    return;
                if (!risk.Risk->CalculateRiskValuesForOneContaminant(risk.ContaminantIndex, true,
                                                                     SampleValuesOf(samples),
                                                                     *arrays.DataResultValues, failure)) {
                    StopWith(report, failure, RiskBridgeNotSetUpText());
                    return;
                }
            }
        }
        success = true;
        report.setErrorLocation(location);
    });
}

void DevelopPointDoseMap(const RiskInputs& risk, const MapSamples& samples, const MapProductArrays& arrays,
                         bool& success, clsErrorReport& report)
{
    Enter(report, "DevelopPointDoseMap");
    const QString location = report.ErrorLocation();
    success = false;
    Guarded(success, report, [&] {
        QString failure;
        if (risk.Risk->RetrieveDailyDoseValues(risk.ContaminantName, SampleValuesOf(samples), *arrays.DataResultValues,
                                               true, failure)) {
            success = true;
            report.setErrorLocation(location);
            return;
        }
        report.setErrorLocation(QString());
        StopTellingOnce(report, failure, DoseNotAvailableText());
    });
}

} // namespace modRiskMaps
