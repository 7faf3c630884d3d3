#include "numerics/varrow/InverseDistanceEstimate.h"
#include "numerics/varrow/InverseDistanceRun.h"
#include "numerics/varrow/SuperBlockSearch.h"
#include "numerics/varrow/tests/SearchCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace {

using namespace varrow;
using namespace varrow::scan;

TEST(SearchRotation, ScalesTheMinorAxesByTheirAnisotropy)
{
    // Azimuth 0: the major axis points north (y).
    const RotationMatrix m = BuildSearchRotationMatrix(0.0f, 0.0f, 0.0f, 0.5f, 0.25f);
    EXPECT_NEAR(AnisotropicSquaredDistance(0, 0, 0, 0, 10, 0, m), 100.0f, 1e-3f);
    EXPECT_NEAR(AnisotropicSquaredDistance(0, 0, 0, 10, 0, 0, m), 400.0f, 1e-2f);
    EXPECT_NEAR(AnisotropicSquaredDistance(0, 0, 0, 0, 0, 10, m), 1600.0f, 1e-2f);
    // Azimuth 90: the major axis points east.
    const RotationMatrix east = BuildSearchRotationMatrix(90.0f, 0.0f, 0.0f, 0.5f, 1.0f);
    EXPECT_NEAR(AnisotropicSquaredDistance(0, 0, 0, 10, 0, 0, east), 100.0f, 1e-3f);
    // An anisotropy of 0 stretches its axis a million times instead of dividing by zero.
    const RotationMatrix flat = BuildSearchRotationMatrix(0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(AnisotropicSquaredDistance(0, 0, 0, 1, 0, 0, flat), 1e12f, 1e7f);
}

// The grid of `nx` x `ny` nodes at spacing 1 from (0.5, 0.5) and a single layer.
std::array<GridAxis, 3> grid(std::int32_t nx, std::int32_t ny)
{
    return {GridAxis{nx, 0.5f, 1.0f}, GridAxis{ny, 0.5f, 1.0f}, GridAxis{1, 1.0f, 1.0f}};
}

DataColumns scatter(std::size_t n, float extentX, float extentY, unsigned seed)
{
    std::mt19937 random(seed);
    // Some data lie outside the grid: they fall into its edge super-blocks.
    std::uniform_real_distribution<float> x(-5.0f, extentX + 5.0f), y(-5.0f, extentY + 5.0f), v(0.0f, 100.0f);
    DataColumns d;
    for (std::size_t i = 0; i < n; ++i) {
        d.x.push_back(x(random));
        d.y.push_back(y(random));
        d.z.push_back(1.0f);
        d.value.push_back(v(random));
    }
    return d;
}

TEST(SuperBlockSearch, FindsTheSameNearestDataAsAScanOfAllData)
{
    // 150 nodes along x: more than one node per super-block; an anisotropic, rotated
    // ellipse; and a maximum above the old fixed limit of 50.
    const DataColumns data = scatter(3000, 150.0f, 60.0f, 11);
    const RotationMatrix m = BuildSearchRotationMatrix(30.0f, 0.0f, 0.0f, 0.4f, 1.0f);
    const float radius = 12.0f;
    SuperBlockSearch search(grid(150, 60), data, m, radius * radius);
    const SearchLimits limits{1, 60, 0};

    std::vector<SelectedDatum> selected;
    for (const auto& [x0, y0] : {std::pair{0.5f, 0.5f}, {75.5f, 30.5f}, {149.5f, 59.5f}, {20.5f, 55.5f}}) {
        SCOPED_TRACE(::testing::Message() << x0 << ", " << y0);
        search.SearchSuperBlocks(x0, y0, 1.0f, limits, selected);

        std::vector<std::pair<float, float>> inside;  // (distance, value) of every datum in the radius
        for (std::size_t d = 0; d < data.size(); ++d) {
            const float h = AnisotropicSquaredDistance(x0, y0, 1.0f, data.x[d], data.y[d], data.z[d], m);
            if (h <= radius * radius)
                inside.emplace_back(h, data.value[d]);
        }
        std::sort(inside.begin(), inside.end());
        ASSERT_GT(inside.size(), 10u);
        const std::size_t expected = std::min<std::size_t>(inside.size(), limits.maximumData);
        ASSERT_EQ(selected.size(), expected);
        std::multiset<float> want, got;
        for (std::size_t i = 0; i < expected; ++i) {
            want.insert(inside[i].second);
            got.insert(selected[i].value);
        }
        EXPECT_EQ(got, want);
    }
}

// A small 3-D tile, where one super-block per node would make them one node wide: any
// sizing selects every datum in the radius, nearest first and equal distances in file
// order (repeated places carry different values, so the order shows in the values).
TEST(SuperBlockSearch, SelectsTheSameDataInFileOrderWhateverTheSuperBlocks)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-2.0f, 22.0f), v(0.0f, 100.0f);
    DataColumns data;
    for (int i = 0; i < 700; ++i) {
        const bool again = i % 10 == 9;
        data.x.push_back(again ? data.x[i - 3] : place(random));
        data.y.push_back(again ? data.y[i - 3] : place(random));
        data.z.push_back(again ? data.z[i - 3] : place(random));
        data.value.push_back(v(random));
    }
    const std::array<GridAxis, 3> g{GridAxis{20, 0.5f, 1.0f}, GridAxis{20, 0.5f, 1.0f}, GridAxis{19, 0.5f, 1.0f}};
    const RotationMatrix m = BuildSearchRotationMatrix(20.0f, 10.0f, 0.0f, 0.6f, 0.5f);
    const float radius = 5.0f;
    SuperBlockSearch byData(g, data, m, radius * radius, SuperBlockSizing::ByData);
    SuperBlockSearch byGrid(g, data, m, radius * radius, SuperBlockSizing::ByGrid);
    ASSERT_LT(byData.superBlocks()[0], byGrid.superBlocks()[0]);

    std::uniform_real_distribution<float> node(0.0f, 20.0f);
    std::vector<SelectedDatum> a, b;
    for (const SearchLimits limits : {SearchLimits{0, 12, 0}, SearchLimits{0, 40, 2}}) {
        for (int n = 0; n < 200; ++n) {
            const float x0 = std::floor(node(random)) + 0.5f, y0 = std::floor(node(random)) + 0.5f,
                        z0 = std::floor(node(random)) + 0.5f;
            const std::vector<float> expected =
                ValuesOf(SelectedByAScanOfAllData(data, x0, y0, z0, m, radius, limits));
            byData.SearchSuperBlocks(x0, y0, z0, limits, a);
            byGrid.SearchSuperBlocks(x0, y0, z0, limits, b);
            ASSERT_EQ(a.size(), expected.size()) << x0 << ' ' << y0 << ' ' << z0;
            ASSERT_EQ(b.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(a[i].value, expected[i]) << i;
                EXPECT_EQ(b[i].value, expected[i]) << i;
            }
        }
    }
}

