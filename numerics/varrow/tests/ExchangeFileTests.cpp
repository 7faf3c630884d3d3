#include "numerics/varrow/varrow.h"

#include "numerics/common/tests/ExchangeFolder.h"
#include "numerics/numbertext/NumberTextCore.h"
#include "numerics/varrow/InverseDistanceEstimate.h"
#include "numerics/varrow/InverseDistanceRun.h"
#include "numerics/varrow/tests/SearchCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using varrow::GridRunFault;

// The lines of id.par as the inverse-distance driver writes them.
struct IdPar {
    std::string dataFile = "'temp.dat'";
    std::string columns = "1 2 3 4";
    std::string x = "3 10.5 1";
    std::string y = "2 20.5 1";
    std::string z = "1 1 1";
    std::string minMax = "1 16";
    std::string octant = "0";
    std::string radius = "100";
    std::string angles = "0 0 0 1 1";
    std::string power = "2";
    int lines = 12;

    std::string text() const
    {
        const std::string all[] = {dataFile, columns, "'id.out'", "'id.dbg'", x, y, z, minMax, octant, radius,
                                   angles, power};
        std::string t;
        for (int i = 0; i < lines; ++i)
            t += all[i] + "\r\n";
        return t;
    }
};

class InverseDistanceRun : public numerics::testing::ExchangeFolder {
protected:
    varrow::GridRunStatus run(const IdPar& par, const std::string& data)
    {
        write("id.par", par.text());
        write("temp.dat", data);
        return varrow::RunInverseDistance(folder());
    }

    // The value field of each output line.
    std::vector<std::string> values() const
    {
        std::vector<std::string> result;
        for (const std::string& line : lines("id.out"))
            result.push_back(line.substr(line.rfind(',') + 1));
        return result;
    }
};

TEST_F(InverseDistanceRun, NodeOnADatumTakesItsValueInTheSeventySixCharacterLine)
{
    IdPar par;
    par.x = "1 12.5 1";
    par.y = "1 22.5 1";
    const auto status = run(par, "12.5 22.5 1 3.25\r\n20 30 1 100\r\n");
    ASSERT_TRUE(status.ok()) << status.message;
    const auto out = lines("id.out");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], "       12.500000,       22.500000,        1.000000,        3.250000000000000");
    EXPECT_EQ(lines("id.dbg").size(), 0u);
}

TEST_F(InverseDistanceRun, WritesOneLinePerNodeXFastestThenYThenZ)
{
    IdPar par;
    par.x = "3 .5 1";
    par.y = "2 .5 2";
    par.z = "2 1 4";
    ASSERT_TRUE(run(par, "0 0 1 5\n3 3 5 5\n").ok());
    const auto out = lines("id.out");
    ASSERT_EQ(out.size(), 12u);
    EXPECT_EQ(out[0].substr(0, 51), "    5.000000E-01,    5.000000E-01,        1.000000,");
    EXPECT_EQ(out[1].substr(0, 17), "        1.500000,");
    EXPECT_EQ(out[3].substr(17, 17), "        2.500000,");
    EXPECT_EQ(out[6].substr(34, 17), "        5.000000,");
    EXPECT_EQ(out[11].substr(0, 51), "        2.500000,        2.500000,        5.000000,");
    for (const std::string& v : values())
        EXPECT_NEAR(std::stod(v), 5.0, 1e-12);  // every weight on the value 5
}

TEST_F(InverseDistanceRun, MarksNodesWithoutEnoughDataInTheirTwoForms)
{
    IdPar par;
    par.minMax = "2 16";
    ASSERT_TRUE(run(par, "10.5 20.5 1 4\n").ok());
    // Fewer data than the minimum: -999 as a single.
    for (const std::string& v : values())
        EXPECT_EQ(v, "     -999.000000");
    EXPECT_EQ(lines("id.dbg"), std::vector<std::string>{"  WARNING: there is only one datum "});

    // A minimum of 0 and nothing within the radius: the estimate's own -999, a double.
    par.minMax = "0 16";
    par.radius = "0.5";
    ASSERT_TRUE(run(par, "100 100 1 4\n200 200 1 4\n").ok());
    for (const std::string& v : values())
        EXPECT_EQ(v, "     -999.000000000000000");
    EXPECT_EQ(lines("id.dbg").size(), 0u);
}

