/*
 * Picks new sample locations one at a time by ranking grid nodes on their estimate, their variance
 * or both. A design first turns away any scheme it cannot rank by, then describes itself as a
 * Member and hands over to RunFrame; a pooled item goes to the pooled-data design instead.
 * RunFrame settles which nodes qualify and writes the data file, then for each requested sample
 * estimates the grid, takes the best node, appends a value for it to the file and drops the nodes
 * around it. That file links the passes, so it must exist before the first run and be extended
 * before the next. An error in the report ends the run, and samples found before it stay in the
 * result.
 */
#include "app/modelling/designs/modRankedSampleDesigns.h"

#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/designs/modExceedanceProbability.h"
#include "app/modelling/interpolation/modInterpolationDataFile.h"
#include "app/modelling/interpolation/modInterpolationDispatch.h"
#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/modModellingMessages.h"
#include "app/modelling/designs/modPooledDataDesign.h"
#include "app/modelling/interpolation/modWorkFolder.h"
#include "platform/gis/ExchangeFiles.h"
#include "numerics/quvela/quvela.h"


#include <cmath>
#include <functional>

namespace modRankedSampleDesigns {

using namespace modSampleNodeQualification;

namespace {

// What sets one ranked design apart: the cut-off set and post-processing its runs get and
// the value by which a node is ranked (from the node's estimate and variance).
struct Member {
    // May stay null, as in the variance design; RunFrame then passes an empty cut-off set.
    const clsIndicatorCutoffs* cutoffs = nullptr;
    // Goes with parameter to every estimation run. Both stay 0 in the designs that rank ordinary
    // kriging by its variance or by a formula of their own.
    qint32 option = 0;
    double parameter = 0;
    // A larger result is better, so a design that looks for the smallest of something returns it
    // negated. The variance argument is 0 when the scheme yields no variances.
    std::function<double(double estimate, double variance)> rank;
};

bool IsKriging(qint32 scheme)
{
    return scheme == clsGeospatialParameters::OrdinaryKriging || scheme == clsGeospatialParameters::IndicatorKriging;
}

// One provisional sample appended to "temp.dat" in the layout of the file's own lines.
void AppendProvisionalSample(qint32 scheme, bool threeDimensional, bool logarithm, double easting, double northing,
                             double depth, double value)
{
    // Must follow the same flag as the file's set-up, or logarithms and plain values would stand
    // side by side in one column. The negated test also catches NaN, which a plain "value <= 0"
    // would let through.
    if (logarithm) {
        if (!(value > 0))
            throw RuntimeFault::Standard(RuntimeFault::InvalidProcedureCall);
        value = std::log(value);
    }
    // Two-dimensional samples are written with depth 1, although the found location itself carries
    // depth 0.
    const gis::DataRecord sample{easting, northing, threeDimensional ? depth : 1.0, value};
    // A failed append has to end the run: the next pass would otherwise estimate from a file
    // without this sample.
    if (!gis::AppendDataRecords(modWorkFolder::WorkFolderPath(), "temp.dat",
                                scheme != clsGeospatialParameters::NaturalNeighbor, {&sample, 1})
             .ok())
        throw RuntimeFault::Standard(RuntimeFault::PathFileAccessError);
}

// The passes shared by the four designs (runs inside the design's own trail).
void RunFrame(const RankedDesignInputs& in, const Member& member, NewSamples& found, clsErrorReport& report)
{
    // Cleared before any check, so a run that stops early never leaves the samples of a previous
    // call behind.
    found.Clear();
    const clsGeospatialParameters& grid = *in.Grid;
    const DesignSamples& data = in.Data;
    const bool threeD = data.DataIsThreeDimensional;
    const qint32 scheme = grid.ChosenInterpolationScheme();
    // The range test relies on the scheme constants being consecutive, with nearest neighbour
    // first and natural neighbour last.
    if (scheme < clsGeospatialParameters::NearestNeighbor || scheme > clsGeospatialParameters::NaturalNeighbor) {
        report.Stop(QStringLiteral("No interpolation scheme has been chosen for this contaminant. Choose one and try "
                                   "again."));
        return;
    }

    runtime::Array1<bool> blockIncluded;
    SetUpBlockInclusion(grid, data, in.Selection, blockIncluded, report);
    if (report.ErrorID() != 0)
        return;
    runtime::Array1<bool> qualifying;
    qint32 count = 0;
    IdentifyQualifyingSampleNodes(grid, blockIncluded, count, qualifying, data, in.Separation, report);
    if (report.ErrorID() != 0)
        return;
    // Having nowhere to sample is no error: the user gets a message, the report stays clear and
    // the result stays empty.
    if (count < 1) {
        modModellingMessages::ShowMessage(NoQualifyingNodesText());
        return;
    }

    // The inclusions once more, now for the estimation: without a selection every sample
    // of the contaminant takes part.
    runtime::Array1<bool>& dataIncluded = *data.DataIsIncluded;
    if (in.Selection.Active) {
        SetUpBlockInclusion(grid, data, in.Selection, blockIncluded, report);
        if (report.ErrorID() != 0)
            return;
    } else {
        // This overwrites the array the caller handed in through the data, so its earlier flags
        // are lost. It must come after the node qualification above, which still works with the
        // flags as they were.
        dataIncluded.ReDim(1, data.DataCount);
        for (bool& f : dataIncluded)
            f = true;
    }
    runtime::Array1<double> values, eastings, northings, depths;
    qint32 included = 0;
    modInterpolationDataFile::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
        *data.DataValue, *data.DataEasting, *data.DataNorthing, *data.DataDepth, dataIncluded, threeD, values,
        eastings, northings, depths, data.UseOnlySelectedData, included, report);
    if (report.ErrorID() != 0)
        return;
    if (included == 0) {
        report.Stop(QStringLiteral("No data are available for completing the map."));
        return;
    }
    // Kept in one variable because the set-up of the file and each later append have to agree on
    // it.
    const bool logFile = in.AssumeLogNormal && scheme == clsGeospatialParameters::OrdinaryKriging;
    // The file is written in full only here. The passes below just add one line each, so its
    // set-up must not move into the loop.
    modInterpolationDataFile::SetupTheTemporaryDataFile(values, eastings, northings, depths, logFile, threeD, grid,
                                                        report);
    if (report.ErrorID() != 0)
        return;