TEST(SuperBlockSearch, AppliesTheRadiusMinimumMaximumAndOctants)
{
    // Data at distance 1, 2, ... along the eight compass directions around (5.5, 5.5).
    DataColumns data;
    const float directions[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (int step = 1; step <= 3; ++step) {
        for (const auto& dir : directions) {
            data.x.push_back(5.5f + dir[0] * step);
            data.y.push_back(5.5f + dir[1] * step);
            data.z.push_back(1.0f);
            data.value.push_back(static_cast<float>(step));
        }
    }
    const RotationMatrix m = BuildSearchRotationMatrix(0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    SuperBlockSearch search(grid(11, 11), data, m, 4.0f);  // radius 2: a datum exactly on it counts
    std::vector<SelectedDatum> selected;

    search.SearchSuperBlocks(5.5f, 5.5f, 1.0f, {0, 100, 0}, selected);
    EXPECT_EQ(selected.size(), 12u);  // 8 at distance 1 or 1.41, and the 4 axis data at 2

    search.SearchSuperBlocks(5.5f, 5.5f, 1.0f, {13, 100, 0}, selected);
    EXPECT_TRUE(selected.empty());  // fewer found than the minimum

    search.SearchSuperBlocks(5.5f, 5.5f, 1.0f, {0, 0, 0}, selected);
    EXPECT_TRUE(selected.empty());  // a maximum of 0 selects none

    // All data lie level with the node, so they share the four octants at or above it.
    search.SearchSuperBlocks(5.5f, 5.5f, 1.0f, {0, 100, 1}, selected);
    ASSERT_EQ(selected.size(), 4u);
    for (const SelectedDatum& d : selected)
        EXPECT_EQ(std::hypot(d.dx, d.dy), 1.0f);  // the nearest of each octant
    search.SearchSuperBlocks(5.5f, 5.5f, 1.0f, {0, 100, 2}, selected);
    ASSERT_EQ(selected.size(), 8u);
    for (const SelectedDatum& d : selected)
        EXPECT_LE(std::hypot(d.dx, d.dy), 1.5f);
}

TEST(SuperBlockSearch, DatumStraightAboveOrBelowCountsInOctantFourOrEight)
{
    DataColumns data;
    for (const float z : {2.0f, 3.0f, 0.0f, -1.0f}) {
        data.x.push_back(5.5f);
        data.y.push_back(5.5f);
        data.z.push_back(z);
        data.value.push_back(z);
    }
    const RotationMatrix m = BuildSearchRotationMatrix(0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    const std::array<GridAxis, 3> g{GridAxis{11, 0.5f, 1.0f}, GridAxis{11, 0.5f, 1.0f}, GridAxis{3, 0.0f, 1.0f}};
    SuperBlockSearch search(g, data, m, 100.0f);
    std::vector<SelectedDatum> selected;
    search.SearchSuperBlocks(5.5f, 5.5f, 1.0f, {0, 10, 1}, selected);
    ASSERT_EQ(selected.size(), 2u);
    std::multiset<float> values{selected[0].value, selected[1].value};
    EXPECT_EQ(values, (std::multiset<float>{2.0f, 0.0f}));
}

TEST(InverseDistanceEstimate, WeighsByInverseAnisotropicDistance)
{
    const RotationMatrix m = BuildSearchRotationMatrix(0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    const std::vector<SelectedDatum> two{{0.0f, 1.0f, 0.0f, 10.0f}, {0.0f, -3.0f, 0.0f, 20.0f}};
    // Weights 1 and 1/9 with power 2.
    EXPECT_NEAR(EstimateInverseDistanceAtNode(two, m, 5.0f, 2.0), (10.0 + 20.0 / 9.0) / (1.0 + 1.0 / 9.0), 1e-9);
    EXPECT_NEAR(EstimateInverseDistanceAtNode(two, m, 5.0f, 0.0), 15.0, 1e-12);  // power 0: plain mean
    // A datum at the node wins, even behind nearer-weighted ones.
    const std::vector<SelectedDatum> atNode{{0.0f, 1.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.0f, 7.0f}};
    EXPECT_EQ(EstimateInverseDistanceAtNode(atNode, m, 5.0f, 2.0), 7.0);
    // Nothing within the radius, or nothing selected: no estimate.
    EXPECT_EQ(EstimateInverseDistanceAtNode(two, m, 0.5f, 2.0), kNoEstimate);
    EXPECT_EQ(EstimateInverseDistanceAtNode({}, m, 5.0f, 2.0), kNoEstimate);
}

}  // namespace

// The row scan cuts each row of super-blocks to what can reach the ellipsoid from the node:
// whatever the ellipsoid, the direction of an axis, or where the node and the data lie
// against the grid, no datum in the radius may be cut off, and the selection is the one
// a scan of all data makes.
TEST(SuperBlockSearch, RowScanMissesNoDatumWhateverTheEllipsoidAndGrid)
{
    const struct {
        const char* name;
        std::array<GridAxis, 3> grid;
        RotationMatrix matrix;
        float radius;
        SearchLimits limits;
    } cases[] = {
        {"flat, rotated and dipping ellipsoid",
         {GridAxis{30, 0.5f, 1.0f}, GridAxis{30, 0.5f, 1.0f}, GridAxis{20, 0.5f, 1.0f}},
         BuildSearchRotationMatrix(40.0f, 30.0f, 20.0f, 0.5f, 0.1f), 9.0f, {0, 25, 0}},
        {"long thin ellipsoid across the axes", {GridAxis{30, 0.5f, 1.0f}, GridAxis{30, 0.5f, 1.0f}, GridAxis{20, 0.5f, 1.0f}},
         BuildSearchRotationMatrix(125.0f, -50.0f, 0.0f, 0.15f, 0.3f), 14.0f, {1, 40, 3}},
        {"axes running downward", {GridAxis{30, 29.5f, -1.0f}, GridAxis{30, 0.5f, 1.0f}, GridAxis{20, 19.5f, -1.0f}},
         BuildSearchRotationMatrix(10.0f, 0.0f, 0.0f, 0.7f, 0.5f), 6.0f, {0, 30, 0}},
        {"a single layer over data at every depth", {GridAxis{30, 0.5f, 1.0f}, GridAxis{30, 0.5f, 1.0f}, GridAxis{1, 10.0f, 1.0f}},
         BuildSearchRotationMatrix(0.0f, 0.0f, 0.0f, 1.0f, 1.0f), 7.0f, {0, 100, 0}},
        {"large coordinates", {GridAxis{30, 500000.5f, 1.0f}, GridAxis{30, 4000000.5f, 1.0f}, GridAxis{20, 0.5f, 1.0f}},
         BuildSearchRotationMatrix(0.0f, 0.0f, 0.0f, 1.0f, 1.0f), 5.0f, {0, 100, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Data over the grid and beyond it on every side, some on the grid's nodes.
        std::mt19937 random(3);
        std::uniform_real_distribution<float> u(-0.3f, 1.3f);
        const auto along = [&](int axis, float t) {
            const GridAxis& g = c.grid[axis];
            return g.first + t * static_cast<float>(g.count) * g.spacing;
        };
        DataColumns data;
        for (int i = 0; i < 3000; ++i) {
            const bool onNode = i % 7 == 0;
            for (int axis = 0; axis < 3; ++axis) {
                const GridAxis& g = c.grid[axis];
                const float v = onNode ? g.first + static_cast<float>(i % g.count) * g.spacing : along(axis, u(random));
                (axis == 0 ? data.x : axis == 1 ? data.y : data.z).push_back(v);
            }
            data.value.push_back(static_cast<float>(i));
        }
        SuperBlockSearch search(c.grid, data, c.matrix, c.radius * c.radius);
        std::vector<SelectedDatum> selected;
        for (int n = 0; n < 150; ++n) {
            // Nodes of the grid, and points a little outside it.
            const float x0 = along(0, u(random)), y0 = along(1, u(random)), z0 = along(2, u(random));
            const std::vector<float> expected =
                ValuesOf(SelectedByAScanOfAllData(data, x0, y0, z0, c.matrix, c.radius, c.limits));
            search.SearchSuperBlocks(x0, y0, z0, c.limits, selected);
            ASSERT_EQ(ValuesOf(selected), expected) << "node " << x0 << ' ' << y0 << ' ' << z0;
        }
    }
}

// A tile of a map is estimated from the data of the whole map, most of them far beyond it:
// the search keeps only those within reach of the tile, and every node, the edge and corner
// nodes among them, still gets the estimate of a scan of all the data.
TEST(InverseDistanceGrid, ATileAmongFarDataEstimatesAsAScanOfAllData)
{
    const auto tile = [](std::array<GridAxis, 3> grid, float azimuth, float dip, float rotation, float horizontal,
                         float vertical, float radius, SearchLimits limits) {
        InverseDistanceParameters p;
        p.grid = grid;
        p.limits = limits;
        p.radius = radius;
        p.azimuth = azimuth;
        p.dip = dip;
        p.rotation = rotation;
        p.horizontalAnisotropy = horizontal;
        p.verticalAnisotropy = vertical;
        p.power = 2.0;
        return p;
    };
    const struct {
        const char* name;
        InverseDistanceParameters p;
    } cases[] = {
        {"rotated, dipping and flat",
         tile({GridAxis{12, 40.5f, 1.0f}, GridAxis{10, 40.5f, 1.0f}, GridAxis{3, 0.5f, 1.0f}}, 40.0f, 30.0f, 20.0f,
              0.5f, 0.2f, 6.0f, {1, 16, 0})},
        {"long thin across the axes, octants",
         tile({GridAxis{12, 40.5f, 1.0f}, GridAxis{10, 40.5f, 1.0f}, GridAxis{3, 0.5f, 1.0f}}, 125.0f, -50.0f, 0.0f,
              0.15f, 0.3f, 12.0f, {2, 24, 2})},
        {"axes running downward",
         tile({GridAxis{12, 51.5f, -1.0f}, GridAxis{10, 40.5f, 1.0f}, GridAxis{3, 2.5f, -1.0f}}, 10.0f, 0.0f, 0.0f,
              0.7f, 1.0f, 5.0f, {1, 16, 0})},
        {"large coordinates",
         tile({GridAxis{12, 500040.5f, 1.0f}, GridAxis{10, 4000040.5f, 1.0f}, GridAxis{1, 0.0f, 1.0f}}, 0.0f, 0.0f,
              0.0f, 1.0f, 1.0f, 4.0f, {1, 16, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The map runs 40 nodes beyond the tile on every side; a datum in seven sits on a
        // node of the tile or just past its edge, and some places are sampled twice.
        std::mt19937 random(5);
        std::uniform_real_distribution<float> u(-40.0f, 52.0f), v(0.0f, 100.0f);
        DataColumns data;
        for (int i = 0; i < 6000; ++i) {
            for (int axis = 0; axis < 3; ++axis) {
                const GridAxis& g = c.p.grid[axis];
                const float t =
                    i % 7 == 0 ? static_cast<float>(i % (g.count + 2)) : u(random) * (axis == 2 ? 0.1f : 1.0f);
                const float place = i % 11 == 10 ? (axis == 0 ? data.x : axis == 1 ? data.y : data.z)[i - 4]
                                                 : g.first + t * g.spacing;
                (axis == 0 ? data.x : axis == 1 ? data.y : data.z).push_back(place);
            }
            data.value.push_back(v(random));
        }
        const InverseDistanceParameters& p = c.p;
        const RotationMatrix m =
            BuildSearchRotationMatrix(p.azimuth, p.dip, p.rotation, p.horizontalAnisotropy, p.verticalAnisotropy);

        std::size_t nodes = 0, estimated = 0;
        const SuperBlockSearch search = EstimateInverseDistanceGrid(p, data, [&](const NodeResult& node) {
            ++nodes;
            const std::vector<SelectedDatum> selected =
                SelectedByAScanOfAllData(data, node.x, node.y, node.z, m, p.radius, p.limits);
            const bool tooFew = static_cast<std::int32_t>(selected.size()) < p.limits.minimumData;
            ASSERT_EQ(node.tooFewData, tooFew) << node.x << ' ' << node.y << ' ' << node.z;
            if (!tooFew) {
                EXPECT_EQ(node.estimate, EstimateInverseDistanceAtNode(selected, m, p.radius, p.power))
                    << node.x << ' ' << node.y << ' ' << node.z;
                ++estimated;
            }
        });
        EXPECT_EQ(nodes, std::size_t(12 * 10 * p.grid[2].count));
        EXPECT_GT(estimated, nodes / 2);
        EXPECT_LT(search.data().size(), data.size() / 4);
    }
}

namespace {

std::uint64_t Fnv(std::uint64_t hash, std::uint32_t word)
{
    for (int b = 0; b < 4; ++b) {
        hash ^= (word >> (8 * b)) & 0xffu;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::uint64_t Fnv(std::uint64_t hash, float value)
{
    return Fnv(hash, std::bit_cast<std::uint32_t>(value));
}

struct PinnedSearchCase {
    const char* name;
    std::array<GridAxis, 3> grid;
    RotationMatrix matrix;
    float radius;
    SearchLimits limits;
    DataColumns data;
    // Of every node's chosen data, in their order, as the search chose them on an older build;
    // none for a case held to the scan of all data alone.
    std::optional<std::uint64_t> digest;
};

// Data on the integer lattice of [0, side]^2, each place once, values in file order.
DataColumns Lattice(int side)
{
    DataColumns d;
    for (int j = 0; j <= side; ++j)
        for (int i = 0; i <= side; ++i) {
            d.x.push_back(static_cast<float>(i));
            d.y.push_back(static_cast<float>(j));
            d.z.push_back(0.0f);
            d.value.push_back(static_cast<float>(d.value.size()));
        }
    return d;
}

// 800 data over [0, 40]^2, each on a line of a 20 x 20 division of it: a search over a grid of
// 40 x 40 nodes from 0 at spacing 1 gets super-blocks of 2 (800 data, two to a super-block), so
// every datum and every second node lies on the edge of one, and many data lie at equal
// distances from a node.
DataColumns OnTheSuperBlockEdges()
{
    DataColumns d;
    for (int j = 0; j < 20; ++j)
        for (int i = 0; i < 20; ++i)
            for (const bool second : {false, true}) {
                const bool acrossX = (i + j) % 2 == 0;
                d.x.push_back(static_cast<float>(2 * i + (second && acrossX ? 1 : 0)));
                d.y.push_back(static_cast<float>(2 * j + (second && !acrossX ? 1 : 0)));
                d.z.push_back(0.0f);
                d.value.push_back(static_cast<float>(d.value.size()));
            }
    return d;
}

DataColumns WithPileAt(DataColumns d, float x, float y, int copies)
{
    for (int c = 0; c < copies; ++c) {
        d.x.insert(d.x.begin() + 7 * c, x);
        d.y.insert(d.y.begin() + 7 * c, y);
        d.z.insert(d.z.begin() + 7 * c, 0.0f);
        d.value.insert(d.value.begin() + 7 * c, 1000.0f + static_cast<float>(c));
    }
    return d;
}

std::uint64_t SelectionDigest(const PinnedSearchCase& c, bool checkAgainstAScan)
{
    SuperBlockSearch search(c.grid, DataReachingGrid(c.grid, c.data, c.matrix, c.radius * c.radius), c.matrix,
                            c.radius * c.radius);
    std::uint64_t hash = 14695981039346656037ull;
    std::vector<SelectedDatum> selected;
    for (std::int32_t k = 0; k < c.grid[2].count; ++k)
        for (std::int32_t j = 0; j < c.grid[1].count; ++j)
            for (std::int32_t i = 0; i < c.grid[0].count; ++i) {
                const float x0 = c.grid[0].first + static_cast<float>(i) * c.grid[0].spacing;
                const float y0 = c.grid[1].first + static_cast<float>(j) * c.grid[1].spacing;
                const float z0 = c.grid[2].first + static_cast<float>(k) * c.grid[2].spacing;
                search.SearchSuperBlocks(x0, y0, z0, c.limits, selected);
                hash = Fnv(hash, static_cast<std::uint32_t>(selected.size()));
                for (const SelectedDatum& s : selected)
                    for (const float f : {s.dx, s.dy, s.dz, s.value})
                        hash = Fnv(hash, f);
                if (checkAgainstAScan) {
                    EXPECT_EQ(OffsetsAndValuesOf(selected),
                              OffsetsAndValuesOf(
                                  SelectedByAScanOfAllData(c.data, x0, y0, z0, c.matrix, c.radius, c.limits)))
                        << "node " << i << ' ' << j << ' ' << k;
                }
            }
    return hash;
}

const RotationMatrix kRound = BuildSearchRotationMatrix(0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
// A new workspace's search of two-dimensional data: the vertical radius is the depth range's
// tenth, 0 here.
const RotationMatrix kFlatSite = BuildSearchRotationMatrix(0.0f, 0.0f, 0.0f, 1.0f, 0.0f);

}  // namespace

// Every node's choice, in order, as the search made it before it learnt to stop at the
// nearest: equal distances in file order, the radius edge in single precision, the minimum
// over all data found in the radius. Each case is also held against a scan of all data, and
// the cases of the rings that work hardest against that scan alone.
TEST(SuperBlockSearch, EveryNodeChoosesTheDataItChoseBefore)
{
    const auto plane = [](std::int32_t nx, std::int32_t ny, float first, float spacing, float x0 = 0.0f,
                          float y0 = 0.0f) {
        return std::array<GridAxis, 3>{GridAxis{nx, x0 + first, spacing}, GridAxis{ny, y0 + first, spacing},
                                       GridAxis{1, 0.0f, 1.0f}};
    };
    const PinnedSearchCase cases[] = {
        {"the default search: half the width, 2 to 20", plane(50, 40, 1.0f, 2.0f), kFlatSite, 50.0f, {2, 20, 0},
         Site(3000, 100.0f, 80.0f, 0.0f, 21), 0x9e0de3a0e178b9feull},
        {"the default search at large coordinates", plane(40, 40, 12.5f, 25.0f, 512000.0f, 4100000.0f), kFlatSite,
         500.0f, {2, 20, 0}, Site(4000, 1000.0f, 1000.0f, 0.0f, 22, 512000.0f, 4100000.0f), 0x30c26c8c92a0e8daull},
        {"octants, rotated and dipping ellipsoid in 3-D",
         {GridAxis{14, 0.5f, 1.0f}, GridAxis{12, 0.5f, 1.0f}, GridAxis{6, 0.5f, 1.0f}},
         BuildSearchRotationMatrix(40.0f, 30.0f, 20.0f, 0.5f, 0.3f), 7.0f, {2, 24, 3},
         Site(2500, 14.0f, 12.0f, 6.0f, 23), 0x084e8d5a7dbc1a86ull},
        {"octants, default-sized radius", plane(30, 30, 1.0f, 2.0f), kRound, 30.0f, {1, 16, 2},
         Site(1500, 60.0f, 60.0f, 0.0f, 24), 0x15d46e3e7be83798ull},
        {"ties at equal distance", plane(41, 41, 0.0f, 0.5f), kRound, 3.0f, {1, 10, 0}, Lattice(20), 0x509cc31670275daeull},
        {"ties at equal distance, octants", plane(41, 41, 0.0f, 0.5f), kRound, 3.0f, {1, 10, 1}, Lattice(20), 0xea4bab5faf887d5full},
        {"data on the radius edge", plane(21, 21, 0.0f, 1.0f), kRound, 2.0f, {0, 100, 0}, Lattice(20), 0xdbf6ff7b04337e2bull},
        {"data on an irrational radius edge", plane(41, 41, 0.0f, 0.5f), kRound, 2.2360680f, {0, 100, 0},
         Lattice(20), 0x10a965e588d6d1edull},
        {"fewer data than the minimum", plane(40, 40, 0.5f, 1.0f), kRound, 6.0f, {3, 8, 0},
         Site(40, 40.0f, 40.0f, 0.0f, 25), 0xb6c5e65a4e0232c7ull},
        {"a minimum above the maximum", plane(30, 30, 0.5f, 1.0f), kRound, 5.0f, {12, 4, 0},
         Site(200, 30.0f, 30.0f, 0.0f, 26), 0xb9d59dd961c2eec3ull},
        {"a minimum above what the octants take", plane(30, 30, 0.5f, 1.0f), kRound, 5.0f, {12, 20, 1},
         Site(200, 30.0f, 30.0f, 0.0f, 26), 0x03dba9866caec0b2ull},
        {"duplicates at one place", plane(30, 30, 0.5f, 1.0f), kRound, 8.0f, {1, 20, 0},
         WithPileAt(Site(300, 30.0f, 30.0f, 0.0f, 27), 12.25f, 17.5f, 40), 0xfa8252376de76287ull},
        {"duplicates at one place, octants", plane(30, 30, 0.5f, 1.0f), kRound, 8.0f, {1, 20, 2},
         WithPileAt(Site(300, 30.0f, 30.0f, 0.0f, 27), 12.25f, 17.5f, 40), 0x48c1236f344cc074ull},
        // The rings that work hardest: through many empty super-blocks to data in one corner,
        // to the end of the data for the octants that the nearest leave empty, and along the
        // edges of super-blocks.
        {"nodes far from a corner cluster, a radius beyond the site", plane(40, 40, 0.5f, 1.0f), kRound, 100.0f,
         {1, 12, 0}, Site(1500, 4.0f, 4.0f, 0.0f, 31), std::nullopt},
        {"a corner cluster beyond the radius of most nodes", plane(40, 40, 0.5f, 1.0f), kRound, 12.0f, {2, 10, 0},
         Site(1500, 4.0f, 4.0f, 0.0f, 31), std::nullopt},
        {"one datum per octant beyond a corner cluster in 3-D",
         {GridAxis{16, 0.5f, 1.0f}, GridAxis{16, 0.5f, 1.0f}, GridAxis{8, 0.5f, 1.0f}}, kRound, 60.0f, {1, 8, 1},
         WithOneAtEveryCorner(Site(600, 3.0f, 3.0f, 2.0f, 32), {-12.0f, -12.0f, -6.0f}, {28.0f, 28.0f, 14.0f}),
         std::nullopt},
        {"data and nodes on the super-blocks' edges", plane(40, 40, 0.0f, 1.0f), kRound, 3.0f, {1, 10, 0},
         OnTheSuperBlockEdges(), std::nullopt},
        {"data and nodes on the super-blocks' edges, octants", plane(40, 40, 0.0f, 1.0f), kRound, 3.0f, {1, 12, 2},
         OnTheSuperBlockEdges(), std::nullopt},
    };
    for (const PinnedSearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t digest = SelectionDigest(c, true);
        if (c.digest)
            EXPECT_EQ(digest, *c.digest);
    }
}

// The estimates of a new workspace's search on a small site, through the grid run.
TEST(InverseDistanceGrid, TheDefaultSearchEstimatesAsBefore)
{
    InverseDistanceParameters p;
    p.grid = {GridAxis{50, 1.0f, 2.0f}, GridAxis{40, 1.0f, 2.0f}, GridAxis{1, 0.0f, 1.0f}};
    p.limits = {2, 20, 0};
    p.radius = 50.0f;
    p.horizontalAnisotropy = 1.0f;
    p.verticalAnisotropy = 0.0f;
    p.power = 2.0;
    std::uint64_t hash = 14695981039346656037ull;
    EstimateInverseDistanceGrid(p, Site(3000, 100.0f, 80.0f, 0.0f, 21), [&](const NodeResult& node) {
        const auto bits = std::bit_cast<std::uint64_t>(node.estimate);
        hash = Fnv(Fnv(Fnv(hash, static_cast<std::uint32_t>(bits)), static_cast<std::uint32_t>(bits >> 32)),
                   static_cast<std::uint32_t>(node.tooFewData));
    });
    EXPECT_EQ(hash, 0x46c0bc9f1886da22ull);
}