TEST_F(InverseDistanceRun, TwoDimensionalDataTakeTheFirstNodesZ)
{
    IdPar par;
    par.columns = "1 2 0 3";
    par.x = "1 10 1";
    par.y = "1 20 1";
    par.z = "1 7.5 1";
    ASSERT_TRUE(run(par, "10 20 5 0\n13 24 9 0\n").ok());
    EXPECT_EQ(values(), std::vector<std::string>{"        5.000000000000000"});
}

TEST_F(InverseDistanceRun, AnyMaximumNumberOfDataWorks)
{
    // 120 data in a row east of the node with values 1..120; power 0 gives the plain mean.
    std::ostringstream data;
    for (int i = 1; i <= 120; ++i)
        data << 0.5 + i << " 0.5 1 " << i << "\n";
    IdPar par;
    par.x = "1 .5 1";
    par.y = "1 .5 1";
    par.radius = "1000";
    par.power = "0";
    par.minMax = "1 100";
    ASSERT_TRUE(run(par, data.str()).ok());
    EXPECT_EQ(values(), std::vector<std::string>{"       50.500000000000000"});

    // A maximum of 0 or less selects none.
    par.minMax = "0 0";
    ASSERT_TRUE(run(par, data.str()).ok());
    EXPECT_EQ(values(), std::vector<std::string>{"     -999.000000000000000"});
    par.minMax = "1 -5";
    ASSERT_TRUE(run(par, data.str()).ok());
    EXPECT_EQ(values(), std::vector<std::string>{"     -999.000000"});
}

