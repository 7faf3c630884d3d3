/*
 * Checks how a cost curve is built: concentration levels paired with the cost of treating blocks.
 * On the block scale, 21 evenly spaced levels run from the smallest to the largest estimate, and a
 * callback counts the blocks to pay for at a level. On the site scale, blocks above their
 * replacement value are replaced one at a time, largest first, and each new site average is a
 * point. The first tests call these builders directly; the later ones mostly run
 * CalculateCostBenefitCurve on a three-block workspace, which brings in interpolation and error
 * reporting.
 */
#include "app/modelling/designs/modCostBenefitCurve.h"
#include "app/modelling/designs/modExceedanceProbability.h"
#include "app/modelling/designs/modSiteScaleCostCurve.h"
#include "app/modelling/tests/designs_TestSupport.h"
#include "platform/runtime/Progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace designstest;
using driverstest::DriversTest;
using driverstest::Unset;

namespace {

// Gives the tests one counting rule: strictly above the level, with -999 taken as a block without
// an estimate. The result is optional, so an absent count can be told from a count of 0.
std::optional<qint32> Above(const runtime::Array1<double>& v, const runtime::Array1<bool>& f, double level)
{
    return modCostBenefitCurve::CountBlocksAboveLevel(v, f, level, -999);
}

TEST(costcurve_BlockScale, LevelsAndCountsOfThreeEstimates)
{
    const runtime::Array1<double> values{10, 20, 30, Unset, -999, 50};
    runtime::Array1<bool> flags = driverstest::AllIncluded(6);
    flags(6) = false;  // an excluded block takes no part
    runtime::Array1<double> levels, costs;
    ASSERT_TRUE(modCostBenefitCurve::BuildBlockScaleCurve(
        values, flags, 21, 100, [&](qint32, double level) { return Above(values, flags, level); }, levels, costs));
    ASSERT_EQ(levels.Count(), 21);
    for (qint32 i = 1; i <= 21; ++i) {
        // Just 10, 20 and 30 count as estimates, so the step is (30 - 10) / 20 = 1 and the levels
        // run 10, 11 and on to 30.
        EXPECT_DOUBLE_EQ(levels(i), 9.0 + i);
        // The comparison is strict. Up to level 19 (i = 10) both 20 and 30 lie above; at level 20
        // just 30 does; at level 30 nothing is left and the curve ends at cost 0.
        const double expected = i <= 10 ? 2 : (i <= 20 ? 1 : 0);
        EXPECT_EQ(costs(i), expected * 100) << i;
    }
}

TEST(costcurve_BlockScale, EqualEstimatesAndNoEstimate)
{
    runtime::Array1<double> levels, costs;
    const runtime::Array1<double> equal{7, 7};
    const auto flags = driverstest::AllIncluded(2);
    ASSERT_TRUE(modCostBenefitCurve::BuildBlockScaleCurve(
        equal, flags, 21, 5, [&](qint32, double level) { return Above(equal, flags, level); }, levels, costs));
    // With both estimates at 7 the step is 0 and the levels coincide; nothing is strictly above 7,
    // so the cost is 0 from the first point.
    EXPECT_EQ(levels(21), 7);
    EXPECT_EQ(costs(1), 0);
    // Neither value is an estimate, so there is no range to divide and the builder returns false.
    const runtime::Array1<double> none{Unset, -999};
    EXPECT_FALSE(modCostBenefitCurve::BuildBlockScaleCurve(
        none, flags, 21, 5, [&](qint32, double level) { return Above(none, flags, level); }, levels, costs));
}

TEST(costcurve_SiteScale, PointsOfTheSiteAverage)
{
    runtime::Array1<double> levels, costs;
    const runtime::Array1<double> replacement{2, 2, 2, 2};
    runtime::Array1<bool> flags = driverstest::AllIncluded(4);
    ASSERT_TRUE(modSiteScaleCostCurve::BuildSiteAverageCostCurve({1, 9, Unset, 5}, flags, 100, levels, costs,
                                                                 replacement));
    ASSERT_EQ(levels.Count(), 3);
    // Three blocks have a value, and their average starts at (1 + 9 + 5) / 3 = 5. Replacing the 9
    // by 2 gives 8 / 3, then the 5 by 2 gives 5 / 3. The block at 1 is already below 2 and stays,
    // so two steps are paid for.
    EXPECT_DOUBLE_EQ(levels(1), 5);
    EXPECT_DOUBLE_EQ(levels(2), 8.0 / 3);
    EXPECT_DOUBLE_EQ(levels(3), 5.0 / 3);
    EXPECT_EQ(costs, (runtime::Array1<double>{0, 100, 200}));

    ASSERT_TRUE(modSiteScaleCostCurve::BuildSiteAverageCostCurve({1, 2, 0.5, 2}, flags, 100, levels, costs,
                                                                 replacement));
    // A block equal to its replacement isn't above it, so nothing is treated and the untreated
    // average is the single point.
    EXPECT_EQ(levels.Count(), 1);
    flags(1) = false;
    ASSERT_TRUE(modSiteScaleCostCurve::BuildSiteAverageCostCurve({9, 4, Unset, Unset}, flags, 100, levels, costs,
                                                                 {1, 1, 1, 1}));
    // Block 1 is excluded, so its 9 counts neither in the average nor as a step: the average is 4,
    // then 1.
    EXPECT_EQ(levels, (runtime::Array1<double>{4, 1}));
    EXPECT_EQ(costs, (runtime::Array1<double>{0, 100}));
    flags(2) = false;
    EXPECT_FALSE(modSiteScaleCostCurve::BuildSiteAverageCostCurve({9, 4, Unset, Unset}, flags, 100, levels, costs,
                                                                  {1, 1, 1, 1}));
}

// A curve walks a map of millions of blocks once a level: each walk keeps the windows painted
// (the clocks of the status bar tick) and counts what it always counted.
TEST(costcurve_Walks, EachWalkOverTheBlocksKeepsTheWindowsPainted)
{
    constexpr long n = 300000;
    runtime::Array1<double> values(1, n), variances(1, n), replacements(1, n);
    for (long b = 1; b <= n; ++b) {
        // The remainders 0 to 99 come up 3000 times each, and the expected figures below follow
        // from counting them.
        values(b) = double(b % 100);
        variances(b) = double(b % 3);  // a third of the blocks without a variance
        replacements(b) = 50;
    }
    const runtime::Array1<bool> flags = driverstest::AllIncluded(n);
    int ticks = 0;
    // Both scoped objects are named so that they last to the end of the test; as temporaries they
    // would be gone before the first walk.
    const runtime::ScopedPulseAction tick([&] { ++ticks; });
    const runtime::ScopedPulseOnEveryClockReading everyReading;
    struct Case {
        const char* walk;
        std::function<double()> run;
        double expected;
    };
    // Remainders 50 to 99 lie above 49.5, which is half the blocks. The second walk gives the same
    // count because a normal distribution exceeds 49.5 with a probability above 0.5 just when its
    // mean is higher, and a block without a variance is compared directly.
    const Case cases[] = {
        {"blocks above a level", [&] { return double(Above(values, flags, 49.5).value_or(-1)); }, n / 2},
        {"blocks likely above a level",
         [&] { return double(modCostBenefitCurve::CountBlocksLikelyAboveLevel(values, variances, flags, 49.5, false, 0.5)); },
         n / 2},
        {"the largest value",
         [&] {
             double minimum = 0, maximum = 0;
             modCostBenefitCurve::FindMinimumAndMaximumEstimates(values, flags, minimum, maximum);
             return maximum;
         },
         99},
        {"the site-scale curve's points",
         [&] {
             // The remainders 51 to 99 are above the replacement 50, so 49 * 3000 steps follow the
             // untreated average: 147001 points.
             runtime::Array1<double> levels, costs;
             modSiteScaleCostCurve::BuildSiteAverageCostCurve(values, flags, 1, levels, costs, replacements);
             return double(levels.Count());
         },
         1 + 49 * (n / 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walk);
        // The cases share one counter, so it goes back to 0 here; ticks from an earlier walk would
        // otherwise hide a walk that gives none.
        ticks = 0;
        EXPECT_EQ(c.run(), c.expected);
        EXPECT_GT(ticks, 0);
    }
}

// One contaminant on a 3 x 1 grid with a sample at each block centre (and two beside the
// grid, so that the natural neighbours have a hull): every scheme that honours the data
// estimates exactly 10, 20 and 30.
struct CurveWorkspace {
    runtime::Array1<double> values = driverstest::Values({10, 20, 30, 20, 20});
    runtime::Array1<double> eastings = driverstest::Values({5, 15, 25, 15, 15});
    runtime::Array1<double> northings = driverstest::Values({5, 5, 5, -50, 60});
    runtime::Array1<double> depths;
    runtime::Array1<bool> blocks = driverstest::AllIncluded(3);
    runtime::Array1<bool> dataIncluded = driverstest::AllIncluded(5);
    // Bounds 0 to 1, because this array and the next are indexed by the contaminant number, here
    // 1.
    runtime::Array1<bool> logNormal = runtime::Array1<bool>(0, 1);
    runtime::Array1<double> post = runtime::Array1<double>(0, 1);
    colGeospatialParameters grids;
    colStructuralModels structural;
    colIndicatorCutoffs cutoffs;
    clsAnalysisTypes analysis;
    RiskBridgeNotSetUp risk;
    // Holds pointers to the members above, so the workspace must outlive the calls that use it,
    // and a copy would still point into the first object. Assigning new contents to a member
    // works, as the tests below do, because its address stays the same.
    modCostBenefitCurve::CostCurveInputs in;

    explicit CurveWorkspace(qint32 scheme)
    {
        Models m;
        // Three blocks of 10 m from the origin have their centres at eastings 5, 15 and 25 and
        // northing 5, where the first three samples lie.
        auto g = std::make_shared<clsGeospatialParameters>(driverstest::Grid(3, 1, 0, 0, 10, scheme));
        grids.Add(QStringLiteral("1"), g);
        structural.Add(QStringLiteral("1"))->BasicCorrelationModels() = m.models;
        cutoffs.Add(QStringLiteral("1"), std::make_shared<clsIndicatorCutoffs>(m.cutoffs));
        // 15 lies between the estimates 10 and 20, so on the site scale block 1 is left alone and
        // blocks 2 and 3 are replaced.
        post(1) = 15;
        // Must agree with the keys "1" used above and with slot 1 of the two arrays.
        in.ContaminantIndex = 1;
        in.DecisionScale = 1;
        in.ExceedanceThreshold = 0.25;
        in.IncludedValues = &values;
        in.IncludedEastings = &eastings;
        in.IncludedNorthings = &northings;
        in.IncludedDepths = &depths;
        in.GeospatialParameters = &grids;
        in.BlockIsIncluded = &blocks;
        in.CostPerBlock = 100;
        in.DataIsIncluded = &dataIncluded;
        in.DataCount = 5;
        in.StructuralModels = &structural;
        in.IndicatorCutoffs = &cutoffs;
        in.PostRemediationConcentrations = &post;
        in.AnalysisTypes = &analysis;
        in.AssumeLogNormal = &logNormal;
        in.Risk = &risk;
    }
};

using CostCurveTest = DriversTest;

TEST_F(CostCurveTest, BlockAndSiteScaleCurvesFromOneRun)
{
    for (qint32 scheme : {clsGeospatialParameters::NearestNeighbor, clsGeospatialParameters::InverseDistance,
                          clsGeospatialParameters::NaturalNeighbor}) {
        SCOPED_TRACE(scheme);
        CurveWorkspace w(scheme);
        runtime::Array1<double> costs, levels;
        bool success = false;
        clsErrorReport report;
        modCostBenefitCurve::CalculateCostBenefitCurve(w.in, costs, levels, success, report);
        ASSERT_TRUE(success) << report.MessageText().toStdString();
        ASSERT_EQ(levels.Count(), 21);
        EXPECT_NEAR(levels(1), 10, 1e-9);
        EXPECT_NEAR(levels(21), 30, 1e-9);
        // At the lowest level the blocks at 20 and 30 count, which makes 2 * 100; at the highest
        // none does.
        EXPECT_EQ(costs(1), 200);
        EXPECT_EQ(costs(21), 0);

        w.in.DecisionScale = 2;
        modCostBenefitCurve::CalculateCostBenefitCurve(w.in, costs, levels, success, report);
        ASSERT_TRUE(success);
        ASSERT_EQ(levels.Count(), 3);  // 20 and 30 lie above the post-remediation 15
        // The average goes from 20 to 15 once the 30 is replaced, and to 40 / 3 when the 20 is
        // replaced as well.
        EXPECT_NEAR(levels(3), (15 + 15 + 10) / 3.0, 1e-9);
    }
}

TEST_F(CostCurveTest, OrdinaryKrigingCountsByExceedanceProbability)
{
    CurveWorkspace w(clsGeospatialParameters::OrdinaryKriging);
    runtime::Array1<double> costs, levels;
    bool success = false;
    clsErrorReport report;
    modCostBenefitCurve::CalculateCostBenefitCurve(w.in, costs, levels, success, report);
    ASSERT_TRUE(success) << report.MessageText().toStdString();
    ASSERT_EQ(costs.Count(), 21);
    // Blocks at the data have no variance: they count exactly when above the level.
    EXPECT_EQ(costs(1), 200);
    EXPECT_EQ(costs(21), 0);
    // A level equal to the mean of a normal distribution is exceeded with probability one half,
    // whatever the spread.
    EXPECT_NEAR(modExceedanceProbability::ProbabilityOfExceeding(5, 4, 5, false), 0.5, 1e-12);
}

// Ordinary kriging where every block sees one datum off its centre (a search radius of
// 4.5 m, the data 2, 3.5 and 1 m away): the estimate is the datum (its logarithm under
// log-normal) and the variance twice the spherical semivariogram at that distance, so each
// block's probability of exceeding a level, and with it the curve, is known by hand.
TEST_F(CostCurveTest, OrdinaryKrigingCountsBlocksWhoseExceedanceProbabilityPassesTheThreshold)
{
    const std::vector<double> data = {10, 20, 30}, offsets = {2, 3.5, 1};
    constexpr double range = 10;
    // Standard normal distribution function through erfc: phi(0) = 0.5, and 1 - phi(x) is the
    // chance of exceeding x.
    const auto phi = [](double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); };
    struct Case {
        bool logNormal;
        double sill, threshold;
    };
    // The thresholds lie on both sides of one half, so probability can add a block or drop it. In
    // the normal case the second block, estimate 20, counts at level 20 under 0.25 (its
    // probability is 0.5), yet not at level 19 under 0.75 (about 0.6).
    for (const Case c : {Case{false, 16, 0.25}, Case{false, 16, 0.75}, Case{true, 1, 0.25}, Case{true, 1, 0.75}}) {
        SCOPED_TRACE(testing::Message() << "log-normal " << c.logNormal << ", threshold " << c.threshold);
        CurveWorkspace w(clsGeospatialParameters::OrdinaryKriging);
        // Values, coordinates, flags and DataCount describe the same samples, so they have to
        // shrink from five to three together.
        w.values = driverstest::Values({10, 20, 30});
        w.eastings = driverstest::Values({5, 15, 25});
        w.northings = driverstest::Values({5 + offsets[0], 5 + offsets[1], 5 + offsets[2]});
        w.dataIncluded = driverstest::AllIncluded(3);
        w.in.DataCount = 3;
        w.in.ExceedanceThreshold = c.threshold;
        w.logNormal(1) = c.logNormal;
        clsGeospatialParameters& grid = *w.grids.Item(QStringLiteral("1"));
        // A neighbouring block's sample is more than 10 m away and a block's own at most 3.5 m, so
        // this radius leaves one datum per block. Equal radii and equal ranges make direction
        // irrelevant.
        grid.setSearchRadiusAlongMajorAxis(4.5);
        grid.setSearchRadiusAlongMinorAxis(4.5);
        auto& structure = w.structural.Item(QStringLiteral("1"))->BasicCorrelationModels().Item(1)->FirstModel();
        structure.setContribution(c.sill);
        structure.setMajorRange(range);
        structure.setMinorRange(range);

        // Each block's mean and variance as the curve sees them, and its probability of
        // exceeding a level: under log-normal, kriging the logarithms gives mu and s2 and
        // the block's distribution is log-normal with them.
        std::vector<double> m(3), v(3);
        std::vector<std::function<double(double)>> exceeds(3);
        for (int b = 0; b < 3; ++b) {
            const double r = offsets[b] / range;
            // A single datum has a weight of 1, which makes the kriging variance twice the
            // semivariogram. For the first block r = 0.2 gives 0.3 - 0.004 = 0.296 of the sill, so
            // a sill of 16 gives 2 * 16 * 0.296 = 9.472.
            const double s2 = 2 * c.sill * (1.5 * r - 0.5 * r * r * r);
            if (c.logNormal) {
                const double mu = std::log(data[b]);
                // The mean of a log-normal variable is above the exponential of mu. With a sill of
                // 1 the first block has s2 = 0.592 and a mean of 10 * exp(0.296), about 13.4, and
                // the levels span these means and not the data.
                m[b] = std::exp(mu + s2 / 2);
                v[b] = std::exp(2 * mu + s2) * (std::exp(s2) - 1);
                exceeds[b] = [=](double level) { return 1 - phi((std::log(level) - mu) / std::sqrt(s2)); };
            } else {
                m[b] = data[b];
                v[b] = s2;
                exceeds[b] = [=](double level) { return 1 - phi((level - data[b]) / std::sqrt(s2)); };
            }
        }

        runtime::Array1<double> costs, levels;
        bool success = false;
        clsErrorReport report;
        modCostBenefitCurve::CalculateCostBenefitCurve(w.in, costs, levels, success, report);
        ASSERT_TRUE(success) << report.MessageText().toStdString();
        ASSERT_EQ(levels.Count(), 21);
        ASSERT_EQ(costs.Count(), 21);
        const double low = *std::min_element(m.begin(), m.end()), high = *std::max_element(m.begin(), m.end());
        std::vector<double> expected, byEstimate, byNormal;
        for (qint32 i = 1; i <= 21; ++i) {
            EXPECT_NEAR(levels(i), low + (i - 1) * (high - low) / 20, 1e-6 * high) << i;
            double n = 0, plain = 0, normal = 0;
            for (int b = 0; b < 3; ++b) {
                // A comparison adds 1 or 0, so these are block counts. They use the curve's own
                // levels, since a rounding difference in a recomputed level could move a block
                // across the threshold.
                n += exceeds[b](levels(i)) > c.threshold;
                plain += m[b] > levels(i);
                normal += 1 - phi((levels(i) - m[b]) / std::sqrt(v[b])) > c.threshold;
            }
            expected.push_back(n * 100);
            byEstimate.push_back(plain * 100);
            byNormal.push_back(normal * 100);
        }
        std::vector<double> actual(costs.begin(), costs.end());
        EXPECT_EQ(actual, expected);
        // The fixture tells the branches apart: neither the estimates alone nor, under
        // log-normal, a normal distribution of the same moments give this curve.
        EXPECT_NE(expected, byEstimate);
        // Without log-normal the expected curve is itself built from the normal distribution, so
        // the two would be equal.
        if (c.logNormal) {
            EXPECT_NE(expected, byNormal);
        }
    }
}

TEST_F(CostCurveTest, FailuresAreReportedAndNeverLeaveAStaleCurve)
{
    struct Case {
        const char* name;
        std::function<void(CurveWorkspace&)> arrange;
    };
    const std::vector<Case> cases = {
        {"unknown scheme", [](CurveWorkspace& w) { w.grids.Item(QStringLiteral("1"))->setChosenInterpolationScheme(9); }},
        {"unknown decision scale", [](CurveWorkspace& w) { w.in.DecisionScale = 3; }},
        {"no included block", [](CurveWorkspace& w) { w.blocks = runtime::Array1<bool>(1, 3); }},
        {"a failed run", [](CurveWorkspace& w) { w.grids.Item(QStringLiteral("1"))->setNumberOfZ(2); }},
        {"site scale without an included block",
         [](CurveWorkspace& w) {
             w.in.DecisionScale = 2;
             // A new flag array holds false throughout, so this excludes the three blocks.
             w.blocks = runtime::Array1<bool>(1, 3);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is a plain char pointer, so std::string is what makes this compare text and not
        // addresses. That one case runs natural neighbour, with a second layer in z set by its
        // arrange step.
        CurveWorkspace w(c.name == std::string("a failed run") ? clsGeospatialParameters::NaturalNeighbor
                                                               : clsGeospatialParameters::NearestNeighbor);
        c.arrange(w);
        // The outputs start out as if an earlier run had succeeded, so a call that returns without
        // touching them fails the checks below.
        runtime::Array1<double> costs{1, 2}, levels{3, 4};
        bool success = true;
        clsErrorReport report;
        modCostBenefitCurve::CalculateCostBenefitCurve(w.in, costs, levels, success, report);
        EXPECT_FALSE(success);
        EXPECT_NE(report.ErrorID(), 0);
        // Just the start is compared, because names of inner procedures can follow in the trail.
        EXPECT_TRUE(report.ErrorLocation().startsWith(QStringLiteral("\\CalculateCostBenefitCurve")));
        EXPECT_NE(levels, (runtime::Array1<double>{3, 4}));
    }
}

TEST_F(CostCurveTest, IndicatorKrigingBuildsAllLevels)
{
    CurveWorkspace w(clsGeospatialParameters::IndicatorKriging);
    w.values = driverstest::Values({1, 3, 6, 2, 4});
    runtime::Array1<double> costs, levels;
    bool success = false;
    clsErrorReport report;
    modCostBenefitCurve::CalculateCostBenefitCurve(w.in, costs, levels, success, report);
    ASSERT_TRUE(success) << report.MessageText().toStdString();
    ASSERT_EQ(levels.Count(), 21);
    EXPECT_GE(costs(1), costs(21));

    // The blocks lie on the data 1, 3 and 6: each block's distribution is that datum's class
    // (cut-offs 2 and 4, tails bounded by the data's 1 and 6), uniform within it. The levels
    // run between the class means 1.5 and 5, and a block counts while its probability of
    // exceeding the level is above 0.25.
    const std::vector<std::pair<double, double>> classes = {{1, 2}, {2, 4}, {4, 6}};
    for (qint32 i = 1; i <= 21; ++i) {
        const double level = 1.5 + (i - 1) * 3.5 / 20;
        EXPECT_NEAR(levels(i), level, 1e-9) << i;
        double n = 0;
        // The clamp covers levels outside a class: below it the probability is 1, above it 0.
        // Three blocks count up to i = 2 (level 1.675), two up to i = 12 (3.425) and one to the
        // end, since at level 5 the class from 4 to 6 still gives 0.5. This curve therefore ends
        // at 100 and not at 0.
        for (const auto& [low, high] : classes)
            n += std::clamp((high - level) / (high - low), 0.0, 1.0) > 0.25;
        EXPECT_EQ(costs(i), n * 100) << "level " << level;
    }
}

}  // namespace
