/*
 * Checks which grid nodes still qualify for a new sample, and how far each node lies from its
 * nearest sample. Small cases with hand-worked counts pin the inclusion flags and the strict
 * less-than rule. Larger ones compare the results with a plain pass over every sample, written out
 * in the tests themselves. The nearest-distance tests keep one distances object while locations
 * are appended to the list it was given, so its answers must keep up with that list. The last test
 * folds counts, flags and distances into one digest per case and compares it with a stored value.
 */
#include "app/modelling/designs/modSampleNodeQualification.h"
#include "app/modelling/tests/designs_TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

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
    // Lists every node expected to drop out. The loop checks only these flags, and expectedCount
    // (100 less the length of this list) is what shows that no other node was dropped.
    std::vector<qint64> disqualified;
};

// 10 x 10 blocks of 10 m; node 45 is centred at (45, 45).
TEST(designs_NodeQualification, CountsAndFlagsFollowInclusionAndSeparation)
{
    // Blocks are numbered along x first, so (i, j) is node i + 10 * (j - 1) and (5, 5) is 45. Side
    // neighbours are 10 away and diagonal ones about 14.14: a distance of 15 drops all nine, while
    // a distance of 10 drops only node 45, because 10 is not less than 10.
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
        // Node numbers start at 1, which leaves 0 free to mean that no block is excluded.
        if (c.excludedNode)
            blocks(c.excludedNode) = false;
        runtime::Array1<bool> qualifying;
        // Starts at a value no case expects, so a call that never sets the count cannot pass.
        qint32 count = -1;
        clsErrorReport report;
        IdentifyQualifyingSampleNodes(grid, blocks, count, qualifying, s.Design(c.useOnlySelected),
                                      {c.separate, c.distance}, report);
        EXPECT_EQ(report.ErrorID(), 0);
        EXPECT_EQ(count, c.expectedCount);
        for (qint64 n : c.disqualified)
            EXPECT_FALSE(qualifying(n)) << n;
        // Counts the flags independently, so the returned count and the array cannot drift apart.
        qint32 set = 0;
        for (bool f : qualifying)
            set += f ? 1 : 0;
        EXPECT_EQ(set, count);
    }
}