TEST_F(InverseDistanceRun, WritesTheSameFileOnAnyNumberOfThreads)
{
    // A 3-D grid of several chunks of nodes, data on nodes and between them, octant search:
    // the file of every thread count is the one a single pass over the nodes writes.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(0.0f, 30.0f), value(0.0f, 50.0f);
    std::ostringstream data;
    data.precision(9);
    varrow::DataColumns columns;
    for (int i = 0; i < 400; ++i) {
        const float x = i % 7 == 0 ? std::floor(coordinate(random)) + 0.5f : coordinate(random);
        const float y = coordinate(random), z = coordinate(random) / 3, v = value(random);
        data << x << ' ' << y << ' ' << z << ' ' << v << '\n';
    }
    IdPar par;
    par.x = "30 .5 1";
    par.y = "30 .5 1";
    par.z = "10 .5 1";
    par.minMax = "3 12";
    par.octant = "3";
    par.radius = "6";
    par.angles = "30 10 0 .7 .5";
    write("id.par", par.text());
    write("temp.dat", data.str());

    varrow::InverseDistanceParameters p;
    ASSERT_TRUE(varrow::ReadInverseDistanceParameters(folder(), p).ok());
    ASSERT_TRUE(varrow::ReadInverseDistanceData(folder(), p, columns).ok());
    std::string single;
    varrow::EstimateInverseDistanceGrid(p, columns, [&](const varrow::NodeResult& node) {
        single += varrow::InverseDistanceOutputLine(node) + '\n';
    });
    const auto contents = [&] {
        std::ifstream in(path("id.out"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    for (const unsigned threads : {1u, 3u, 8u, 0u}) {
        SCOPED_TRACE(::testing::Message() << threads << " threads");
        ASSERT_TRUE(varrow::RunInverseDistance(folder(), threads).ok());
        EXPECT_EQ(contents(), single);
    }
    EXPECT_EQ(lines("id.out").size(), 9000u);
}

// One run after the other, as the tiles of a map run: each reads the data file as it is
// then, whether its bytes changed at the same size within the clock's resolution, or the
// same bytes are read through other columns or at another first node.
TEST_F(InverseDistanceRun, EachRunReadsTheDataFileAsItIsThen)
{
    // One node at (11.5, 20.5): data 1 and 2 away along x, values 1 and 3; both level with
    // the node the estimate is 1.4, both 3 below it 1.87.
    const struct {
        const char* what;
        std::string columns;
        std::string z;
        std::string data;
        double estimate;
    } runs[] = {
        {"first reading", "1 2 3 4", "1 7.5 1", "10.5 20.5 7.5 1\n13.5 20.5 7.5 3\n", 1.4},
        {"same size, other values", "1 2 3 4", "1 7.5 1", "10.5 20.5 7.5 2\n13.5 20.5 7.5 3\n", 2.2},
        {"same bytes, other columns", "1 2 4 3", "1 7.5 1", "10.5 20.5 7.5 2\n13.5 20.5 7.5 3\n", 7.5},
        {"depth from the first node", "1 2 0 4", "1 7.5 1", "10.5 20.5 4.5 1\n13.5 20.5 4.5 3\n", 1.4},
        {"the same at another first node", "1 2 0 4", "1 10.5 1", "10.5 20.5 4.5 1\n13.5 20.5 4.5 3\n", 1.4},
        {"depth from the file again", "1 2 3 4", "1 7.5 1", "10.5 20.5 4.5 1\n13.5 20.5 4.5 3\n",
         (0.1 + 3.0 / 13.0) / (0.1 + 1.0 / 13.0)},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.what);
        IdPar par;
        par.x = "1 11.5 1";
        par.y = "1 20.5 1";
        par.columns = r.columns;
        par.z = r.z;
        ASSERT_TRUE(run(par, r.data).ok());
        const std::vector<std::string> v = values();
        ASSERT_EQ(v.size(), 1u);
        EXPECT_NEAR(std::stod(v[0]), r.estimate, 1e-6);
    }
}

TEST_F(InverseDistanceRun, ANonFiniteEstimateIsWrittenInItsFieldAndTheRunGoesOn)
{
    // A datum one single-precision step from the node under a power of 8: its distance to
    // that power is below the smallest single, so its weight is infinite and the estimate
    // has no value.
    IdPar par;
    par.x = "2 .5 1";
    par.y = "1 .5 1";
    par.power = "8";
    ASSERT_TRUE(run(par, "0.50000006 .5 1 3\n4 .5 1 7\n").ok());
    EXPECT_EQ(values(), (std::vector<std::string>{"                      NaN", "        3.002619721889880"}));
}

TEST_F(InverseDistanceRun, ReportsTheFileAndLineThatFailedAndWritesNothing)
{
    const auto with = [](auto change) {
        IdPar par;
        change(par);
        return par;
    };
    const struct {
        const char* what;
        IdPar par;
        std::string data;
        GridRunFault fault;
        const char* file;
        int line;
    } cases[] = {
        {"id.par ends early", with([](IdPar& p) { p.lines = 11; }), "1 1 1 1\n", GridRunFault::EndOfFile, "id.par", 12},
        {"radius not a number", with([](IdPar& p) { p.radius = "abc"; }), "1 1 1 1\n", GridRunFault::BadValue,
         "id.par", 10},
        {"value column beyond the record", with([](IdPar& p) { p.columns = "1 2 3 5"; }), "1 1 1 1\n",
         GridRunFault::BadValue, "id.par", 2},
        {"no nodes along x", with([](IdPar& p) { p.x = "0 10.5 1"; }), "1 1 1 1\n", GridRunFault::BadGrid, "id.par",
         5},
        {"node spacing 0 along y", with([](IdPar& p) { p.y = "2 20.5 0"; }), "1 1 1 1\n", GridRunFault::BadGrid,
         "id.par", 6},
        {"negative nodes along z", with([](IdPar& p) { p.z = "-1 1 1"; }), "1 1 1 1\n", GridRunFault::BadGrid,
         "id.par", 7},
        {"data file missing", with([](IdPar& p) { p.dataFile = "'other.dat'"; }), "1 1 1 1\n",
         GridRunFault::CannotOpen, "other.dat", 0},
        {"data file empty", IdPar{}, "", GridRunFault::EndOfFile, "temp.dat", 1},
        {"data file ends inside a record", IdPar{}, "1 2 3 4\n5 6\n", GridRunFault::EndOfFile, "temp.dat", 3},
        {"data value not a number", IdPar{}, "1 2 3 4\n5 6 7 x\n", GridRunFault::BadValue, "temp.dat", 2},
        {"data file named as a folder", with([](IdPar& p) { p.dataFile = "'sub'"; }), "1 1 1 1\n",
         GridRunFault::CannotOpen, "sub", 0},
        {"data file above the work folder", with([](IdPar& p) { p.dataFile = "'../temp.dat'"; }), "1 1 1 1\n",
         GridRunFault::BadValue, "../temp.dat", 0},
        {"data file by absolute path", with([](IdPar& p) { p.dataFile = "'/etc/hostname'"; }), "1 1 1 1\n",
         GridRunFault::BadValue, "/etc/hostname", 0},
        {"more than 100 million nodes", with([](IdPar& p) { p.x = p.y = "2147483647 0 1"; }), "1 1 1 1\n",
         GridRunFault::BadGrid, "id.par", 7},
        {"node counts whose product passes 64 bits", with([](IdPar& p) { p.x = p.y = p.z = "2147483647 0 1"; }),
         "1 1 1 1\n", GridRunFault::BadGrid, "id.par", 7},
    };
    fs::create_directory(path("sub"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(path("id.out"));
        expectFailure(run(c.par, c.data), c.fault, c.file, c.line, "id.out");
    }

    fs::remove(path("id.par"));
    expectFailure(varrow::RunInverseDistance(folder()), GridRunFault::CannotOpen, "id.par", 0, "id.out");
}

// Every node's value to the bit; the first that differs is named.
void ExpectTheSameValues(const std::vector<double>& got, const std::vector<double>& expected, const std::string& what)
{
    ASSERT_EQ(got.size(), expected.size()) << what;
    std::size_t n = 0;
    while (n < got.size() && std::bit_cast<std::uint64_t>(got[n]) == std::bit_cast<std::uint64_t>(expected[n]))
        ++n;
    if (n < got.size())
        ADD_FAILURE() << what << ": node " << n << " has " << got[n] << " against " << expected[n];
}

// The estimate of every node of a tile from the choice a scan of all the data makes, as the
// tile's output file gives it back.
std::vector<double> TileByAScanOfAllData(const std::array<std::string, 3>& lines, const std::string& minMax,
                                         const std::string& octant, const std::string& radius,
                                         const std::string& angles, const varrow::DataColumns& data)
{
    std::array<varrow::GridAxis, 3> grid;
    for (int axis = 0; axis < 3; ++axis)
        std::istringstream(lines[axis]) >> grid[axis].count >> grid[axis].first >> grid[axis].spacing;
    varrow::SearchLimits limits;
    std::istringstream(minMax) >> limits.minimumData >> limits.maximumData;
    std::istringstream(octant) >> limits.octantLimit;
    const float r = std::stof(radius);
    float azimuth, dip, rotation, horizontal, vertical;
    std::istringstream(angles) >> azimuth >> dip >> rotation >> horizontal >> vertical;
    const varrow::RotationMatrix m = varrow::BuildSearchRotationMatrix(azimuth, dip, rotation, horizontal, vertical);
    std::vector<double> values;
    for (std::int32_t k = 0; k < grid[2].count; ++k)
        for (std::int32_t j = 0; j < grid[1].count; ++j)
            for (std::int32_t i = 0; i < grid[0].count; ++i) {
                varrow::NodeResult node;
                node.x = grid[0].first + static_cast<float>(i) * grid[0].spacing;
                node.y = grid[1].first + static_cast<float>(j) * grid[1].spacing;
                node.z = grid[2].first + static_cast<float>(k) * grid[2].spacing;
                const std::vector<varrow::SelectedDatum> selected =
                    varrow::scan::SelectedByAScanOfAllData(data, node.x, node.y, node.z, m, r, limits);
                node.tooFewData = static_cast<std::int32_t>(selected.size()) < limits.minimumData;
                node.estimate = node.tooFewData ? -999.0 : varrow::EstimateInverseDistanceAtNode(selected, m, r, 2.0);
                values.push_back(varrow::WrittenEstimate(node).value_or(std::nan("")));
            }
    return values;
}

// Data on the whole and half points of a lattice, each place twice: over a map of 22 x 10
// nodes at spacing 1, from (-1, 0), the 440 data make super-blocks of 1, whose edges the nodes
// and data all lie on.
varrow::DataColumns OnTheMapsSuperBlockEdges()
{
    varrow::DataColumns d;
    for (int copy = 0; copy < 2; ++copy)
        for (int j = 0; j < 10; ++j)
            for (int i = -1; i <= 20; ++i) {
                d.x.push_back(static_cast<float>(i));
                d.y.push_back(static_cast<float>(j));
                d.z.push_back(0.0f);
                d.value.push_back(static_cast<float>(d.value.size()));
            }
    return d;
}

// A map run as tiles at once gives every node the value its tile's own run writes, as the
// driver reads it back, and the value a scan of all the data gives: tiles whose first nodes
// round apart in single precision, remainder tiles, data at equal distances, data far beyond
// the map, nodes short of data, octants and anisotropy, tiles that differ in their search as
// well, and the layouts that work the search's rings hardest: nodes far from every datum, the
// octants of a node filled from far beyond, data and nodes on the edges of super-blocks.
TEST_F(InverseDistanceRun, TilesRunAtOnceGiveTheValuesOfTheirOwnRuns)
{
    struct Case {
        const char* name;
        std::vector<std::array<std::string, 3>> tiles;  // the x, y and z lines of each tile
        std::string minMax, octant, radius, angles;
        std::vector<std::string> radii;  // a radius per tile, where they differ
        bool threeDimensional;  // the scattered data spread in depth as well, some nodes short of them
        varrow::DataColumns data;  // the case's own data in place of the scattered ones
    };
    const std::vector<Case> cases{
        {"a 2-D map in tiles of 9 x 9 and its remainders, half the data in reach",
         {{"9 .15 .3", "9 .15 .3", "1 0 1"}, {"9 2.85 .3", "9 .15 .3", "1 0 1"}, {"4 5.55 .3", "9 .15 .3", "1 0 1"},
          {"9 .15 .3", "9 2.85 .3", "1 0 1"}, {"9 2.85 .3", "9 2.85 .3", "1 0 1"}, {"4 5.55 .3", "9 2.85 .3", "1 0 1"},
          {"9 .15 .3", "3 5.55 .3", "1 0 1"}, {"9 2.85 .3", "3 5.55 .3", "1 0 1"}, {"4 5.55 .3", "3 5.55 .3", "1 0 1"}},
         "2 20", "0", "3.5", "0 0 0 1 1", {}, false, {}},
        {"3-D tiles with octants, anisotropy and nodes short of data",
         {{"6 .25 .5", "6 .25 .5", "4 .25 .5"}, {"6 3.25 .5", "6 .25 .5", "4 .25 .5"},
          {"6 .25 .5", "6 3.25 .5", "4 .25 .5"}, {"6 3.25 .5", "6 3.25 .5", "4 .25 .5"}},
         "4 12", "2", "1.2", "30 10 0 .7 .5", {}, true, {}},
        {"tiles that differ in their radius",
         {{"5 .5 1", "5 .5 1", "1 0 1"}, {"5 5.5 1", "5 .5 1", "1 0 1"}},
         "1 8", "0", "2", "0 0 0 1 1", {"2", "3.5"}, false, {}},
        {"tiles far from a corner cluster, a radius beyond the map",
         {{"8 .5 1", "8 .5 1", "1 0 1"}, {"8 8.5 1", "8 .5 1", "1 0 1"}, {"8 .5 1", "8 8.5 1", "1 0 1"},
          {"8 8.5 1", "8 8.5 1", "1 0 1"}},
         "1 12", "0", "60", "0 0 0 1 1", {}, false, varrow::scan::Site(400, 2.0f, 2.0f, 0.0f, 41)},
        {"3-D tiles, one datum per octant beyond a corner cluster",
         {{"6 .5 1", "6 .5 1", "4 .5 1"}, {"6 6.5 1", "6 .5 1", "4 .5 1"}, {"6 .5 1", "6 6.5 1", "4 .5 1"},
          {"6 6.5 1", "6 6.5 1", "4 .5 1"}},
         "1 8", "1", "40", "0 0 0 1 1", {}, false,
         varrow::scan::WithOneAtEveryCorner(varrow::scan::Site(300, 2.0f, 2.0f, 1.0f, 42), {-10.0f, -10.0f, -5.0f},
                                            {22.0f, 22.0f, 9.0f})},
        {"data and nodes on the super-blocks' edges, octants",
         {{"10 0 1", "10 0 1", "1 0 1"}, {"10 10 1", "10 0 1", "1 0 1"}},
         "1 10", "2", "2.5", "0 0 0 1 1", {}, false, OnTheMapsSuperBlockEdges()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varrow::DataColumns scattered;
        if (c.data.size() == 0) {
            std::mt19937 random(23);
            std::uniform_real_distribution<float> coordinate(-2.0f, 8.0f), value(0.0f, 50.0f);
            for (int i = 0; i < 600; ++i) {
                // Every fifth datum on a tenth of a unit, so that several lie at equal distances.
                scattered.x.push_back(i % 5 == 0 ? std::round(coordinate(random) * 10) / 10 : coordinate(random));
                scattered.y.push_back(i % 5 == 0 ? std::round(coordinate(random) * 10) / 10 : coordinate(random));
                scattered.z.push_back(c.threeDimensional ? coordinate(random) / 4 + 0.5f : 0.0f);
                scattered.value.push_back(value(random));
            }
            for (const auto& [x, y, v] : {std::array<float, 3>{400, 400, 7}, {-300, 2, 9}}) {
                scattered.x.push_back(x);
                scattered.y.push_back(y);
                scattered.z.push_back(0.0f);
                scattered.value.push_back(v);
            }
        }
        const varrow::DataColumns& data = c.data.size() == 0 ? scattered : c.data;
        std::ostringstream text;
        text.precision(9);
        for (std::size_t d = 0; d < data.size(); ++d)
            text << data.x[d] << ' ' << data.y[d] << ' ' << data.z[d] << ' ' << data.value[d] << '\n';
        write("temp.dat", text.str());
        const auto radiusOf = [&](std::size_t t) { return c.radii.empty() ? c.radius : c.radii[t]; };
        const auto writeTile = [&](std::size_t t) {
            IdPar par;
            par.x = c.tiles[t][0];
            par.y = c.tiles[t][1];
            par.z = c.tiles[t][2];
            par.minMax = c.minMax;
            par.octant = c.octant;
            par.radius = radiusOf(t);
            par.angles = c.angles;
            write("id.par", par.text());
            return true;
        };
        std::vector<std::vector<double>> own;
        for (std::size_t t = 0; t < c.tiles.size(); ++t) {
            writeTile(t);
            ASSERT_TRUE(varrow::RunInverseDistance(folder()).ok());
            std::vector<double> tile;
            for (const std::string& field : values()) {
                const std::optional<double> v = numbertext::WholeNumber(field.substr(field.find_first_not_of(' ')));
                ASSERT_TRUE(v.has_value()) << field;
                tile.push_back(*v);
            }
            ExpectTheSameValues(tile, TileByAScanOfAllData(c.tiles[t], c.minMax, c.octant, radiusOf(t), c.angles, data),
                                "tile " + std::to_string(t) + ", a scan of all data");
            own.push_back(tile);
        }
        std::size_t shortOfData = 0;
        for (const std::vector<double>& tile : own)
            shortOfData += std::size_t(std::count(tile.begin(), tile.end(), -999.0));
        if (c.threeDimensional)
            EXPECT_GT(shortOfData, 0u);
        for (const unsigned threads : {1u, 3u}) {
            SCOPED_TRACE(::testing::Message() << threads << " threads");
            std::vector<std::vector<double>> atOnce;
            ASSERT_TRUE(varrow::RunInverseDistanceTiles(folder(), c.tiles.size(), writeTile, atOnce, threads).ok());
            ASSERT_EQ(atOnce.size(), own.size());
            for (std::size_t t = 0; t < own.size(); ++t)
                ExpectTheSameValues(atOnce[t], own[t], "tile " + std::to_string(t) + " at once, its own run");
        }
    }
}

// A tile whose parameters cannot be read stops the run at once with the file and line.
TEST_F(InverseDistanceRun, TilesRunAtOnceStopAtATileThatCannotBeRead)
{
    write("temp.dat", "1 1 0 4\n2 2 0 5\n");
    std::vector<std::vector<double>> estimates;
    std::size_t written = 0;
    const varrow::GridRunStatus status = varrow::RunInverseDistanceTiles(
        folder(), 3,
        [&](std::size_t t) {
            IdPar par;
            if (t == 1)
                par.x = "0 10.5 1";
            write("id.par", par.text());
            ++written;
            return true;
        },
        estimates);
    EXPECT_EQ(status.fault, GridRunFault::BadGrid);
    EXPECT_EQ(status.file, "id.par");
    EXPECT_EQ(written, 2u);
    EXPECT_TRUE(estimates.empty());
}

TEST_F(InverseDistanceRun, ExportedFormWorksInTheCurrentDirectory)
{
    IdPar par;
    write("id.par", par.text());
    write("temp.dat", "10.5 20.5 1 4\n");
    inFolder(inversedistance);
    EXPECT_EQ(lines("id.out").size(), 6u);
}

}  // namespace
