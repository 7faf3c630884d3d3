/*
 * Checks the sample values first, then hands the run to the one driver that matches the grid's
 * interpolation scheme. The drivers get the samples read-only and share one GridRunResult for
 * their output. Refusals and faults are gathered in the report, whose error ID is read once the
 * run is over and decides whether Success must be lowered.
 */
#include "app/modelling/interpolation/modInterpolationDispatch.h"

#include "app/modelling/interpolation/modGriddingProgress.h"
#include "app/modelling/interpolation/modInterpolationIndicatorKriging.h"
#include "app/modelling/interpolation/modInterpolationInverseDistance.h"
#include "app/modelling/interpolation/modInterpolationNeighbors.h"
#include "app/modelling/interpolation/modInterpolationOrdinaryKriging.h"
#include "app/modelling/parameters/modModeling.h"
#include "platform/runtime/NumberText.h"

#include <cmath>
#include <limits>

namespace modInterpolationDispatch {

namespace {

// Every scheme works with the squares of the values or their differences (the variances, the
// kriging system, the spread the legend classes divide): a value whose square lies beyond the
// largest number turns them into infinities, and the estimate into no number at all. The
// first such sample, named by its place; empty when there is none.
QString ValueTooLargeToEstimate(const SampleSet& samples)
{
    // The root is about 1.34E+154, so a value of 1E+154 passes and one of 1E+155 is named; it is
    // computed once and kept.
    static const double largestRoot = std::sqrt(std::numeric_limits<double>::max());
    const runtime::Array1<double>& values = samples.Values;
    // Without values there is nothing to name, so the run goes on to the driver.
    if (!values.IsAllocated())
        return {};
    long count = 0;
    long first = 0;
    // The negated comparison also catches a value that is not a number. The count rises for every
    // such sample, but the index is stored only at the first: samples 4 and 9 give count 2 and
    // first 4.
    for (long i = values.LBound(); i <= values.UBound(); ++i)
        if (!(std::fabs(values(i)) <= largestRoot) && ++count == 1)
            first = i;
    if (count == 0)
        return {};
    // The index found in the values is used for the coordinates too, so the sample arrays must
    // share one numbering.
    QString place = runtime::GeneralNumberText(samples.Eastings(first)) + QStringLiteral(", ")
                    + runtime::GeneralNumberText(samples.Northings(first));
    if (samples.ThreeDimensional && samples.Depths.IsAllocated())
        place += QStringLiteral(", depth ") + runtime::GeneralNumberText(samples.Depths(first));
    QString message = QStringLiteral("The sample at %1 has the value %2, which is too large to estimate from: its "
                                     "square lies beyond the largest number the program computes with (about "
                                     "1.8E+308), and the estimation works with the squares of the values and of "
                                     "their differences.")
                          .arg(place, runtime::NumberToText(values(first)));
    // The first sample is already named in the message, so only the remaining ones are counted
    // here.
    if (count > 1)
        message += QStringLiteral(" %1 other sample(s) are as large.").arg(count - 1);
    return message + QStringLiteral(" Correct the value with Tools > Edit Data . . ., or leave the sample out.");
}

}  // namespace

void ProduceRawContourMap(const clsGeospatialParameters& grid, const runtime::Array1<bool>& included,
                          const colBasicCorrelationModels& models, const clsIndicatorCutoffs& cutoffs, bool logNormal,
                          qint32 postProcessingOption, double postProcessingParameter, bool writeDataFile,
                          bool showMessages, const SampleSet& samples, GridRunResult& result, clsErrorReport& report)
{
    // Set before the run because an unknown scheme code reaches no driver that could set it.
    result.Success = true;
    // Reported ahead of the value check, so the clock of the living watch starts even when the run
    // is then refused.
    modGriddingProgress::GriddingBegins();
    RunUnderErrorTrail(report, QStringLiteral("ProduceRawContourMap"), [&] {
        // Done before the switch, so that no driver starts on such values and the estimates stay
        // as the caller passed them. Each element of the values is checked, whatever its inclusion
        // flag says.
        if (const QString tooLarge = ValueTooLargeToEstimate(samples); !tooLarge.isEmpty()) {
            report.Stop(tooLarge);
            return;
        }
        switch (grid.ChosenInterpolationScheme()) {
        case clsGeospatialParameters::NaturalNeighbor:
            modInterpolationNeighbors::NaturalNeighborMethod(grid, included, writeDataFile, showMessages, samples,
                                                             result, report);
            break;
        case clsGeospatialParameters::IndicatorKriging: {
            // The driver's signature asks for these five tile figures; nothing here reads them
            // after the call.
            qint32 tileSize = 0, remX = 0, remY = 0, tilesX = 0, tilesY = 0;
            modInterpolationIndicatorKriging::IndicatorKrigingMethod(
                grid, included, models, cutoffs, postProcessingOption, postProcessingParameter, writeDataFile,
                showMessages, samples, result, tileSize, remX, remY, tilesX, tilesY, report);
            break;
        }
        case clsGeospatialParameters::OrdinaryKriging: {
            // The local keeps its hold on the model until the driver returns, since the driver
            // gets only the raw pointer. That pointer is null when no model has the key.
            const auto model = models.BasicModelAssociatedWithCutoffKey(modModeling::OrdinaryKrigingKey());
            modInterpolationOrdinaryKriging::OrdinaryKrigingMethod(grid, included, model.get(), logNormal,
                                                                   writeDataFile, showMessages, samples, result,
                                                                   report);
            break;
        }
        case clsGeospatialParameters::InverseDistance:
            modInterpolationInverseDistance::InverseDistanceMethod(grid, included, writeDataFile, showMessages,
                                                                   samples, result, report);
            break;
        case clsGeospatialParameters::NearestNeighbor:
            modInterpolationNeighbors::NearestNeighborMethod(grid, included, writeDataFile, showMessages, samples,
                                                             result, report);
            break;
        default: break;
        }
    });
    // Read after the trail has closed, when a fault from the driver is already recorded. Success
    // is only ever lowered here, so a false set by the driver itself stands.
    if (report.ErrorID() != 0)
        result.Success = false;
}

}  // namespace modInterpolationDispatch
