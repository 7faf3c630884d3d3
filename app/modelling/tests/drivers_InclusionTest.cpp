#include "app/modelling/interpolation/modInterpolationInclusion.h"
#include "app/modelling/tests/drivers_TestSupport.h"

#include <gtest/gtest.h>

using namespace driverstest;
using namespace modInterpolationInclusion;
using modPolygonalCode::PolygonLineArray;

namespace {

// A square polygon from (x0, y0) to (x1, y1) on a level.
void AddSquare(PolygonLineArray& lines, runtime::Array1<qint32>& counts, qint32 level, double x0, double y0,
               double x1, double y1)
{
    lines.SetLine(level, 1, x0, y0, x1, y0);
    lines.SetLine(level, 2, x1, y0, x1, y1);
    lines.SetLine(level, 3, x1, y1, x0, y1);
    lines.SetLine(level, 4, x0, y1, x0, y0);
    counts(level) = 4;
}

qint64 CountFlags(const runtime::Array1<bool>& mask)
{
    qint64 n = 0;
    for (bool f : mask)
        n += f ? 1 : 0;
    return n;
}

TEST(BlockMask, SquareCoversEveryBlockAndOnlyItsLayer)
{
    PolygonLineArray lines(4, 10);
    runtime::Array1<qint32> counts(0, 4);
    AddSquare(lines, counts, 1, 0, 0, 10, 10);
    runtime::Array1<bool> mask;
    DetermineBlocksInsidePolygons(10, 1, 0, 10, 1, 0, 1, 0, 0, mask, counts, lines);
    EXPECT_EQ(CountFlags(mask), 100);

    // Four layers, polygon only on level 2, and it covers the lower-left quarter.
    PolygonLineArray layered(4, 10);
    runtime::Array1<qint32> layeredCounts(0, 4);
    AddSquare(layered, layeredCounts, 2, 0, 0, 5, 5);
    DetermineBlocksInsidePolygons(10, 1, 0, 10, 1, 0, 4, 1, 0, mask, layeredCounts, layered);
    EXPECT_EQ(mask.UBound(), 400);
    EXPECT_EQ(CountFlags(mask), 25);
    EXPECT_TRUE(mask(1 + 100));   // block (1, 1, 2)
    EXPECT_FALSE(mask(6 + 100));  // centre 5.5 is outside
    EXPECT_FALSE(mask(1));

    // A block centre exactly on the polygon's edge is inside.
    PolygonLineArray edge(1, 10);
    runtime::Array1<qint32> edgeCounts(0, 1);
    AddSquare(edge, edgeCounts, 1, 0.5, 0.5, 2.5, 2.5);
    DetermineBlocksInsidePolygons(4, 1, 0, 4, 1, 0, 1, 0, 0, mask, edgeCounts, edge);
    EXPECT_EQ(CountFlags(mask), 9);  // centres 0.5, 1.5, 2.5 on both axes
    EXPECT_FALSE(mask(4));

    // Fewer levels than layers: the subscript fault.
    runtime::Array1<qint32> oneLevel(0, 1);
    EXPECT_THROW(DetermineBlocksInsidePolygons(2, 1, 0, 2, 1, 0, 3, 1, 0, mask, oneLevel, edge), std::out_of_range);
}

TEST(BlockMask, RowThroughCornersOfADiamond)
{
    // A diamond whose bottom and top vertices lie on the rows of block centres 0.5 and 9.5.
    PolygonLineArray lines(1, 10);
    runtime::Array1<qint32> counts(0, 1);
    lines.SetLine(1, 1, 5, 0.5, 9.5, 5);
    lines.SetLine(1, 2, 9.5, 5, 5, 9.5);
    lines.SetLine(1, 3, 5, 9.5, 0.5, 5);
    lines.SetLine(1, 4, 0.5, 5, 5, 0.5);
    counts(1) = 4;
    runtime::Array1<bool> mask;
    DetermineBlocksInsidePolygons(10, 1, 0, 10, 1, 0, 1, 0, 0, mask, counts, lines);
    // Row 5 (centre 4.5): the blocks within the diamond.
    for (qint32 i = 1; i <= 10; ++i) {
        const double x = i - 0.5;
        const bool inside = std::abs(x - 5) + std::abs(4.5 - 5) <= 4.5;
        EXPECT_EQ(mask(i + 10 * 4), inside) << i;
    }
    // The lowest row (centre 0.5) meets the diamond only at its vertex (5, 0.5), which is no
    // block centre; the row above it is inside around x = 5.
    for (qint32 i = 1; i <= 10; ++i)
        EXPECT_FALSE(mask(i)) << i;
    EXPECT_TRUE(mask(5 + 10) && mask(6 + 10));
}

class InclusionTest : public DriversTest {};

TEST_F(InclusionTest, SampleMaskByLevelsAndPictureContents)
{
    PolygonLineArray lines(3, 10);
    runtime::Array1<qint32> counts(0, 3);
    AddSquare(lines, counts, 1, 0, 0, 10, 10);
    AddSquare(lines, counts, 2, 20, 0, 30, 10);
    const auto east = Values({5, 25, 25, 5});
    const auto north = Values({5, 5, 5, 5});
    const auto depth = Values({1, 2, 1, 2.5});
    runtime::Array1<qint32> boundaryCounts(0, 2);
    boundaryCounts(2) = 3;
    const auto depthLevels = Values({0, 2, 4});
    clsGeospatialParameters grid = Grid(4, 1);
    grid.setNumberOfZ(2);
    grid.setZBegin(0);
    grid.setZSize(2);

    struct Case {
        qint32 content;
        bool threeDimensional;
        std::vector<bool> samples;
        qint64 blocks;
    };
    const std::vector<Case> cases{
        {2, true, {false, false, false, false}, 0},  // histogram: no mask
        {7, false, {true, false, false, true}, 0},   // two-dimensional: level 1 only
        // grid layers 0-2 and 2-4: the sample at depth 2 on the shared boundary is tried on
        // both levels and found in level 2
        {7, true, {true, true, false, false}, 0},
        {18, true, {true, true, false, false}, -1},  // data levels, no block mask
    };
    for (const Case& c : cases) {
        runtime::Array1<bool> blockMask;
        SampleSet samples{{}, east, north, depth, c.threeDimensional, {}};
        const runtime::Array1<bool>& sampleMask = samples.Included;
        clsErrorReport report;
        ConfigureSpatialInclusions(c.content, 4, boundaryCounts, depthLevels, grid, nullptr, counts, lines, samples,
                                   blockMask, report);
        ASSERT_EQ(report.ErrorID(), 0) << c.content;
        ASSERT_EQ(sampleMask.UBound(), 4);
        EXPECT_EQ(blockMask.UBound(), 8);
        for (long i = 1; i <= 4; ++i)
            EXPECT_EQ(sampleMask(i), c.samples[std::size_t(i - 1)]) << c.content << " sample " << i;
    }

    // Through DetermineDataInclusion directly, content 5 uses the depth data levels.
    runtime::Array1<bool> mask(1, 4);
    clsErrorReport report;
    DetermineDataInclusion(4, east, north, depth, true, 5, mask, boundaryCounts, depthLevels, counts, lines, grid,
                           report);
    EXPECT_TRUE(mask(2));

    // A professional-judgement grid gives the block mask its size.
    clsGeospatialParameters judgement = Grid(3, 3);
    runtime::Array1<bool> blockMask;
    SampleSet samples{{}, east, north, depth, false, {}};
    ConfigureSpatialInclusions(8, 4, boundaryCounts, depthLevels, grid, &judgement, counts, lines, samples, blockMask,
                               report);
    EXPECT_EQ(blockMask.UBound(), 9);

    // Fewer polygon levels than grid layers: the subscript fault in the trail.
    clsGeospatialParameters deep = grid;
    deep.setNumberOfZ(5);
    deep.setZSize(1);
    clsErrorReport fault;
    const auto deepSample = Values({4.5});
    SampleSet deepSamples{{}, Values({50}), Values({50}), deepSample, true, {}};
    ConfigureSpatialInclusions(7, 1, boundaryCounts, depthLevels, deep, nullptr, counts, lines, deepSamples, blockMask,
                               fault);
    EXPECT_EQ(fault.ErrorID(), 9);
    EXPECT_EQ(fault.ErrorLocation(), QStringLiteral("\\ConfigureSpatialInclusions\\DetermineDataInclusion"));
}

TEST(IncludedPoints, CopiesFlaggedSamplesAndCountsNondetects)
{
    runtime::Array1<bool> mask(1, 3), detected(1, 3);
    mask(1) = mask(3) = true;
    detected(1) = true;
    modInterpolationInclusion::IncludedPointArrays out;
    out.IncludedNondetectCount = 4;
    ProduceGlobalArraysOfIncludedPoints(Values({1, 2, 3}), Values({4, 5, 6}), Values({7, 8, 9}), Values({10, 20, 30}),
                                        detected, mask, false, out);
    EXPECT_EQ(out.IncludedDataCount, 2);
    EXPECT_EQ(out.IncludedDataEasting, Values({1, 3}));
    EXPECT_EQ(out.IncludedDataValue, Values({10, 30}));
    EXPECT_FALSE(out.IncludedDataDepth.IsAllocated());
    EXPECT_EQ(out.IncludedNondetectCount, 5);
    ProduceGlobalArraysOfIncludedPoints(Values({1, 2, 3}), Values({4, 5, 6}), Values({7, 8, 9}), Values({10, 20, 30}),
                                        detected, mask, true, out);
    EXPECT_EQ(out.IncludedDataDepth, Values({7, 9}));
    EXPECT_EQ(out.IncludedDataCount, 2);
}

}  // namespace
