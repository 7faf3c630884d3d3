/*
 * Checks the way from indicator kriging to a final value per node: the correction of raw
 * distributions, DoPostIK on small handmade input, DoIK on single nodes, and both in sequence on a
 * larger grid. The tests talk to the runs through files in the fixture's folder, writing
 * parameters and data first and reading the numbers of the output afterwards. The value -999 marks
 * a node without estimate throughout.
 */
#include "platform/gis/GisRoutines.h"
#include "platform/gis/IndicatorDistribution.h"
#include "platform/gis/tests/GisFixture.h"

#include <gtest/gtest.h>

#include <random>

namespace gis::testing {
namespace {

using Records = std::vector<std::array<double, 4>>;

TEST(IndicatorDistribution, OrderRelationsAreCorrected)
{
    const struct {
        std::vector<double> raw, corrected;
    } cases[] = {
        {{0.3, 0.2, 0.6, 1.1}, {0.25, 0.25, 0.6, 1.0}},
        {{0.1, 0.4, 0.9}, {0.1, 0.4, 0.9}},
        {{-0.1, 0.5}, {0.0, 0.5}},
        {{0.8, 0.6}, {0.7, 0.7}},
        {{1.2}, {1.0}},
    };
    // Taken by copy because CorrectOrderRelations changes its argument in place and the table is
    // const.
    for (auto c : cases) {
        CorrectOrderRelations(c.raw);
        for (std::size_t i = 0; i < c.raw.size(); ++i)
            EXPECT_NEAR(c.raw[i], c.corrected[i], 1e-15) << i;
    }
}

class PostProcessing : public GisFolder {};

TEST_F(PostProcessing, WorkedExampleForEachOption)
{
    // Cut-offs 1, 2, 3 with F = .2, .5, .9 between the data extremes 0 and 5; the second
    // node is one the indicator run left without estimate.
    const struct {
        // The mean weighs class midpoints: .2 * .5 + .3 * 1.5 + .4 * 2.5 + .1 * 4 = 1.95. Option 2
        // gives the share above its parameter, so 2.5 with F = .7 leaves .3. Option 3 inverts F
        // linearly: .95 lies halfway from .9 to 1, hence halfway from 3 to 5.
        const char* option;
        double value;
    } cases[] = {
        {"1 1", 1.95}, {"0 0", 1.95}, {"2 2.5", 0.3}, {"2 1", 0.8}, {"2 -1", 1.0}, {"2 7", 0.0},
        {"3 .5", 2.0}, {"3 .7", 2.5}, {"3 .95", 4.0}, {"3 0", 0.0}, {"3 1", 5.0},
    };
    write("ik3d11.out", ".2 .5 .9\n-999 -999 -999\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        std::vector<std::string> lines = PostProcessingParameterLines();
        lines[2] = c.option;
        // Two nodes along x, one for each line of the input.
        lines[16] = "2 1";
        writeLines("postik.par", lines);
        const GridRunStatus status = DoPostIK(folder());
        ASSERT_TRUE(status.ok()) << status.message;
        const std::vector<double> out = numbers("postik.out");
        ASSERT_EQ(out.size(), 2u);
        EXPECT_NEAR(out[0], c.value, 1e-12);
        EXPECT_EQ(out[1], -999.0);
    }
}

// With a count of 0 no cut-off lines follow, so the rest of the parameter file moves up. The input
// then holds a single -999 for each of the three nodes.
TEST_F(PostProcessing, WithoutCutoffsEveryNodeIsUnestimated)
{
    writeLines("postik.par", {"ik3d11.out", "'postik.out'", "1 1", "0", "0 1 0", "'temp.dat'", "4 0 0 5", "0 5",
                              "1 1", "1 1", "1 1", "100", "0", "3 1", "1 1", "1 1"});
    write("ik3d11.out", "-999\n-999\n-999\n");
    ASSERT_TRUE(DoPostIK(folder()).ok());
    EXPECT_EQ(numbers("postik.out"), (std::vector<double>{-999, -999, -999}));
}

class IndicatorRun : public GisFolder {
protected:
    // Runs DoIK on the standard parameters with the given lines replaced. It also checks that
    // ik3d11.out is gone afterwards, and returns the content of ik3d.out.
    std::vector<double> run(const Records& data, const std::vector<std::pair<int, std::string>>& changes,
                            unsigned threads = 0)
    {
        writeLines("ik3d.par", Changed(IndicatorParameterLines(), changes));
        writeData(data, true);
        const GridRunStatus status = DoIK(folder(), threads);
        EXPECT_TRUE(status.ok()) << status.message;
        EXPECT_FALSE(exists("ik3d11.out"));
        return numbers("ik3d.out");
    }
};

TEST_F(IndicatorRun, NodeDistributions)
{
    const Records two{{0, 0, 1, 1}, {10, 0, 1, 3}};
    const Records four{{4, 0, 1, 1}, {6, 0, 1, 3}, {5, 1, 1, 2.5}, {5, -1, 1, 4}};
    const std::string nugget = "1 0";  // cut-off value, CDF, no structure, nugget 1 follow
    const struct {
        // An indicator is 1 when the datum is at or below the cut-off, so the datum 3 at the node
        // gives 0 for cut-off 2 and 1 for cut-off 3. Of the values 1, 3, 2.5 and 4, one is at or
        // below 2 and three are at or below 3: .25 and .75. The global .8 and .6 are averaged to
        // .7.
        const char* name;
        Records data;
        std::vector<std::pair<int, std::string>> changes;
        std::vector<double> expected;
    } cases[] = {
        {"node at a datum takes its indicators", two, {{8, "1 10 1"}}, {0, 1}},
        {"pure nugget gives the share of the selected data", four,
         {{18, "2 .5 0 1"}, {19, "3 .75 0 1"}, {20, ""}, {21, ""}, {22, ""}, {23, ""}}, {0.25, 0.75}},
        {"no sill falls back on the global distribution, corrected", two,
         {{18, "2 .8 0 0"}, {19, "3 .6 0 0"}, {20, ""}, {21, ""}, {22, ""}, {23, ""}}, {0.7, 0.7}},
        {"fewer data than the minimum", two, {{11, "3 64"}}, {-999, -999}},
        {"no cut-offs", two, {{17, "0"}}, {-999}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> out = run(c.data, c.changes);
        ASSERT_EQ(out.size(), c.expected.size());
        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_NEAR(out[i], c.expected[i], 1e-12) << i;
    }
}

TEST_F(IndicatorRun, TileRunsThenPostProcessesWhateverTheThreadCount)
{
    // A fixed seed keeps the data identical from run to run.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coordinate(0.0, 70.0), value(0.0, 5.0);
    Records data;
    for (int i = 0; i < 150; ++i)
        data.push_back({coordinate(random), coordinate(random), 1, value(random)});
    // Five cut-offs, two models shared between them, the second anisotropic and nested.
    const std::vector<std::pair<int, std::string>> changes{
        {8, "70 .5 1"}, {9, "70 .5 1"}, {11, "4 16"}, {12, "25"}, {14, "2"}, {17, "5"},
        {18, "1 .2 1 .05"}, {19, "1 20 .2"}, {20, "0 0 0 1 1"},
        {21, "2 .4 2 .02"}, {22, "2 10 .1"}, {23, "45 0 0 .5 1"}, {24, "1 30 .1"}, {25, "0 0 0 1 1"},
        {26, "3 .6 1 .05"}, {27, "1 20 .2"}, {28, "0 0 0 1 1"},
        {29, "4 .8 1 .05"}, {30, "1 20 .2"}, {31, "0 0 0 1 1"},
        {32, "4.5 .9 2 .02"}, {33, "2 10 .1"}, {34, "45 0 0 .5 1"}, {35, "1 30 .1"}, {36, "0 0 0 1 1"}};
    const std::vector<double> one = run(data, changes, 1);
    const std::string oneText = text("ik3d.out");
    run(data, changes, 6);
    // Compares the text itself, so a difference in the last printed digit between 1 and 6 threads
    // fails.
    EXPECT_EQ(text("ik3d.out"), oneText);
    ASSERT_EQ(one.size(), 5u * 70 * 70);
    for (std::size_t node = 0; node < 70 * 70; ++node) {
        // Five values per node lie side by side, so those of node n start at 5n.
        const double* f = &one[node * 5];
        // An unestimated node would fail the range checks below.
        if (f[0] == -999.0)
            continue;
        for (int k = 0; k < 5; ++k) {
            EXPECT_GE(f[k], 0.0);
            EXPECT_LE(f[k], 1.0);
            if (k > 0) {
                EXPECT_GE(f[k], f[k - 1]);
            }
        }
    }

    // DoIK left its result as ik3d.out, while the parameters below read ik3d11.out. The copy needs
    // that name to be free, as run has checked.
    std::filesystem::copy_file(path("ik3d.out"), path("ik3d11.out"));
    writeLines("postik.par", {"ik3d11.out", "'postik.out'", "2 2.5", "5", "1", "2", "3", "4", "4.5", "0 1 0",
                              "'temp.dat'", "4 0 0 5", "0 5", "1 1", "1 1", "1 1", "100", "0", "70 1", "70 1", "1 1"});
    ASSERT_TRUE(DoPostIK(folder()).ok());
    const std::vector<double> probabilities = numbers("postik.out");
    ASSERT_EQ(probabilities.size(), 70u * 70);
    for (std::size_t node = 0; node < probabilities.size(); ++node) {
        // Nodes without estimate must stay so, and the others must yield a probability of
        // exceeding 2.5.
        if (one[node * 5] == -999.0) {
            EXPECT_EQ(probabilities[node], -999.0);
        } else {
            EXPECT_GE(probabilities[node], 0.0);
            EXPECT_LE(probabilities[node], 1.0);
        }
    }
}

}  // namespace
}  // namespace gis::testing