    // The nearest-neighbour routine reads as many lines of "temp.dat" as it is told there
    // are samples, so its runs are handed the provisional samples too.
    const bool countsSamples = scheme == clsGeospatialParameters::NearestNeighbor;
    // The measured samples stay as they are, while runSamples grows by one in each pass; the run
    // helper chooses between the two.
    const SampleSet samples{values, eastings, northings, depths, threeD, {}};
    SampleSet runSamples = samples;

    // The single-block grid of the provisional values: everything but the place is fixed.
    clsGeospatialParameters single;
    modPooledRiskMap::CopySearchNeighbourhood(grid, single);
    // The block sizes match the grid's, so the provisional value stands for a block as large as
    // the one that was ranked.
    single.setXSize(grid.XSize());
    single.setYSize(grid.YSize());
    single.setZSize(grid.ZSize());
    single.setNumberOfX(1);
    single.setNumberOfY(1);
    single.setNumberOfZ(1);
    const runtime::Array1<bool> singleIncluded{true};

    runtime::Array1<double> estimates, variances, singleEstimate, singleVariance;
    // Has to live as long as the run helper, which uses it through a reference when the design
    // brings no cut-offs.
    const clsIndicatorCutoffs noCutoffs;
    const clsIndicatorCutoffs& cutoffs = member.cutoffs ? *member.cutoffs : noCutoffs;
    // Serves both the whole grid and the single block. The two calls use separate arrays, so the
    // single-block run leaves the grid's estimates intact for the fallback further down.
    auto run = [&](const clsGeospatialParameters& g, const runtime::Array1<bool>& flags, runtime::Array1<double>& est,
                   runtime::Array1<double>& var) {
        // The arrays go in and come back, so a scheme without variances leaves var as it was.
        GridRunResult result;
        result.Estimates = std::move(est);
        result.Variances = std::move(var);
        modInterpolationDispatch::ProduceRawContourMap(g, flags, *in.Models, cutoffs, in.AssumeLogNormal,
                                                       member.option, member.parameter, false, false,
                                                       countsSamples ? runSamples : samples, result, report);
        est = std::move(result.Estimates);
        var = std::move(result.Variances);
    };

