/*
 * Checks the designs that propose new sampling locations on a block grid: the adaptive fill, the
 * designs that rank blocks by an estimated value, and the dispatcher that picks a design by code.
 * Small structs (Ranked, Row, Dispatch) build the samples, models and grid, and their inputs point
 * back into the struct itself, so it must outlive the call and not be copied. A design fills a
 * NewSamples, read from index 1 to Identified, and a clsErrorReport, while user messages gather in
 * the fixture's list for the length of one test. Expected locations come from a plain reference
 * fill, from blocks whose estimates are known by hand, or from stored digests.
 */
#include "app/modelling/designs/modAdaptiveFillDesign.h"
#include "app/modelling/designs/modExceedanceProbability.h"
#include "app/modelling/designs/modNewSampleDesign.h"
#include "app/modelling/designs/modRankedSampleDesigns.h"
#include "app/modelling/tests/designs_TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string>

using namespace designstest;
using namespace modSampleNodeQualification;
using driverstest::DriversTest;

namespace {

using DesignsTest = DriversTest;

// Two samples are the same here when both plan coordinates are exactly equal; depth is left out,
// so two samples in one column count once. Comparing a design's set size with its Identified count
// therefore shows whether a node was used twice.
std::set<std::pair<double, double>> Distinct(const NewSamples& found)
{
    std::set<std::pair<double, double>> s;
    for (long i = 1; i <= found.Identified; ++i)
        s.insert({found.Easting(i), found.Northing(i)});
    return s;
}

// Five samples on a 10 x 10 grid of 10 m blocks.
Samples FiveSamples()
{
    return Samples({5, 25, 45, 15, 35}, {5, 15, 45, 35, 25}, {1, 3, 6, 2, 4});
}

// The grid can still be altered after construction, as several tests do with the search radii,
// because inputs holds its address and the design reads it only when called.
struct Ranked {
    Samples data = FiveSamples();
    Models models;
    clsGeospatialParameters grid;
    modRankedSampleDesigns::RankedDesignInputs inputs;

