/*
 * Builds the basic map products (estimates, variances, grid, data plot, data screen) and the
 * gridding steps they share. A map step puts its name on the trail, does its work inside Guarded,
 * and writes into arrays the caller owns. For the estimation and variance maps, the polygon first
 * decides which blocks and samples count, the included samples are packed into a compact set, and
 * the interpolation run on that set fills a local result that is handed over only on success. The
 * grid map stops after the inclusions, and the data screen builds on the data plot. Failures
 * travel through the shared error report, so a step tests it before using what a call produced.
 */
#include "app/modelling/maps/modMapProducts.h"

#include "app/modelling/interpolation/modInterpolationDataFile.h"
#include "app/modelling/interpolation/modInterpolationDispatch.h"
#include "app/modelling/interpolation/modInterpolationInclusion.h"
#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/modModellingMessages.h"
#include "app/modelling/parameters/modModeling.h"

#include "platform/runtime/RuntimeFault.h"

#include <limits>
#include <utility>

namespace modMapProducts {

namespace {

// The flags are redimensioned to 1..count first, so what an earlier map left in them, including
// its size, has no influence.
void SetAll(runtime::Array1<bool>& flags, long count)
{
    flags.ReDim(1, count);
    for (bool& f : flags)
        f = true;
}

// Posts the value of every sample, included or not: excluding a sample is left to the inclusion
// flags, and both arrays keep the index of the complete sample set.
void CopySampleValues(const MapSamples& samples, runtime::Array1<double>& posted)
{
    posted.ReDim(1, samples.NumberOfSamples);
    for (long i = 1; i <= samples.NumberOfSamples; ++i)
        posted(i) = (*samples.Values)(i);
}

// Depths may be null, in which case the set gets an empty depth array. The inclusion flags are
// taken by value so that a caller can move them in and later move them back out.
SampleSet SamplesOf(const MapSamples& samples, runtime::Array1<bool> included)
{
    return SampleSet{*samples.Values,
                     *samples.Eastings,
                     *samples.Northings,
                     samples.Depths ? *samples.Depths : runtime::Array1<double>(),
                     samples.ThreeDimensional,
                     std::move(included)};
}

}  // namespace

// Called ahead of the guarded body, so whatever is reported from there finds the step's name
// already on the trail.
void Enter(clsErrorReport& report, const char* name)
{
    // A map step keeps its segment on the trail whether it ends well or not.
    report.setErrorLocation(report.ErrorLocation() + QLatin1Char('\\') + QLatin1String(name));
}

// The status callback is optional; without one the text is skipped.
void ShowCalculating(const StatusText& status)
{
    if (status)
        status(1, QStringLiteral("Calculating . . ."));
}

// Blocks are counted in 64 bits and tested before narrowing: 2000 x 2000 x 1000 gives 4000000000
// and raises the Overflow fault, while 1000 x 1000 x 100 passes as 100000000.
qint32 BlockCount(const clsGeospatialParameters& grid)
{
    const qint64 blocks = qint64(grid.NumberOfX()) * grid.NumberOfY() * grid.NumberOfZ();
    if (blocks > std::numeric_limits<qint32>::max() || blocks < std::numeric_limits<qint32>::min())
        throw RuntimeFault(RuntimeFault::Overflow,
                                    QStringLiteral("Overflow: the block grid has more than 2147483647 blocks (%1 x %2 x "
                                                   "%3).")
                                        .arg(grid.NumberOfX())
                                        .arg(grid.NumberOfY())
                                        .arg(grid.NumberOfZ()));
    return qint32(blocks);
}

// With an active polygon both the block and the sample flags come from the inclusion routine, and
// false means the report holds an error. Without one every block is included, and the samples are
// too only if resetSampleFlags is set; otherwise the caller's sample flags stay as they are.
bool SetInclusions(qint32 pictureContent, const PolygonRestriction& polygon, const MapSamples& samples,
                   const clsGeospatialParameters& grid, const MapProductArrays& arrays, bool resetSampleFlags,
                   clsErrorReport& report)
{
    if (polygon.Active) {
        // The sample flags are lent to the set by a move and must be moved back before the error
        // test, so that the caller has them again on the failing path too.
        SampleSet set = SamplesOf(samples, std::move(*arrays.DataIncludeFlags));
        modInterpolationInclusion::ConfigureSpatialInclusions(pictureContent, samples.NumberOfSamples,
                                                              *polygon.LevelBoundaryCounts, *polygon.DepthLevels,
                                                              grid, nullptr, *polygon.LineCounts, *polygon.Lines, set,
                                                              *arrays.IncludeFlags, report);
        *arrays.DataIncludeFlags = std::move(set.Included);
        return report.ErrorID() == 0;
    }
    SetAll(*arrays.IncludeFlags, BlockCount(grid));
    if (resetSampleFlags)
        SetAll(*arrays.DataIncludeFlags, samples.NumberOfSamples);
    return true;
}

// Packs the included samples into compact, whose indexes therefore no longer match those of the
// complete set. Returns false for a reported error and also when no sample is left, for example
// when the polygon encloses none; the second case stops with the no-data text.
bool IncludedPoints(const MapSamples& samples, const runtime::Array1<bool>& included, bool useOnlySelectedData,
                    SampleSet& compact, clsErrorReport& report)
{
    qint32 count = 0;
    compact.ThreeDimensional = samples.ThreeDimensional;
    modInterpolationDataFile::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
        *samples.Values, *samples.Eastings, *samples.Northings,
        samples.Depths ? *samples.Depths : runtime::Array1<double>(), included, samples.ThreeDimensional,
        compact.Values, compact.Eastings, compact.Northings, compact.Depths, useOnlySelectedData, count, report);
    if (report.ErrorID() != 0)
        return false;
    if (count == 0) {
        report.Stop(NoDataText());
        return false;
    }
    return true;
}