TEST(designs_NodeQualification, SeparationDisqualifiesWhatAPassOverEverySampleDisqualifies)
{
    // More samples than one block of the pass, some not counted.
    std::mt19937 random(3);
    // Spans the 12 blocks of 10 m each way and the three 4 m layers. The draws may differ between
    // standard libraries, which does no harm here because the expected flags are worked out from
    // the same draws.
    std::uniform_real_distribution<double> place(0, 120), depth(0, 12);
    std::vector<double> e, n, d;
    for (int s = 0; s < 2500; ++s) {
        e.push_back(place(random));
        n.push_back(place(random));
        d.push_back(depth(random));
    }
    for (const bool threeD : {false, true}) {
        clsGeospatialParameters grid = driverstest::Grid(12, 12);
        grid.setNumberOfZ(threeD ? 3 : 1);
        grid.setZSize(4);
        Samples s({}, {}, {});
        s.eastings = runtime::Array1<double>::FromVector(e);
        s.northings = runtime::Array1<double>::FromVector(n);
        s.depths = runtime::Array1<double>::FromVector(d);
        s.values = runtime::Array1<double>::FromVector(d);
        s.included = driverstest::AllIncluded(2500);
        // Leaves out samples 1, 4, 7 and so on to 2500, 834 in all. Design(true) below makes these
        // flags matter, so 1666 samples count.
        for (long k = 1; k <= 2500; k += 3)
            s.included(k) = false;
        s.threeD = threeD;
        const DesignSamples data = s.Design(true);
        const qint32 nodes = 144 * (threeD ? 3 : 1);
        // At 0 nothing can be nearer than the distance, so every node must stay. The other
        // distances drop more nodes as they grow.
        for (const double distance : {0.0, 0.4, 1.5, 2.5}) {
            SCOPED_TRACE(testing::Message() << (threeD ? "3-D" : "2-D") << ", " << distance);
            runtime::Array1<bool> qualifying;
            qint32 count = 0;
            clsErrorReport report;
            IdentifyQualifyingSampleNodes(grid, driverstest::AllIncluded(nodes), count, qualifying, data,
                                          {true, distance}, report);
            ASSERT_EQ(report.ErrorID(), 0);
            qint32 expectedCount = 0;
            for (qint32 k = 1; k <= (threeD ? 3 : 1); ++k)
                for (qint32 j = 1; j <= 12; ++j)
                    for (qint32 i = 1; i <= 12; ++i) {
                        const double x = CentreX(grid, i), y = CentreY(grid, j), z = threeD ? CentreZ(grid, k) : 0;
                        bool expected = true;
                        // Stops at the first sample that disqualifies the node. Sample numbers
                        // start at 1 but the vectors at 0, hence t - 1.
                        for (long t = 1; t <= 2500 && expected; ++t) {
                            if (!data.Counts(t))
                                continue;
                            const double dx = x - e[size_t(t - 1)], dy = y - n[size_t(t - 1)];
                            const double dz = threeD ? z - d[size_t(t - 1)] : 0;
                            const double apart = threeD ? std::sqrt(dx * dx + dy * dy + dz * dz)
                                                        : std::sqrt(dx * dx + dy * dy);
                            // The comparison must stay strict: a sample exactly at the distance
                            // keeps the node.
                            expected = !(apart < distance);
                        }
                        expectedCount += expected ? 1 : 0;
                        ASSERT_EQ(bool(qualifying(NodeNumber(grid, {i, j, k}))), expected) << i << "," << j << "," << k;
                    }
            EXPECT_EQ(count, expectedCount);
            // Checked for one distance only, since at 0 all nodes stay and the upper bound would
            // fail. In 2-D about 0.8 counted samples fall within 1.5 of a centre on average, so
            // both outcomes occur.
            if (distance == 1.5) {
                EXPECT_GT(count, 0) << "the fixture must keep some nodes and drop others";
                EXPECT_LT(count, nodes);
            }
        }
    }
}

// Unlike the full pass, where a distance of 0 drops nothing, this call always takes out the block
// holding the new sample. In 3-D it takes the whole column, although the sample lies in one layer.
TEST(designs_NodeQualification, ZeroDistanceDisqualifiesOnlyTheNodeOrItsColumn)
{
    for (bool threeD : {false, true}) {
        SCOPED_TRACE(threeD ? "3-D" : "2-D");
        clsGeospatialParameters grid = driverstest::Grid(3, 3);
        grid.setNumberOfZ(threeD ? 4 : 1);
        grid.setZSize(2);
        const qint32 nodes = threeD ? 36 : 9;
        runtime::Array1<bool> qualifying = driverstest::AllIncluded(nodes);
        // The count goes in as the number of nodes still qualifying and comes back reduced: 9 to 8
        // in 2-D, 36 to 32 in 3-D.
        qint32 count = nodes;
        clsErrorReport report;
        // The sample sits at the centre of block (2, 2) of the third layer.
        IdentifyNewlyDisqualifiedNodes(grid, threeD, qualifying, 15, 15, 5, 0, count, report);
        EXPECT_EQ(count, nodes - (threeD ? 4 : 1));
        for (qint32 k = 1; k <= (threeD ? 4 : 1); ++k)
            EXPECT_FALSE(qualifying(NodeNumber(grid, {2, 2, k})));
    }
}