    // Created once for all passes so that its stored distances are reused. The false makes every
    // existing sample count in a tie, not just those that count as data.
    NearestSampleDistances tieDistances(grid, data, found, false);
    for (qint32 p = 1; p <= in.Requested; ++p) {
        // The whole grid is estimated again in each pass, because the sample added by the previous
        // one changes the values around it.
        run(grid, blockIncluded, estimates, variances);
        if (report.ErrorID() != 0)
            return;
        // This start value is no lower limit: while chosenNode is 0 the first usable node is taken
        // whatever its rank.
        double best = -1e20;
        Node chosen;
        qint64 chosenNode = 0;
        for (qint32 k = 1; k <= Layers(grid, threeD); ++k)
            for (qint32 j = 1; j <= grid.NumberOfY(); ++j)
                for (qint32 i = 1; i <= grid.NumberOfX(); ++i) {
                    const qint64 n = NodeNumber(grid, {i, j, k});
                    const double m = estimates(n);
                    // The estimate is tested before ranking, so a marker for a missing value can
                    // never compete as if it were a concentration.
                    if (modInterpolationRuns::IsUnestimated(m) || !qualifying(n))
                        continue;
                    const double v = variances.IsAllocated() ? variances(n) : 0;
                    const double value = member.rank(m, v);
                    if (chosenNode == 0 || value > best) {
                        best = value;
                        chosen = {i, j, k};
                        chosenNode = n;
                    } else if (value == best) {
                        // Reached only on exactly equal ranks, so best needs no update. With ranks
                        // 5, 7, 7 the second node replaces the first outright and the third goes
                        // to the tie-break.
                        chosen = BreakTieBetweenSampleNodes(chosen, {i, j, k}, tieDistances);
                        chosenNode = NodeNumber(grid, chosen);
                    }
                }
        if (chosenNode == 0) {
            // Nodes still qualify but none of them could be estimated.
            modModellingMessages::ShowMessage(NoMoreQualifyingNodesText(found.Identified));
            return;
        }
        // Raises the number of found samples to p, which is what makes index p valid in the next
        // line.
        AppendNodeCentre(grid, chosen, threeD, found);
        const double e = found.Easting(p), nn = found.Northing(p), d = found.Depth(p);

        // The grid begins at a block's edge, not its centre, hence the half block. With blocks of
        // 10 and a chosen centre of 25 the single grid begins at 20, and its only block is centred
        // on 25 again.
        single.setXBegin(e - grid.XSize() / 2);
        single.setyBegin(nn - grid.YSize() / 2);
        single.setZBegin(threeD ? d - grid.ZSize() / 2 : 0);
        // Must run before the append below; afterwards the file would already hold a sample at
        // this very place.
        run(single, singleIncluded, singleEstimate, singleVariance);
        if (report.ErrorID() != 0)
            return;
        // An array that never came back counts as no value. The fallback is the grid's own
        // estimate at the chosen node, which the ranking loop has already found to be usable.
        double provisional = singleEstimate.IsAllocated() ? singleEstimate(1) : modModeling::NoValueMarker;
        if (modInterpolationRuns::IsUnestimated(provisional))
            provisional = estimates(chosenNode);
        AppendProvisionalSample(scheme, threeD, logFile, e, nn, d, provisional);
        // Keeps the in-memory set in step with the file for the nearest-neighbour runs. The plain
        // value is right here, since the file holds logarithms only under ordinary kriging.
        runSamples.Values.Append(provisional);
        runSamples.Eastings.Append(e);
        runSamples.Northings.Append(nn);
        if (threeD)
            runSamples.Depths.Append(d);

        // In the last pass no further node is wanted, so running out then brings no message. With
        // 3 requested samples, passes 1 and 2 can report it and pass 3 cannot.
        if (!DisqualifyAroundLastSample(grid, threeD, qualifying, in.Separation.NewSampleSeparationDistance, count,
                                        p < in.Requested, found, report))
            return;
    }
}

}  // namespace

QString VarianceRankNeedsKrigingText()
{
    return QStringLiteral("The variance rank design ranks blocks by their kriging variance, which only ordinary kriging "
                          "gives. Choose ordinary kriging for this contaminant and try again.");
}

QString PercentileRankNeedsKrigingText()
{
    return QStringLiteral("The percentile rank design needs the distribution of each block, which only ordinary or "
                          "indicator kriging gives. Choose one of them for this contaminant and try again.");
}

QString UncertaintyRankNeedsKrigingText()
{
    return QStringLiteral("The uncertainty design needs each block's probability of exceeding the decision criterion, "
                          "which only ordinary or indicator kriging gives. Choose one of them for this contaminant "
                          "and try again.");
}

double UncertaintyRankValue(double estimate, double variance, double criterion, bool logNormal)
{
    // A block without a usable variance has no distribution to evaluate. The value -0.5 puts it
    // level with a block whose outcome is certain, and -999 below every block that has a
    // probability.
    if (!(variance > 0))
        return estimate > 0 ? -0.5 : -999.0;
    // Ranks run from -0.5 to 0. A probability of 0.5 gives 0 and comes first, while 0.8 and 0.2
    // both give -0.3.
    return -std::abs(0.5 - modExceedanceProbability::ProbabilityOfExceeding(estimate, variance, criterion, logNormal));
}

