/*
 * Cuts the plan of a block grid into tiles of limited size and maps what each tile produces back
 * to nodes of the whole grid. PlanTiledRun takes the tile counts and remainders from
 * CalculateGridSuperBlocks and turns them into a list through TilesInRunOrder; RunTiledGrid walks
 * that list and hands each tile to the caller's routine. ReadTileRecords reads a tile's output and
 * places each record by GridNodeOfTileNode, so its loops must follow the order in which the file
 * was written. Failures of planning and running travel in the clsErrorReport passed along, which
 * is tested after each step.
 */
#include "app/modelling/interpolation/modInterpolationTiles.h"

#include "app/modelling/interpolation/OutputFileReader.h"
#include "app/modelling/interpolation/modGriddingProgress.h"
#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/interpolation/modWorkFolder.h"

namespace modInterpolationTiles {

QString TooManyLayersText()
{
    return QStringLiteral("Number of Z exceed superblock limit. Terminating.");
}

void CalculateGridSuperBlocks(qint32 nx, qint32 ny, qint32 nz, qint32 tileSize, qint32& tilesX, qint32& tilesY,
                              qint32& tilesZ, qint32& remX, qint32& remY, qint32& remZ, clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("CalculateGridSuperBlocks"), [&] {
        // Tested before the first assignment, so on this fault the six results keep the values the
        // caller passed in.
        if (tileSize == 0)
            throw RuntimeFault::Standard(RuntimeFault::DivisionByZero);
        remX = nx % tileSize;
        remY = ny % tileSize;
        remZ = nz % tileSize;
        // Counts full tiles only; the remainder is a further, smaller tile. With 250 nodes and a
        // tile size of 90, remX is 70 and tilesX is (250 - 70) / 90 = 2.
        tilesX = (nx - remX) / tileSize;
        tilesY = (ny - remY) / tileSize;
        tilesZ = (nz - remZ) / tileSize;
    });
}

bool PlanTiledRun(const clsGeospatialParameters& grid, qint32& tilesX, qint32& tilesY, qint32& remX, qint32& remY,
                  std::vector<GridTile>& tiles, clsErrorReport& report)
{
    qint32 tilesZ = 0, remZ = 0;
    CalculateGridSuperBlocks(grid.NumberOfX(), grid.NumberOfY(), grid.NumberOfZ(), TileSize, tilesX, tilesY, tilesZ,
                             remX, remY, remZ, report);
    // One full tile along z is already too much: 89 layers give tilesZ 0 and pass, 90 give 1 and
    // stop. The ErrorID test comes first so that a fault already recorded is not replaced by this
    // text.
    if (report.ErrorID() == 0 && tilesZ >= 1) {
        report.Stop(TooManyLayersText());
        report.setErrorLocation(QStringLiteral("NA"));
    }
    if (report.ErrorID() != 0)
        return false;
    tiles = TilesInRunOrder(grid, tilesX, tilesY, remX, remY);
    return true;
}

bool RunTiledGrid(const clsGeospatialParameters& grid, qint32& tilesX, qint32& tilesY, qint32& remX, qint32& remY,
                  const std::function<void(const GridTile&)>& runTile, clsErrorReport& report)
{
    std::vector<GridTile> tiles;
    if (!PlanTiledRun(grid, tilesX, tilesY, remX, remY, tiles, report))
        return false;
    // The first factor is widened so that the whole product is computed in 64 bits.
    const auto blocksOf = [](const GridTile& tile) { return qint64(tile.nx) * tile.ny * tile.nz; };
    qint64 blocks = 0;
    for (const GridTile& tile : tiles)
        blocks += blocksOf(tile);
    // The total must be the sum of what TileRan later reports, which is why both use blocksOf.
    modGriddingProgress::TiledRunBegins(blocks);
    for (const GridTile& tile : tiles) {
        runTile(tile);
        // runTile returns nothing, so it must leave its failure in this same report to stop the
        // run. A tile that fails is not counted as run.
        if (report.ErrorID() != 0)
            return false;
        modGriddingProgress::TileRan(blocksOf(tile));
    }
    return true;
}

