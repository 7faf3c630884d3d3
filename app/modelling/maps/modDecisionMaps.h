#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/designs/RiskBridge.h"
#include "app/modelling/designs/modCostBenefitCurve.h"
#include "app/modelling/designs/modPooledRiskMap.h"
#include "app/modelling/maps/modMapProducts.h"
#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/modelling/parameters/clsEcologicalRiskParameters.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/clsRiskParameters.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// The decision products: the probability that a block exceeds the decision threshold
// (picture content 9), the blocks to remediate so that the threshold is met (10) and the cost
// of cleanup at each cleanup level (12). Like the other map products they leave their result
// in the arrays they are handed and append "\" and their name to the trail.
//
// The threshold is the decision value of the selected analysis: the item's concentration
// criterion for the general analysis, else what the risk bridge gives (human-health goal,
// ecological benchmark or dose-based value, custom criterion).
namespace modDecisionMaps {

inline constexpr qint32 ProbabilityPictureContent = 9;
inline constexpr qint32 AreaOfConcernPictureContent = 10;
inline constexpr qint32 CostEffectivenessPictureContent = 12;

// Decision scales.
inline constexpr qint32 BlockScale = 1;
inline constexpr qint32 SiteScale = 2;

// The analysis the decision value comes from, and the current item.
struct DecisionAnalysis {
    const clsAnalysisTypes* AnalysisTypes = nullptr;
    // Whether the decision products take the selected analysis' goal (the area-of-concern and
    // cost steps); the probability map always does.
    bool UseAnalysisCriteria = false;
    RiskBridge* Risk = nullptr;
    // The threshold of a pooled item: TargetIndex under the noncarcinogenic choice (its sums are
    // hazard quotients), TargetRisk otherwise.
    const clsRiskParameters* RiskParameters = nullptr;
    // DecisionBasis chooses benchmark ratios (1) or daily doses (2) for posted values and levels.
    const clsEcologicalRiskParameters* EcologicalRiskParameters = nullptr;
    qint32 ItemIndex = 0;
    qint32 NumberOfContaminants = 0;  // an index above it is a pooled item
    QString ItemName;
    double ConcentrationCriterion = 0;  // the item's concentration criterion (general analysis)
    qint32 SelectedCustomField = 0;     // the selected analysis' custom value column
};

// The program-wide decision values a step writes.
struct DecisionValues {
    double* DecisionThreshold = nullptr;
    double* CustomCriterionValue = nullptr;
    QString* CustomCriterionFieldName = nullptr;
};

// The human-health goal that is 0 or missing.
QString RiskComponentZeroMessage();      // the message box
QString RiskComponentZeroDescription();  // the trail
// The area-of-concern site-scale message naming the lowest reachable average.
QString LowestSiteAverageMessage(double average);

// Probability of exceeding threshold for one block of estimate e and variance v, under the
// grid's scheme (3 ordinary kriging, 4 indicator kriging: e already is the post-processed
// probability). Unestimated blocks (-999, -1E+20) give -1E+20; without a positive variance
// (and for the schemes that give no variance) the block exceeds with certainty when e is
// above the threshold, else not at all. Under logNormal a threshold or an estimate not above
// 0 raises an invalid-argument fault that says which.
double BlockProbability(qint32 scheme, double e, double v, double threshold, bool logNormal);

// ResultValues: each block's probability of exceeding the decision threshold (indicator kriging
// post-processes for it); DecisionThreshold the threshold; DataResultValues 1 for every sample
// above it, else 0; the inclusions as the estimation map sets them. success true at the end of
// a complete run, false on a run-time fault or a missing decision value (a missing custom
// criterion and the no-data stop leave it). Variances are not kept.
void DevelopProbabilityMap(const modMapProducts::StatusText& status, const DecisionAnalysis& analysis,
                           const modMapProducts::PolygonRestriction& polygon, const modMapProducts::MapSamples& samples,
                           const modMapProducts::EstimationSettings& settings,
                           const modMapProducts::MapProductArrays& arrays, const DecisionValues& values,
                           bool& success, clsErrorReport& report);

// The Bayesian probability map of a professional-judgement item for the threshold: fills the
// estimates (posterior probability of exceeding it) and variances over the item's judgement
// grid, which it hands back, the block and sample inclusions and posted values, and reports
// through the trail.
using BayesianProbabilityMap =
    std::function<void(double threshold, clsGeospatialParameters& judgementGrid, runtime::Array1<double>& estimates,
                       runtime::Array1<double>& variances, clsErrorReport& report)>;

// The area of concern of a professional-judgement item under the site scale.
QString SiteScaleNotForJudgmentText();

struct RemedialSettings {
    qint32 DecisionScale = 0;
    double ConfidenceLevel = 0;       // the item's RemedialConfidenceLevels entry (block scale)
    double PostRemediationValue = 0;  // the item's post-remediation concentration (site scale)
    bool ThreeDimensionalPicture = false;
    qint32 Medium = 0;
    // A pooled item's risk sums (its PictureContent is set here); required for pooled items.
    const modPooledRiskMap::PooledRiskInputs* PooledRisk = nullptr;
    // Professional-judgement items (medium 8); required for them.
    BayesianProbabilityMap Bayesian;
};

struct RemedialResults {
    runtime::Array1<double>* EstimateValues = nullptr;
    long* BlocksToRemediate = nullptr;
    double* AreaToRemediate = nullptr;
};

// A professional-judgement item (medium 8) is judged on its posterior probabilities of
// exceeding the threshold: under the block scale a block is remediated when its probability
// is above 1 - confidence, whatever the item's scheme, over the judgement grid (a volume when
// it has more than one layer, else an area); the site scale
// has no post-remediation values for it and stops with SiteScaleNotForJudgmentText.
//
// ResultValues -1 for every block to remediate and 0 otherwise, their count and area,
// EstimateValues and VarianceValues the block estimates the decision was taken on, posted values
// the samples (or their risk, benchmark ratio or daily dose when the analysis' goal is taken).
// A pooled item under the human-health goal leaves in the result note which target it was
// decided at, then what its sums left out. Any failure (on the trail) leaves no flag, no count
// and no area.
void DevelopRemedialMap(const modMapProducts::StatusText& status, const DecisionAnalysis& analysis,
                        const RemedialSettings& settings, const modMapProducts::PolygonRestriction& polygon,
                        const modMapProducts::MapSamples& samples, const modMapProducts::EstimationSettings& estimation,
                        const modMapProducts::MapProductArrays& arrays, const RemedialResults& results,
                        const DecisionValues& values, clsErrorReport& report);

// Flags (-1 remediate, 0 not) per block of the estimates by the decision scale, their count and
// area (count x XSize x YSize, x ZSize for a three-dimensional picture); another scale flags
// nothing. A fault (for example a log-normal estimate not above 0) leaves every flag 0, count
// and area 0, and is raised to the caller.
void FlagBlocksForRemediation(qint32 decisionScale, bool threeDimensionalPicture, const clsGeospatialParameters& grid,
                              double confidence, const runtime::Array1<bool>& included,
                              const runtime::Array1<double>& estimates, const runtime::Array1<double>& variances,
                              bool logNormal, double threshold, const runtime::Array1<double>& postRemediationValues,
                              long& count, double& area, runtime::Array1<double>& flags);

// Block scale: a block is remediated when, with z the normal quantile of the confidence, its
// kriged estimate raised by z standard deviations (on the log scale under logNormal) is above
// the threshold; under indicator kriging when its probability of exceeding is above
// 1 - confidence; under the other schemes when its estimate is above the threshold.
void FlagBlocksByConfidence(const clsGeospatialParameters& grid, double confidence, const runtime::Array1<bool>& included,
                            const runtime::Array1<double>& estimates, const runtime::Array1<double>& variances,
                            bool logNormal, double threshold, runtime::Array1<double>& flags, long& count);

// Site scale: the valid blocks (included, estimated) are remediated highest estimate first
// until the site average, remediated blocks at their post-remediation value, is at or below
// the threshold. A remediation that would raise the average is not made; when the threshold
// cannot be reached the message names the lowest average the flags give.
void FlagBlocksForSiteAverage(qint32 numberOfBlocks, const runtime::Array1<bool>& included,
                              const runtime::Array1<double>& estimates, double threshold, runtime::Array1<double>& flags,
                              long& count, const runtime::Array1<double>& postRemediationValues);

// What the cost step adds to the cost curve's inputs: the item, the parameter collections and
// the per-item entries are the caller's; the inclusions and included samples are the step's.
struct CostEffectivenessSettings {
    modCostBenefitCurve::CostCurveInputs Curve;
    const runtime::Array1<double>* ConfidenceLevels = nullptr;  // per item index
    const runtime::Array1<double>* CostPerBlock = nullptr;      // per item index
    bool UseOnlySelectedData = false;                            // the item's entry
};

// CostCurveLevels (converted into the analysis' risk, benchmark ratio or daily dose for a single
// contaminant under the block scale when its goal is taken) and CostCurveCosts, the inclusions
// as the frame sets them. success true only for a complete run.
void DevelopCostEffectivenessMap(const modMapProducts::StatusText& status, const DecisionAnalysis& analysis,
                                 const CostEffectivenessSettings& settings,
                                 const modMapProducts::PolygonRestriction& polygon,
                                 const modMapProducts::MapSamples& samples, const clsGeospatialParameters& grid,
                                 const modMapProducts::MapProductArrays& arrays, runtime::Array1<double>& costs,
                                 runtime::Array1<double>& levels, const DecisionValues& values, bool& success,
                                 clsErrorReport& report);

}  // namespace modDecisionMaps
