#include "platform/gis/GisRoutines.h"
#include "platform/gis/VariogramModel.h"
#include "platform/gis/tests/GisFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

namespace gis::testing {
namespace {

using Records = std::vector<std::array<double, 4>>;

class KrigingRun : public GisFolder {
protected:
    // Runs on `data` with the lines changed as given (line number, text); returns every
    // number of "kt3d.out".
    std::vector<double> krige(const Records& data, const std::vector<std::pair<int, std::string>>& changes,
                              unsigned threads = 0)
    {
        writeLines("kt3d.par", Changed(KrigingParameterLines(), changes));
        writeData(data);
        const GridRunStatus status = DoKrig(folder(), threads);
        EXPECT_TRUE(status.ok()) << status.message;
        return numbers("kt3d.out");
    }
};

struct WorkedExample {
    const char* name;
    Records data;
    std::string xLine, yLine;
    double estimate, variance, tolerance;
};

TEST_F(KrigingRun, WorkedExamplesIgnoreTheMeanOfLine15)
{
    const Records two{{0, 0, 1, 1}, {10, 0, 1, 3}};
    const Records three{{0, 0, 1, 1}, {10, 0, 1, 3}, {0, 10, 1, 5}};
    const WorkedExample cases[] = {
        {"two data", two, "1 5 1", "1 0 1", 2.0, 0.875, 1e-12},
        {"three data", three, "1 2 1", "1 3 1", 2.236606, 0.805722, 1e-6},
        {"node at a datum", three, "1 10 1", "1 0 1", 3.0, 0.0, 0.0},
    };
    for (const WorkedExample& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> out = krige(c.data, {{7, c.xLine}, {8, c.yLine}, {15, "0 100"}});
        ASSERT_EQ(out.size(), 5u);
        EXPECT_NEAR(out[3], c.estimate, c.tolerance);
        EXPECT_NEAR(out[4], c.variance, c.tolerance);
    }
}

TEST_F(KrigingRun, NodesWithoutEstimateCarryTheMarkerInBothColumns)
{
    const Records two{{0, 0, 1, 1}, {10, 0, 1, 3}};
    const struct {
        const char* name;
        std::vector<std::pair<int, std::string>> changes;
    } cases[] = {
        {"fewer data than the minimum", {{11, "3 64"}}},
        {"no datum within the radius", {{13, "4"}}},
        {"a model without sill", {{22, "0 0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> out = krige(two, c.changes);
        ASSERT_EQ(out.size(), 5u);
        EXPECT_EQ(out[3], -999.0);
        EXPECT_EQ(out[4], -999.0);
    }
}

// Three data east of the node (5, 0, 1) share one octant, a fourth lies south of it: one
// datum per octant keeps two, too few for a minimum of 3 however many lie in the radius.
TEST_F(KrigingRun, TheMinimumCountsTheDataKeptAfterTheOctantLimit)
{
    writeData({{6, 0, 1, 1}, {7, 0, 1, 2}, {8, 0, 1, 3}, {5, -1, 1, 4}});
    const struct {
        const char* name;
        GridRunStatus (*run)(const std::filesystem::path&, unsigned);
        std::vector<std::string> lines;
        int octantLine;
        const char* output;
        std::size_t width;
    } routines[] = {
        {"ordinary", DoKrig, KrigingParameterLines(), 12, "kt3d.out", 5},
        {"indicator", DoIK, IndicatorParameterLines(), 14, "ik3d.out", 2},
    };
    for (const auto& r : routines) {
        for (const bool enough : {false, true}) {
            SCOPED_TRACE(::testing::Message() << r.name << (enough ? ", minimum 2" : ", minimum 3"));
            writeLines(r.name[0] == 'o' ? "kt3d.par" : "ik3d.par",
                       Changed(r.lines, {{11, enough ? "2 64" : "3 64"}, {r.octantLine, "1"}}));
            const GridRunStatus status = r.run(folder(), 1);
            ASSERT_TRUE(status.ok()) << status.message;
            const std::vector<double> out = numbers(r.output);
            ASSERT_EQ(out.size(), r.width);
            EXPECT_EQ(out[r.width - 1] == -999.0, !enough);
        }
    }
}

TEST_F(KrigingRun, PureNuggetGivesTheMeanOfTheSelectedData)
{
    // The node (5, 0) selects its three nearest data; the farthest two are left out.
    const Records data{{4, 0, 1, 10}, {7, 0, 1, 20}, {5, 3.5, 1, 60}, {20, 0, 1, 1000}, {5, -30, 1, -1000}};
    const std::vector<double> out = krige(data, {{11, "1 3"}, {22, "0 .5"}, {23, ""}, {24, ""}});
    ASSERT_EQ(out.size(), 5u);
    EXPECT_NEAR(out[3], 30.0, 1e-12);
    EXPECT_NEAR(out[4], 0.5 + 0.5 / 3.0, 1e-12);
}

TEST_F(KrigingRun, DataSharingAPlace)
{
    // Spherical, range 10, sill 1, node (5, 0). Data given twice at one place keep the system
    // solvable only under a nugget; at the node itself they give their mean, exactly.
    const Records awayFromNode{{0, 0, 1, 1}, {0, 0, 1, 3}, {10, 0, 1, 5}};
    const Records atNode{{5, 0, 1, 2}, {0, 0, 1, 1}, {5, 0, 1, 4}, {10, 0, 1, 3}};
    const struct {
        const char* name;
        Records data;
        std::string nuggetLine;
        double estimate, variance;
    } cases[] = {
        // Weights 3/11 on each twin and 5/11 on (10, 0); mu = (.3125 - 7.5/11).
        {"twins under a nugget", awayFromNode, "1 .5", 37.0 / 11.0, 17.125 / 11.0},
        {"twins without a nugget make the system singular", awayFromNode, "1 0", -999.0, -999.0},
        {"twins at the node", atNode, "1 .5", 3.0, 0.0},
        {"twins at the node without a nugget", atNode, "1 0", 3.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> out = krige(c.data, {{22, c.nuggetLine}});
        ASSERT_EQ(out.size(), 5u);
        EXPECT_NEAR(out[3], c.estimate, 1e-12);
        EXPECT_NEAR(out[4], c.variance, 1e-12);
    }
}

TEST_F(KrigingRun, ANodeOwesNothingToTheTileAroundIt)
{
    const Records data{{0, 0, 1, 1}, {10, 0, 1, 3}, {0, 10, 1, 5}, {7, 6, 1, 2}, {3, 9, 1, 8}};
    krige(data, {{7, "4 1 2"}, {8, "3 1 2"}, {11, "2 3"}});
    const auto lines = [&] {
        std::vector<std::string> result;
        std::istringstream in(text("kt3d.out"));
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    };
    const std::vector<std::string> tile = lines();
    ASSERT_EQ(tile.size(), 12u);
    // The tile's seventh node, (5, 3), run alone.
    krige(data, {{7, "1 5 1"}, {8, "1 3 1"}, {11, "2 3"}});
    EXPECT_EQ(lines(), std::vector<std::string>{tile[6]});
}

TEST_F(KrigingRun, ReproducesDataWithNonNegativeVarianceWhateverTheThreadCount)
{
    // A 70 x 70 grid spans more than one chunk of nodes; data on nodes and between them,
    // a nested anisotropic model with a nugget, octant search.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> cell(0, 69);
    std::uniform_real_distribution<double> value(0.0, 10.0);
    Records data;
    for (int i = 0; i < 80; ++i)
        data.push_back({static_cast<double>(cell(random)), static_cast<double>(cell(random)), 1, value(random)});
    for (int i = 0; i < 20; ++i)
        data.push_back({cell(random) + 0.5, cell(random) + 0.25, 1, value(random)});
    const std::vector<std::pair<int, std::string>> changes{
        {7, "70 0 1"}, {8, "70 0 1"}, {11, "2 24"}, {12, "4"}, {13, "30"}, {14, "30 0 0 .6 1"},
        {22, "2 .2"}, {23, "2 8 1"}, {24, "30 0 0 .4 1"}, {25, "1 30 .5"}, {26, "0 0 0 1 1"}};

    const std::vector<double> one = krige(data, changes, 1);
    const std::string oneText = text("kt3d.out");
    const std::vector<double> many = krige(data, changes, 5);
    EXPECT_EQ(text("kt3d.out"), oneText);
    ASSERT_EQ(one.size(), 5u * 70 * 70);

    int atData = 0;
    for (std::size_t node = 0; node < 70 * 70; ++node) {
        const double* r = &many[node * 5];
        ASSERT_NE(r[3], -999.0);
        EXPECT_GE(r[4], 0.0);
        for (const auto& d : data) {
            if (d[0] == r[0] && d[1] == r[1]) {
                ++atData;
                EXPECT_EQ(r[4], 0.0);
                EXPECT_NEAR(r[3], d[3], 1e-12 * 10);
                break;
            }
        }
    }
    EXPECT_GT(atData, 50);
}

// Passes one after the other, as the tiles of a map run, each changing one thing of the last:
// each gives the output of a pass over a file no pass read before (the same data with
// empty lines more), whatever the pass before it read.
TEST_F(KrigingRun, EachPassReadsTheDataFileAsItIsThen)
{
    const Records data{{0, 0, 1, 1}, {10, 0, 1, 3}, {0, 10, 1, 5}, {7, 6, 1, 2}, {3, 9, 1, 8}, {6, 1, 1, 4}};
    Records sameSize = data;
    sameSize[3][3] = 9;  // one digit for another
    const std::vector<std::pair<int, std::string>> tile{{7, "4 1 2"}, {8, "3 1 2"}, {11, "1 4"}};
    const auto with = [&](std::vector<std::pair<int, std::string>> more) {
        more.insert(more.begin(), tile.begin(), tile.end());
        return more;
    };
    const struct {
        const char* what;
        const Records* data;
        bool indicator;
        std::vector<std::pair<int, std::string>> changes;
    } passes[] = {
        {"first pass", &data, false, with({})},
        {"the same bytes again", &data, false, with({})},
        {"a value changed at the same size", &sameSize, false, with({})},
        {"value limits that leave a datum out", &sameSize, false, with({{3, "0 8.5"}})},
        {"a smaller search radius", &sameSize, false, with({{13, "5"}})},
        {"another search ellipsoid", &sameSize, false, with({{14, "30 0 0 .5 1"}})},
        {"another model", &sameSize, false, with({{23, "1 4 1"}})},
        {"the model before", &sameSize, false, with({})},
        {"indicator kriging of the same bytes", &sameSize, true, with({})},
        {"indicator kriging, other cut-off models", &sameSize, true, with({{19, "1 4 1"}})},
    };
    const auto run = [&](const auto& pass, const std::string& end) {
        writeLines(pass.indicator ? "ik3d.par" : "kt3d.par",
                   Changed(pass.indicator ? IndicatorParameterLines() : KrigingParameterLines(), pass.changes));
        writeData(*pass.data);
        write("temp.dat", text("temp.dat") + end);
        const GridRunStatus status = pass.indicator ? DoIK(folder(), 1) : DoKrig(folder(), 1);
        EXPECT_TRUE(status.ok()) << status.message;
        return text(pass.indicator ? "ik3d.out" : "kt3d.out");
    };
    std::vector<std::string> alone;
    std::string end;
    for (const auto& pass : passes)
        alone.push_back(run(pass, end += "\r\n"));
    std::string last;
    for (std::size_t k = 0; k < std::size(passes); ++k) {
        SCOPED_TRACE(passes[k].what);
        const std::string output = run(passes[k], "");
        EXPECT_EQ(output, alone[k]);
        EXPECT_EQ(output == last, k == 1);
        last = output;
    }
}

TEST(VariogramModel, StructuresUseTheRangeAsScaleAlongTheirOwnAxes)
{
    const auto structure = [](StructureType type, double azimuth, double ratio) {
        Structure s;
        s.type = type;
        s.range = 10;
        s.contribution = 2;
        s.azimuth = azimuth;
        s.horizontalRatio = ratio;
        return s;
    };
    // A structure with its major axis north, dipping `dip` degrees, with vertical ratio `ratio`.
    const auto dipping = [&](double dip, double ratio) {
        Structure s = structure(StructureType::Spherical, 0, 1);
        s.dip = dip;
        s.verticalRatio = ratio;
        return s;
    };
    const double kThirty = std::acos(-1.0) / 6;
    // Spherical, range 10, contribution 2, at a distance below the range.
    const auto sphericalCovariance = [](double h) { return 2 - 2 * (1.5 * h / 10 - 0.5 * std::pow(h / 10, 3)); };
    const struct {
        const char* name;
        Structure s;
        Point offset;
        double covariance;
    } cases[] = {
        {"spherical inside its range", structure(StructureType::Spherical, 0, 1), {5, 0, 0}, 2 - 2 * 0.6875},
        {"spherical beyond its range", structure(StructureType::Spherical, 0, 1), {0, 12, 0}, 0},
        {"exponential at its scale", structure(StructureType::Exponential, 0, 1), {0, 10, 0}, 2 * std::exp(-1.0)},
        {"gaussian at half its scale", structure(StructureType::Gaussian, 0, 1), {3, 4, 0}, 2 * std::exp(-0.25)},
        {"minor axis reaches the range at half the distance", structure(StructureType::Spherical, 0, .5), {5, 0, 0}, 0},
        {"major axis east at azimuth 90", structure(StructureType::Spherical, 90, .5), {5, 0, 0}, 2 - 2 * 0.6875},
        {"major axis dipping 30 degrees toward larger z", dipping(30, .5),
         {0, 5 * std::cos(kThirty), 5 * std::sin(kThirty)}, 2 - 2 * 0.6875},
        // 2.5 along the major axis and 5 sin 60 along the vertical minor axis of ratio .5.
        {"falling against the dip is off the major axis", dipping(30, .5),
         {0, 5 * std::cos(kThirty), -5 * std::sin(kThirty)}, sphericalCovariance(std::sqrt(81.25))},
        {"vertical axis reaches the range at its ratio", dipping(0, .5), {0, 0, 5}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet data;
        data.position = {{0, 0, 1}};
        data.value = {0};
        const VariogramModel model{0.3, {c.s}};
        const CovarianceField field(model, data);
        EXPECT_DOUBLE_EQ(field.sill(), 2.3);
        const Point at{c.offset[0], c.offset[1], 1 + c.offset[2]};
        EXPECT_NEAR(field.toPoint(0, field.framesOf(at)), c.covariance, 1e-12);
    }
}

TEST_F(KrigingRun, InverseDistanceAndNearestNeighbourEntriesRunTheirLibraries)
{
    writeData({{0, 0, 1, 1}, {10, 0, 1, 3}});
    writeLines("id.par", {"'temp.dat'", "1 2 3 4", "'id.out'", "'id.dbg'", "2 2.5 5", "1 .5 1", "1 1 1", "1 8",
                          "0", "100", "0 0 0 1 1", "2"});
    writeLines("nn.dat", {"0 0 0", "5 1 1", "2 1 1", "2"});
    ASSERT_TRUE(DoInvDist(folder()).ok());
    ASSERT_TRUE(DoNearNeighbor(folder()).ok());
    EXPECT_EQ(numbers("id.out").size(), 8u);
    EXPECT_EQ(numbers("nn.out"), (std::vector<double>{1, 3}));
    std::filesystem::remove(path("id.par"));
    EXPECT_EQ(DoInvDist(folder()).fault, GridRunFault::CannotOpen);
}

}  // namespace
}  // namespace gis::testing