std::vector<GridTile> TilesInRunOrder(const clsGeospatialParameters& grid, qint32 tilesX, qint32 tilesY,
                                      qint32 remX, qint32 remY, qint32 tileSize)
{
    std::vector<GridTile> tiles;
    auto add = [&](qint32 row, qint32 column, qint32 nx, qint32 ny) {
        if (nx <= 0 || ny <= 0 || grid.NumberOfZ() <= 0)
            return;
        GridTile t;
        t.row = row;
        t.column = column;
        t.nx = nx;
        t.ny = ny;
        t.nz = grid.NumberOfZ();
        // Counts whole tiles before this one, also for the remainder column: with tileSize 90 and
        // XSize 10, column 3 starts 2 * 90 * 10 = 1800 past XBegin. Converting to double first
        // keeps the product out of integer arithmetic.
        t.x0 = grid.XBegin() + double(column - 1) * tileSize * grid.XSize();
        t.y0 = grid.yBegin() + double(row - 1) * tileSize * grid.YSize();
        t.z0 = grid.ZBegin();
        tiles.push_back(t);
    };
    for (qint32 r = 1; r <= tilesY; ++r) {
        for (qint32 c = 1; c <= tilesX; ++c)
            add(r, c, tileSize, tileSize);
        // A grid of 250 by 200 nodes has remainders 70 and 20: rows 1 and 2 each get two 90 by 90
        // tiles and then one of 70 by 90, and row 3 gets two of 90 by 20 and the 70 by 20 corner,
        // nine in all.
        add(r, tilesX + 1, remX, tileSize);
    }
    for (qint32 c = 1; c <= tilesX; ++c)
        add(tilesY + 1, c, tileSize, remY);
    add(tilesY + 1, tilesX + 1, remX, remY);
    return tiles;
}

qint64 GridNodeOfTileNode(const GridTile& tile, qint32 i, qint32 j, qint32 k, qint32 numberOfX, qint32 numberOfY,
                          qint32 tileSize)
{
    // Tile and grid nodes both count from 1. In a grid 250 nodes wide, node (1, 2, 1) of the tile
    // in row 1, column 2 has x = 91 and y = 2, so its grid node is 91 + 250 = 341.
    const qint64 x = qint64(tile.column - 1) * tileSize + i;
    const qint64 y = qint64(tile.row - 1) * tileSize + j;
    return x + qint64(numberOfX) * (y - 1) + qint64(numberOfX) * numberOfY * (k - 1);
}

void ReadTileRecords(const QString& fileName, const GridTile& tile, qint32 numberOfX, qint32 numberOfY,
                     int valuesPerRecord, const std::function<void(qint64 node, const double* record)>& store,
                     qint32 tileSize)
{
    OutputFileReader file(modWorkFolder::WorkFile(fileName));
    ReadTileRecords(file, tile, numberOfX, numberOfY, valuesPerRecord, store, tileSize);
}

void ReadTileRecords(OutputFileReader& file, const GridTile& tile, qint32 numberOfX, qint32 numberOfY,
                     int valuesPerRecord, const std::function<void(qint64 node, const double* record)>& store,
                     qint32 tileSize)
{
    // One buffer serves all records, so the pointer given to store holds a record's values only
    // during that call. If a read raises a fault, the nodes before it have already been stored.
    std::vector<double> record(static_cast<std::size_t>(valuesPerRecord));
    for (qint32 k = 1; k <= tile.nz; ++k)
        for (qint32 j = 1; j <= tile.ny; ++j)
            for (qint32 i = 1; i <= tile.nx; ++i) {
                for (double& v : record)
                    v = file.Next();
                store(GridNodeOfTileNode(tile, i, j, k, numberOfX, numberOfY, tileSize), record.data());
            }
}

QString IndicatorTileFileName(qint32 row, qint32 column, qint32 tilesX, qint32 tilesY)
{
    // With at most 10 rows or at most 10 columns the plain form stays unique, because no row or
    // column number starts with 0: "101" can only be row 10, column 1.
    const bool ambiguous = tilesX + 1 >= 11 && tilesY + 1 >= 11;
    return QStringLiteral("ik3d") + QString::number(row) + (ambiguous ? QStringLiteral("_") : QString())
        + QString::number(column) + QStringLiteral(".out");
}

}  // namespace modInterpolationTiles