// Runs inclusion, packing and interpolation in that order, since packing reads the sample flags
// the inclusion step has just set. Estimates and variances stay in run for the caller to move out
// after a true result, whereas the inclusion flags are written straight into arrays.
bool EstimateOnGrid(const StatusText& status, qint32 inclusionContent, const PolygonRestriction& polygon,
                    const MapSamples& samples, const EstimationSettings& settings, const clsIndicatorCutoffs& cutoffs,
                    qint32 postProcessingOption, double postProcessingParameter, const MapProductArrays& arrays,
                    GridRunResult& run, clsErrorReport& report)
{
    ShowCalculating(status);
    const clsGeospatialParameters& grid = *settings.Grid;
    const qint32 blocks = BlockCount(grid);
    if (!SetInclusions(inclusionContent, polygon, samples, grid, arrays, true, report))
        return false;

    SampleSet compact;
    if (!IncludedPoints(samples, *arrays.DataIncludeFlags, settings.UseOnlySelectedData, compact, report))
        return false;

    // A scheme that runs no driver leaves every block unset rather than at 0.
    run.Estimates.ReDim(1, blocks);
    run.Variances.ReDim(1, blocks);
    for (double& v : run.Estimates)
        v = modModeling::NoValueMarker;
    for (double& v : run.Variances)
        v = modModeling::NoValueMarker;
    modInterpolationDispatch::ProduceRawContourMap(grid, *arrays.IncludeFlags, *settings.Models, cutoffs,
                                                   settings.AssumeLogNormal, postProcessingOption, postProcessingParameter, true,
                                                   true, compact, run, report);
    // A reported error is tested before run.Success so that it keeps its own message instead of
    // being replaced by the no-estimates text.
    if (report.ErrorID() != 0)
        return false;
    if (!run.Success) {
        // Not one block could be estimated, and the user has been told so: there is no map, and
        // the arrays of the map drawn before stay as they were, under no picture.
        report.StopAlreadyTold(modInterpolationRuns::NoEstimatesText());
        return false;
    }
    // Both arrays leave here with one marker for a block without a value, so later steps need to
    // test for only one.
    NormaliseUnestimatedBlocks(run.Estimates);
    NormaliseUnestimatedBlocks(run.Variances);
    return true;
}

