#include "app/modelling/designs/modSampleNodeQualification.h"
#include "app/modelling/tests/designs_TestSupport.h"

#include <gtest/gtest.h>

using namespace designstest;
using namespace modSampleNodeQualification;

namespace {

struct QualificationCase {
    const char* name;
    bool separate;
    double distance;
    double sampleX, sampleY;
    bool sampleIncluded;
    bool useOnlySelected;
    qint64 excludedNode;  // 0: none
    qint32 expectedCount;
    std::vector<qint64> disqualified;
};

// 10 x 10 blocks of 10 m; node 45 is centred at (45, 45).
TEST(designs_NodeQualification, CountsAndFlagsFollowInclusionAndSeparation)
{
    const std::vector<QualificationCase> cases = {
        {"all included, separation off", false, 15, 45, 45, true, false, 0, 100, {}},
        {"one block excluded", false, 15, 45, 45, true, false, 7, 99, {7}},
        {"separation 15 drops the node and its eight neighbours", true, 15, 45, 45, true, false, 0, 91,
         {34, 35, 36, 44, 45, 46, 54, 55, 56}},
        {"a sample exactly at the distance keeps the node", true, 10, 45, 45, true, false, 0, 99, {45}},
        {"an unselected sample disqualifies nothing", true, 15, 45, 45, false, true, 0, 100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const clsGeospatialParameters grid = driverstest::Grid(10, 10);
        Samples s({c.sampleX}, {c.sampleY}, {1});
        s.included(1) = c.sampleIncluded;
        runtime::Array1<bool> blocks = driverstest::AllIncluded(100);
        if (c.excludedNode)
            blocks(c.excludedNode) = false;
        runtime::Array1<bool> qualifying;
        qint32 count = -1;
        clsErrorReport report;
        IdentifyQualifyingSampleNodes(grid, blocks, count, qualifying, s.Design(c.useOnlySelected),
                                      {c.separate, c.distance}, report);
        EXPECT_EQ(report.ErrorID(), 0);
        EXPECT_EQ(count, c.expectedCount);
        for (qint64 n : c.disqualified)
            EXPECT_FALSE(qualifying(n)) << n;
        qint32 set = 0;
        for (bool f : qualifying)
            set += f ? 1 : 0;
        EXPECT_EQ(set, count);
    }
}

TEST(designs_NodeQualification, ZeroDistanceDisqualifiesOnlyTheNodeOrItsColumn)
{
    for (bool threeD : {false, true}) {
        SCOPED_TRACE(threeD ? "3-D" : "2-D");
        clsGeospatialParameters grid = driverstest::Grid(3, 3);
        grid.setNumberOfZ(threeD ? 4 : 1);
        grid.setZSize(2);
        const qint32 nodes = threeD ? 36 : 9;
        runtime::Array1<bool> qualifying = driverstest::AllIncluded(nodes);
        qint32 count = nodes;
        clsErrorReport report;
        // The sample sits at the centre of block (2, 2) of the third layer.
        IdentifyNewlyDisqualifiedNodes(grid, threeD, qualifying, 15, 15, 5, 0, count, report);
        EXPECT_EQ(count, nodes - (threeD ? 4 : 1));
        for (qint32 k = 1; k <= (threeD ? 4 : 1); ++k)
            EXPECT_FALSE(qualifying(NodeNumber(grid, {2, 2, k})));
    }
}

TEST(designs_NodeQualification, SeparationAppliesBetweenNewSamplesWhateverTheSwitch)
{
    const clsGeospatialParameters grid = driverstest::Grid(10, 10);
    runtime::Array1<bool> qualifying = driverstest::AllIncluded(100);
    qint32 count = 100;
    clsErrorReport report;
    IdentifyNewlyDisqualifiedNodes(grid, false, qualifying, 45, 45, 0, 25, count, report);
    for (qint32 j = 1; j <= 10; ++j)
        for (qint32 i = 1; i <= 10; ++i) {
            const double d = std::hypot(CentreX(grid, i) - 45, CentreY(grid, j) - 45);
            EXPECT_EQ(bool(qualifying(NodeNumber(grid, {i, j, 1}))), d >= 25) << i << "," << j;
        }
}

TEST(designs_NodeQualification, TieGoesToTheNodeNearerTheSamplesAndNewLocations)
{
    const clsGeospatialParameters grid = driverstest::Grid(10, 10);
    Samples s({5}, {5}, {1});
    NewSamples found;
    // Node (9, 9) is far from the sample but next to a new location; (3, 1) is 20 from the sample.
    found.Append(95, 85, 0);
    const Node far{9, 9, 1}, near{3, 1, 1}, alsoTwenty{1, 3, 1};
    EXPECT_EQ(BreakTieBetweenSampleNodes(grid, near, far, s.Design(), found).j, 9);
    EXPECT_EQ(BreakTieBetweenSampleNodes(grid, far, near, s.Design(), found).j, 9);
    // Equal distances keep the current best.
    EXPECT_EQ(BreakTieBetweenSampleNodes(grid, near, alsoTwenty, s.Design(), NewSamples{}).i, 3);
}

}  // namespace
