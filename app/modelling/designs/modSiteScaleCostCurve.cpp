/*
 * Turns one contaminant's estimated block values into a curve of site average against cost as the
 * highest blocks are replaced one after another. A single interpolation run gives the estimates;
 * these, or the risks computed from them, become the block values, and the replacement value is
 * brought to the same scale. The curve builder then drops blocks without a value, sorts the rest
 * and walks them once, using sums prepared beforehand. Inclusion flags, values and replacements
 * share one node numbering, so their index ranges have to agree.
 */
#include "app/modelling/designs/modSiteScaleCostCurve.h"

#include "app/modelling/interpolation/modInterpolationDispatch.h"
#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/parameters/modModeling.h"
#include "platform/runtime/Progress.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace modSiteScaleCostCurve {

namespace {

constexpr qint32 HumanHealthAnalysis = 2;

}  // namespace

QString NoIncludedBlockText()
{
    return QStringLiteral("None of the included blocks has an estimate, so no cost curve can be computed. Check the "
                          "grid, the spatial selection and the interpolation parameters.");
}

// Example: values 10, 6 and 2, replacement 3 for each and 100 per block give 18/3 = 6 at cost 0,
// then (3 + 8)/3 = 3.67 at 100 and (3 + 3 + 2)/3 = 2.67 at 200; the 2 is not above 3 and adds no
// point.
bool BuildSiteAverageCostCurve(const runtime::Array1<double>& values, const runtime::Array1<bool>& included,
                               double costPerBlock, runtime::Array1<double>& levels, runtime::Array1<double>& costs,
                               const runtime::Array1<double>& replacements)
{
    struct Block {
        double value;
        double replacement;
    };
    // A map of millions of blocks makes each walk below a long one: they keep the windows
    // painted, and the sort goes beside them while they paint.
    std::vector<Block> blocks;
    for (long b = included.LBound(); b <= included.UBound(); ++b) {
        // A block skipped here also leaves the divisor n, so the average covers only blocks with a
        // value.
        if (included(b) && values(b) != modModeling::NoValueMarker)
            blocks.push_back({values(b), replacements(b)});
        runtime::Pulse();
    }
    const std::size_t n = blocks.size();
    if (n == 0)
        return false;
    runtime::RunWhilePulsing([&] {
        std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.value > b.value; });
    });
    // tail[k] = sum of the sorted values k..n-1, summed from k upwards as the average reads.
    std::vector<double> tail(n + 1, 0.0);
    // The test comes before the decrement, so k runs from n-1 down to 0 without the unsigned index
    // wrapping; tail[n] stays 0 as the empty sum.
    for (std::size_t k = n; k-- > 0;) {
        tail[k] = blocks[k].value + tail[k + 1];
        runtime::Pulse();
    }
    std::vector<double> level{tail[0] / double(n)};
    std::vector<double> cost{0.0};
    double running = 0;
    for (std::size_t k = 0; k < n; ++k) {
        // Strictly above: replacing a block that equals its replacement would cost money and leave
        // the average unchanged. A block that is not above keeps its own value in the running sum,
        // yet its position still counts in the k + 1 of later costs; with one replacement for all
        // blocks no later block can be above, so k + 1 is then the number replaced.
        if (blocks[k].value > blocks[k].replacement) {
            running += blocks[k].replacement;
            level.push_back((running + tail[k + 1]) / double(n));
            cost.push_back(double(k + 1) * costPerBlock);
        } else {
            running += blocks[k].value;
        }
        runtime::Pulse();
    }
    levels = runtime::Array1<double>::FromVector(level);
    costs = runtime::Array1<double>::FromVector(cost);
    return true;
}

void CalculateSiteScaleCostCurve(const SiteScaleInputs& inputs, runtime::Array1<double>& levels,
                                 runtime::Array1<double>& costs, clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("CalculateSiteScaleCostCurve"), [&] {
        const SampleSet samples{*inputs.IncludedValues, *inputs.IncludedEastings, *inputs.IncludedNorthings,
                                *inputs.IncludedDepths, inputs.DataIsThreeDimensional, {}};
        GridRunResult run;
        modInterpolationDispatch::ProduceRawContourMap(*inputs.Grid, *inputs.BlockIsIncluded, *inputs.Models,
                                                       *inputs.Cutoffs, inputs.AssumeLogNormal, 1, 1.0, true, true,
                                                       samples, run, report);
        const runtime::Array1<double>& estimates = run.Estimates;
        // Leaves only the lambda; levels and costs have not been touched yet.
        if (report.ErrorID() != 0)
            return;
        const long nodes = inputs.BlockIsIncluded->UBound();
        if (!estimates.IsAllocated()) {
            levels.Erase();
            costs.Erase();
            report.Stop(NoIncludedBlockText());
            return;
        }
        // Unestimated nodes get the exact marker that BuildSiteAverageCostCurve compares with.
        runtime::Array1<double> values(1, nodes);
        for (long b = 1; b <= nodes; ++b)
            values(b) = modInterpolationRuns::IsUnestimated(estimates(b)) ? modModeling::NoValueMarker : estimates(b);
        double replacement = inputs.PostRemediationConcentration;
        qint64 leftOut = 0;
        if (inputs.UseAnalysisCriteria && inputs.AnalysisTypes->SelectedAnalysis() == HumanHealthAnalysis) {
            runtime::Array1<double> risks;
            QString failure;
            // Values and replacement must both become risks, since the curve compares and sums
            // them together; the second call runs only if the first succeeds.
            if (!inputs.Risk->CalculateRiskValuesOfBlockEstimates(inputs.ContaminantIndex, true, values, risks, leftOut,
                                                                  failure)
                || !inputs.Risk->CalculateSingleRiskValue(inputs.ContaminantIndex, true,
                                                          inputs.PostRemediationConcentration, replacement, failure)) {
                report.Stop(failure);
                return;
            }
            // Nodes without an estimate get the marker back whatever risk was returned for them,
            // so they stay out of the curve.
            for (long b = 1; b <= nodes; ++b)
                if (values(b) == modModeling::NoValueMarker)
                    risks(b) = modModeling::NoValueMarker;
            values = std::move(risks);
        }
        runtime::Array1<double> replacements(1, nodes);
        for (double& r : replacements)
            r = replacement;
        if (!BuildSiteAverageCostCurve(values, *inputs.BlockIsIncluded, inputs.CostPerBlock, levels, costs,
                                       replacements)) {
            levels.Erase();
            costs.Erase();
            // leftOut can be above 0 only after the risk step, which selects the message.
            report.Stop(leftOut > 0 ? NoBlockLeftText() : NoIncludedBlockText());
            return;
        }
        // The note is written only once a curve exists; otherwise the caller's text stays as it
        // was.
        if (inputs.ResultNote && leftOut > 0)
            *inputs.ResultNote = BlocksBelowZeroLeftOutText(leftOut);
    });
}

}  // namespace modSiteScaleCostCurve