// This call takes a distance but no on/off switch, so the distance applies as given.
TEST(designs_NodeQualification, SeparationAppliesBetweenNewSamplesWhateverTheSwitch)
{
    const clsGeospatialParameters grid = driverstest::Grid(10, 10);
    runtime::Array1<bool> qualifying = driverstest::AllIncluded(100);
    qint32 count = 100;
    clsErrorReport report;
    IdentifyNewlyDisqualifiedNodes(grid, false, qualifying, 45, 45, 0, 25, count, report);
    for (qint32 j = 1; j <= 10; ++j)
        for (qint32 i = 1; i <= 10; ++i) {
            // Centres lie at multiples of 10 from the sample, so none is exactly 25 away. Those up
            // to about 22.36 go, 21 nodes in all, and the next, at about 28.28, stay.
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
    // Nearest distances with the new location: (9, 9) is 10 away from it, while (3, 1) and (1, 3)
    // are each 20 from the sample. Without it, (9, 9) would be about 113 away and lose.
    const Node far{9, 9, 1}, near{3, 1, 1}, alsoTwenty{1, 3, 1};
    NearestSampleDistances distances(grid, s.Design(), found, false);
    EXPECT_EQ(BreakTieBetweenSampleNodes(near, far, distances).j, 9);
    EXPECT_EQ(BreakTieBetweenSampleNodes(far, near, distances).j, 9);
    // Equal distances keep the current best.
    const NewSamples none;
    // The list is a named object because the distances object goes on reading it after
    // construction, as the appends in a later test show.
    NearestSampleDistances fromSamplesOnly(grid, s.Design(), none, false);
    EXPECT_EQ(BreakTieBetweenSampleNodes(near, alsoTwenty, fromSamplesOnly).i, 3);
}

// A node's nearest distance measured afresh, as a pass over every sample and new location.
double MeasuredAfresh(const clsGeospatialParameters& grid, const Node& node, const DesignSamples& data,
                      const NewSamples& found, bool countedOnly)
{
    const bool threeD = data.DataIsThreeDimensional;
    const double x = CentreX(grid, node.i), y = CentreY(grid, node.j), z = threeD ? CentreZ(grid, node.k) : 0;
    // Comes back unchanged when there is nothing to measure against.
    double nearest = 1e20;
    auto consider = [&](double e, double n, double d) {
        // Results are compared for exact equality, so rearranging this arithmetic could change the
        // last bit and fail the tests.
        const double distance = threeD ? std::sqrt((x - e) * (x - e) + (y - n) * (y - n) + (z - d) * (z - d))
                                       : std::sqrt((x - e) * (x - e) + (y - n) * (y - n));
        nearest = std::min(nearest, distance);
    };
    for (long s = 1; s <= data.DataCount; ++s)
        if (!countedOnly || data.Counts(s))
            consider(data.Easting(s), data.Northing(s), threeD ? data.Depth(s) : 0);
    // New locations always take part; countedOnly filters the existing samples alone.
    for (long s = 1; s <= found.Identified; ++s)
        consider(found.Easting(s), found.Northing(s), found.Depth(s));
    return nearest;
}

TEST(designs_NodeQualification, NearestDistancesFollowTheNewLocationsAsMeasuringAfreshWould)
{
    for (const bool threeD : {false, true}) {
        for (const bool countedOnly : {false, true}) {
            SCOPED_TRACE(testing::Message() << (threeD ? "3-D" : "2-D") << (countedOnly ? ", counted only" : ""));
            clsGeospatialParameters grid = driverstest::Grid(6, 5);
            grid.setNumberOfZ(threeD ? 3 : 1);
            grid.setZSize(4);
            // The unselected sample at (31, 22) is nearest to several nodes when it counts.
            Samples s({7, 31, 52, 12}, {9, 22, 41, 44}, {1, 2, 3, 4});
            s.depths = driverstest::Values({1, 6, 10, 3});
            s.threeD = threeD;
            s.included(2) = false;
            const DesignSamples data = s.Design(true);
            NewSamples found;
            NearestSampleDistances distances(grid, data, found, countedOnly);
            // ASSERT_EQ inside a lambda leaves only the lambda, so after a mismatch the rest of
            // the test still runs.
            auto everyNodeAsAfresh = [&] {
                for (qint32 k = 1; k <= Layers(grid, threeD); ++k)
                    for (qint32 j = 1; j <= 5; ++j)
                        for (qint32 i = 1; i <= 6; ++i)
                            ASSERT_EQ(distances.Of({i, j, k}), MeasuredAfresh(grid, {i, j, k}, data, found, countedOnly))
                                << i << "," << j << "," << k;
            };
            // Some nodes are first asked for before any new location, some only after several.
            EXPECT_EQ(distances.Of({2, 2, 1}), MeasuredAfresh(grid, {2, 2, 1}, data, found, countedOnly));
            found.Append(45, 15, threeD ? 6 : 0);
            // This node is centred on the location just appended: its distance becomes 0 in 2-D,
            // and 4 in 3-D, where the depths are 2 and 6. An answer from the samples alone would
            // be over 15.
            EXPECT_EQ(distances.Of({5, 2, 1}), MeasuredAfresh(grid, {5, 2, 1}, data, found, countedOnly));
            found.Append(15, 35, threeD ? 2 : 0);
            // Two appends without a query between them make nodes already asked for catch up on
            // more than one location.
            found.Append(55, 45, threeD ? 10 : 0);
            everyNodeAsAfresh();
            // By now every node has been asked for, so this append tests updating alone.
            found.Append(25, 5, threeD ? 2 : 0);
            everyNodeAsAfresh();
        }
    }
}

}  // namespace

