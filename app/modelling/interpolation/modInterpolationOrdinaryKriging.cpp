/*
 * Estimates a grid and its kriging variances by ordinary kriging, tile by tile, through an outside
 * routine. To save time, one tile's output is stored in the background while the routine grids the
 * next tile, with at most one such job pending. Each tile therefore waits for the job before it,
 * and the whole run waits for the last job before the estimates are checked. For lognormal data
 * the stored values are logarithms at first and are turned back into original units tile by tile.
 * The estimates and variances are shared with the background job and must stay alive and unresized
 * until it has finished.
 */
#include "app/modelling/interpolation/modInterpolationOrdinaryKriging.h"

#include "app/modelling/interpolation/OutputFileReader.h"
#include "app/modelling/interpolation/modWorkFolder.h"
#include "platform/runtime/Progress.h"
#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/interpolation/modInterpolationDataFile.h"
#include "app/modelling/interpolation/modInterpolationParameterFiles.h"
#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/interpolation/modOutsideRoutines.h"

#include <cmath>

namespace modInterpolationOrdinaryKriging {

using modInterpolationTiles::GridTile;

void OrdinaryKrigingMethod(const clsGeospatialParameters& grid, const runtime::Array1<bool>& included,
                           const clsBasicCorrelationModel* model, bool logNormal, bool writeDataFile,
                           bool showMessages, const SampleSet& samples, GridRunResult& result, clsErrorReport& report)
{
    const bool threeDimensional = samples.ThreeDimensional;
    runtime::Array1<double>& estimates = result.Estimates;
    runtime::Array1<double>& variances = result.Variances;
    bool& success = result.Success;
    clsErrorReport::Trail trail(report, QStringLiteral("OrdinaryKrigingMethod"));
    modInterpolationRuns::DeleteWorkFile(QStringLiteral("kt3d.out"));
    success = false;
    try {
        if (writeDataFile) {
            // The logNormal flag given to the writer must match the one used when storing, because
            // the storing step takes the estimates as logarithms if it is set. The same holds for
            // a data file left from an earlier run when writeDataFile is off.
            modInterpolationDataFile::SetupTheTemporaryDataFile(samples.Values, samples.Eastings, samples.Northings,
                                                                samples.Depths, logNormal,
                                                                threeDimensional, grid, report);
            if (report.ErrorID() != 0)
                return;
        }
        const double mean = modInterpolationDataFile::MeanOfArray(samples.Values);
        const qint64 nodes = qint64(grid.NumberOfX()) * grid.NumberOfY() * grid.NumberOfZ();
        // Both arrays get their final size before the first tile, since resizing them later would
        // pull the storage from under a running background job.
        estimates.ReDim(1, nodes);
        variances.ReDim(1, nodes);
        qint32 tilesX = 0, tilesY = 0, remX = 0, remY = 0;
        // Each tile's results are stored while the routine grids the next one.
        runtime::WorkBeside storing;
        const bool allTilesRan = modInterpolationTiles::RunTiledGrid(
            grid, tilesX, tilesY, remX, remY,
            [&](const GridTile& tile) {
                CalculateOrdinaryKrigingValues(threeDimensional, tile, grid, model, logNormal, mean, estimates, variances,
                                               report, &storing);
            },
            report);
        if (!allTilesRan)
            return;
        // The last tile's storing, under the trail of the tile's own step as every other's.
        if (!RunUnderErrorTrail(report, QStringLiteral("CalculateOrdinaryKrigingValues"), [&] { storing.Wait(); }))
            return;
        // This check may only follow the wait above. Before it, the last tile's nodes could still
        // be unwritten or hold logarithms.
        success = modInterpolationRuns::EstimatesAreUsable(estimates, included, showMessages,
                                                                   result.UnestimatedCount);
    } catch (...) {
        modInterpolationRuns::RecordSetUpFault(report);
    }
}

// With a null storing pointer the tile's results are read before the method returns. With one
// given, the method returns while they are still being stored, and a fault in that work shows up
// only at the next wait.
void CalculateOrdinaryKrigingValues(bool threeDimensional, const GridTile& tile, const clsGeospatialParameters& grid,
                                    const clsBasicCorrelationModel* model, bool logNormal, double mean,
                                    runtime::Array1<double>& estimates, runtime::Array1<double>& variances,
                                    clsErrorReport& report, runtime::WorkBeside* storing)
{
    RunUnderErrorTrail(report, QStringLiteral("CalculateOrdinaryKrigingValues"), [&] {
        // The storing of the tile before goes on while this one is gridded. Where this tile fails
        // too, the fault the tile before met comes first, as it did when each tile was stored
        // before the next began.
        const QString here = report.ErrorLocation();
        // Waiting passes on a fault of the tile before as an exception, so calling this ahead of
        // reporting the current tile's own fault gives the earlier one precedence.
        const auto earlierFaultFirst = [&] {
            if (storing)
                storing->Wait();
        };
        modInterpolationParameterFiles::WriteOrdinaryKrigingParametersToFile(threeDimensional, grid, model, tile,
                                                                             mean, report);
        if (report.ErrorID() != 0) {
            // The report already holds this tile's fault. If the wait throws, the location is put
            // back to the value saved on entry and the earlier tile's fault is recorded over it;
            // if not, the report stays as it is.
            try {
                earlierFaultFirst();
            } catch (...) {
                report.setErrorLocation(here);
                report.RecordCurrentException();
            }
            return;
        }
        try {
            modOutsideRoutines::DoKrig();
        } catch (...) {
            // If the wait throws, its exception replaces the one being handled; if it returns, the
            // bare throw passes on this tile's own fault.
            earlierFaultFirst();
            throw;
        }
        // The job before must be over before a new one is started, which also keeps two jobs from
        // writing to the arrays at once.
        earlierFaultFirst();
        if (!storing) {
            ReadOrdinaryKrigingResults(tile, grid, logNormal, estimates, variances);
            return;
        }
        OutputFileReader file(modWorkFolder::WorkFile(QStringLiteral("kt3d.out")));
        // The reader and the tile belong to the job itself, because both would be gone once this
        // method returns. The grid and the two arrays are only referred to, so their owners must
        // outlast the job. The lambda is mutable because reading changes the reader.
        storing->Start([file = std::move(file), tile, &grid, logNormal, &estimates, &variances]() mutable {
            StoreOrdinaryKrigingResults(file, tile, grid, logNormal, estimates, variances);
        });
    });
}

void ReadOrdinaryKrigingResults(const GridTile& tile, const clsGeospatialParameters& grid, bool logNormal,
                                runtime::Array1<double>& estimates, runtime::Array1<double>& variances)
{
    OutputFileReader file(modWorkFolder::WorkFile(QStringLiteral("kt3d.out")));
    StoreOrdinaryKrigingResults(file, tile, grid, logNormal, estimates, variances);
}

void StoreOrdinaryKrigingResults(OutputFileReader& file, const GridTile& tile, const clsGeospatialParameters& grid,
                                 bool logNormal, runtime::Array1<double>& estimates,
                                 runtime::Array1<double>& variances)
{
    // The nodes are remembered so that the back-transformation touches this tile alone. Going over
    // the whole grid would apply the exponential again to tiles already converted.
    std::vector<qint64> tileNodes;
    tileNodes.reserve(std::size_t(tile.nx) * std::size_t(tile.ny) * std::size_t(tile.nz));
    modInterpolationTiles::ReadTileRecords(file, tile, grid.NumberOfX(), grid.NumberOfY(), 5,
                                           [&](qint64 node, const double* record) {
                                               estimates(node) = modInterpolationRuns::FromOutsideMarker(record[3]);
                                               variances(node) = modInterpolationRuns::FromOutsideMarker(record[4]);
                                               tileNodes.push_back(node);
                                           });
    if (!logNormal)
        return;
    for (qint64 node : tileNodes) {
        double& estimate = estimates(node);
        double& variance = variances(node);
        // Blocks without an estimate must be left out, as the exponential of -1E+20 is 0 and would
        // look like a real estimate.
        if (estimate == modModeling::NoValueMarker)
            continue;
        // The lognormal formulas need a variance of at least 0. A negative one, which includes the
        // no-value marker, makes the block count as not estimated.
        if (variance < 0) {
            estimate = modModeling::NoValueMarker;
            variance = modModeling::NoValueMarker;
        } else if (variance > 0) {
            double mean = 0, backVariance = 0;
            BackTransformLognormalEstimate(mean, backVariance, estimate, variance);
            estimate = mean;
            variance = backVariance;
        } else {
            // With zero variance the general formulas reduce to exp(mu) and a variance of 0, so
            // only the estimate has to change.
            estimate = std::exp(estimate);
            if (!std::isfinite(estimate))
                throw RuntimeFault::Standard(RuntimeFault::Overflow);
        }
    }
}

// Turns the mean and variance of the logarithms into those of the lognormal values. For mu = 0 and
// s2 = 1 the mean is exp(0.5), about 1.649, and the variance is e * (e - 1), about 4.671.
void BackTransformLognormalEstimate(double& mean, double& variance, double mu, double s2)
{
    const double m = std::exp(mu + s2 / 2);
    const double v = std::exp(2 * mu + s2) * (std::exp(s2) - 1);
    // The variance grows with the square of the mean and can overflow while the mean is still
    // finite, as with mu = 400 and s2 = 1, so both are tested. The outputs are set only afterwards
    // and keep their old values on a fault.
    if (!std::isfinite(m) || !std::isfinite(v))
        throw RuntimeFault::Standard(RuntimeFault::Overflow);
    mean = m;
    variance = v;
}

}  // namespace modInterpolationOrdinaryKriging
