/*
 * Builds three decision products from samples and a grid: the probability of exceeding a threshold
 * per block, the blocks to remediate with their area, and the cost curve. Each Develop routine
 * first settles the threshold or tests the criterion for the selected analysis, then estimates or
 * sums on the grid, and last converts or flags the result. The remedial map passes its estimates
 * to FlagBlocksForRemediation, which chooses between a block-by-block confidence test and a site
 * average. Failures go into the shared report, and each step that can fill it is followed by a
 * test before its results are used. Block and sample arrays count from 1.
 */
#include "app/modelling/maps/modDecisionMaps.h"

#include "app/modelling/designs/modExceedanceProbability.h"
#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/modModellingMessages.h"
#include "app/modelling/parameters/modModeling.h"
#include "numerics/quvela/quvela.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Progress.h"
#include "platform/runtime/RuntimeFault.h"

#include <cmath>
#include <vector>

namespace modDecisionMaps {

using namespace modMapProducts;

namespace {

// The values are fixed because they are compared with the number SelectedAnalysis() returns. In
// the probability map, and in the remedial map when the analysis' criteria are used, a selection
// outside these three takes the custom criterion.
enum Analysis : qint32 { General = 1, HumanHealth = 2, Ecological = 3 };
constexpr qint32 Noncarcinogenic = 2;
constexpr qint32 MediumProfessionalJudgment = 8;
constexpr qint32 OrdinaryKriging = 3;
constexpr qint32 IndicatorKriging = 4;

// The comparison is exact: an estimate counts as missing only when it holds precisely one of the
// two markers, so the markers must be carried along unscaled and unconverted.
bool IsUnestimated(double e)
{
    return e == modInterpolationRuns::OutsideNoEstimate || e == modModeling::NoValueMarker;
}

// Callers test with !(x > 0) rather than x <= 0, so a NaN ends here too instead of passing
// silently into a logarithm.
[[noreturn]] void NonPositiveLogNormal(const char* what, double value)
{
    throw RuntimeFault(RuntimeFault::InvalidProcedureCall,
                       QStringLiteral("Under the log-normal option the %1 must be above 0 to take its logarithm; it "
                                      "is %2.")
                           .arg(QLatin1String(what), runtime::GeneralNumberText(value)));
}

// Items numbered past the last contaminant are pooled ones. With 4 contaminants, items 1 to 4 are
// single and item 5 is pooled.
bool SingleContaminant(const DecisionAnalysis& a)
{
    return a.ItemIndex <= a.NumberOfContaminants;
}

// The scenario confirmed and its goal; false (on the trail, with the message box for a goal of
// 0) when there is none.
bool HumanHealthGoal(const DecisionAnalysis& a, double& goal, clsErrorReport& report)
{
    // The scenario has to be confirmed before a goal is calculated. An error at this point is
    // already in the report, so it returns without a message box.
    a.Risk->SelectHumanHealthScenario(a.ItemIndex, report);
    if (report.ErrorID() != 0)
        return false;
    // A pooled item has no goal of its own and gets 0, which leads to the general text below;
    // callers that support pooled items must branch before calling this.
    goal = SingleContaminant(a) ? a.Risk->CalculatePRGValue(a.ItemIndex) : 0;
    if (goal > 0)
        return true;
    // The reason is read after the calculation that sets it. When it is empty, the box gets the
    // longer text with advice and the trail the shorter description.
    const QString reason = SingleContaminant(a) ? a.Risk->PRGFailure() : QString();
    modModellingMessages::ShowMessage(reason.isEmpty() ? RiskComponentZeroMessage() : GoalNotAvailableText(reason));
    report.setErrorLocation(QStringLiteral("(NA)"));
    report.Stop(reason.isEmpty() ? RiskComponentZeroDescription() : GoalNotAvailableText(reason));
    return false;
}

// The custom criterion and the column that supplied it, written to the program-wide values.
bool CustomCriterion(const DecisionAnalysis& a, const DecisionValues& values, double& criterion)
{
    // A local copy is passed, so the selection held by the analysis stays as it was even if the
    // call changes its argument. On failure the program-wide field name and value are left
    // untouched.
    qint32 field = a.SelectedCustomField;
    QString fieldName;
    if (!a.Risk->RetrieveCustomCriterionValue(a.ItemIndex, field, criterion, fieldName))
        return false;
    *values.CustomCriterionFieldName = fieldName;
    *values.CustomCriterionValue = criterion;
    return true;
}

// Replaces the location gathered so far instead of extending it, unlike the routines that append
// their name to the trail.
void StopWithLocation(clsErrorReport& report, const QString& location, const QString& description)
{
    report.setErrorLocation(location);
    report.Stop(description);
}

// The samples' values 1..n, the shape of every posted array.
runtime::Array1<double> SampleValues(const MapSamples& samples)
{
    runtime::Array1<double> values(1, samples.NumberOfSamples);
    for (long i = 1; i <= samples.NumberOfSamples; ++i)
        values(i) = (*samples.Values)(i);
    return values;
}

// Concentrations in the unit of the analysis' goal: risk (human health, corrected) or the
// benchmark ratio or daily dose of the ecological decision basis. Other analyses and bases keep
// the concentrations. False with the failure's description when the bridge has no answer.
bool InAnalysisUnit(const DecisionAnalysis& a, const runtime::Array1<double>& concentrations,
                    runtime::Array1<double>& converted, QString& failure)
{
    // The bridge is asked by item number for risk and by item name for ecological values. The
    // result goes into a separate array, so a caller can keep its concentrations when the
    // conversion fails.
    const qint32 selected = a.AnalysisTypes->SelectedAnalysis();
    if (selected == HumanHealth)
        return a.Risk->CalculateRiskValuesForOneContaminant(a.ItemIndex, true, concentrations, converted, failure);
    if (selected == Ecological) {
        const qint32 basis = a.EcologicalRiskParameters->DecisionBasis();
        if (basis == clsEcologicalRiskParameters::BasedOnBenchmark)
            return a.Risk->RetrieveBenchmarkRatioValues(a.ItemName, concentrations, converted, false, failure);
        if (basis == clsEcologicalRiskParameters::BasedOnDose)
            return a.Risk->RetrieveDailyDoseValues(a.ItemName, concentrations, converted, false, failure);
    }
    converted = concentrations;
    return true;
}

// Shared by the remedial map and the cost curve, which both stop with it when a pooled item comes
// without PooledRisk.
QString NoPooledRiskText()
{
    return QStringLiteral("The pooled risk map cannot be made: no pooled-risk services are set up.");
}

// Takes the place of the bridge's own failure text when a conversion fails in an ecological
// analysis, in the remedial map and the cost curve alike.
QString UnavailableBenchmarkText()
{
    return QStringLiteral("Unavailable ecological benchmark.");
}

// The target a pooled human-health area of concern was decided at, named as the Target Values
// window names it.
QString PooledTargetText(bool hazard)
{
    return hazard ? QStringLiteral("Decided at the Target Health Index (Noncarcinogens).")
                  : QStringLiteral("Decided at the Target Risk (Carcinogens).");
}

}  // namespace

// The text for the message box; RiskComponentZeroDescription gives the shorter one that goes into
// the report.
QString RiskComponentZeroMessage()
{
    return QStringLiteral(
        "Risk component could not be calculated or was equal to zero. Check toxicological and scenario parameters.");
}

QString RiskComponentZeroDescription()
{
    return QStringLiteral("Risk component could not be calculated or was equal to zero");
}

QString SiteScaleNotForJudgmentText()
{
    return QStringLiteral("Site scale is not available for professional judgment data.");
}

QString LowestSiteAverageMessage(double average)
{
    return QStringLiteral("It is not possible to achieve the decision goal given the post remediation value.  The lowest "
                          "site average possible is ")
           + runtime::GeneralNumberText(average)
           + QStringLiteral(". Result shows area to remediate to achieve this value.");
}

// Gives one block's chance of exceeding the threshold. Both missing-estimate markers come back as
// NoValueMarker, so a reader of the result has one marker to test. An indicator-kriging estimate
// already is a probability and passes through; an ordinary-kriging one is turned into a
// probability with its variance, provided that is above 0. In the remaining cases the answer is 0
// or 1: with a threshold of 5, an estimate of 5 gives 0 and 5.1 gives 1.
double BlockProbability(qint32 scheme, double e, double v, double threshold, bool logNormal)
{
    if (IsUnestimated(e))
        return modModeling::NoValueMarker;
    if (scheme == IndicatorKriging)
        return e;
    if (scheme == OrdinaryKriging && v > 0) {
        // Tested only where the logarithm is needed: a block without variance is compared directly
        // below, whatever its sign.
        if (logNormal && !(e > 0))
            NonPositiveLogNormal("block estimate", e);
        return modExceedanceProbability::ProbabilityOfExceeding(e, v, threshold, logNormal);
    }
    // Without spread the estimate decides; equal to the threshold does not exceed, as the
    // posted indicator counts it.
    return e > threshold ? 1.0 : 0.0;
}

// Settles the threshold, estimates the grid, then writes one probability per block and one 0 or 1
// per sample. The threshold is published in values.DecisionThreshold before the estimation, so it
// stays there even if the run fails, while the result arrays are written only after a successful
// run. A pooled human-health item ends in HumanHealthGoal, since it has no single goal.
void DevelopProbabilityMap(const StatusText& status, const DecisionAnalysis& analysis,
                           const PolygonRestriction& polygon, const MapSamples& samples,
                           const EstimationSettings& settings, const MapProductArrays& arrays,
                           const DecisionValues& values, bool& success, clsErrorReport& report)
{
    Enter(report, "DevelopProbabilityMap");
    Guarded(success, report, [&] {
        const qint32 selected = analysis.AnalysisTypes->SelectedAnalysis();
        double threshold = 0;
        if (selected == General) {
            threshold = analysis.ConcentrationCriterion;
        } else if (selected == Ecological) {
            if (!analysis.Risk->RetrieveEcologicalDecisionValue(analysis.ItemName, threshold)) {
                StopWithLocation(report, QString(), QStringLiteral("Benchmark value not available or canceled."));
                success = false;
                return;
            }
        } else if (selected == HumanHealth) {
            if (!HumanHealthGoal(analysis, threshold, report)) {
                success = false;
                return;
            }
        } else if (!CustomCriterion(analysis, values, threshold)) {
            StopWithLocation(report, QStringLiteral("(NA)"), QStringLiteral("Criteria not available."));
            return;
        }
        *values.DecisionThreshold = threshold;

        const clsGeospatialParameters& grid = *settings.Grid;
        const qint32 scheme = grid.ChosenInterpolationScheme();
        // The log-normal option counts for ordinary kriging alone. The threshold is checked before
        // the grid is estimated, so an unusable one fails before the long run.
        const bool logNormal = settings.AssumeLogNormal && scheme == OrdinaryKriging;
        if (logNormal && !(threshold > 0))
            NonPositiveLogNormal("decision threshold", threshold);

        GridRunResult run;
        if (!EstimateOnGrid(status, ProbabilityPictureContent, polygon, samples, settings, *settings.Cutoffs, 2,
                            threshold, arrays, run, report))
            return;

        runtime::Array1<double>& result = *arrays.ResultValues;
        result.ReDim(1, run.Estimates.UBound());
        for (long b = 1; b <= result.UBound(); ++b)
            result(b) = BlockProbability(scheme, run.Estimates(b), run.Variances(b), threshold, logNormal);

        // Every sample gets an indicator, included or not; the inclusion flags are kept apart in
        // their own array. Equality counts as not exceeding, as in BlockProbability.
        runtime::Array1<double>& posted = *arrays.DataResultValues;
        posted.ReDim(1, samples.NumberOfSamples);
        for (long i = 1; i <= samples.NumberOfSamples; ++i)
            posted(i) = (*samples.Values)(i) > threshold ? 1.0 : 0.0;
        success = true;
    });
}

// Flags a block when its upper confidence limit lies above the threshold, so an uncertain block
// may be flagged though its estimate is below it. The caller must have sized flags and set count
// to 0: this routine adds to count and does not reset it. Excluded and unestimated blocks get flag
// 0, the others 0 or -1.
void FlagBlocksByConfidence(const clsGeospatialParameters& grid, double confidence,
                            const runtime::Array1<bool>& included, const runtime::Array1<double>& estimates,
                            const runtime::Array1<double>& variances, bool logNormal, double threshold,
                            runtime::Array1<double>& flags, long& count)
{
    const qint32 scheme = grid.ChosenInterpolationScheme();
    double z = 0;
    if (scheme == OrdinaryKriging) {
        // z is the standard normal quantile of the confidence. At 0.95 it is about 1.645, so an
        // estimate of 4 with variance 1 has the limit 5.645 and is flagged against a threshold of
        // 5. Other schemes do not use z.
        normalinv(&confidence, &z);
        if (logNormal && !(threshold > 0))
            NonPositiveLogNormal("decision threshold", threshold);
    }
    const long nx = grid.NumberOfX(), ny = grid.NumberOfY(), nz = grid.NumberOfZ();
    for (long k = 1; k <= nz; ++k) {
        for (long j = 1; j <= ny; ++j) {
            for (long i = 1; i <= nx; ++i) {
                // The first index runs fastest, then j, then k. With nx = 10 and ny = 5, block (3,
                // 2, 2) is 3 + 10 + 50 = 63. Estimates, variances and inclusion flags must be
                // stored in the same order.
                const long b = i + nx * (j - 1) + nx * ny * (k - 1);
                flags(b) = 0;
                const double e = estimates(b);
                if (!included(b) || IsUnestimated(e))
                    continue;
                // These starting values serve the schemes without a branch below, where the plain
                // estimate is compared with the threshold.
                double a = e, bound = threshold;
                if (scheme == OrdinaryKriging) {
                    const double v = variances(b);
                    if (logNormal) {
                        if (!(e > 0))
                            NonPositiveLogNormal("block estimate", e);
                        double mu = 0, sigma2 = 0;
                        // Estimate and variance are converted to the mean and variance of the
                        // logarithms, so the limit is formed on the log scale and the threshold
                        // has to be moved there as well. Comparing a with the plain threshold
                        // would mix two scales.
                        modModeling::CalculateLognormalParameters(e, v, mu, sigma2);
                        a = v > 0 ? mu + z * std::sqrt(sigma2) : mu;
                        bound = std::log(threshold);
                    } else if (v > 0) {
                        a = e + z * std::sqrt(v);
                    }
                } else if (scheme == IndicatorKriging) {
                    // The estimate is a probability of exceedance here, so the threshold itself
                    // plays no part: at a confidence of 0.95, a block is flagged when its
                    // probability is above 0.05.
                    bound = 1 - confidence;
                }
                if (a > bound) {
                    flags(b) = -1;
                    ++count;
                }
            }
        }
    }
}

// Flags blocks one after another in sorted order, replacing each estimate by its post-remediation
// value, until the average over the valid blocks is at or below the threshold. It stops earlier
// when a replacement raised the average, takes that one back and reports the lowest average
// reached. Unlike FlagBlocksByConfidence it sizes flags and resets count itself.
void FlagBlocksForSiteAverage(qint32 numberOfBlocks, const runtime::Array1<bool>& included,
                              const runtime::Array1<double>& estimates, double threshold,
                              runtime::Array1<double>& flags, long& count,
                              const runtime::Array1<double>& postRemediationValues)
{
    count = 0;
    flags.ReDim(1, numberOfBlocks);
    for (double& f : flags)
        f = 0;
    // Each pass over a grid of millions of blocks keeps the windows painted.
    std::vector<long> blocks;
    // blocks keeps the grid number of each valid block, so the compact arrays below can be traced
    // back to the grid. The average is taken over these k blocks, not over the whole grid.
    for (long b = 1; b <= numberOfBlocks; ++b) {
        if (included(b) && estimates(b) != modModeling::NoValueMarker)
            blocks.push_back(b);
        runtime::Pulse();
    }
    const long k = long(blocks.size());
    // Without valid blocks there is nothing to average; returning here also keeps k out of the
    // divisions below. The flags stay 0 and no message appears.
    if (k == 0)
        return;

    runtime::Array1<double> valid(1, k), post(1, k), e, r;
    for (long m = 1; m <= k; ++m) {
        valid(m) = estimates(blocks[m - 1]);
        post(m) = postRemediationValues(blocks[m - 1]);
        runtime::Pulse();
    }
    runtime::Array1<qint32> index;
    bool ok = false;
    modModeling::SortWithCompanionAndIndex(valid, post, false, e, r, index, ok);
    // index(m) is the position in the unsorted compact arrays, counted from 1, while the vector
    // counts from 0. Both steps are needed to get from sorted rank m to a grid block.
    auto block = [&](long m) { return blocks[index(m) - 1]; };

    // remaining = e(m) + ... + e(k); remediated = r(1) + ... + r(m - 1).
    double remaining = 0, remediated = 0;
    // The two sums are updated block by block, so each new average costs a single addition instead
    // of another pass over all k blocks.
    for (long m = 1; m <= k; ++m)
        remaining += e(m);
    double best = 0;
    for (long m = 1; m <= k; ++m) {
        const double average = (remediated + remaining) / k;
        // At m = 1 best equals the average, so the test for a rise below cannot succeed and
        // block(0) is never asked for.
        if (m == 1)
            best = average;
        // Judged before block m is flagged. With sorted estimates 9, 4, 2, post values of 0 and a
        // threshold of 4, the first average is 5 and flags the first block; the next is 2 and ends
        // the search with one block.
        if (average <= threshold)
            return;
        // The rise was caused by the block flagged in the previous round. With sorted estimates 9,
        // 1, 1, post values of 3 and a threshold of 1, the averages run 3.67, 1.67, 2.33: the
        // second flag is withdrawn and 1.67 is reported.
        if (average > best) {
            flags(block(m - 1)) = 0;
            --count;
            modModellingMessages::ShowMessage(LowestSiteAverageMessage(best));
            return;
        }
        flags(block(m)) = -1;
        ++count;
        best = average;
        remaining -= e(m);
        remediated += r(m);
        runtime::Pulse();
    }
    // Every valid block is flagged. The last one is judged like the others: when its
    // remediation raised the average it is not made.
    const double average = remediated / k;
    // The loop judges a block one round later, so the last one is left for this test. With sorted
    // estimates 9 and 1, post values of 3 and a threshold of 1, the averages are 5, 2 and 3: the
    // second flag is withdrawn and 2 stays the best.
    if (average > best) {
        flags(block(k)) = 0;
        --count;
    } else {
        best = average;
    }
    // Reaching the threshold exactly with the last block is a success and shows no message.
    if (best > threshold)
        modModellingMessages::ShowMessage(LowestSiteAverageMessage(best));
}

// Clears the outputs, runs the decision for the chosen scale and derives the area from the count.
// flags must be a different array from estimates, as it is erased before estimates is read.
// Unallocated estimates leave flags unallocated with count and area 0; a scale that is neither
// block nor site leaves every flag at 0.
void FlagBlocksForRemediation(qint32 decisionScale, bool threeDimensionalPicture, const clsGeospatialParameters& grid,
                              double confidence, const runtime::Array1<bool>& included,
                              const runtime::Array1<double>& estimates, const runtime::Array1<double>& variances,
                              bool logNormal, double threshold, const runtime::Array1<double>& postRemediationValues,
                              long& count, double& area, runtime::Array1<double>& flags)
{
    flags.Erase();
    count = 0;
    area = 0;
    if (!estimates.IsAllocated())
        return;
    flags.ReDim(estimates.LBound(), estimates.UBound());
    for (double& f : flags)
        f = 0;
    // Both decisions write flags and count as they go, so a fault on a later block would leave a
    // partial result behind. The fault is thrown on after the clean-up, and area still holds its
    // 0.
    try {
        if (decisionScale == BlockScale)
            FlagBlocksByConfidence(grid, confidence, included, estimates, variances, logNormal, threshold, flags,
                                   count);
        else if (decisionScale == SiteScale)
            FlagBlocksForSiteAverage(BlockCount(grid), included, estimates, threshold, flags, count,
                                     postRemediationValues);
    } catch (...) {
        // A decision taken part-way is no decision: no flag, no count, no area.
        for (double& f : flags)
            f = 0;
        count = 0;
        throw;
    }
    // Twelve flagged blocks of 10 by 10 give 1200; in a three-dimensional picture with a block
    // height of 2 the result is the volume 2400.
    area = double(count) * grid.XSize() * grid.YSize();
    if (threeDimensionalPicture)
        area *= grid.ZSize();
}

// Settles the threshold, then fills estimates, variances and post-remediation values in one of
// three ways: summed risks for a pooled item, a Bayesian update for professional judgement, or
// estimation on the grid. The first and the last share the flagging call at the end; the judgement
// branch makes its own, on its own grid, and returns.
void DevelopRemedialMap(const StatusText& status, const DecisionAnalysis& analysis, const RemedialSettings& settings,
                        const PolygonRestriction& polygon, const MapSamples& samples,
                        const EstimationSettings& estimation, const MapProductArrays& arrays,
                        const RemedialResults& results, const DecisionValues& values, clsErrorReport& report)
{
    Enter(report, "DevelopRemedialMap");
    // There is no success parameter to pass on; a caller learns of a failure from the report
    // alone.
    bool unused = false;
    Guarded(unused, report, [&] {
        const qint32 selected = analysis.AnalysisTypes->SelectedAnalysis();
        // This criterion stays in force for the general analysis and whenever the analysis' own
        // criteria are switched off.
        double threshold = analysis.ConcentrationCriterion;
        // Which target a pooled human-health item was decided at, for the status text.
        QString target;
        if (selected != General && analysis.UseAnalysisCriteria) {
            if (selected == Ecological) {
                if (!analysis.Risk->RetrieveEcologicalDecisionValue(analysis.ItemName, threshold)) {
                    StopWithLocation(report, QStringLiteral("DevelopRemedialMap"), QStringLiteral("Unavailable value."));
                    return;
                }
            } else if (selected == HumanHealth) {
                // Pooled items must be taken out first, because HumanHealthGoal refuses them.
                if (!SingleContaminant(analysis)) {
                    // Summed hazard quotients are judged against the target health index, summed
                    // cancer risks against the target risk.
                    const bool hazard = analysis.RiskParameters->CarcId() == Noncarcinogenic;
                    threshold = hazard ? analysis.RiskParameters->TargetIndex() : analysis.RiskParameters->TargetRisk();
                    target = PooledTargetText(hazard);
                } else if (!HumanHealthGoal(analysis, threshold, report)) {
                    return;
                }
            } else if (!CustomCriterion(analysis, values, threshold)) {
                StopWithLocation(report, QStringLiteral("(NA)"), QStringLiteral("Criteria not available."));
                return;
            }
        }
        *values.DecisionThreshold = threshold;

        const clsGeospatialParameters& grid = *estimation.Grid;
        const bool blockScale = settings.DecisionScale == BlockScale;
        ShowCalculating(status);
        const qint32 blocks = BlockCount(grid);
        runtime::Array1<double>& estimates = *results.EstimateValues;
        runtime::Array1<double>& variances = *arrays.VarianceValues;
        estimates.ReDim(1, blocks);
        runtime::Array1<double> post(1, blocks);

        if (!SingleContaminant(analysis)) {
            if (!SetInclusions(AreaOfConcernPictureContent, polygon, samples, grid, arrays, true, report))
                return;
            if (!settings.PooledRisk) {
                report.Stop(NoPooledRiskText());
                return;
            }
            // A copy, since the picture content is set for this map and the settings are constant.
            modPooledRiskMap::PooledRiskInputs pooled = *settings.PooledRisk;
            pooled.PictureContent = modPooledRiskMap::AreaOfConcernPictureContent;
            modPooledRiskMap::PooledRiskResults risk;
            modPooledRiskMap::PooledRiskMap(pooled, risk, report);
            if (report.ErrorID() != 0)
                return;
            estimates = std::move(risk.BlockSums);
            modPooledRiskMap::CountBlocksWithoutRiskAsNoRisk(estimates);
            // Each block gets its own post-remediation sum here, whereas the estimation branch
            // gives one value to all blocks.
            post = std::move(risk.CriterionRiskSums);
            if (arrays.ResultNote)
                *arrays.ResultNote = target.isEmpty() ? risk.Note
                                     : risk.Note.isEmpty() ? target
                                                           : target + QLatin1Char(' ') + risk.Note;
            *arrays.DataResultValues = std::move(risk.PointSums);
            *arrays.DataIncludeFlags = std::move(risk.PointFlags);
            // Summed risks carry no variance: every block is judged on its sum alone rather than
            // on the variances of an earlier map.
            variances.ReDim(1, blocks);
            for (double& v : variances)
                v = 0;
        } else if (settings.Medium == MediumProfessionalJudgment) {
            // Refused before the update is run, so no time is spent on a result that could not be
            // judged at site scale.
            if (!blockScale) {
                report.Stop(SiteScaleNotForJudgmentText());
                return;
            }
            if (!settings.Bayesian) {
                report.Stop(QStringLiteral("The Bayesian probability map of a professional-judgement item cannot be "
                                           "made in this program."));
                return;
            }
            // The update sets the inclusions itself, over the judgement grid it returns.
            clsGeospatialParameters judgementGrid;
            // The estimates come back on judgementGrid, not on the grid sized above, so block
            // numbers, block sizes and scheme must be taken from judgementGrid in the flagging
            // call. That call passes post merely to fill the parameter, as a block-scale decision
            // does not read it.
            settings.Bayesian(threshold, judgementGrid, estimates, variances, report);
            if (report.ErrorID() != 0)
                return;
            // A posterior probability is judged like an indicator-kriging result: remediated
            // when it is above 1 - confidence.
            judgementGrid.setChosenInterpolationScheme(clsGeospatialParameters::IndicatorKriging);
            // A judgement grid of one layer is a map, like the prior's own picture: an area.
            FlagBlocksForRemediation(BlockScale, judgementGrid.NumberOfZ() > 1, judgementGrid,
                                     settings.ConfidenceLevel, *arrays.IncludeFlags, estimates, variances, false,
                                     threshold, post, *results.BlocksToRemediate, *results.AreaToRemediate,
                                     *arrays.ResultValues);
            return;
        } else {
            GridRunResult run;
            if (!EstimateOnGrid(status, AreaOfConcernPictureContent, polygon, samples, estimation,
                                *estimation.Cutoffs, blockScale ? 2 : 1, blockScale ? threshold : 1.0, arrays, run,
                                report))
                return;
            estimates = std::move(run.Estimates);
            variances = std::move(run.Variances);
            const runtime::Array1<double> concentrations = SampleValues(samples);
            QString failure;
            // Only the posted sample values are converted. The estimates stay as the grid run
            // returned them and are compared with the threshold directly.
            if (!analysis.UseAnalysisCriteria) {
                *arrays.DataResultValues = concentrations;
            } else if (!InAnalysisUnit(analysis, concentrations, *arrays.DataResultValues, failure)) {
                report.Stop(selected == Ecological ? UnavailableBenchmarkText() : failure);
                return;
            }
            for (double& r : post)
                r = settings.PostRemediationValue;
        }

        FlagBlocksForRemediation(settings.DecisionScale, settings.ThreeDimensionalPicture, grid,
                                 settings.ConfidenceLevel, *arrays.IncludeFlags, estimates, variances,
                                 estimation.AssumeLogNormal, threshold, post, *results.BlocksToRemediate,
                                 *results.AreaToRemediate, *arrays.ResultValues);
    });
    // Reached after faults and early returns alike. Without it, a failed run could leave the count
    // and area of an earlier map standing beside an error.
    if (report.ErrorID() != 0) {
        *results.BlocksToRemediate = 0;
        *results.AreaToRemediate = 0;
    }
}

// Tests that the analysis has a usable criterion, prepares the included samples and builds the
// cost curve from them. Levels are converted to the unit of the analysis only at the end, and only
// for a single contaminant at block scale with the analysis' criteria in use.
void DevelopCostEffectivenessMap(const StatusText& status, const DecisionAnalysis& analysis,
                                 const CostEffectivenessSettings& settings, const PolygonRestriction& polygon,
                                 const MapSamples& samples, const clsGeospatialParameters& grid,
                                 const MapProductArrays& arrays, runtime::Array1<double>& costs,
                                 runtime::Array1<double>& levels, const DecisionValues& values, bool& success,
                                 clsErrorReport& report)
{
    Enter(report, "DevelopCostEffectivenessMap");
    Guarded(success, report, [&] {
        const qint32 selected = analysis.AnalysisTypes->SelectedAnalysis();
        const bool single = SingleContaminant(analysis);
        if (analysis.UseAnalysisCriteria) {
            if (selected == HumanHealth) {
                // Only tested: the curve is built on concentrations and converted afterwards.
                double goal = 0;
                // A pooled item skips this test, as it has no single goal and HumanHealthGoal
                // would refuse it.
                if (single && !HumanHealthGoal(analysis, goal, report)) {
                    success = false;
                    return;
                }
            } else if (selected == Ecological) {
                double value = 0;
                // A benchmark of 0 is refused as well as a missing one; the probability and
                // remedial maps test only whether the value could be retrieved.
                if (!analysis.Risk->RetrieveEcologicalDecisionValue(analysis.ItemName, value) || value == 0) {
                    StopWithLocation(report, QStringLiteral("DevelopCostEffectivenessMap"),
                                     QStringLiteral("Unavailable ecological benchmark or process was canceled."));
                    success = false;
                    return;
                }
                *values.DecisionThreshold = value;
            } else if (modModeling::IsUserDefinedAnalysis(selected)) {
                double criterion = 0;
                if (!CustomCriterion(analysis, values, criterion)) {
                    StopWithLocation(report, QStringLiteral("DevelopCostEffectivenessMap"),
                                     QStringLiteral("Unavailable custom criteria or process was canceled."));
                    success = false;
                    return;
                }
                *values.DecisionThreshold = criterion;
            }
        }

        ShowCalculating(status);
        if (!SetInclusions(CostEffectivenessPictureContent, polygon, samples, grid, arrays, true, report))
            return;
        SampleSet compact;
        if (!IncludedPoints(samples, *arrays.DataIncludeFlags, settings.UseOnlySelectedData, compact,
                            report))
            return;

        // The settings are copied and completed for this run. Several members are pointers into
        // compact and arrays, so compact has to stay alive until the curve has been calculated,
        // and in must not be kept beyond this call.
        modCostBenefitCurve::CostCurveInputs in = settings.Curve;
        const qint32 item = analysis.ItemIndex;
        in.Pooled = !single;
        in.ContaminantIndex = item;
        // Confidence becomes the accepted chance of exceedance: 0.95 gives 0.05. Confidence levels
        // and block costs are looked up by item number, so both arrays need an element for a
        // pooled item too.
        in.ExceedanceThreshold = 1 - (*settings.ConfidenceLevels)(item);
        in.IncludedValues = &compact.Values;
        in.IncludedEastings = &compact.Eastings;
        in.IncludedNorthings = &compact.Northings;
        in.IncludedDepths = &compact.Depths;
        in.BlockIsIncluded = arrays.IncludeFlags;
        in.CostPerBlock = (*settings.CostPerBlock)(item);
        in.DataIsIncluded = arrays.DataIncludeFlags;
        in.DataCount = samples.NumberOfSamples;
        in.DataIsThreeDimensional = samples.ThreeDimensional;
        in.UseAnalysisCriteria = analysis.UseAnalysisCriteria;
        in.AnalysisTypes = analysis.AnalysisTypes;
        in.SpatialSelectionActive = polygon.Active;
        in.Risk = analysis.Risk;
        in.ResultNote = arrays.ResultNote;
        // Checked once in is complete, because the pooled services may come with the copied curve
        // settings.
        if (in.Pooled && !in.PooledRisk) {
            report.Stop(NoPooledRiskText());
            return;
        }
        bool built = false;
        modCostBenefitCurve::CalculateCostBenefitCurve(in, costs, levels, built, report);
        if (report.ErrorID() != 0)
            return;

        // A curve that was not built has no levels to convert, and pooled or site-scale levels are
        // left exactly as the calculation returned them.
        if (built && single && in.DecisionScale == BlockScale && analysis.UseAnalysisCriteria) {
            runtime::Array1<double> converted;
            QString failure;
            if (!InAnalysisUnit(analysis, levels, converted, failure)) {
                // The curve stays in concentrations rather than half converted.
                report.Stop(selected == Ecological ? UnavailableBenchmarkText() : failure);
                success = false;
                return;
            }
            // Replaced in one step after the whole conversion succeeded, so costs and levels still
            // belong together point by point.
            levels = std::move(converted);
        }
        success = true;
    });
}

}  // namespace modDecisionMaps
