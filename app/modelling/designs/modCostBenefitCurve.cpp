/*
 * Turns a map of block values into a curve of cleanup cost against cleanup level. The entry point
 * sends a pooled item to the pooled risk map, and a single contaminant to the site-scale module or
 * to a block-scale run of its own interpolation scheme. At block scale the map is computed once; a
 * counting function chosen to suit the scheme is then asked, level by level, how many blocks need
 * cleanup. Failures travel through the shared error report, so a curve counts as built only when
 * that report is clear as well.
 */
#include "app/modelling/designs/modCostBenefitCurve.h"

#include "app/modelling/designs/modExceedanceProbability.h"
#include "app/modelling/interpolation/modInterpolationDispatch.h"
#include "app/modelling/interpolation/modInterpolationIndicatorKriging.h"
#include "app/modelling/interpolation/modInterpolationPostIK.h"
#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/designs/modSiteScaleCostCurve.h"
#include "app/modelling/modStatisticalFunctions.h"
#include "platform/runtime/Progress.h"

#include <cmath>

namespace modCostBenefitCurve {

namespace {

constexpr double Skip = modModeling::UnsetValue;

enum DecisionScale : qint32 { BlockScale = 1, SiteScale = 2 };
constexpr qint32 HumanHealthAnalysis = 2;

// A walk over the blocks keeps the windows painted: a curve walks a map of millions of blocks
// once a level. A pulse every few thousand blocks costs nothing beside the blocks.
inline void PulseAtBlock(long b)
{
    // True when the low twelve bits of b are zero, that is at blocks 4096, 8192 and so on: a walk
    // over 1,000,000 blocks pulses 244 times.
    if ((b & 4095) == 0)
        runtime::Pulse();
}

// Costs and levels are emptied together so that a caller never finds one without the other.
void ClearCurve(runtime::Array1<double>& costs, runtime::Array1<double>& levels)
{
    costs.Erase();
    levels.Erase();
}

// One contaminant at block scale; false after a failure recorded on the trail.
bool ContaminantBlockScaleCurve(const CostCurveInputs& in, runtime::Array1<double>& costs,
                                runtime::Array1<double>& levels, clsErrorReport& report)
{
    // The per-contaminant collections are keyed by the index as decimal text, so contaminant 3 is
    // found under "3".
    const QString key = QString::number(in.ContaminantIndex);
    const clsGeospatialParameters& grid = *in.GeospatialParameters->Item(key);
    const qint32 scheme = grid.ChosenInterpolationScheme();
    // Checked before the arrays are sized and the run is started. The test accepts the whole span
    // between the two end codes, so a scheme coded outside it is refused here.
    if (scheme < clsGeospatialParameters::NearestNeighbor || scheme > clsGeospatialParameters::NaturalNeighbor) {
        ClearCurve(costs, levels);
        report.Stop(UnknownSchemeText(scheme));
        return false;
    }
    const colBasicCorrelationModels& models = in.StructuralModels->Item(key)->BasicCorrelationModels();
    const clsIndicatorCutoffs& cutoffs = *in.IndicatorCutoffs->Item(key);
    const bool logNormal = (*in.AssumeLogNormal)(in.ContaminantIndex);
    // The blocks the curve counts: those the run estimated, less (below) those without a risk.
    runtime::Array1<bool> counted = *in.BlockIsIncluded;
    // A read-only name for counted, not a second copy. The counting functions capture it by
    // reference, so blocks struck out of counted further down are gone from their counts too,
    // while the caller's own flags stay as they were.
    const runtime::Array1<bool>& included = counted;
    costs.ReDim(1, in.NumberOfCleanupLevels);
    levels.ReDim(1, in.NumberOfCleanupLevels);

    const SampleSet samples{*in.IncludedValues, *in.IncludedEastings, *in.IncludedNorthings, *in.IncludedDepths,
                            in.DataIsThreeDimensional, {}};
    GridRunResult run;
    const runtime::Array1<double>& estimates = run.Estimates;
    const runtime::Array1<double>& variances = run.Variances;
    // Answers how many blocks need cleanup at one level; no value means that the count itself
    // failed and the reason is in the report.
    std::function<std::optional<qint32>(qint32, double)> count;
    if (scheme == clsGeospatialParameters::IndicatorKriging) {
        qint32 tileSize = 0, remX = 0, remY = 0, tilesX = 0, tilesY = 0;
        modInterpolationIndicatorKriging::IndicatorKrigingMethod(grid, included, models, cutoffs, 1, 1.0, true, true,
                                                                 samples, run, tileSize, remX, remY, tilesX, tilesY,
                                                                 report);
        if (report.ErrorID() != 0)
            return false;
        const double minimum = modStatisticalFunctions::MinimumOfArray(*in.IncludedValues).value_or(0);
        const double maximum = modStatisticalFunctions::MaximumOfArray(*in.IncludedValues).value_or(0);
        runtime::Array1<double> cutoffValues;
        cutoffs.ReturnTheEntireArray(cutoffValues);
        // The tile layout, the data range and the cutoff values are captured by value because
        // count is called after this branch has ended and its locals are gone. What is captured by
        // reference belongs to the whole function or to its caller.
        count = [&, tileSize, remX, remY, tilesX, tilesY, minimum, maximum,
                 cutoffValues](qint32, double level) -> std::optional<qint32> {
            runtime::Array1<double> probabilities;
            modInterpolationPostIK::PostIKAnalysis(cutoffs.NumberOfCutoffs(), cutoffValues, minimum, maximum, grid,
                                                   grid.NumberOfX(), grid.NumberOfY(), grid.NumberOfZ(),
                                                   in.DataIsThreeDimensional, 2, level, remX, remY, tilesX, tilesY,
                                                   tileSize, probabilities, report);
            if (report.ErrorID() != 0)
                return std::nullopt;
            // The cleanup level has already gone into the probabilities, so the bar here is the
            // exceedance threshold. With a threshold of 0.2, a block at 0.25 is counted and one at
            // exactly 0.2 is not.
            return CountBlocksAboveLevel(probabilities, included, in.ExceedanceThreshold, Skip);
        };
    } else {
        modInterpolationDispatch::ProduceRawContourMap(grid, included, models, cutoffs, logNormal, 1, 1.0, true, true,
                                                       samples, run, report);
        if (report.ErrorID() != 0)
            return false;
        // Ordinary kriging is judged by probability from estimate and variance; the remaining
        // schemes compare the bare estimate with the level.
        if (scheme == clsGeospatialParameters::OrdinaryKriging) {
            count = [&](qint32, double level) -> std::optional<qint32> {
                return CountBlocksLikelyAboveLevel(estimates, variances, included, level, logNormal,
                                                   in.ExceedanceThreshold);
            };
        } else {
            count = [&](qint32, double level) -> std::optional<qint32> {
                return CountBlocksAboveLevel(estimates, included, level, Skip);
            };
        }
    }
    // Levels that become risks: a block estimate below zero has none, so it is not counted and
    // sets no level.
    qint64 leftOut = 0;
    // Has to run before the curve is built, because the smallest counted estimate sets the first
    // level. With estimates -2, 0 and 10 and 21 levels, the levels run from 0 in steps of 0.5
    // instead of from -2 in steps of 0.6.
    if (estimates.IsAllocated() && in.UseAnalysisCriteria && in.AnalysisTypes
        && in.AnalysisTypes->SelectedAnalysis() == HumanHealthAnalysis)
        for (long b = 1; b <= counted.UBound(); ++b) {
            // The markers of a missing estimate are below zero themselves; testing for them keeps
            // leftOut to blocks that really had an estimate.
            if (counted(b) && estimates(b) < 0 && !modInterpolationRuns::IsUnestimated(estimates(b))) {
                counted(b) = false;
                ++leftOut;
            }
            PulseAtBlock(b);
        }
    // The allocation test comes first so that the curve builder never walks an array that does not
    // exist.
    if (!estimates.IsAllocated()
        || !BuildBlockScaleCurve(estimates, included, in.NumberOfCleanupLevels, in.CostPerBlock, count, levels,
                                 costs)) {
        if (report.ErrorID() == 0) {
            ClearCurve(costs, levels);
            // Tells a map emptied by the exclusion above from one that had no usable block to
            // begin with.
            report.Stop(leftOut > 0 ? NoBlockLeftText() : modSiteScaleCostCurve::NoIncludedBlockText());
        }
        return false;
    }
    if (in.ResultNote && leftOut > 0)
        *in.ResultNote = BlocksBelowZeroLeftOutText(leftOut);
    // The builder also returns true when a count broke off part way, so the report has the last
    // word.
    return report.ErrorID() == 0;
}

bool PooledCurve(const CostCurveInputs& in, runtime::Array1<double>& costs, runtime::Array1<double>& levels,
                 clsErrorReport& report)
{
    if (!in.SpatialSelectionActive) {
        in.DataIsIncluded->ReDim(1, in.DataCount);
        for (bool& f : *in.DataIsIncluded)
            f = true;
    }
    // Works on a copy, so the picture content set here does not change the caller's inputs.
    modPooledRiskMap::PooledRiskInputs pooled = *in.PooledRisk;
    pooled.PictureContent = 12;
    modPooledRiskMap::PooledRiskResults risk;
    modPooledRiskMap::PooledRiskMap(pooled, risk, report);
    if (report.ErrorID() != 0)
        return false;
    if (in.ResultNote)
        *in.ResultNote = risk.Note;
    // The map has run and its note is handed over, but costs and levels are not touched; the step
    // still reports success.
    if (!in.LastCheckPassed)
        return true;
    // Changes the block sums in place, so it must come before either curve reads them.
    modPooledRiskMap::CountBlocksWithoutRiskAsNoRisk(risk.BlockSums);
    const runtime::Array1<bool>& included = *in.BlockIsIncluded;
    bool built = false;
    if (in.DecisionScale == BlockScale) {
        costs.ReDim(1, in.NumberOfCleanupLevels);
        levels.ReDim(1, in.NumberOfCleanupLevels);
        built = BuildBlockScaleCurve(
            risk.BlockSums, included, in.NumberOfCleanupLevels, in.CostPerBlock,
            [&](qint32, double level) -> std::optional<qint32> {
                return CountBlocksAboveLevel(risk.BlockSums, included, level, Skip);
            },
            levels, costs);
    } else if (in.DecisionScale == SiteScale) {
        built = modSiteScaleCostCurve::BuildSiteAverageCostCurve(risk.BlockSums, included, in.CostPerBlock, levels,
                                                                 costs, risk.CriterionRiskSums);
    } else {
        ClearCurve(costs, levels);
        report.Stop(UnknownDecisionScaleText(in.DecisionScale));
        return false;
    }
    // At block scale the arrays were sized before the attempt, so without this a failure would
    // leave them behind looking like a curve.
    if (!built) {
        ClearCurve(costs, levels);
        report.Stop(modSiteScaleCostCurve::NoIncludedBlockText());
    }
    return built;
}

}  // namespace

QString UnknownSchemeText(qint32 scheme)
{
    return QStringLiteral("The interpolation scheme of this contaminant (code ") + QString::number(scheme)
        + QStringLiteral(") is not one the cost curve can use. Choose an interpolation scheme and try again.");
}

QString UnknownDecisionScaleText(qint32 scale)
{
    return QStringLiteral("The decision scale (code ") + QString::number(scale)
        + QStringLiteral(") is neither block scale nor site scale, so no cost curve can be computed.");
}

void FindMinimumAndMaximumEstimates(const runtime::Array1<double>& values, const runtime::Array1<bool>& included,
                                    double& minimum, double& maximum)
{
    // The bounds start crossed over, so if no block has a value the minimum stays above the
    // maximum; BuildBlockScaleCurve uses that as its sign that there is nothing to build.
    minimum = 1e20;
    maximum = -1e20;
    for (long b = included.LBound(); b <= included.UBound(); ++b) {
        const double v = values(b);
        if (!included(b) || v == modModeling::NoValueMarker || v == modModeling::UnsetValue)
            continue;
        // Two separate tests rather than an either-or, because the first value found has to set
        // both bounds.
        if (v > maximum)
            maximum = v;
        if (v < minimum)
            minimum = v;
        PulseAtBlock(b);
    }
}

qint32 CountBlocksAboveLevel(const runtime::Array1<double>& values, const runtime::Array1<bool>& included,
                             double level, double skip)
{
    qint32 n = 0;
    for (long b = included.LBound(); b <= included.UBound(); ++b) {
        if (included(b) && values(b) != skip && values(b) != modModeling::NoValueMarker && values(b) > level)
            ++n;
        PulseAtBlock(b);
    }
    return n;
}

qint32 CountBlocksLikelyAboveLevel(const runtime::Array1<double>& estimates, const runtime::Array1<double>& variances,
                                   const runtime::Array1<bool>& included, double level, bool logNormal,
                                   double threshold)
{
    qint32 n = 0;
    for (long b = 1; b <= included.UBound(); ++b) {
        PulseAtBlock(b);
        const double m = estimates(b), v = variances(b);
        if (!included(b) || modInterpolationRuns::IsUnestimated(m))
            continue;
        // Without a positive variance the score would divide by zero or take the root of a
        // negative number, so the estimate is compared directly. For a normal estimate of 10 with
        // variance 4 and threshold 0.2, level 8 gives a probability of about 0.84 and counts,
        // while level 12 gives about 0.16 and does not.
        const bool counts =
            v > 0 ? modExceedanceProbability::ProbabilityOfExceeding(m, v, level, logNormal) > threshold : m > level;
        n += counts ? 1 : 0;
    }
    return n;
}

bool BuildBlockScaleCurve(const runtime::Array1<double>& values, const runtime::Array1<bool>& included,
                          qint32 numberOfLevels, double costPerBlock,
                          const std::function<std::optional<qint32>(qint32 levelNumber, double level)>& count,
                          runtime::Array1<double>& levels, runtime::Array1<double>& costs)
{
    double minimum = 0, maximum = 0;
    FindMinimumAndMaximumEstimates(values, included, minimum, maximum);
    if (minimum > maximum)
        return false;
    levels.ReDim(1, numberOfLevels);
    costs.ReDim(1, numberOfLevels);
    // A single level would divide by zero; with step 0 it falls on the minimum. Values 2, 4 and 10
    // with five levels give step 2 and levels 2, 4, 6, 8 and 10. Counting values above each level
    // gives 2, 1, 1, 1 and 0 blocks, so at 100 per block the costs are 200, 100, 100, 100 and 0.
    const double step = numberOfLevels > 1 ? std::abs(maximum - minimum) / (numberOfLevels - 1) : 0;
    for (qint32 i = 1; i <= numberOfLevels; ++i) {
        // Worked out from i each time instead of adding step repeatedly, so rounding errors do not
        // pile up along the curve.
        const double level = (i - 1) * step + minimum;
        levels(i) = level;
        const std::optional<qint32> n = count(i, level);
        // The function still returns true after this, so a caller whose count can fail must look
        // at the report too.
        if (!n)
            break;
        costs(i) = *n * costPerBlock;
    }
    return true;
}

void CalculateCostBenefitCurve(const CostCurveInputs& inputs, runtime::Array1<double>& costs,
                               runtime::Array1<double>& levels, bool& success, clsErrorReport& report)
{
    success = false;
    bool built = false;
    RunUnderErrorTrail(report, QStringLiteral("CalculateCostBenefitCurve"), [&] {
        // Tested before the scale because a pooled index lies above the contaminants and is not
        // used as a key into their collections; PooledCurve tells the two scales apart itself.
        if (inputs.Pooled) {
            built = PooledCurve(inputs, costs, levels, report);
            return;
        }
        if (inputs.DecisionScale == SiteScale) {
            const QString key = QString::number(inputs.ContaminantIndex);
            // Holds mostly borrowed pointers, so the collections and arrays behind the inputs must
            // stay alive until the call below returns.
            modSiteScaleCostCurve::SiteScaleInputs site;
            site.ContaminantIndex = inputs.ContaminantIndex;
            site.IncludedValues = inputs.IncludedValues;
            site.IncludedEastings = inputs.IncludedEastings;
            site.IncludedNorthings = inputs.IncludedNorthings;
            site.IncludedDepths = inputs.IncludedDepths;
            site.BlockIsIncluded = inputs.BlockIsIncluded;
            site.CostPerBlock = inputs.CostPerBlock;
            site.Grid = inputs.GeospatialParameters->Item(key).get();
            site.Models = &inputs.StructuralModels->Item(key)->BasicCorrelationModels();
            site.Cutoffs = inputs.IndicatorCutoffs->Item(key).get();
            site.DataIsThreeDimensional = inputs.DataIsThreeDimensional;
            site.AssumeLogNormal = (*inputs.AssumeLogNormal)(inputs.ContaminantIndex);
            site.PostRemediationConcentration = (*inputs.PostRemediationConcentrations)(inputs.ContaminantIndex);
            site.UseAnalysisCriteria = inputs.UseAnalysisCriteria;
            site.AnalysisTypes = inputs.AnalysisTypes;
            site.Risk = inputs.Risk;
            site.ResultNote = inputs.ResultNote;
            // Takes levels before costs, the reverse of this function's own order. Both have the
            // same type, so the compiler would not notice a swap.
            modSiteScaleCostCurve::CalculateSiteScaleCostCurve(site, levels, costs, report);
            built = report.ErrorID() == 0;
            return;
        }
        if (inputs.DecisionScale == BlockScale) {
            built = ContaminantBlockScaleCurve(inputs, costs, levels, report);
            return;
        }
        ClearCurve(costs, levels);
        report.Stop(UnknownDecisionScaleText(inputs.DecisionScale));
    });
    // Set only after the trail has closed, so an error recorded on the way out also denies
    // success.
    success = built && report.ErrorID() == 0;
}

}  // namespace modCostBenefitCurve
