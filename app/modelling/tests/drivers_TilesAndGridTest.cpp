/*
 * Checks how a grid is cut into tiles, how its origin and block counts follow from the data range,
 * and how indicator cutoffs are tested against each other and against the data. Most tests run a
 * table of cases through one function and compare its output arguments, several of which start at
 * a value the function has to replace or leave alone. The tile tests share a helper that plans an
 * acceptable grid, and the cutoff tests one that fills a cutoff list. Messages are caught by a
 * fixture for the CDF check and by a local sink for the grid overflow.
 */
#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/interpolation/modCutoffCDFCheck.h"
#include "app/modelling/interpolation/modGridSpecification.h"
#include "app/modelling/interpolation/modInterpolationIndicatorKriging.h"
#include "app/modelling/interpolation/modInterpolationTiles.h"
#include "app/modelling/tests/drivers_TestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace driverstest;
using modInterpolationTiles::GridTile;

namespace {

struct TileExpectation {
    qint32 row, column, nx, ny;
};

// For grids that must be accepted; the tiles come back in run order. It uses EXPECT because ASSERT
// cannot be used in a function that returns a value.
std::vector<GridTile> PlanTiles(const clsGeospatialParameters& grid, qint32& tilesX, qint32& tilesY)
{
    clsErrorReport report;
    qint32 remX = 0, remY = 0;
    std::vector<GridTile> tiles;
    EXPECT_TRUE(modInterpolationTiles::PlanTiledRun(grid, tilesX, tilesY, remX, remY, tiles, report));
    return tiles;
}

TEST(Tiles, RunOrderAndSizes)
{
    struct Case {
        qint32 nx, ny;
        std::vector<TileExpectation> tiles;
    };
    // A tile takes at most 90 blocks each way: 100 columns are 90 + 10 and 200 rows are 90 + 90 +
    // 20, run column by column within each row of tiles. Exact multiples such as 180 add no
    // remainder tile.
    const std::vector<Case> cases{
        {100, 200, {{1, 1, 90, 90}, {1, 2, 10, 90}, {2, 1, 90, 90}, {2, 2, 10, 90}, {3, 1, 90, 20}, {3, 2, 10, 20}}},
        {50, 40, {{1, 1, 50, 40}}},
        {90, 40, {{1, 1, 90, 40}}},       // the empty remainder column is not run
        {180, 90, {{1, 1, 90, 90}, {1, 2, 90, 90}}},
        {90, 90, {{1, 1, 90, 90}}},
    };
    for (const Case& c : cases) {
        const clsGeospatialParameters grid = Grid(c.nx, c.ny, 1000, 2000, 5);
        qint32 tilesX = 0, tilesY = 0;
        const auto tiles = PlanTiles(grid, tilesX, tilesY);
        // The loop below indexes both lists, so a difference in length has to stop the test here.
        ASSERT_EQ(tiles.size(), c.tiles.size()) << c.nx << "x" << c.ny;
        for (std::size_t t = 0; t < tiles.size(); ++t) {
            EXPECT_EQ(tiles[t].row, c.tiles[t].row);
            EXPECT_EQ(tiles[t].column, c.tiles[t].column);
            EXPECT_EQ(tiles[t].nx, c.tiles[t].nx);
            EXPECT_EQ(tiles[t].ny, c.tiles[t].ny);
            // Origins step by whole tiles of 90 blocks, even for a narrower last tile: with 5 m
            // blocks column 2 starts at 1000 + 450 = 1450, and row 3 at 2000 + 900 = 2900.
            EXPECT_EQ(tiles[t].x0, 1000 + (c.tiles[t].column - 1) * 90 * 5.0);
            EXPECT_EQ(tiles[t].y0, 2000 + (c.tiles[t].row - 1) * 90 * 5.0);
        }
    }
}

TEST(Tiles, EveryNodeBelongsToExactlyOneTile)
{
    // 181 is 90 + 90 + 1 and 95 is 90 + 5, so the plan includes tiles a single column wide.
    const clsGeospatialParameters grid = Grid(181, 95);
    qint32 tilesX = 0, tilesY = 0;
    std::set<qint64> nodes;
    // insert reports false for a number already present, which would mean two tiles claim the same
    // node.
    for (const GridTile& t : PlanTiles(grid, tilesX, tilesY))
        for (qint32 j = 1; j <= t.ny; ++j)
            for (qint32 i = 1; i <= t.nx; ++i)
                EXPECT_TRUE(nodes.insert(modInterpolationTiles::GridNodeOfTileNode(t, i, j, 1, 181, 95)).second);
    // Without duplicates, 17195 numbers running from 1 to 17195 leave no gap, so each node is
    // covered once.
    EXPECT_EQ(nodes.size(), 181u * 95u);
    EXPECT_EQ(*nodes.begin(), 1);
    EXPECT_EQ(*nodes.rbegin(), 181 * 95);
}

TEST(Tiles, NinetyLayersAreRefused)
{
    // The grid is small in x and y, so the layers alone cause the refusal: they are not split into
    // tiles as columns and rows are.
    clsGeospatialParameters grid = Grid(10, 10);
    grid.setNumberOfZ(90);
    clsErrorReport report;
    // Set beforehand to show that the refusal replaces the location with NA and does not append to
    // it.
    report.setErrorLocation(QStringLiteral("\\Map"));
    qint32 tx = 0, ty = 0, rx = 0, ry = 0;
    std::vector<GridTile> tiles;
    EXPECT_FALSE(modInterpolationTiles::PlanTiledRun(grid, tx, ty, rx, ry, tiles, report));
    EXPECT_EQ(report.ErrorID(), -1);
    EXPECT_EQ(report.ErrorDescription(), QStringLiteral("Number of Z exceed superblock limit. Terminating."));
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("NA"));
    EXPECT_TRUE(tiles.empty());
}