QString NoDataText()
{
    return QStringLiteral("No data are available for completing the map.");
}

// The comparison is exact, so a value merely close to the marker is kept as an estimate.
void NormaliseUnestimatedBlocks(runtime::Array1<double>& values)
{
    for (double& v : values)
        if (v == modInterpolationRuns::OutsideNoEstimate)
            v = modModeling::NoValueMarker;
}

// settings.Cutoffs is dereferenced whatever the scheme, so it must be set. success becomes true
// only as the last step, after the results and posted values are in place.
void DevelopEstimationMap(const StatusText& status, const PolygonRestriction& polygon, const MapSamples& samples,
                          const EstimationSettings& settings, const MapProductArrays& arrays, bool& success,
                          clsErrorReport& report)
{
    Enter(report, "DevelopEstimationMap");
    Guarded(success, report, [&] {
        GridRunResult run;
        if (!EstimateOnGrid(status, EstimationPictureContent, polygon, samples, settings, *settings.Cutoffs, 1, 1.0,
                            arrays, run, report))
            return;
        *arrays.ResultValues = std::move(run.Estimates);
        *arrays.VarianceValues = std::move(run.Variances);
        // Posted values come from the complete samples, not the compact set, so they line up with
        // DataIncludeFlags.
        CopySampleValues(samples, *arrays.DataResultValues);
        success = true;
    });
}

// Makes the same grid run as the estimation map but with empty cutoffs, so settings.Cutoffs is not
// read. The variances go into ResultValues as the quantity to draw; the estimates are dropped and
// VarianceValues is not written.
void DevelopVarianceMap(const StatusText& status, const PolygonRestriction& polygon, const MapSamples& samples,
                        const EstimationSettings& settings, const MapProductArrays& arrays, bool& success,
                        clsErrorReport& report)
{
    Enter(report, "DevelopVarianceMap");
    Guarded(success, report, [&] {
        const clsIndicatorCutoffs noCutoffs;
        GridRunResult run;
        if (!EstimateOnGrid(status, EstimationPictureContent, polygon, samples, settings, noCutoffs, 1, 1.0, arrays,
                            run, report))
            return;
        *arrays.ResultValues = std::move(run.Variances);
        arrays.DataResultValues->ReDim(1, samples.NumberOfSamples);
        // Each sample posts 0 here, as its measured value is not a variance and could not be
        // compared with the blocks.
        for (double& v : *arrays.DataResultValues)
            v = 0.0;
        success = true;
    });
}

// Needs no interpolation, so ResultValues and VarianceValues are left alone. Without a polygon the
// sample flags also keep their earlier state, because the reset is switched off.
void DevelopGridMap(const StatusText& status, const PolygonRestriction& polygon, const MapSamples& samples,
                    const clsGeospatialParameters& grid, const MapProductArrays& arrays, bool& success,
                    clsErrorReport& report)
{
    Enter(report, "DevelopGridMap");
    Guarded(success, report, [&] {
        ShowCalculating(status);
        if (!SetInclusions(GridPictureContent, polygon, samples, grid, arrays, false, report))
            return;
        CopySampleValues(samples, *arrays.DataResultValues);
        success = true;
    });
}

