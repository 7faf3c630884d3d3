#include "app/modelling/interpolation/modInterpolationInverseDistance.h"

#include "app/modelling/interpolation/modInterpolationDataFile.h"
#include "app/modelling/interpolation/modInterpolationParameterFiles.h"
#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/interpolation/modOutsideRoutines.h"

namespace modInterpolationInverseDistance {

using modInterpolationTiles::GridTile;

void InverseDistanceMethod(const clsGeospatialParameters& grid, const runtime::Array1<bool>& included,
                           bool writeDataFile, bool showMessages, const SampleSet& samples, GridRunResult& result,
                           clsErrorReport& report)
{
    const bool threeDimensional = samples.ThreeDimensional;
    runtime::Array1<double>& estimates = result.Estimates;
    bool& success = result.Success;
    clsErrorReport::Trail trail(report, QStringLiteral("InverseDistanceMethod"));
    modInterpolationRuns::DeleteWorkFile(QStringLiteral("id.out"));
    success = false;
    try {
        if (writeDataFile) {
            modInterpolationDataFile::SetupTheTemporaryDataFile(samples.Values, samples.Eastings, samples.Northings,
                                                                samples.Depths, false,
                                                                threeDimensional, grid, report);
            if (report.ErrorID() != 0)
                return;
        }
        estimates.ReDim(1, qint64(grid.NumberOfX()) * grid.NumberOfY() * grid.NumberOfZ());
        qint32 tilesX = 0, tilesY = 0, remX = 0, remY = 0;
        const bool allTilesRan = modInterpolationTiles::RunTiledGrid(
            grid, tilesX, tilesY, remX, remY,
            [&](const GridTile& tile) {
                CalculateInverseDistanceValues(threeDimensional, tile, grid, estimates, report);
            },
            report);
        if (!allTilesRan)
            return;
        success = modInterpolationRuns::EstimatesAreUsable(estimates, included, showMessages,
                                                                   result.UnestimatedCount);
    } catch (...) {
        modInterpolationRuns::RecordSetUpFault(report, QStringLiteral("id.par"));
    }
}

void CalculateInverseDistanceValues(bool threeDimensional, const GridTile& tile, const clsGeospatialParameters& grid,
                                    runtime::Array1<double>& estimates, clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("CalculateInverseDistanceValues"), [&] {
        modInterpolationParameterFiles::WriteInverseDistanceParametersToFile(threeDimensional, grid, tile, report);
        if (report.ErrorID() != 0)
            return;
        modOutsideRoutines::DoInvDist();
        ReadInverseDistanceResults(tile, grid, estimates);
    });
}

void ReadInverseDistanceResults(const GridTile& tile, const clsGeospatialParameters& grid,
                                runtime::Array1<double>& estimates)
{
    modInterpolationTiles::ReadTileRecords(QStringLiteral("id.out"), tile, grid.NumberOfX(), grid.NumberOfY(), 4,
                                           [&](qint64 node, const double* record) {
                                               estimates(node) = modInterpolationRuns::FromOutsideMarker(record[3]);
                                           });
}

}  // namespace modInterpolationInverseDistance
