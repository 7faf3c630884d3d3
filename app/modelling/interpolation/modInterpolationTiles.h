#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

class OutputFileReader;

// The super-block tiles of a block grid: the gridding routines are run on tiles of at most
// 90 nodes along x and along y (z is not tiled), one run per tile.
namespace modInterpolationTiles {

inline constexpr qint32 TileSize = 90;

// The refusal of grids with 90 layers or more, which the tiles cannot carry.
QString TooManyLayersText();  // "Number of Z exceed superblock limit. Terminating."

// Remainders by integer modulo and tile counts (n - remainder) / tileSize, under the trail
// segment "\CalculateGridSuperBlocks"; a tile size of 0 records the division fault.
void CalculateGridSuperBlocks(qint32 nx, qint32 ny, qint32 nz, qint32 tileSize, qint32& tilesX, qint32& tilesY,
                              qint32& tilesZ, qint32& remX, qint32& remY, qint32& remZ, clsErrorReport& report);

// One tile: its row and column (from 1), node counts and lower edges.
struct GridTile {
    qint32 row = 1;
    qint32 column = 1;
    qint32 nx = 0;
    qint32 ny = 0;
    qint32 nz = 0;
    double x0 = 0;
    double y0 = 0;
    double z0 = 0;
};

// Plans a tiled run: the tile counts of the grid and its tiles in run order. A grid of 90
// layers or more is refused: ErrorID -1, "Number of Z exceed superblock limit.
// Terminating." and the location "NA". Returns false when the run must stop (the trail
// says why).
bool PlanTiledRun(const clsGeospatialParameters& grid, qint32& tilesX, qint32& tilesY, qint32& remX, qint32& remY,
                  std::vector<GridTile>& tiles, clsErrorReport& report);

// Plans the tiled run and runs each tile with runTile in run order, stopping at the first
// that leaves a fault in the trail, and tells the gridding watch the run's blocks and each
// tile's once it has run. Returns true when every tile ran.
bool RunTiledGrid(const clsGeospatialParameters& grid, qint32& tilesX, qint32& tilesY, qint32& remX, qint32& remY,
                  const std::function<void(const GridTile&)>& runTile, clsErrorReport& report);

// The tiles in run order: rows 1 to tilesY, each with columns 1 to tilesX (full tiles) and
// then the remainder column; then the remainder row with its columns and the corner tile.
// Every tile has the grid's NumberOfZ layers from ZBegin. Tiles without nodes (a remainder
// of 0, or no layers) are left out: they hold no node of the grid and a routine cannot run
// on an empty axis.
std::vector<GridTile> TilesInRunOrder(const clsGeospatialParameters& grid, qint32 tilesX, qint32 tilesY,
                                      qint32 remX, qint32 remY, qint32 tileSize = TileSize);

// The grid node of tile node (i, j, k): x = (column - 1) * tileSize + i, y = (row - 1) *
// tileSize + j, layer k.
qint64 GridNodeOfTileNode(const GridTile& tile, qint32 i, qint32 j, qint32 k, qint32 numberOfX, qint32 numberOfY,
                          qint32 tileSize = TileSize);

// Reads one tile's output file of the work folder: valuesPerRecord numbers per tile node, in
// tile node order (layers, then rows, then columns innermost), and hands each record to
// store with its grid node. Raises the file faults of OutputFileReader.
void ReadTileRecords(const QString& fileName, const GridTile& tile, qint32 numberOfX, qint32 numberOfY,
                     int valuesPerRecord, const std::function<void(qint64 node, const double* record)>& store,
                     qint32 tileSize = TileSize);
// The same from a reader of the file.
void ReadTileRecords(OutputFileReader& file, const GridTile& tile, qint32 numberOfX, qint32 numberOfY,
                     int valuesPerRecord, const std::function<void(qint64 node, const double* record)>& store,
                     qint32 tileSize = TileSize);

// The file that keeps one tile's indicator-kriging result: "ik3d" + row + column + ".out"
// (ik3d12.out). When both tile counts (tilesX + 1 columns, tilesY + 1 rows) reach 11 that
// form is ambiguous (row 1 column 11 and row 11 column 1 are both ik3d111.out), so such
// grids separate the two numbers: "ik3d11_1.out".
QString IndicatorTileFileName(qint32 row, qint32 column, qint32 tilesX, qint32 tilesY);

}  // namespace modInterpolationTiles