    // The separation flag is passed as false, which leaves the existing data out of the separation
    // rule; the distance still applies between new samples. A distance of 0 leaves the new samples
    // unconstrained by distance.
    Ranked(qint32 scheme, qint32 requested, double separation = 0, double range = 50) : models(range)
    {
        grid = driverstest::Grid(10, 10, 0, 0, 10, scheme);
        // A radius of 60 does not reach from everywhere: the block at (95, 95) lies 70.7 from its
        // nearest datum at (45, 45). Tests that need a value in that corner must widen both radii
        // first.
        grid.setSearchRadiusAlongMajorAxis(60);
        grid.setSearchRadiusAlongMinorAxis(60);
        inputs.Grid = &grid;
        inputs.Models = &models.models;
        inputs.Cutoffs = &models.cutoffs;
        inputs.Requested = requested;
        inputs.Data = data.Design();
        inputs.Separation = {false, separation};
    }
};

TEST_F(DesignsTest, AdaptiveFillTakesTheLargestGapsAndReportsExhaustion)
{
    const clsGeospatialParameters grid = driverstest::Grid(3, 3);
    Samples none({}, {}, {});
    NewSamples found;
    clsErrorReport report;
    modAdaptiveFillDesign::CalculateAdaptiveFillSampleLocations(2, grid, none.Design(), {}, {}, found, report);
    // An ASSERT rather than an EXPECT, since the next lines read entries 1 and 2 and must not run
    // when fewer were placed.
    ASSERT_EQ(found.Identified, 2);
    // With no samples at all every node has the same unlimited gap, so the first node in node
    // order wins.
    EXPECT_EQ(std::make_pair(found.Easting(1), found.Northing(1)), std::make_pair(5.0, 5.0));
    // From (5, 5) the opposite corner is 28.3 away and the other two corners only 20, so the
    // second location has a single possible answer.
    EXPECT_EQ(std::make_pair(found.Easting(2), found.Northing(2)), std::make_pair(25.0, 25.0));
    EXPECT_TRUE(messages.empty());

    // The same results object goes in again with two locations already in it. Ending at nine shows
    // that a call starts its list afresh; the nine nodes of the grid then run out before the
    // twelve requested.
    modAdaptiveFillDesign::CalculateAdaptiveFillSampleLocations(12, grid, none.Design(), {}, {}, found, report);
    EXPECT_EQ(found.Identified, 9);
    EXPECT_EQ(Distinct(found).size(), 9u);
    // Running out of nodes is told to the user once, with the number placed, and is not an error:
    // the report keeps ErrorID 0 and the locations found so far stay valid.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], NoMoreQualifyingNodesText(9));
    EXPECT_EQ(report.ErrorID(), 0);
}

// The fill as a pass over every counted sample and new location for every node and sample
// placed: the first node of the largest gap, in node order, each time.
NewSamples FillMeasuringAfresh(qint32 requested, const clsGeospatialParameters& grid, const DesignSamples& data,
                               const Separation& separation)
{
    // The 3-D switch comes from the data, not from the number of layers in the grid. In 2-D the
    // node's z is 0 and depth drops out of the distance, so only plan distance decides.
    const bool threeD = data.DataIsThreeDimensional;
    NewSamples found;
    runtime::Array1<bool> included, qualifying;
    clsErrorReport report;
    SetUpBlockInclusion(grid, data, {}, included, report);
    qint32 count = 0;
    IdentifyQualifyingSampleNodes(grid, included, count, qualifying, data, separation, report);
    // The loop ends at the requested number or when no qualifying node is left. A positive count
    // is also what guarantees that the search below finds a node to put in chosen.
    for (qint32 p = 1; p <= requested && count > 0; ++p) {
        // Starts below any possible gap, so that the first qualifying node is always taken, even
        // one whose gap is 0 because a sample lies on its centre.
        double best = -1e20;
        Node chosen;
        for (qint32 k = 1; k <= Layers(grid, threeD); ++k)
            for (qint32 j = 1; j <= grid.NumberOfY(); ++j)
                for (qint32 i = 1; i <= grid.NumberOfX(); ++i) {
                    if (!qualifying(NodeNumber(grid, {i, j, k})))
                        continue;
                    const double x = CentreX(grid, i), y = CentreY(grid, j), z = threeD ? CentreZ(grid, k) : 0;
                    // Stands for no sample anywhere near. It survives only when nothing counts as
                    // a sample, and then all qualifying nodes tie and the first in order is
                    // chosen.
                    double gap = 1e20;
                    auto consider = [&](double e, double n, double d) {
                        gap = std::min(gap, std::sqrt((x - e) * (x - e) + (y - n) * (y - n)
                                                      + (threeD ? (z - d) * (z - d) : 0)));
                    };
                    for (long s = 1; s <= data.DataCount; ++s)
                        if (data.Counts(s))
                            consider(data.Easting(s), data.Northing(s), threeD ? data.Depth(s) : 0);
                    // Locations placed in earlier passes narrow the gaps just as real samples do;
                    // without them each pass would be drawn back to the same region.
                    for (long s = 1; s <= found.Identified; ++s)
                        consider(found.Easting(s), found.Northing(s), found.Depth(s));
                    // The comparison is strict, so among equal gaps the node met first is kept:
                    // lowest layer, then lowest row, then lowest column. Using >= would pick the
                    // last one and change the whole sequence that follows.
                    if (gap > best) {
                        best = gap;
                        chosen = {i, j, k};
                    }
                }
        AppendNodeCentre(grid, chosen, threeD, found);
        // The sample just appended has index p, because each pass appends exactly one. The call
        // takes the nodes ruled out by it from qualifying and lowers count, so it has to follow
        // the append and come before the next pass.
        IdentifyNewlyDisqualifiedNodes(grid, threeD, qualifying, found.Easting(p), found.Northing(p), found.Depth(p),
                                       separation.NewSampleSeparationDistance, count, report);
    }
    return found;
}

// Compares the design with the reference location by location, in order, so a different choice
// between equal gaps fails even if the same set of nodes is reached in the end.
TEST_F(DesignsTest, AdaptiveFillPlacesWhatMeasuringEveryGapAfreshPlaces)
{
    for (const bool threeD : {false, true}) {
        SCOPED_TRACE(threeD ? "3-D" : "2-D");
        clsGeospatialParameters grid = driverstest::Grid(9, 7);
        grid.setNumberOfZ(threeD ? 3 : 1);
        grid.setZSize(5);
        // Placed symmetrically, so that equal gaps are common; the unselected sample at (45, 35)
        // must not count.
        Samples s({5, 85, 5, 85, 45}, {5, 5, 65, 65, 35}, {1, 2, 3, 4, 5});
        // These depths are the centres of the three 5 m layers, so in 3-D the samples sit on nodes
        // as well and equal gaps stay common. In the 2-D round they are present but must have no
        // effect.
        s.depths = driverstest::Values({2.5, 7.5, 12.5, 2.5, 7.5});
        s.threeD = threeD;
        // Design(true) asks for the selected samples only, which makes this flag take effect. If
        // the fifth sample counted, the gap at (45, 35) would be 0 in 2-D instead of 50, its
        // distance to each of the four corner samples.
        s.included(5) = false;
        const DesignSamples data = s.Design(true);
        // At 11 m the direct neighbours of a sample, 10 m away, are ruled out, while the diagonal
        // ones at 14.1 m remain. No plan distance between nodes equals 11, so the 2-D result does
        // not hang on how equality is treated.
        const Separation separation{true, 11};
        const NewSamples expected = FillMeasuringAfresh(12, grid, data, separation);
        // Makes sure the reference really reached all twelve, so that the comparisons below cannot
        // pass on two short or empty lists.
        ASSERT_EQ(expected.Identified, 12);
        NewSamples found;
        clsErrorReport report;
        modAdaptiveFillDesign::CalculateAdaptiveFillSampleLocations(12, grid, data, separation, {}, found, report);
        ASSERT_EQ(report.ErrorID(), 0);
        EXPECT_EQ(found.Easting, expected.Easting);
        EXPECT_EQ(found.Northing, expected.Northing);
        EXPECT_EQ(found.Depth, expected.Depth);
        // The centre, where the unselected sample lies, is the largest gap.
        EXPECT_EQ(std::make_pair(found.Easting(1), found.Northing(1)), std::make_pair(45.0, 35.0));
    }
}

TEST_F(DesignsTest, AdaptiveFillIn3DNeverSharesAColumnAndKeepsTheStoredDistance)
{
    clsGeospatialParameters grid = driverstest::Grid(4, 4);
    grid.setNumberOfZ(3);
    grid.setZSize(2);
    Samples s({5}, {5}, {1});
    s.depths = driverstest::Values({1});
    s.threeD = true;
    NewSamples found;
    clsErrorReport report;
    // The flag is false, yet the 12 m must still hold between the new samples: it only decides
    // whether the existing data keep new samples away.
    modAdaptiveFillDesign::CalculateAdaptiveFillSampleLocations(5, grid, s.Design(), {false, 12}, {}, found, report);
    ASSERT_EQ(report.ErrorID(), 0);
    // With fewer than two locations the pairwise loop would have nothing to compare and would pass
    // without testing the distance.
    ASSERT_GE(found.Identified, 2);
    for (long a = 1; a <= found.Identified; ++a) {
        EXPECT_EQ(std::fmod(found.Depth(a) - 1, 2.0), 0.0);  // a layer centre
        for (long b = a + 1; b <= found.Identified; ++b) {
            // Three layers of 2 m put the top and bottom centres of a column only 4 m apart, so
            // the 12 m distance already excludes a second sample in it. Neighbouring columns fail
            // too: 10 m across and 4 m down gives 10.8.
            EXPECT_FALSE(found.Easting(a) == found.Easting(b) && found.Northing(a) == found.Northing(b));
            EXPECT_GE(std::sqrt(std::pow(found.Easting(a) - found.Easting(b), 2)
                                + std::pow(found.Northing(a) - found.Northing(b), 2)
                                + std::pow(found.Depth(a) - found.Depth(b), 2)),
                      12.0);
        }
    }
}

// Each location found is added to the data as a provisional sample before the next pass, so that
// the next estimate takes it into account. The number of lines in the work file shows that this
// happened once per location.
TEST_F(DesignsTest, EstimateRankPlacesDistinctProvisionalSamples)
{
    for (qint32 scheme : {clsGeospatialParameters::InverseDistance, clsGeospatialParameters::OrdinaryKriging,
                          clsGeospatialParameters::NearestNeighbor, clsGeospatialParameters::IndicatorKriging}) {
        SCOPED_TRACE(scheme);
        Ranked r(scheme, 3);
        NewSamples found;
        clsErrorReport report;
        modRankedSampleDesigns::CalculateEstimateRankSampleLocations(r.inputs, 1, 1, nullptr, found, report);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        EXPECT_EQ(found.Identified, 3);
        EXPECT_EQ(Distinct(found).size(), 3u);
        // "temp.dat" holds the five data and one provisional line per location.
        const qint32 header = scheme == clsGeospatialParameters::IndicatorKriging ? 1 : 0;
        // Five data and three provisional samples give 8 lines, or 9 under indicator kriging,
        // whose file carries one header line.
        EXPECT_EQ(WorkFileLines(QStringLiteral("temp.dat")).size(), 5 + 3 + header);
        for (long i = 1; i <= 3; ++i)
            EXPECT_EQ(std::fmod(found.Easting(i) - 5, 10.0), 0.0);  // block centres
    }
}

TEST_F(DesignsTest, NearestNeighbourPassesCountTheProvisionalSamples)
{
    Ranked r(clsGeospatialParameters::NearestNeighbor, 3);
    NewSamples found;
    clsErrorReport report;
    modRankedSampleDesigns::CalculateEstimateRankSampleLocations(r.inputs, 1, 1, nullptr, found, report);
    ASSERT_EQ(found.Identified, 3);
    // The last run (the single block of the third location) read the five data and two
    // provisional samples.
    const QStringList grid = WorkFileLines(QStringLiteral("nn.dat"));
    // Must stop the test on an empty list, because last() may not be called on one.
    ASSERT_FALSE(grid.isEmpty());
    EXPECT_EQ(grid.last().trimmed(), QStringLiteral("7"));
}

TEST_F(DesignsTest, VarianceRankTakesTheLargestVarianceOfEachPass)
{
    // A range beyond the grid, so that the variance grows with the distance from the data.
    Ranked r(clsGeospatialParameters::OrdinaryKriging, 3, 15, 400);
    // With the default radius of 60 the far corner would see no datum and have no variance to
    // rank. At 200 every block reaches all five data, the longest distance being 127.3 from (95,
    // 95) to (5, 5).
    r.grid.setSearchRadiusAlongMajorAxis(200);
    r.grid.setSearchRadiusAlongMinorAxis(200);
    NewSamples found;
    clsErrorReport report;
    modRankedSampleDesigns::CalculateVarianceRankSampleLocations(r.inputs, found, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    ASSERT_EQ(found.Identified, 3);
    // The first location is the corner farthest from the data, where the variance is largest.
    EXPECT_EQ(std::make_pair(found.Easting(1), found.Northing(1)), std::make_pair(95.0, 95.0));
    // The inputs were built with the separation flag off and a distance of 15, so this bound
    // concerns new samples only. Direct neighbours at 10 m would break it; diagonal ones at 14.1 m
    // would as well.
    for (long a = 1; a <= 3; ++a)
        for (long b = a + 1; b <= 3; ++b)
            EXPECT_GE(std::hypot(found.Easting(a) - found.Easting(b), found.Northing(a) - found.Northing(b)), 15.0);
}

// A ranked design can only run when the scheme yields the quantity it ranks. The variance design
// turns down even indicator kriging, while the percentile and uncertainty designs accept it, as a
// later test shows.
TEST_F(DesignsTest, DesignsWithoutAValueToRankRefuseTheScheme)
{
    using namespace modRankedSampleDesigns;
    struct Case {
        qint32 scheme;
        int design;  // 0 variance, 1 percentile, 2 uncertainty
        QString text;
    };
    const std::vector<Case> cases = {
        {clsGeospatialParameters::NearestNeighbor, 0, VarianceRankNeedsKrigingText()},
        {clsGeospatialParameters::IndicatorKriging, 0, VarianceRankNeedsKrigingText()},
        {clsGeospatialParameters::InverseDistance, 1, PercentileRankNeedsKrigingText()},
        {clsGeospatialParameters::NaturalNeighbor, 1, PercentileRankNeedsKrigingText()},
        {clsGeospatialParameters::NearestNeighbor, 2, UncertaintyRankNeedsKrigingText()},
        {clsGeospatialParameters::InverseDistance, 2, UncertaintyRankNeedsKrigingText()},
    };
    for (const auto& c : cases) {
        Ranked r(c.scheme, 2);
        NewSamples found;
        clsErrorReport report;
        if (c.design == 0)
            CalculateVarianceRankSampleLocations(r.inputs, found, report);
        else if (c.design == 1)
            CalculatePercentileRankSampleLocations(r.inputs, 0.9, found, report);
        else
            CalculateUncertaintyRankSampleLocations(r.inputs, 3, found, report);
        // A refusal is a real error, with ID -1 and a text of its own for each design, and it
        // leaves no locations behind. This differs from running out of nodes, which keeps ID 0.
        EXPECT_EQ(report.ErrorID(), -1);
        EXPECT_EQ(report.ErrorDescription(), c.text);
        EXPECT_EQ(found.Identified, 0);
    }
}

// A spatial selection (the square from (0, 0) to (50, 50) on the 10 x 10 grid): every design
// places its samples inside it only, never twice at one node.
TEST_F(DesignsTest, DesignsPlaceSamplesOnlyAtNodesOfTheSelection)
{
    // The four edges form a closed ring, each starting where the one before ended. The square
    // covers 25 blocks, with centres from 5 to 45 in both directions.
    modPolygonalCode::PolygonLineArray lines(1, 4);
    lines.SetLine(1, 1, 0, 0, 50, 0);
    lines.SetLine(1, 2, 50, 0, 50, 50);
    lines.SetLine(1, 3, 50, 50, 0, 50);
    lines.SetLine(1, 4, 0, 50, 0, 0);
    runtime::Array1<qint32> lineCounts(0, 1);
    lineCounts(1) = 4;
    runtime::Array1<qint32> boundaryCounts(0, 1);
    const runtime::Array1<double> depthLevels = driverstest::Values({0});
    SpatialSelection selection;
    selection.Active = true;
    // The selection stores addresses of the local arrays above. They are declared before the runs
    // and live to the end of the test, which every copy put into a Ranked relies on.
    selection.LineCounts = &lineCounts;
    selection.Lines = &lines;
    selection.LevelBoundaryCounts = &boundaryCounts;
    selection.DepthLevels = &depthLevels;

    struct Case {
        const char* name;
        qint32 scheme;
        std::function<void(Ranked&, NewSamples&, clsErrorReport&)> run;
    };
    using namespace modRankedSampleDesigns;
    const std::vector<Case> cases = {
        {"adaptive fill", clsGeospatialParameters::InverseDistance,
         [](Ranked& r, NewSamples& f, clsErrorReport& e) {
             modAdaptiveFillDesign::CalculateAdaptiveFillSampleLocations(r.inputs.Requested, r.grid, r.inputs.Data,
                                                                         r.inputs.Separation, r.inputs.Selection, f, e);
         }},
        {"estimate rank", clsGeospatialParameters::InverseDistance,
         [](Ranked& r, NewSamples& f, clsErrorReport& e) {
             CalculateEstimateRankSampleLocations(r.inputs, 1, 1, nullptr, f, e);
         }},
        {"variance rank", clsGeospatialParameters::OrdinaryKriging,
         [](Ranked& r, NewSamples& f, clsErrorReport& e) { CalculateVarianceRankSampleLocations(r.inputs, f, e); }},
        {"percentile rank", clsGeospatialParameters::IndicatorKriging,
         [](Ranked& r, NewSamples& f, clsErrorReport& e) {
             CalculatePercentileRankSampleLocations(r.inputs, 0.9, f, e);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ranked r(c.scheme, 4);
        r.inputs.Selection = selection;
        NewSamples found;
        clsErrorReport report;
        c.run(r, found, report);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        // The square has far more than four nodes, so the full number must be found; a design that
        // ran short would otherwise pass the position checks below.
        ASSERT_EQ(found.Identified, 4);
        EXPECT_EQ(Distinct(found).size(), 4u);
        for (long i = 1; i <= found.Identified; ++i) {
            // Only the upper bounds need checking, since the grid itself starts at (0, 0). The
            // last centre inside is 45 and the first outside is 55, so no location falls on the
            // boundary.
            EXPECT_LT(found.Easting(i), 50) << i;
            EXPECT_LT(found.Northing(i), 50) << i;
        }
    }
}

TEST_F(DesignsTest, APassWithoutAnyEstimableQualifyingNodeEndsTheDesign)
{
    // A search radius that reaches no datum from the qualifying nodes left after the
    // separation from the data.
    Ranked r(clsGeospatialParameters::InverseDistance, 3);
    r.grid.setSearchRadiusAlongMajorAxis(12);
    r.grid.setSearchRadiusAlongMinorAxis(12);
    // Separation and search radius are equal on purpose: a node is either too close to a datum to
    // qualify or too far from all of them to be estimated. Data and nodes are both block centres,
    // 10 or 14.1 apart and never exactly 12, so equality does not come into it.
    r.inputs.Separation = {true, 12};
    NewSamples found;
    clsErrorReport report;
    modRankedSampleDesigns::CalculateEstimateRankSampleLocations(r.inputs, 1, 1, nullptr, found, report);
    // Having nothing left to rank in the very first pass ends the design normally, with the same
    // message as an exhausted fill and a count of 0, not with an error.
    EXPECT_EQ(report.ErrorID(), 0);
    EXPECT_EQ(found.Identified, 0);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), NoMoreQualifyingNodesText(0));
}

// The rank is minus the distance of the exceedance probability from one half, so 0 is the best
// value and -0.5 the worst a probability can give. Blocks with neither a variance nor a positive
// estimate get -999, which puts them behind all others. This needs no fixture, as it tests a plain
// function.
TEST(designs_UncertaintyRank, RankValuesOfOrdinaryKriging)
{
    using modRankedSampleDesigns::UncertaintyRankValue;
    struct Case {
        double m, v, t;
        bool logNormal;
        double expected;
    };
    // For estimate 3, variance 4 and criterion 5 the standardised value is (5 - 3) / 2 = 1. The
    // exceedance is then about 0.159 and the rank about -0.341.
    const double p = modExceedanceProbability::StandardNormal(1.0);
    const std::vector<Case> cases = {
        {5, 4, 5, false, 0.0},                    // estimate at the criterion
        {3, 4, 5, false, -std::abs(0.5 - p)},     // exceedance 1 - Phi(1)
        {5, 0, 3, false, -0.5},                   // no variance, positive estimate
        {0, 0, 3, false, -999.0},                 // no variance, estimate 0
        {-1, -2, 3, false, -999.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(UncertaintyRankValue(c.m, c.v, c.t, c.logNormal), c.expected, 1e-12) << c.m << " " << c.v;

    // Under log-normal the probability comes from the log-normal parameters, as the cost curve's.
    double mu = 0, s2 = 0;
    modModeling::CalculateLognormalParameters(4, 9, mu, s2);
    // Under the log-normal assumption the criterion is compared on the log scale. The plain normal
    // route would give (6 - 4) / 3 = 0.667, an exceedance of 0.252 and a rank of -0.248; the last
    // check makes sure that the flag really changes the result.
    const double exceed = 1 - modExceedanceProbability::StandardNormal((std::log(6.0) - mu) / std::sqrt(s2));
    EXPECT_NEAR(UncertaintyRankValue(4, 9, 6, true), -std::abs(0.5 - exceed), 1e-12);
    EXPECT_NE(UncertaintyRankValue(4, 9, 6, true), UncertaintyRankValue(4, 9, 6, false));
}

// Checks only that both designs complete and give two different locations under each scheme they
// accept; the order of the locations is tested with the hand-computed rows below.
TEST_F(DesignsTest, UncertaintyAndPercentileDesignsRunUnderBothKrigingSchemes)
{
    for (qint32 scheme : {clsGeospatialParameters::OrdinaryKriging, clsGeospatialParameters::IndicatorKriging}) {
        SCOPED_TRACE(scheme);
        for (int design : {1, 2}) {
            Ranked r(scheme, 2);
            NewSamples found;
            clsErrorReport report;
            if (design == 1)
                modRankedSampleDesigns::CalculatePercentileRankSampleLocations(r.inputs, 0.9, found, report);
            else
                modRankedSampleDesigns::CalculateUncertaintyRankSampleLocations(r.inputs, 3, found, report);
            ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
            EXPECT_EQ(found.Identified, 2);
            EXPECT_EQ(Distinct(found).size(), 2u);
        }
    }
}

// A row of 10 m blocks along y = 5 whose data lie so near their own block, and a search
// radius so short, that every block sees only its own data and no provisional sample of
// another block: each block's estimate and variance are known by hand, and no pass changes
// those of the blocks still to be ranked.
struct Datum {
    double easting, northing, value;
};

struct Row {
    Samples data;
    Models models;
    clsGeospatialParameters grid;
    modRankedSampleDesigns::RankedDesignInputs inputs;

    Row(qint32 scheme, qint32 blocks, const std::vector<Datum>& points, qint32 requested)
        : data({}, {}, {}), models(kRange)
    {
        // The samples start empty and are filled point by point. Design() is called only after
        // this and after the inclusion flags are sized to the points, so what it takes from them
        // covers every point.
        for (const Datum& d : points) {
            data.eastings.Append(d.easting);
            data.northings.Append(d.northing);
            data.values.Append(d.value);
        }
        data.included = driverstest::AllIncluded(long(points.size()));
        models.models.Item(1)->FirstModel().setContribution(kSill);
        grid = driverstest::Grid(blocks, 1, 0, 0, 10, scheme);
        // Just under half a block. A datum at most 4 m north of its own centre is seen, while
        // anything in the next block is at least 10 m away, including a provisional sample at that
        // block's centre.
        grid.setSearchRadiusAlongMajorAxis(4.5);
        grid.setSearchRadiusAlongMinorAxis(4.5);
        inputs.Grid = &grid;
        inputs.Models = &models.models;
        inputs.Cutoffs = &models.cutoffs;
        inputs.Requested = requested;
        inputs.Data = data.Design();
    }

    static constexpr double kSill = 16, kRange = 10;
};

std::vector<double> Eastings(const NewSamples& found)
{
    std::vector<double> e;
    for (long i = 1; i <= found.Identified; ++i)
        e.push_back(found.Easting(i));
    return e;
}

// Ordinary kriging from a single datum at distance h: the datum's value, and twice the
// spherical semivariogram at h.
double SingleDatumVariance(double h)
{
    // This form of the spherical model holds up to the range of 10 and the offsets used stay below
    // it. The factor 2 arises because a single datum must carry the whole weight of 1. At h = 4, r
    // is 0.4 and the result is 32 * 0.568 = 18.18.
    const double r = h / Row::kRange;
    return 2 * Row::kSill * (1.5 * r - 0.5 * r * r * r);
}

double NormalExceedance(double z)
{
    // The chance that a standard normal value exceeds z, taken straight from the standard library
    // so that the expected order does not depend on the module under test. At z = 0 it is 0.5.
    return 0.5 * std::erfc(z / std::sqrt(2.0));
}

// Four blocks, one datum each, at 0.5, 4, 3 and 1 m from the centre: the highest estimate
// (block 1), the largest variance (block 2) and the best compromise (block 3) all differ.
const std::vector<double> kOkValues = {10, 6, 8, 4};
// These give variances of about 2.40, 18.18, 13.97 and 4.78 for the four blocks.
const std::vector<double> kOkOffsets = {0.5, 4, 3, 1};

std::vector<Datum> OkData()
{
    // The offset goes into the northing alone, so it equals the distance from the block centre at
    // (5 + 10b, 5). The largest, 4, keeps the datum inside its block, which ends at northing 10.
    std::vector<Datum> d;
    for (std::size_t b = 0; b < kOkValues.size(); ++b)
        d.push_back({5 + 10.0 * b, 5 + kOkOffsets[b], kOkValues[b]});
    return d;
}

// The block centres in descending order of rank, the first `count` of them.
std::vector<double> ExpectedOrder(const std::function<double(double m, double v)>& rank, std::size_t count)
{
    // Sorts block numbers rather than values, so that each position can be turned back into a
    // centre easting. The sort does not keep the order of equal ranks, so the ranks must differ
    // for the result to be definite, as they do for the rules used here. count may not exceed the
    // number of blocks.
    std::vector<std::size_t> blocks(kOkValues.size());
    std::iota(blocks.begin(), blocks.end(), 0);
    auto value = [&](std::size_t b) { return rank(kOkValues[b], SingleDatumVariance(kOkOffsets[b])); };
    std::sort(blocks.begin(), blocks.end(), [&](std::size_t a, std::size_t b) { return value(a) > value(b); });
    std::vector<double> e;
    for (std::size_t i = 0; i < count; ++i)
        e.push_back(5 + 10.0 * blocks[i]);
    return e;
}

// One location is taken per pass, and since no block sees another's provisional sample, the
// sequence must equal one sort of the blocks by rank. Four blocks and three requests mean the
// worst block is always left out.
TEST_F(DesignsTest, RankedDesignsTakeTheBlocksInTheOrderOfTheirRankValue)
{
    using namespace modRankedSampleDesigns;
    struct Case {
        std::string name;
        qint32 scheme;
        std::function<void(Row&, NewSamples&, clsErrorReport&)> run;
        std::vector<double> expected;
    };
    // A block that sees one datum gets that datum's value whatever the scheme, so the three
    // estimate cases share this call and the order 10, 8, 6, which is blocks 1, 3 and 2.
    const auto estimate = [](Row& r, NewSamples& f, clsErrorReport& e) {
        CalculateEstimateRankSampleLocations(r.inputs, 1, 1, nullptr, f, e);
    };
    std::vector<Case> cases = {
        {"estimate, inverse distance", clsGeospatialParameters::InverseDistance, estimate, {5, 25, 15}},
        {"estimate, nearest neighbour", clsGeospatialParameters::NearestNeighbor, estimate, {5, 25, 15}},
        {"estimate, ordinary kriging", clsGeospatialParameters::OrdinaryKriging, estimate, {5, 25, 15}},
        {"variance", clsGeospatialParameters::OrdinaryKriging,
         [](Row& r, NewSamples& f, clsErrorReport& e) { CalculateVarianceRankSampleLocations(r.inputs, f, e); },
         {15, 25, 35}},
    };
    // estimate + z_p * sqrt(variance): the weight of the variance grows with p, and so the
    // order moves from that of the estimates towards that of the variances.
    struct Percentile {
        const char* name;
        double p, z;
    };
    const std::vector<Percentile> percentiles = {
        {"0.6", 0.6, 0.2533471031357997}, {"0.9", 0.9, 1.2815515655446004}, {"0.99", 0.99, 2.3263478740408408}};
    // p and z are copied into the lambdas by name because the cases run after this loop has ended,
    // and because C++17 does not let a lambda capture a structured binding directly.
    for (const auto& [name, p, z] : percentiles)
        cases.push_back({std::string("percentile ") + name, clsGeospatialParameters::OrdinaryKriging,
                         [p = p](Row& r, NewSamples& f, clsErrorReport& e) {
                             CalculatePercentileRankSampleLocations(r.inputs, p, f, e);
                         },
                         ExpectedOrder([z = z](double m, double v) { return m + z * std::sqrt(v); }, 3)});
    // Entries 4 to 6 are the percentile cases, right after the four fixed ones, so new fixed cases
    // would shift these indices. At 0.9 the first three blocks rank 11.98, 11.46 and 12.79, giving
    // 25, 5, 15; at 0.99 they rank 13.60, 15.92 and 16.69, giving 25, 15, 5.
    EXPECT_EQ(cases[4].expected, (std::vector<double>{5, 25, 15}));
    EXPECT_EQ(cases[5].expected, (std::vector<double>{25, 5, 15}));
    EXPECT_EQ(cases[6].expected, (std::vector<double>{25, 15, 5}));
    // The probability of exceeding 9 nearest one half first.
    cases.push_back({"uncertainty", clsGeospatialParameters::OrdinaryKriging,
                     [](Row& r, NewSamples& f, clsErrorReport& e) {
                         CalculateUncertaintyRankSampleLocations(r.inputs, 9, f, e);
                     },
                     ExpectedOrder(
                         [](double m, double v) { return -std::abs(0.5 - NormalExceedance((9 - m) / std::sqrt(v))); },
                         3)});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Row r(c.scheme, 4, OkData(), 3);
        NewSamples found;
        clsErrorReport report;
        c.run(r, found, report);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        EXPECT_EQ(Eastings(found), c.expected);
        for (long i = 1; i <= found.Identified; ++i)
            EXPECT_EQ(found.Northing(i), 5);
    }
}

// Indicator kriging with cut-offs 2 and 4 and the data between 1 and 6: a block with one
// datum has all its probability in that datum's class, spread evenly over the class.
TEST_F(DesignsTest, IndicatorRankedDesignsTakeTheBlocksInTheOrderOfTheirDistribution)
{
    using namespace modRankedSampleDesigns;
    // Block 2 sees 1 and 6 at equal distance: half its probability below 2, half above 4.
    const std::vector<Datum> mixed = {{5, 6, 1}, {15, 2, 1}, {15, 8, 6}, {25, 6, 3}, {35, 6, 6}};
    struct Case {
        std::string name;
        std::vector<Datum> data;
        std::function<void(Row&, NewSamples&, clsErrorReport&)> run;
        std::vector<double> expected;
    };
    // The classes run from 1 to 2, 2 to 4 and 4 to 6. For block 2 the 0.9-quantile uses 0.5 in the
    // lowest class and 0.4 of the 0.5 in the highest, so 4 + 0.8 * 2 = 5.6. The uncertainty case
    // asks for two locations only, because blocks 1 and 4, with probabilities 0 and 1, are equally
    // far from one half.
    const std::vector<Case> cases = {
        // Medians 1.5, 5 and 3.
        {"estimate", {{5, 6, 1}, {15, 6, 6}, {25, 6, 3}},
         [](Row& r, NewSamples& f, clsErrorReport& e) {
             CalculateEstimateRankSampleLocations(r.inputs, 1, 1, nullptr, f, e);
         },
         {15, 25, 5}},
        // 0.3-quantiles 1.3, 1.6, 2.6 and 4.6.
        {"percentile 0.3", mixed,
         [](Row& r, NewSamples& f, clsErrorReport& e) { CalculatePercentileRankSampleLocations(r.inputs, 0.3, f, e); },
         {35, 25, 15}},
        // 0.9-quantiles 1.9, 5.6, 3.8 and 5.8.
        {"percentile 0.9", mixed,
         [](Row& r, NewSamples& f, clsErrorReport& e) { CalculatePercentileRankSampleLocations(r.inputs, 0.9, f, e); },
         {35, 15, 25}},
        // Probabilities of exceeding 2.5: 0, 0.5, 0.75 and 1.
        {"uncertainty", mixed,
         [](Row& r, NewSamples& f, clsErrorReport& e) { CalculateUncertaintyRankSampleLocations(r.inputs, 2.5, f, e); },
         {15, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For a last datum at easting 35 this gives 3 + 1 = 4 blocks. It relies on each data list
        // ending with its easternmost point; otherwise data would fall outside the row.
        const qint32 blocks = qint32(c.data.back().easting / 10) + 1;  // up to the last datum's block
        Row r(clsGeospatialParameters::IndicatorKriging, blocks, c.data, qint32(c.expected.size()));
        NewSamples found;
        clsErrorReport report;
        c.run(r, found, report);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        EXPECT_EQ(Eastings(found), c.expected);
    }
}

// The dispatcher over a small workspace of one contaminant.
struct Dispatch {
    Samples data = FiveSamples();
    Models models;
    colGeospatialParameters grids;
    colStructuralModels structural;
    colIndicatorCutoffs cutoffs;
    runtime::Array1<bool> logNormal = runtime::Array1<bool>(0, 1);
    runtime::Array1<QString> names = runtime::Array1<QString>{QStringLiteral("Lead")};
    clsAnalysisTypes analysis;
    FakeRiskBridge risk;
    // Holds the addresses of the collections above, which are filled under the key "1" to match
    // ContaminantIndex 1.
    modNewSampleDesign::NewSampleMapInputs in;

    explicit Dispatch(qint32 method)
    {
        auto g = std::make_shared<clsGeospatialParameters>(driverstest::Grid(10, 10, 0, 0, 10,
                                                                             clsGeospatialParameters::OrdinaryKriging));
        g->setSearchRadiusAlongMajorAxis(60);
        g->setSearchRadiusAlongMinorAxis(60);
        grids.Add(QStringLiteral("1"), g);
        structural.Add(QStringLiteral("1"))->BasicCorrelationModels() = models.models;
        cutoffs.Add(QStringLiteral("1"), std::make_shared<clsIndicatorCutoffs>(models.cutoffs));
        in.SampleDesignMethod = method;
        in.GeospatialParameters = &grids;
        in.StructuralModels = &structural;
        in.IndicatorCutoffs = &cutoffs;
        in.ContaminantIndex = 1;
        in.NumberOfContaminants = 1;
        in.Data = data.Design();
        in.ContaminantNames = &names;
        in.AssumeLogNormal = &logNormal;
        in.NewSamplesRequested = 2;
        in.AnalysisTypes = &analysis;
        in.Risk = &risk;
        in.PercentileRankParameter = 0.9;
        in.CustomCleanupGoal = 3;
    }
};

TEST_F(DesignsTest, EveryDesignCodeFillsTheNewSamplesAndThePostedValues)
{
    for (qint32 method : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(method);
        Dispatch d(method);
        // With analysis 1 the criterion is the custom cleanup goal, so the risk bridge is not what
        // supplies the 3 expected for method 3. The other analyses are covered by the failure
        // test.
        d.analysis.setSelectedAnalysis(1);
        modNewSampleDesign::NewSampleMapResults out;
        clsErrorReport report;
        modNewSampleDesign::DevelopNewSampleMap(d.in, out, report);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        EXPECT_EQ(report.ErrorLocation(), QString());
        EXPECT_EQ(out.Found.Identified, 2);
        EXPECT_EQ(Distinct(out.Found).size(), 2u);
        // The data values are posted unchanged beside the new samples, whichever design ran.
        EXPECT_EQ(out.PostedDataValues, d.data.values);
        if (method == 3) {
            EXPECT_EQ(out.DecisionCriterion, 3);
        }
    }
}

TEST_F(DesignsTest, JudgmentalDesignReadsTheStoredOneOrStartsEmpty)
{
    Dispatch d(6);
    d.in.JudgmentalDesignName = QStringLiteral("(New)");
    d.in.ReadUserDefinedSampleDesign = [](const QString&, NewSamples& found, clsErrorReport&) {
        found.Append(1, 2, 0);
    };
    modNewSampleDesign::NewSampleMapResults out;
    clsErrorReport report;
    modNewSampleDesign::DevelopNewSampleMap(d.in, out, report);
    EXPECT_EQ(out.Found.Identified, 0);
    d.in.JudgmentalDesignName = QStringLiteral("North field");
    modNewSampleDesign::DevelopNewSampleMap(d.in, out, report);
    ASSERT_EQ(out.Found.Identified, 1);
    EXPECT_EQ(out.Found.Northing(1), 2);
}

// When the decision criterion of the uncertainty design cannot be obtained, the step stops before
// any values are posted. The blocks differ in who reports the failure and in what is left in the
// error location.
TEST_F(DesignsTest, UncertaintyCriterionFailuresStopTheStep)
{
    {
        Dispatch d(3);
        d.analysis.setSelectedAnalysis(2);
        d.risk.prg = 0;
        modNewSampleDesign::NewSampleMapResults out;
        clsErrorReport report;
        // Set to a known value first, so that the location found afterwards can only have been
        // written by the step.
        report.setErrorLocation(QStringLiteral("\\Toolbar"));
        modNewSampleDesign::DevelopNewSampleMap(d.in, out, report);
        EXPECT_EQ(report.ErrorID(), -1);
        EXPECT_EQ(report.ErrorLocation(), QStringLiteral("(NA)"));
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_EQ(d.risk.scenarioCalls, 1);
        EXPECT_FALSE(out.PostedDataValues.IsAllocated());
    }
    {
        Dispatch d(3);
        d.analysis.setSelectedAnalysis(3);
        modNewSampleDesign::NewSampleMapResults out;
        clsErrorReport report;
        report.setErrorLocation(QStringLiteral("\\Toolbar"));
        modNewSampleDesign::DevelopNewSampleMap(d.in, out, report);
        EXPECT_EQ(report.ErrorLocation(), QStringLiteral("DevelopNewSampleMap"));
        EXPECT_EQ(report.ErrorDescription(), QStringLiteral("Unavailable ecological benchmark."));
        // The message list belongs to the fixture and is not emptied between the blocks, so the
        // one entry counted here is still the message of the first block.
        EXPECT_EQ(messages.size(), 1u);  // none of its own
    }
    {
        Dispatch d(3);
        RiskBridgeNotSetUp none;
        d.in.Risk = &none;
        d.analysis.setSelectedAnalysis(2);
        modNewSampleDesign::NewSampleMapResults out;
        clsErrorReport report;
        modNewSampleDesign::DevelopNewSampleMap(d.in, out, report);
        EXPECT_EQ(report.ErrorID(), -1);
        EXPECT_EQ(report.ErrorDescription(), QStringLiteral("The risk component is not set up, so no risk value can be calculated."));
    }
}

}  // namespace

// The new samples of the adaptive fill on a site of many samples far from the origin, with
// equal gaps everywhere: the very locations, in the very order, it placed before.
TEST_F(DesignsTest, AdaptiveFillPlacesTheSamplesItPlacedBefore)
{
    // Each case is held to two standards. The reference fill shows where a difference lies, but it
    // calls the module's own inclusion and qualification helpers and would move along with them.
    // The digest is a fixed number and does not, so a deliberate change in placement means new
    // digests as well.
    const struct {
        const char* name;
        bool threeD;
        bool useOnlySelected;
        Separation separation;
        std::uint64_t digest;
    } cases[] = {
        {"2-D, every sample, no separation", false, false, {false, 15}, 0xdbb8c7ef1a44ff1dull},
        {"2-D, selected samples, separated by the lattice's distance", false, true, {true, std::sqrt(50.0)}, 0xb2ed3406e3867aadull},
        {"2-D, selected samples, separated by 7.5", false, true, {true, 7.5}, 0xb44d52da9ae6a3dbull},
        {"3-D, every sample, separated by 4", true, false, {true, 4}, 0x47a14f65b56bde15ull},
        {"3-D, selected samples, no separation", true, true, {false, 4}, 0xc1685d50affe0770ull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Samples s = TiedSite(c.threeD);
        const clsGeospatialParameters grid = TiedGrid(c.threeD);
        NewSamples found;
        clsErrorReport report;
        const DesignSamples data = s.Design(c.useOnlySelected);
        modAdaptiveFillDesign::CalculateAdaptiveFillSampleLocations(30, grid, data, c.separation, {}, found, report);
        ASSERT_EQ(report.ErrorID(), 0);
        const NewSamples expected = FillMeasuringAfresh(30, grid, data, c.separation);
        EXPECT_EQ(found.Easting, expected.Easting);
        EXPECT_EQ(found.Northing, expected.Northing);
        EXPECT_EQ(found.Depth, expected.Depth);
        // The count goes in first, then easting, northing and depth of each location in the order
        // placed. Since each step feeds the next, the digest covers the sequence and not just the
        // set of locations.
        std::uint64_t hash = Mix(kDigestStart, found.Identified);
        for (long i = 1; i <= found.Identified; ++i)
            hash = Mix(Mix(Mix(hash, found.Easting(i)), found.Northing(i)), found.Depth(i));
        EXPECT_EQ(hash, c.digest);
    }
}
