/*
 * Turns the tile files of an indicator-kriging run into one grid of results, a tile at a time. For
 * each tile the driver has the parameter file written and the routine run, then reads the output
 * into the shared results array before the next tile replaces that output. Faults travel through
 * the error report, which the driver checks after each step.
 */
#include "app/modelling/interpolation/modInterpolationPostIK.h"

#include "app/modelling/interpolation/modInterpolationParameterFiles.h"
#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/interpolation/modOutsideRoutines.h"

#include <algorithm>

namespace modInterpolationPostIK {

using modInterpolationTiles::GridTile;

void PostIKAnalysis(qint32 numberOfCutoffs, const runtime::Array1<double>& cutoffs, double minimumValue,
                    double maximumValue, const clsGeospatialParameters& grid, qint32, qint32, qint32,
                    bool threeDimensional, qint32 option, double parameter, qint32 remX, qint32 remY, qint32 tilesX,
                    qint32 tilesY, qint32 tileSize, runtime::Array1<double>& results, clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("PostIKAnalysis"), [&] {
        // Widened to 64 bits before multiplying, as a grid of 2000 x 2000 x 1000 blocks has 4E+9
        // nodes, more than a qint32 holds.
        results.ReDim(1, qint64(grid.NumberOfX()) * grid.NumberOfY() * grid.NumberOfZ());
        for (const GridTile& tile : modInterpolationTiles::TilesInRunOrder(grid, tilesX, tilesY, remX, remY, tileSize)) {
            // The name is rebuilt from the tile's position and the tile counts, so these must be
            // the ones the indicator run worked with.
            const QString tileFile = modInterpolationTiles::IndicatorTileFileName(tile.row, tile.column, tilesX, tilesY);
            CalculatePostIKValues(numberOfCutoffs, cutoffs, minimumValue, maximumValue, tile.nx, tile.ny,
                                  grid.NumberOfZ(), threeDimensional, option, parameter, tileFile, report);
            // Without this check the read would go on after a failed calculation, whose output has
            // already been deleted or may be incomplete.
            if (report.ErrorID() != 0)
                return;
            ReadPostIKResults(tile.nx, tile.ny, grid.NumberOfZ(), grid.NumberOfX(), grid.NumberOfY(), tile.column,
                              tile.row, tileSize, option, results, report);
            if (report.ErrorID() != 0)
                return;
        }
    });
}

void CalculatePostIKValues(qint32 numberOfCutoffs, const runtime::Array1<double>& cutoffs, double minimumValue,
                           double maximumValue, qint32 tileNx, qint32 tileNy, qint32 numberOfZ, bool threeDimensional,
                           qint32 option, double parameter, const QString& tileFileName, clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("CalculatePostIKValues"), [&] {
        // All tiles share this output name; the old file goes first so that a failed run cannot
        // pass off the previous tile's values as this one's.
        modInterpolationRuns::DeleteWorkFile(QStringLiteral("postik.out"));
        modInterpolationParameterFiles::WritePostIKParametersToFile(numberOfCutoffs, cutoffs, minimumValue,
                                                                    maximumValue, tileNx, tileNy, numberOfZ,
                                                                    threeDimensional, option, parameter, tileFileName);
        modOutsideRoutines::DoPostIK();
    });
}

void ReadPostIKResults(qint32 tileNx, qint32 tileNy, qint32 numberOfZ, qint32 numberOfX, qint32 numberOfY,
                       qint32 column, qint32 row, qint32 tileSize, qint32 option, runtime::Array1<double>& results,
                       clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("ReadPostIKResults"), [&] {
        // The tile's edges are not set here, because nodes are placed by index: with tileSize 50,
        // x = 7 in column 3 is grid column 107.
        GridTile tile;
        tile.row = row;
        tile.column = column;
        tile.nx = tileNx;
        tile.ny = tileNy;
        tile.nz = numberOfZ;
        modInterpolationTiles::ReadTileRecords(
            QStringLiteral("postik.out"), tile, numberOfX, numberOfY, 1,
            [&](qint64 node, const double* record) {
                double v = record[0];
                // The marker must be tested before the clamp, which would turn -999 into 0, a
                // valid probability. Under option 2 a value such as 1.0002 becomes 1.
                if (v == modInterpolationRuns::OutsideNoEstimate)
                    v = modModeling::NoValueMarker;
                else if (option == 2)
                    v = std::clamp(v, 0.0, 1.0);
                results(node) = v;
            },
            tileSize);
    });
}

}  // namespace modInterpolationPostIK
