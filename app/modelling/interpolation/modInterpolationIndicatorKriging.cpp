/*
 * Estimates a grid from samples by indicator kriging: it works out the share of samples at or
 * below each cut-off, runs an outside routine once per tile, and merges the tiles' outputs into
 * one value per block. The stages hand data on through files in the work folder, so the order of
 * data file, tiles and post-processing must hold. Steps can signal failure through the shared
 * error report without throwing, which is why ErrorID is tested between them; thrown faults end up
 * in the same report. Success is set only by the last check on the finished estimates.
 */
#include "app/modelling/interpolation/modInterpolationIndicatorKriging.h"

#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/interpolation/modInterpolationDataFile.h"
#include "app/modelling/interpolation/modInterpolationParameterFiles.h"
#include "app/modelling/interpolation/modInterpolationPostIK.h"
#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/interpolation/modOutsideRoutines.h"
#include "app/modelling/modStatisticalFunctions.h"
#include "app/modelling/interpolation/modWorkFolder.h"

#include <QFile>

namespace modInterpolationIndicatorKriging {

using modInterpolationTiles::GridTile;

// The share is counted by a full pass over the values for each cut-off, so neither array has to be
// sorted. Values 1, 2, 2 and 5 with a cut-off of 2 give 3 / 4 = 0.75, because a value equal to the
// cut-off counts as at or below it.
void CalculateEmpiricalCDFAtCutoffs(qint32 count, const runtime::Array1<double>& cutoffs,
                                    const runtime::Array1<double>& values, runtime::Array1<double>& cdf)
{
    const long n = values.UBound();
    cdf.ReDim(1, count);
    for (qint32 k = 1; k <= count; ++k) {
        if (n <= 0)
            throw RuntimeFault::Standard(RuntimeFault::DivisionByZero);
        long atOrBelow = 0;
        for (long i = 1; i <= n; ++i)
            if (values(i) <= cutoffs(k))
                ++atOrBelow;
        // Both counts are converted first, as whole-number division would turn 3 / 4 into 0.
        cdf(k) = double(atOrBelow) / double(n);
    }
}

void IndicatorKrigingMethod(const clsGeospatialParameters& grid, const runtime::Array1<bool>& included,
                            const colBasicCorrelationModels& models, const clsIndicatorCutoffs& cutoffs,
                            qint32 postProcessingOption, double postProcessingParameter, bool writeDataFile,
                            bool showMessages, const SampleSet& samples, GridRunResult& result, qint32& tileSize,
                            qint32& remX, qint32& remY, qint32& tilesX, qint32& tilesY, clsErrorReport& report)
{
    const runtime::Array1<double>& values = samples.Values;
    const bool threeDimensional = samples.ThreeDimensional;
    runtime::Array1<double>& results = result.Estimates;
    bool& success = result.Success;
    qint32& unestimatedCount = result.UnestimatedCount;
    clsErrorReport::Trail trail(report, QStringLiteral("IndicatorKrigingMethod"));
    success = false;
    try {
        runtime::Array1<double> cutoffValues;
        cutoffs.ReturnTheEntireArray(cutoffValues);
        const qint32 numberOfCutoffs = cutoffs.NumberOfCutoffs();
        runtime::Array1<double> cdf;
        CalculateEmpiricalCDFAtCutoffs(numberOfCutoffs, cutoffValues, values, cdf);
        if (writeDataFile) {
            modInterpolationDataFile::SetupTheTemporaryDataFile(values, samples.Eastings, samples.Northings, samples.Depths,
                                                                false,
                                                                threeDimensional, grid, report);
            // A failed write can be told through the report alone, so without this test the tiles
            // would run on a missing or incomplete data file.
            if (report.ErrorID() != 0)
                return;
        }
        tileSize = modInterpolationTiles::TileSize;
        const bool allTilesRan = modInterpolationTiles::RunTiledGrid(
            grid, tilesX, tilesY, remX, remY,
            [&](const GridTile& tile) {
                // The cut-offs and their CDF come from all the samples and are the same for each
                // tile, so neighbouring tiles work from one distribution. Only the tile and the
                // name its output is kept under change.
                CalculateIndicatorKrigingValues(
                    grid, models, threeDimensional, numberOfCutoffs, cutoffValues, cdf, tile,
                    modInterpolationTiles::IndicatorTileFileName(tile.row, tile.column, tilesX, tilesY), report);
            },
            report);
        if (!allTilesRan)
            return;
        // Empty samples with at least one cut-off have already raised a fault in the CDF step, so
        // they do not get as far as the fallback of 0.
        const double minimum = modStatisticalFunctions::MinimumOfArray(values).value_or(0);
        const double maximum = modStatisticalFunctions::MaximumOfArray(values).value_or(0);
        modInterpolationPostIK::PostIKAnalysis(numberOfCutoffs, cutoffValues, minimum, maximum, grid,
                                               grid.NumberOfX(), grid.NumberOfY(), grid.NumberOfZ(), threeDimensional,
                                               postProcessingOption, postProcessingParameter, remX, remY, tilesX,
                                               tilesY, tileSize, results, report);
        if (report.ErrorID() != 0)
            return;
    } catch (...) {
        modInterpolationRuns::RecordSetUpFault(report);
        return;
    }
    // The final check has its own try block so that a fault in it is worded as a problem with the
    // results and not as one of setting up the run.
    try {
        success = modInterpolationRuns::EstimatesAreUsable(results, included, showMessages, unestimatedCount);
    } catch (...) {
        report.RecordCurrentException();
        report.setErrorLocation(report.ErrorLocation() + QStringLiteral("\\CheckForUnestimatedValues"));
        report.setErrorDescription(QStringLiteral("An unexpected error (") + report.ErrorDescription()
                                   + QStringLiteral(") occured while processing kriging results."));
    }
}

void CalculateIndicatorKrigingValues(const clsGeospatialParameters& grid, const colBasicCorrelationModels& models,
                                     bool threeDimensional, qint32 numberOfCutoffs,
                                     const runtime::Array1<double>& cutoffValues, const runtime::Array1<double>& cdf,
                                     const GridTile& tile, const QString& tileFileName, clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("CalculateIndicatorKrigingValues"), [&] {
        // With the old output gone, finding the file after the run proves that this tile's run
        // wrote it. Otherwise a run that failed silently would pass on the results of the tile
        // before.
        modInterpolationRuns::DeleteWorkFile(QStringLiteral("ik3d.out"));
        modInterpolationParameterFiles::WriteIndicatorKrigingParametersToFile(
            threeDimensional, grid, models, numberOfCutoffs, cutoffValues, cdf, tile, tileFileName, report);
        if (report.ErrorID() != 0)
            return;
        modOutsideRoutines::DoIK();
        const QString output = modWorkFolder::WorkFile(QStringLiteral("ik3d.out"));
        const QString kept = modWorkFolder::WorkFile(tileFileName);
        if (!QFile::exists(output))
            throw RuntimeFault::Standard(RuntimeFault::FileNotFound);
        // QFile::copy refuses to overwrite, so a file kept from an earlier run must go first. The
        // result of the removal needs no test: if the old file is still there, the copy fails and
        // raises the fault below.
        QFile::remove(kept);
        if (!QFile::copy(output, kept))
            throw RuntimeFault::Standard(RuntimeFault::PathFileAccessError);
    });
}

}  // namespace modInterpolationIndicatorKriging