namespace {

// Steps of the data plot after its trail segment: the slices, the inclusions and the posted
// values.
void PlotData(const DataPlotView& view, const MapSamples& samples, const PolygonRestriction& polygon,
              const clsGeospatialParameters& grid, const MapProductArrays& arrays, clsErrorReport& report)
{
    // For three-dimensional data a slice returns to level 1 only when the contaminant has changed,
    // and only in the plane on show: going from contaminant 2 to 3 in the XZ view resets the
    // northing level and keeps the other two. Redrawing the same contaminant keeps the user's
    // slice.
    if (view.ThreeDimensionalData) {
        const bool otherContaminant = view.CurrentContaminantIndex != view.LastSelectedContaminant;
        if (otherContaminant && view.ShowingXY)
            *view.CurrentDepthLevel = 1;
        if (otherContaminant && view.ShowingXZ)
            *view.CurrentNorthingLevel = 1;
        if (otherContaminant && view.ShowingYZ)
            *view.CurrentEastingLevel = 1;
    } else {
        *view.CurrentDepthLevel = 1;
    }
    arrays.DataResultValues->ReDim(1, samples.NumberOfSamples);
    arrays.DataIncludeFlags->ReDim(1, samples.NumberOfSamples);
    // Only sample inclusion is worked out here; the block flags are not touched.
    if (polygon.Active) {
        modInterpolationInclusion::DetermineDataInclusion(
            samples.NumberOfSamples, *samples.Eastings, *samples.Northings,
            samples.Depths ? *samples.Depths : runtime::Array1<double>(), samples.ThreeDimensional,
            DataPlotPictureContent, *arrays.DataIncludeFlags, *polygon.LevelBoundaryCounts, *polygon.DepthLevels,
            *polygon.LineCounts, *polygon.Lines, grid, report);
        if (report.ErrorID() != 0)
            return;
    } else {
        SetAll(*arrays.DataIncludeFlags, samples.NumberOfSamples);
    }
    CopySampleValues(samples, *arrays.DataResultValues);
}

}  // namespace

// There is no success parameter, so the flag Guarded requires is discarded and the outcome is read
// from the report.
void DevelopDataPlotMap(const DataPlotView& view, const MapSamples& samples, const PolygonRestriction& polygon,
                        const clsGeospatialParameters& grid, const MapProductArrays& arrays, clsErrorReport& report)
{
    Enter(report, "DevelopDataPlotMap");
    bool unused = false;
    Guarded(unused, report, [&] { PlotData(view, samples, polygon, grid, arrays, report); });
}

QString NoPointsExceededText() { return QStringLiteral("No points exceeded specified threshold."); }

QString PooledItemIsNotScreenedText()
{
    return QStringLiteral("A pooled item sums several contaminants and has no one value to screen: choose a single "
                          "contaminant for the data screen.");
}

// The full data plot runs first, so slices, inclusions and posted values are set even when the
// screening then stops for a pooled item or for lack of samples.
void DevelopDataScreenMap(const DataPlotView& view, const MapSamples& samples, const PolygonRestriction& polygon,
                          const clsGeospatialParameters& grid, const MapProductArrays& arrays,
                          const DataScreen& screen, clsErrorReport& report)
{
    Enter(report, "DevelopDataScreenMap");
    bool unused = false;
    Guarded(unused, report, [&] {
        PlotData(view, samples, polygon, grid, arrays, report);
        if (report.ErrorID() != 0)
            return;
        // A pooled item sums several contaminants: it has no one value to screen, and the marks
        // of the item screened before would fall on other samples.
        if (screen.Pooled) {
            report.Stop(PooledItemIsNotScreenedText());
            return;
        }
        if (samples.NumberOfSamples < 1) {
            report.Stop(NoDataText());
            return;
        }
        const clsErrorReport::Trail trail(report, QStringLiteral("DataScreenManager"));
        // The criterion is the default threshold; the optional Decision callback may replace it
        // through the reference. If it returns false, the step ends before DecisionValue and the
        // screen flags are written.
        double decision = screen.Criterion;
        if (screen.Decision && !screen.Decision(decision, report))
            return;
        *screen.DecisionValue = decision;
        screen.ScreenFlags->ReDim(1, samples.NumberOfSamples);
        long flagged = 0;
        // A value equal to the threshold is flagged: at 5, samples of 4.9, 5 and 7 give false,
        // true, true and a count of 2. The inclusion flags are not consulted, so samples outside
        // the polygon are screened and counted as well.
        for (long i = 1; i <= samples.NumberOfSamples; ++i) {
            (*screen.ScreenFlags)(i) = (*samples.Values)(i) >= decision;
            flagged += (*screen.ScreenFlags)(i) ? 1 : 0;
        }
        // Finding nothing is a valid result: the user gets a message, no error is reported, and
        // the all-false flags stand.
        if (flagged == 0)
            modModellingMessages::ShowMessage(NoPointsExceededText());
    });
}

}  // namespace modMapProducts