// The qualifying nodes, and each node's nearest distance before and after new locations, as
// they were measured against every sample; a sample exactly at the separation distance keeps
// its node.
TEST(designs_NodeQualification, QualifyingNodesAndNearestDistancesAreTheOnesMeasuredBefore)
{
    // The second and third cases differ by a single step of a double. Samples exactly sqrt(50)
    // from a centre keep the node in the second and drop it in the third, so a tolerance in the
    // comparison would show.
    const struct {
        const char* name;
        bool threeD;
        bool useOnlySelected;
        double distance;
        std::uint64_t digest;
    } cases[] = {
        {"2-D, every sample, distance 3", false, false, 3, 0x900ec1dfb6a696dfull},
        {"2-D, selected samples, the lattice's distance", false, true, std::sqrt(50.0), 0x818711f89aef5706ull},
        {"2-D, selected samples, just beyond it", false, true, std::nextafter(std::sqrt(50.0), 10.0), 0x0609cbfbe179aea5ull},
        {"3-D, every sample, distance 4", true, false, 4, 0x49ea11660d2f406cull},
        {"3-D, selected samples, distance 6.5", true, true, 6.5, 0x5c88dc801cc6b17eull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Samples s = TiedSite(c.threeD);
        const DesignSamples data = s.Design(c.useOnlySelected);
        const clsGeospatialParameters grid = TiedGrid(c.threeD);
        const qint32 nodes = 20 * 16 * Layers(grid, c.threeD);
        runtime::Array1<bool> qualifying;
        qint32 count = 0;
        clsErrorReport report;
        // The inclusion flags are sized for three layers in every case, whatever number of nodes
        // the case has.
        IdentifyQualifyingSampleNodes(grid, driverstest::AllIncluded(20 * 16 * 3), count, qualifying, data,
                                      {true, c.distance}, report);
        ASSERT_EQ(report.ErrorID(), 0);
        EXPECT_GT(count, 0);
        EXPECT_LT(count, nodes);
        // The digest runs on through the count, the flags and both rounds of distances, so the
        // order of these steps and of the loops below belongs to the stored values.
        std::uint64_t hash = Mix(kDigestStart, count);
        for (bool q : qualifying)
            hash = Mix(hash, q ? 1 : 0);

        NewSamples found;
        NearestSampleDistances distances(grid, data, found, c.useOnlySelected);
        const auto everyNode = [&] {
            for (qint32 k = 1; k <= Layers(grid, c.threeD); ++k)
                for (qint32 j = 1; j <= 16; ++j)
                    for (qint32 i = 1; i <= 20; ++i)
                        hash = Mix(hash, distances.Of({i, j, k}));
        };
        everyNode();
        // Appended between two rounds on the same distances object, so the second round must
        // reflect both places.
        found.Append(kTiedEast + 65, kTiedNorth + 95, c.threeD ? 7.5 : 0);
        found.Append(kTiedEast + 150.25, kTiedNorth + 20.5, c.threeD ? 2.5 : 0);
        everyNode();
        // A mismatch tells only that some value changed, down to the last bit of a distance; the
        // tests above help to find which.
        EXPECT_EQ(hash, c.digest);
    }
}