void CalculateEstimateRankSampleLocations(const RankedDesignInputs& inputs, qint32 contaminantIndex,
                                          qint32 numberOfContaminants,
                                          const modPooledRiskMap::PooledRiskInputs* pooled, NewSamples& found,
                                          clsErrorReport& report, QString* note)
{
    RunUnderErrorTrail(report, QStringLiteral("CalculateEstimateRankSampleLocations"), [&] {
        // Contaminants are numbered up to numberOfContaminants, so a higher index means a pooled
        // item. The grid, models and cut-offs of the inputs are not used on this path.
        if (contaminantIndex > numberOfContaminants) {
            found.Clear();
            if (!pooled) {
                report.Stop(QStringLiteral("The pooled item's risk inputs are not available."));
                return;
            }
            modPooledDataDesign::CalculateSamplesForPooledData(inputs.Requested, *pooled, inputs.Data,
                                                               inputs.Separation, inputs.Selection, found, report,
                                                               note);
            return;
        }
        Member member;
        member.cutoffs = inputs.Cutoffs;
        // The same option as in the percentile design under indicator kriging; 0.5 asks for the
        // median there.
        member.option = 3;
        member.parameter = 0.5;
        member.rank = [](double m, double) { return m; };
        RunFrame(inputs, member, found, report);
    });
}

void CalculateVarianceRankSampleLocations(const RankedDesignInputs& inputs, NewSamples& found, clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("CalculateVarianceRankSampleLocations"), [&] {
        // Refused before RunFrame starts, so no data file is written for a scheme that cannot be
        // ranked.
        if (inputs.Grid->ChosenInterpolationScheme() != clsGeospatialParameters::OrdinaryKriging) {
            found.Clear();
            report.Stop(VarianceRankNeedsKrigingText());
            return;
        }
        Member member;
        member.rank = [](double, double v) { return v; };
        RunFrame(inputs, member, found, report);
    });
}

void CalculatePercentileRankSampleLocations(const RankedDesignInputs& inputs, double percentile, NewSamples& found,
                                            clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("CalculatePercentileRankSampleLocations"), [&] {
        const qint32 scheme = inputs.Grid->ChosenInterpolationScheme();
        if (!IsKriging(scheme)) {
            found.Clear();
            report.Stop(PercentileRankNeedsKrigingText());
            return;
        }
        Member member;
        member.cutoffs = inputs.Cutoffs;
        // The percentile goes into the estimation itself, so each estimate already is the wanted
        // quantile and is ranked unchanged.
        if (scheme == clsGeospatialParameters::IndicatorKriging) {
            member.option = 3;
            member.parameter = percentile;
            member.rank = [](double m, double) { return m; };
        } else {
            double z = 0;
            normalinv(&percentile, &z);
            // This value is how normalinv signals a percentile it cannot convert; used as a z it
            // would turn the ranking upside down.
            if (z == -99999.0) {
                found.Clear();
                report.Stop(QStringLiteral("The percentile rank parameter must lie between 0 and 1."));
                return;
            }
            // For percentile 0.95, z is about 1.645, so an estimate of 10 with variance 4 ranks at
            // about 13.29. A variance below zero counts as 0 to keep the root defined. z is
            // captured by value because it goes out of scope before RunFrame calls the function.
            member.rank = [z](double m, double v) { return m + z * std::sqrt(v > 0 ? v : 0); };
        }
        RunFrame(inputs, member, found, report);
    });
}

void CalculateUncertaintyRankSampleLocations(const RankedDesignInputs& inputs, double criterion, NewSamples& found,
                                             clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("CalculateUncertaintyRankSampleLocations"), [&] {
        const qint32 scheme = inputs.Grid->ChosenInterpolationScheme();
        if (!IsKriging(scheme)) {
            found.Clear();
            report.Stop(UncertaintyRankNeedsKrigingText());
            return;
        }
        Member member;
        member.cutoffs = inputs.Cutoffs;
        if (scheme == clsGeospatialParameters::IndicatorKriging) {
            member.option = 2;
            member.parameter = criterion;
            // The estimate is a probability here. Its distance from one half is the same for p and
            // 1 - p: 0.3 and 0.7 both rank at -0.2.
            member.rank = [](double m, double) { return -std::abs(0.5 - m); };
        } else {
            const bool logNormal = inputs.AssumeLogNormal;
            // Both values are copied into the function, since logNormal no longer exists when
            // RunFrame calls it.
            member.rank = [criterion, logNormal](double m, double v) {
                return UncertaintyRankValue(m, v, criterion, logNormal);
            };
        }
        RunFrame(inputs, member, found, report);
    });
}

}  // namespace modRankedSampleDesigns
