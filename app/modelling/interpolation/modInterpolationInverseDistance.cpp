/*
 * Estimates a grid by inverse distance weighting, with an outside routine doing the arithmetic
 * tile by tile. The whole-grid method prepares the data file, sizes the estimates, plans the tiles
 * and hands them over together; the values come back in memory and are placed into the grid's
 * nodes. A single tile can also be run alone, in which case its values are read back from the
 * routine's output file. Both ways write into the same one-based estimates array, which must be
 * sized for the whole grid beforehand, and both report faults under the same trail name.
 */
#include "app/modelling/interpolation/modInterpolationInverseDistance.h"

#include "app/modelling/interpolation/modInterpolationDataFile.h"
#include "app/modelling/interpolation/modInterpolationParameterFiles.h"
#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/interpolation/modOutsideRoutines.h"
#include "platform/runtime/RuntimeFault.h"

#include <vector>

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
            // The writer can report a failure without throwing. Leaving here keeps success at
            // false and the estimates untouched.
            if (report.ErrorID() != 0)
                return;
        }
        // The first factor is widened so that the whole product is worked out in 64 bits. A grid
        // of 10000 x 10000 x 50 has 5,000,000,000 nodes, which a 32-bit product could not hold.
        // The array must have its full size before any tile is stored, since tiles write straight
        // to their grid nodes.
        estimates.ReDim(1, qint64(grid.NumberOfX()) * grid.NumberOfY() * grid.NumberOfZ());
        qint32 tilesX = 0, tilesY = 0, remX = 0, remY = 0;
        std::vector<GridTile> tiles;
        // A refused plan ends the run with success still false, before the routine is called.
        if (!modInterpolationTiles::PlanTiledRun(grid, tilesX, tilesY, remX, remY, tiles, report))
            return;
        CalculateInverseDistanceTiles(threeDimensional, tiles, grid, estimates, report);
        if (report.ErrorID() != 0)
            return;
        success = modInterpolationRuns::EstimatesAreUsable(estimates, included, showMessages,
                                                                   result.UnestimatedCount);
    } catch (...) {
        modInterpolationRuns::RecordSetUpFault(report);
    }
}

// The parameter file has to be complete before the routine starts, and the output is read only
// after it returns. The estimates are not sized here, so the caller must have done that for the
// whole grid, not just for the tile.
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

void CalculateInverseDistanceTiles(bool threeDimensional, const std::vector<GridTile>& tiles,
                                   const clsGeospatialParameters& grid, runtime::Array1<double>& estimates,
                                   clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("CalculateInverseDistanceValues"), [&] {
        // The tiles' parameter files as each tile's run would have them; the data are read and
        // searched once for all of them.
        std::vector<std::vector<double>> values;
        modOutsideRoutines::DoInvDistTiles(
            tiles.size(),
            [&](std::size_t t) {
                modInterpolationParameterFiles::WriteInverseDistanceParametersToFile(threeDimensional, grid, tiles[t],
                                                                                    report);
                // False tells the routine that this tile's parameter file could not be prepared.
                // The reason stays in the report, which is why ErrorID is tested again once the
                // call returns.
                return report.ErrorID() == 0;
            },
            values);
        if (report.ErrorID() != 0)
            return;
        for (std::size_t t = 0; t < tiles.size() && t < values.size(); ++t) {
            const GridTile& tile = tiles[t];
            const std::vector<double>& tileValues = values[t];
            // This index runs through the tile's values with x fastest, then y, then z, and must
            // step in the same order as the loops. In a tile with nx = 3 and ny = 2, tile node (2,
            // 2, 1) takes index 4.
            std::size_t at = 0;
            for (qint32 k = 1; k <= tile.nz; ++k)
                for (qint32 j = 1; j <= tile.ny; ++j)
                    for (qint32 i = 1; i <= tile.nx; ++i, ++at) {
                        // Too few values for the tile raise the fault that a too short output file
                        // stands for, so a partly filled tile is not taken for a finished one.
                        if (at >= tileValues.size())
                            throw RuntimeFault::Standard(RuntimeFault::InputPastEndOfFile);
                        estimates(modInterpolationTiles::GridNodeOfTileNode(tile, i, j, k, grid.NumberOfX(),
                                                                            grid.NumberOfY()))
                            = modInterpolationRuns::FromOutsideMarker(tileValues[at]);
                    }
        }
    });
}

void ReadInverseDistanceResults(const GridTile& tile, const clsGeospatialParameters& grid,
                                runtime::Array1<double>& estimates)
{
    // Four numbers are asked for per record, so record[3] is the last one that may be read. The
    // grid's x and y counts are needed to turn a position within the tile into a node of the whole
    // grid.
    modInterpolationTiles::ReadTileRecords(QStringLiteral("id.out"), tile, grid.NumberOfX(), grid.NumberOfY(), 4,
                                           [&](qint64 node, const double* record) {
                                               estimates(node) = modInterpolationRuns::FromOutsideMarker(record[3]);
                                           });
}

}  // namespace modInterpolationInverseDistance
