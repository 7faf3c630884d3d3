#pragma once

// The risk and dose map products: the block estimates of the current contaminant turned into
// human-health risk or ecological benchmark ratio (picture content 17) or into the daily dose of
// a terrestrial receptor (33), and the same at the samples themselves (18 point risk, 32 point
// dose). The values come from the risk components through the bridge, one call per array; a
// product only decides what is sent and what the map keeps.

#include "app/modelling/designs/RiskBridge.h"
#include "app/modelling/maps/modMapProducts.h"

#include <functional>

namespace modRiskMaps {

inline constexpr qint32 RiskMapPictureContent = 17;
inline constexpr qint32 PointRiskPictureContent = 18;
inline constexpr qint32 PointDosePictureContent = 32;
inline constexpr qint32 DoseMapPictureContent = 33;

// What a risk product is handed besides the samples and arrays.
struct RiskInputs {
    qint32 SelectedAnalysis = 0;
    qint32 ContaminantIndex = 0;
    QString ContaminantName;
    bool Pooled = false;
    // 1 a benchmark, 2 a dose-based goal (ecological analysis).
    qint32 DecisionBasis = 1;
    // A custom analysis: the criterion column chosen last (offered first) and where the value
    // and column the user picks are kept for the titles.
    qint32 SelectedCustomField = 0;
    double* CustomCriterionValue = nullptr;
    QString* CustomCriterionFieldName = nullptr;
    RiskBridge* Risk = nullptr;
    // A message box with OK only.
    std::function<void(const QString&)> Tell;
    // The pooled products' sums; without them a pooled item stops.
    std::function<void(bool& success, clsErrorReport& report)> PooledRiskMap;
    // ok false with failure saying why (empty when nothing is known).
    std::function<void(bool& ok, QString& failure)> SumPointRiskOverContaminants;
};

// "Risk component could not be calculated or was equal to zero. Check toxicological and
// scenario parameters.": what a goal that is not available says when the bridge cannot tell
// why; otherwise the bridge's reason is shown (GoalNotAvailableText).
QString ZeroGoalMessage();
// "Unavailable ecological benchmark."
QString UnavailableBenchmarkText();
// "Benchmark not available or process was canceled."
QString BenchmarkNotAvailableText();
// The stop of a dose map whose doses the ecological component refused (it has named what is
// missing) or whose receptor choice was cancelled.
QString DoseNotAvailableText();
// The refusal of a risk map under an analysis that has no risk.
QString NoRiskAnalysisText();
// The refusal of a pooled item's risk under an analysis other than human health: its sums are
// of human-health risks, which another analysis' matches cannot give.
QString PooledRiskNeedsHumanHealthText();
// "An error occured summing the total point risk.", then the cause on a line of its own when
// one is known.
QString PointRiskSumFailedText(const QString& cause = QString());

// Picture content 17. Under the human-health analysis the scenario dialog, then the goal check
// (no goal stops with location "(NA)", the message naming what is missing), then the corrected risk of the samples and
// blocks; under the ecological analysis the benchmark ratio (the point call picks the benchmark,
// the block call reuses it; none stops with location "DevelopContourMap"). A pooled item is
// handed to PooledRiskMap whole under the human-health analysis and refused under any other;
// a single contaminant is refused under an analysis without risk.
void DevelopContouredRiskMap(const RiskInputs& risk, const modMapProducts::PolygonRestriction& polygon,
                             const modMapProducts::MapSamples& samples,
                             const modMapProducts::EstimationSettings& settings,
                             const modMapProducts::MapProductArrays& arrays, bool& success, clsErrorReport& report);

// "Criteria not available or process canceled."
QString CustomCriterionUnavailableText();

// The decision value a data screen compares the samples with under the human-health analysis
// (the scenario dialog, then the goal; no goal stops with location "(NA)" naming what is missing), the ecological
// one (the benchmark, or the soil goal of the dose criterion) or a custom one (the criterion the
// user picks; a cancel stops with an empty location); false with the stop on the trail.
bool DataScreenDecisionValue(const RiskInputs& risk, double& value, clsErrorReport& report);

// Picture content 33: the soil dose of the block estimates and of the samples.
void DevelopContouredEcologicalDoseMap(const RiskInputs& risk, const modMapProducts::PolygonRestriction& polygon,
                                       const modMapProducts::MapSamples& samples,
                                       const modMapProducts::EstimationSettings& settings,
                                       const modMapProducts::MapProductArrays& arrays, bool& success,
                                       clsErrorReport& report);

// Picture content 18: risk or benchmark ratio of each sample into DataResultValues.
void DevelopTotalPointRiskMap(const RiskInputs& risk, const modMapProducts::MapSamples& samples,
                              const modMapProducts::MapProductArrays& arrays, bool& success, clsErrorReport& report);

// Picture content 32: the soil dose of each sample into DataResultValues.
void DevelopPointDoseMap(const RiskInputs& risk, const modMapProducts::MapSamples& samples,
                         const modMapProducts::MapProductArrays& arrays, bool& success, clsErrorReport& report);

} // namespace modRiskMaps
