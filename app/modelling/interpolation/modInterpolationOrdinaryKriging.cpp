#include "app/modelling/interpolation/modInterpolationOrdinaryKriging.h"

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
            modInterpolationDataFile::SetupTheTemporaryDataFile(samples.Values, samples.Eastings, samples.Northings,
                                                                samples.Depths, logNormal,
                                                                threeDimensional, grid, report);
            if (report.ErrorID() != 0)
                return;
        }
        const double mean = modInterpolationDataFile::MeanOfArray(samples.Values);
        const qint64 nodes = qint64(grid.NumberOfX()) * grid.NumberOfY() * grid.NumberOfZ();
        estimates.ReDim(1, nodes);
        variances.ReDim(1, nodes);
        qint32 tilesX = 0, tilesY = 0, remX = 0, remY = 0;
        const bool allTilesRan = modInterpolationTiles::RunTiledGrid(
            grid, tilesX, tilesY, remX, remY,
            [&](const GridTile& tile) {
                CalculateOrdinaryKrigingValues(threeDimensional, tile, grid, model, logNormal, mean, estimates, variances,
                                               report);
            },
            report);
        if (!allTilesRan)
            return;
        success = modInterpolationRuns::EstimatesAreUsable(estimates, included, showMessages,
                                                                   result.UnestimatedCount);
    } catch (...) {
        modInterpolationRuns::RecordSetUpFault(report, QStringLiteral("kt3d.par"));
    }
}

void CalculateOrdinaryKrigingValues(bool threeDimensional, const GridTile& tile, const clsGeospatialParameters& grid,
                                    const clsBasicCorrelationModel* model, bool logNormal, double mean,
                                    runtime::Array1<double>& estimates, runtime::Array1<double>& variances,
                                    clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("CalculateOrdinaryKrigingValues"), [&] {
        modInterpolationParameterFiles::WriteOrdinaryKrigingParametersToFile(threeDimensional, grid, model, tile,
                                                                             mean, report);
        if (report.ErrorID() != 0)
            return;
        modOutsideRoutines::DoKrig();
        ReadOrdinaryKrigingResults(tile, grid, logNormal, estimates, variances);
    });
}

void ReadOrdinaryKrigingResults(const GridTile& tile, const clsGeospatialParameters& grid, bool logNormal,
                                runtime::Array1<double>& estimates, runtime::Array1<double>& variances)
{
    std::vector<qint64> tileNodes;
    tileNodes.reserve(std::size_t(tile.nx) * std::size_t(tile.ny) * std::size_t(tile.nz));
    modInterpolationTiles::ReadTileRecords(QStringLiteral("kt3d.out"), tile, grid.NumberOfX(), grid.NumberOfY(), 5,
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
        if (estimate == modModeling::NoValueMarker)
            continue;
        if (variance < 0) {
            estimate = modModeling::NoValueMarker;
            variance = modModeling::NoValueMarker;
        } else if (variance > 0) {
            double mean = 0, backVariance = 0;
            BackTransformLognormalEstimate(mean, backVariance, estimate, variance);
            estimate = mean;
            variance = backVariance;
        } else {
            estimate = std::exp(estimate);
            if (!std::isfinite(estimate))
                throw RuntimeFault::Standard(RuntimeFault::Overflow);
        }
    }
}

void BackTransformLognormalEstimate(double& mean, double& variance, double mu, double s2)
{
    const double m = std::exp(mu + s2 / 2);
    const double v = std::exp(2 * mu + s2) * (std::exp(s2) - 1);
    if (!std::isfinite(m) || !std::isfinite(v))
        throw RuntimeFault::Standard(RuntimeFault::Overflow);
    mean = m;
    variance = v;
}

}  // namespace modInterpolationOrdinaryKriging