TEST(Tiles, IndicatorTileNamesStayUniqueWhenBothCountsReachEleven)
{
    // The last two arguments count whole tiles. The remainder tile lies one beyond, which is why
    // column 2 goes with a count of 1 and the loops below run to count + 1.
    EXPECT_EQ(modInterpolationTiles::IndicatorTileFileName(1, 2, 1, 0), QStringLiteral("ik3d12.out"));
    EXPECT_EQ(modInterpolationTiles::IndicatorTileFileName(1, 11, 10, 3), QStringLiteral("ik3d111.out"));
    std::set<QString> names;
    const qint32 tilesX = 11, tilesY = 12;
    for (qint32 r = 1; r <= tilesY + 1; ++r)
        for (qint32 c = 1; c <= tilesX + 1; ++c)
            EXPECT_TRUE(names.insert(modInterpolationTiles::IndicatorTileFileName(r, c, tilesX, tilesY)).second)
                << r << "," << c;
    // Without the separator, row 1, column 11 and row 11, column 1 would both be ik3d111.out. With
    // only 3 whole rows, as above, there is no row 11 and the plain name will do.
    EXPECT_TRUE(names.count(QStringLiteral("ik3d1_11.out")));
}

TEST(GridSpecification, OriginsAndCounts)
{
    struct Case {
        double minimum, maximum, size;
        double origin;
        qint32 count;
        double far;
    };
    // The far end is origin + count * size. A range of whole blocks keeps its minimum as origin.
    // In the other two the origin lies half a block lower: 95 needs 10 blocks from -5 to 95, and
    // 97 needs 11 blocks from -5 to 105. A range without width gives no blocks.
    const std::vector<Case> cases{{0, 100, 10, 0, 10, 100}, {0, 95, 10, -5, 10, 95}, {0, 97, 10, -5, 11, 105},
                                  {5, 5, 10, 5, 0, 5}};
    for (const Case& c : cases) {
        clsGeospatialParameters g;
        g.setXSize(c.size);
        g.setYSize(c.size);
        double fx = 0, fy = 0, fz = 0;
        bool changed = false, ok = false;
        modGridSpecification::CalculateGridSpecifications(c.minimum, c.maximum, c.minimum, c.maximum, 0, 0, g, false,
                                                          fx, fy, fz, changed, ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(g.XBegin(), c.origin) << c.maximum;
        EXPECT_EQ(g.NumberOfX(), c.count) << c.maximum;
        EXPECT_EQ(fx, c.far) << c.maximum;
        EXPECT_EQ(g.NumberOfY(), c.count);
        EXPECT_EQ(g.ZBegin(), 0);
        EXPECT_EQ(g.NumberOfZ(), 1);  // ZSize 0
        EXPECT_EQ(fz, 0);
    }
}

TEST(GridSpecification, VerticalAxis)
{
    struct Case {
        double minimum, maximum, size;
        bool fromZero;
        double origin;
        qint32 count;
        double far;
    };
    // The vertical axis has no half-block shift. From 2 to 18 is 16 / 5 = 3.2, so 4 layers reach
    // 22. Counted from zero, 18 / 5 = 3.6 also gives 4 layers, reaching 20.
    const std::vector<Case> cases{{2, 18, 5, false, 2, 4, 22}, {2, 18, 5, true, 0, 4, 20}, {0, 3, 5, false, 0, 1, 5}};
    for (const Case& c : cases) {
        clsGeospatialParameters g;
        g.setXSize(10);
        g.setYSize(10);
        g.setZSize(c.size);
        double fx = 0, fy = 0, fz = 0;
        bool changed = false, ok = false;
        modGridSpecification::CalculateGridSpecifications(0, 100, 0, 100, c.minimum, c.maximum, g, c.fromZero, fx, fy,
                                                          fz, changed, ok);
        EXPECT_EQ(g.ZBegin(), c.origin);
        EXPECT_EQ(g.NumberOfZ(), c.count);
        EXPECT_EQ(fz, c.far);
    }
}

TEST(GridSpecification, ChangedFlagAndFailures)
{
    clsGeospatialParameters g;
    g.setXSize(10);
    g.setYSize(10);
    double fx = 0, fy = 0, fz = 0;
    bool changed = false, ok = false;
    modGridSpecification::CalculateGridSpecifications(0, 100, 0, 50, 0, 0, g, false, fx, fy, fz, changed, ok);
    EXPECT_TRUE(changed);
    // Cleared by hand, so the next check shows that repeating the call on an unchanged grid does
    // not raise the flag.
    changed = false;
    modGridSpecification::CalculateGridSpecifications(0, 100, 0, 50, 0, 0, g, false, fx, fy, fz, changed, ok);
    EXPECT_FALSE(changed);

    // Unset horizontal sizes: everything 0, and the call succeeds.
    clsGeospatialParameters unset;
    // One horizontal size of 0 is enough, although YSize is set. The 7 columns are there to show
    // that the count is reset, and the layers go to 0 as well.
    unset.setXSize(0);
    unset.setYSize(10);
    unset.setNumberOfX(7);
    modGridSpecification::CalculateGridSpecifications(0, 100, 0, 50, 0, 10, unset, false, fx, fy, fz, changed, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(unset.NumberOfX(), 0);
    EXPECT_EQ(unset.NumberOfZ(), 0);

    // A count beyond a 32-bit integer: the message, counts 0, no success, origins kept.
    std::vector<QString> shown;
    // This test has no fixture, so it catches messages itself. The list is declared before the
    // sink that writes to it and so outlives it.
    modModellingMessages::ScopedMessageSink sink([&](const QString& t) { shown.push_back(t); });
    clsGeospatialParameters tiny;
    // 100 / 1e-12 is 1e14 blocks, far above the 32-bit limit of 2147483647.
    tiny.setXSize(1e-12);
    tiny.setYSize(1e-12);
    tiny.setXBegin(3);
    tiny.setNumberOfX(5);
    // The preset numbers tell apart what a failure resets and what it keeps: the count 5 becomes
    // 0, while the origin 3 and this far end stay.
    fx = 42;
    modGridSpecification::CalculateGridSpecifications(0, 100, 0, 100, 0, 0, tiny, false, fx, fy, fz, changed, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(tiny.NumberOfX(), 0);
    EXPECT_EQ(tiny.XBegin(), 3);
    EXPECT_EQ(fx, 42);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], QStringLiteral("An error occured while calculating the grid specifications.  This may have occured due to a "
                              "block size that was too large or too small.  Adjust the block size and try again."));
}

TEST(CheckCutoffsAreStrictlyIncreasing, FirstOffendingPair)
{
    struct Case {
        std::vector<double> values;
        bool result;
        qint32 first, second;
    };
    // Positions count from 1 and name the first pair that does not rise: in 1, 3, 2, 4 that is 2
    // and 3. Equal neighbours offend too. Fewer than two cutoffs form no pair, so they pass and
    // the positions remain -1.
    const std::vector<Case> cases{{{1, 3, 2, 4}, false, 2, 3}, {{1, 2, 2}, false, 2, 3}, {{5, 1, 7}, false, 1, 2},
                                  {{}, true, -1, -1},          {{4}, true, -1, -1},      {{1, 2, 3}, true, -1, -1}};
    for (const Case& c : cases) {
        const auto values = runtime::Array1<double>::FromVector(c.values);
        qint32 first = -1, second = -1;
        // Starts as the opposite of what is expected, so a result that is not written fails the
        // check.
        bool result = !c.result;
        modGridSpecification::CheckCutoffsAreStrictlyIncreasing(qint32(c.values.size()), values, first, second, result);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

clsIndicatorCutoffs Cutoffs(std::initializer_list<double> values)
{
    clsIndicatorCutoffs c;
    c.setNumberOfCutoffs(qint32(values.size()));
    // Cutoff slots count from 1, hence the increment before use. An empty list gives a count of 0
    // and no slots.
    qint32 slot = 0;
    for (double v : values)
        c.setCutoffValue(++slot, v);
    return c;
}

TEST(EmpiricalCDF, AtOrBelowEachCutoff)
{
    runtime::Array1<double> cdf;
    // Values equal to a cutoff count as below it: three of the four data are at or below 2, which
    // gives 0.75, and all four are at or below 3. Both fractions are exact in binary and can be
    // compared with ==.
    modInterpolationIndicatorKriging::CalculateEmpiricalCDFAtCutoffs(2, Values({2, 3}), Values({1, 2, 2, 3}), cdf);
    ASSERT_EQ(cdf.UBound(), 2);
    EXPECT_EQ(cdf(1), 0.75);
    EXPECT_EQ(cdf(2), 1.0);
}

class CutoffCDFCheckTest : public DriversTest {};

TEST_F(CutoffCDFCheckTest, ReportsInOneMessage)
{
    const QString good = QStringLiteral("The CDF for the current cutoffs and datapoints is good.");
    struct Case {
        std::vector<double> data;
        clsIndicatorCutoffs cutoffs;
        bool useOnlySelected;
        bool result;
        QString message;
    };
    // Cutoffs 1.5 and 1.8 both have one datum at or below them, so the CDF does not rise between
    // them. An empty list or a single cutoff has no pair to compare and is good, even a 7 above
    // all the data.
    const std::vector<Case> cases{
        {{1, 2, 3, 4}, Cutoffs({1.5, 1.8}), false, false,
         QStringLiteral("The set of indicator cutoffs you have chosen do not produce a strictly increasing CDF for the "
                        "current data set. This will cause problems for indicator kriging. In order to produce a "
                        "strictly increasing CDF, the number of data points falling below each indicator value must "
                        "increase as indicator values increase. Between cutoff 1 and 2 the number of data points "
                        "remain the same.")},
        {{1, 2, 3, 4}, Cutoffs({2, 4}), false, true, good},
        {{1, 2}, Cutoffs({1, 2}), false, true, good},
        {{1, 2, 3, 4}, Cutoffs({}), false, true, good},
        {{1, 2, 3, 4}, Cutoffs({7}), false, true, good},
        {{1, 2, 3, 4}, Cutoffs({2, 4}), true, false,
         QStringLiteral("You currently have the option Use only selected data checked on the geo tab and there are no "
                        "selected data points to check the CDF.")},
        {{}, Cutoffs({2, 4}), false, false, QStringLiteral("There are no data points to check the CDF.")},
    };
    for (const Case& c : cases) {
        messages.clear();
        const auto values = runtime::Array1<double>::FromVector(c.data);
        // No sample is flagged as selected. That matters only in the case that asks for selected
        // data, which then finds none although four values exist.
        runtime::Array1<bool> none(1, long(c.data.size()));
        bool result = !c.result;
        modCutoffCDFCheck::CheckIndicatorCutoffCDF(values, values, values, values, none, false, c.useOnlySelected,
                                                   c.cutoffs, result);
        EXPECT_EQ(result, c.result);
        // A good result is reported as well, so each case shows exactly one message.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], c.message);
    }
}

}  // namespace
