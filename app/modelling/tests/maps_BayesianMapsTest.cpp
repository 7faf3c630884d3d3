/*
 * Checks the Bayesian updating of kriged indicator maps at three levels: the Beta arithmetic of
 * one block, the loop over four blocks, and the whole step from hard samples to the finished map.
 * The fixture of the whole step supplies its data through callbacks and lends pointers to its own
 * arrays, so the output of one map stays there when the next one starts. Some expectations rest on
 * that carry-over, which makes the order of runs inside a test matter. The last test covers the
 * maps of the prior itself, which take a stored column and no hard samples.
 */
#include "app/modelling/maps/modBayesianMaps.h"
#include "app/modelling/tests/drivers_TestSupport.h"
#include "platform/runtime/RuntimeFault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace modBayesianMaps;
using driverstest::Values;
using modPolygonalCode::PolygonLineArray;

namespace {

// Marks a block without a result. The tests compare it with ==, so it has to be a number that
// equals itself and cannot be a NaN.
constexpr double U = NoValue;

TEST(BayesianPrior, BetaParametersOfMeanAndDeviation)
{
    // The expected values follow alpha = m * k and beta = (1 - m) * k with k = m(1 - m) / s^2 - 1.
    // For 0.2 and 0.1, k is 0.16 / 0.01 - 1 = 15, which gives 3 and 12. Once s^2 reaches m - m^2,
    // k is no longer positive, but a Beta distribution needs two positive parameters, hence the
    // floors.
    const struct {
        double m, s, alpha, beta;
    } cases[] = {
        {0.5, 0.1, 12, 12},
        {0.2, 0.1, 3, 12},
        // s^2 at or above m - m^2: the floors, different for alpha and beta.
        {0.5, 0.5, 1e-7, 1e-8},
        {0.9, 0.3, 1e-7, 1e-8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m << " " << c.s);
        // The tolerance is smaller than either floor, so a result of 0 or the two floors swapped
        // would fail.
        EXPECT_NEAR(CalculatePriorAlpha(c.m, c.s), c.alpha, 1e-9);
        EXPECT_NEAR(CalculatePriorBeta(c.m, c.s), c.beta, 1e-9);
    }
    // 1e-170 is not 0, but its square, 1e-340, lies below the smallest double and becomes 0. A
    // test of s alone would let it through to a division by zero.
    for (double s : {0.0, 1e-170}) {
        EXPECT_THROW(CalculatePriorAlpha(0.5, s), RuntimeFault);
        EXPECT_THROW(CalculatePriorBeta(0.5, s), RuntimeFault);
    }
}

// Prior m 0.5, s 0.1 (alpha0 = beta0 = 12), nugget 0.05 and sill 0.2, so v = 0.1 gives n = 4.
TEST(BayesianUpdate, OneBlockOfEachMap)
{
    using S = BayesianStep;
    // The first rows trace one update: alpha = 12 + 4 * 0.8 = 15.2 and beta = 12 + 4 * 0.2 = 12.8.
    // The mean is 15.2 / 28 = 0.5428571, the variance 15.2 * 12.8 / (28^2 * 29) = 0.0085574, and
    // the deviation is its root. The pseudo-samples agree with n = 0.5 / v - 1, which is 4 at v =
    // 0.1 and reaches 0 at v = 0.5.
    const struct {
        const char* name;
        S step;
        double p, v, p0;
        double value, variance;  // variance only checked for the probability map
    } cases[] = {
        {"posterior mean", S::Probability, 0.8, 0.1, 0.5, 0.5428571, 0.0085574},
        {"posterior deviation", S::Variance, 0.8, 0.1, 0.5, 0.0925060, 0},
        {"alpha", S::Alpha, 0.8, 0.1, 0.5, 15.2, 0},
        {"beta", S::Beta, 0.8, 0.1, 0.5, 12.8, 0},
        {"pseudo-samples", S::PseudoSamples, 0.8, 0.1, 0.5, 4, 0},
        {"kriged indicator", S::OKProbability, 0.8, 0.1, 0.5, 0.8, 0},
        {"kriging variance", S::OKVariance, 0.8, 0.1, 0.5, 0.1, 0},
        // Exactly kriged: the kriged value stands, the Beta maps have none.
        {"exact, mean", S::Probability, 0.8, 0, 0.5, 0.8, 0},
        {"exact, deviation", S::Variance, 0.8, 0, 0.5, 0, 0},
        {"exact, alpha", S::Alpha, 0.8, 0, 0.5, U, 0},
        {"exact, beta", S::Beta, 0.8, 0, 0.5, U, 0},
        {"exact, pseudo-samples", S::PseudoSamples, 0.8, 0, 0.5, U, 0},
        {"exact, kriged indicator", S::OKProbability, 0.8, 0, 0.5, 0.8, 0},
        {"exact, kriging variance", S::OKVariance, 0.8, 0, 0.5, 0, 0},
        // v >= 2 (C0 + C): no pseudo-sample.
        {"no samples, mean", S::Probability, 0.8, 0.5, 0.5, U, U},
        {"no samples, deviation", S::Variance, 0.8, 0.5, 0.5, U, 0},
        {"no samples, alpha", S::Alpha, 0.8, 0.6, 0.5, U, 0},
        {"no samples, beta", S::Beta, 0.8, 0.5, 0.5, U, 0},
        {"no samples, pseudo-samples", S::PseudoSamples, 0.8, 0.5, 0.5, U, 0},
        // Undefined inputs.
        {"no prior, mean", S::Probability, 0.8, 0.1, U, U, U},
        {"no estimate, mean", S::Probability, U, 0.1, 0.5, U, U},
        {"no variance, deviation", S::Variance, 0.8, U, 0.5, U, 0},
        {"no estimate, beta", S::Beta, U, 0.1, 0.5, U, 0},
        {"no variance, pseudo-samples", S::PseudoSamples, 0.8, U, 0.5, U, 0},
        // A kriged indicator outside 0..1 drives a parameter to its floor.
        {"indicator 5, beta", S::Beta, 5, 0.1, 0.5, 1e-6, 0},
        {"indicator -5, alpha", S::Alpha, -5, 0.1, 0.5, 1e-7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // After the prior mean come the prior deviation 0.1, the nugget and the sill contribution;
        // these stay fixed so that the rows differ only in step, kriged value, kriging variance
        // and prior mean.
        const BlockUpdate u = UpdateBlock(c.step, c.p, c.v, c.p0, 0.1, 0.05, 0.2);
        if (c.value == U)
            EXPECT_EQ(u.Value, U);
        else
            EXPECT_NEAR(u.Value, c.value, 1e-7);
        if (c.step == S::Probability) {
            if (c.variance == U)
                EXPECT_EQ(u.Variance, U);
            else
                EXPECT_NEAR(u.Variance, c.variance, 1e-7);
        }
    }
    // With the beta floor the posterior mean stays strictly below 1.
    const BlockUpdate high = UpdateBlock(BayesianStep::Probability, 5, 0.1, 0.5, 0.1, 0.05, 0.2);
    // Alpha becomes 12 + 4 * 5 = 32, and beta would be 12 + 4 * (1 - 5) = -4 but is raised to
    // 1e-6. The mean is then 32 / 32.000001, just under 1.
    EXPECT_LT(high.Value, 1);
    EXPECT_GT(high.Value, 0.99);
}

// Four blocks: inside with a prior, inside without one, outside the polygons, inside with a
// prior deviation of 0.
class BayesianBlockLoops : public testing::Test {
protected:
    // Rebuilds the flags and the results before each call, because the loop changes both. The
    // results go in holding the map's starting values: zeros for the deviation, the kriging
    // variances for their own map and the kriged indicators for the others. The report is not
    // reset here, so a test that calls this in a loop has to do it.
    bool Run(BayesianStep step, runtime::Array1<double>* variances = nullptr)
    {
        // Block 2 goes in as included; the loop itself has to drop it for want of a prior.
        included = runtime::Array1<bool>::FromVector({true, true, false, true}, 1);
        results = step == BayesianStep::Variance ? Values({0, 0, 0, 0})
                  : step == BayesianStep::OKVariance ? v
                                                     : p;
        return UpdateBlocks(step, QStringLiteral("Expert"), {&p, &v}, {&p0, &s0}, 0.05, 0.2, included, results,
                            variances, report);
    }

    runtime::Array1<double> p = Values({0.8, 0.8, 0.8, 0.8});
    runtime::Array1<double> v = Values({0.1, 0.1, 0.1, 0.1});
    runtime::Array1<double> p0 = Values({0.5, U, 0.5, 0.5});
    runtime::Array1<double> s0 = Values({0.1, 0.1, 0.1, 0});
    runtime::Array1<bool> included;
    runtime::Array1<double> results;
    clsErrorReport report;
};

TEST_F(BayesianBlockLoops, AZeroPriorDeviationStopsOnlyTheMapsThatNeedIt)
{
    using S = BayesianStep;
    // These four maps need the prior's alpha and beta, whose formula divides by the square of the
    // prior deviation. Block 2 without a prior mean and block 3 outside the polygons raise no
    // error, so the message names block 4.
    for (S step : {S::Probability, S::Variance, S::Alpha, S::Beta}) {
        SCOPED_TRACE(int(step));
        report.Reset();
        runtime::Array1<double> w = Values({0, 0, 0, 0});
        EXPECT_FALSE(Run(step, &w));
        EXPECT_EQ(report.ErrorID(), -1);
        EXPECT_EQ(report.ErrorDescription(), QStringLiteral("The prior standard deviation of Expert is 0 in block 4."));
        // The stop must not leave an infinity or a NaN from the zero deviation in either array.
        for (double r : results)
            EXPECT_TRUE(std::isfinite(r));
        for (double r : w)
            EXPECT_TRUE(std::isfinite(r));
    }
    // The maps that never form the prior's Beta parameters run on.
    for (S step : {S::OKProbability, S::OKVariance, S::PseudoSamples}) {
        SCOPED_TRACE(int(step));
        report.Reset();
        EXPECT_TRUE(Run(step));
        EXPECT_EQ(report.ErrorID(), 0);
        // A missing prior mean excludes the block even from the maps of kriged values, which take
        // nothing from the prior.
        EXPECT_FALSE(included(2));
        EXPECT_FALSE(included(3));
        EXPECT_EQ(results(2), U);
        EXPECT_EQ(results(3), U);
    }
    // The results are still those of the last step in the list, the pseudo-samples. Block 4 has
    // its 4 in spite of the zero deviation, since the number depends on the kriging variance,
    // nugget and sill alone.
    EXPECT_DOUBLE_EQ(results(1), 4);
    EXPECT_DOUBLE_EQ(results(4), 4);
}

TEST_F(BayesianBlockLoops, ExcludedBlocksHoldZeroInTheDeviationMapOnly)
{
    // With a usable deviation in block 4 nothing stops the loop, so the excluded blocks can be
    // looked at in a finished map.
    s0(4) = 0.1;
    runtime::Array1<double> w = Values({0, 0, 0, 0});
    ASSERT_TRUE(Run(BayesianStep::Probability, &w));
    EXPECT_EQ(results(2), U);
    EXPECT_EQ(results(3), U);
    EXPECT_EQ(w(2), 0);  // excluded blocks keep the 0 they were given
    EXPECT_NEAR(w(1), 0.0085574, 1e-7);

    ASSERT_TRUE(Run(BayesianStep::Variance));
    EXPECT_EQ(results(2), 0);
    EXPECT_EQ(results(3), 0);
    EXPECT_FALSE(included(2));
    EXPECT_NEAR(results(1), 0.0925060, 1e-7);
}

// The whole step over the work folder: four hard samples at the centres of the corner blocks
// of a 4 x 4 grid of 10 m blocks (the middle blocks kriged), threshold 2; the prior 0.5 +- 0.1
// everywhere but block 2, which has none.
class BayesianStepTest : public driverstest::DriversTest {
protected:
    BayesianStepTest()
    {
        // The search parameters carry a grid of one block, yet the maps below have 16 results: the
        // blocks come from the prior's grid.
        search = driverstest::Grid(1, 1, 0, 0, 1, clsGeospatialParameters::InverseDistance);
        // Nugget and contribution are those of the block tests, so here too a kriging variance of
        // 0.5 or more would leave a block without pseudo-samples.
        model.setNugget(0.05);
        model.FirstModel().setStructureId(1);
        model.FirstModel().setMajorRange(60);
        model.FirstModel().setMinorRange(60);
        model.FirstModel().setContribution(0.2);
        model.FirstModel().setHorizontalAngle(0);
        hard.Count = 4;
        // Blocks are numbered eastward first, then northward, so the samples sit in blocks 1, 4,
        // 13 and 16, and the middle blocks are 6, 7, 10 and 11.
        hard.Eastings = Values({5, 35, 5, 35});
        hard.Northings = Values({5, 5, 35, 35});
        hard.Depths = Values({0, 0, 0, 0});
        hard.Values = Values({1, 2, 3, 4});
        prior.Grid = driverstest::Grid(4, 4, 0, 0, 10, clsGeospatialParameters::InverseDistance);
        prior.Probabilities.ReDim(1, 16);
        prior.StandardDeviations.ReDim(1, 16);
        for (long b = 1; b <= 16; ++b) {
            prior.Probabilities(b) = b == 2 ? U : 0.5;
            prior.StandardDeviations(b) = 0.1;
        }
        prior.Read = true;
        settings.PriorName = QStringLiteral("Expert");
        settings.Search = &search;
        settings.Model = &model;
        settings.Threshold = 2;
    }

    // The callbacks read the fixture when they are called, not when they are made, so a test may
    // change the hard data or the prior between two runs. The counter records how often samples
    // are fetched.
    BayesianSources Sources()
    {
        return {[this] {
                    ++retrievals;
                    return hard;
                },
                [this](PriorData& d) { d = prior; }};
    }
    // Lends the fixture's own members as output. Nothing is cleared between runs, which is how a
    // test can see what a map leaves alone.
    BayesianArrays Arrays()
    {
        return {&eastings, &northings, &depths, &count, &threeDimensional, &resultValues,
                &varianceValues, &includeFlags, &posted, &postedIncluded};
    }
    // Success starts as false, so a true afterwards can only come from the step. The default
    // restriction means no polygons.
    void Run(BayesianStep step, const modMapProducts::PolygonRestriction& polygon = {})
    {
        report.Reset();
        success = false;
        DevelopBayesianStep(step, {}, Sources(), polygon, settings, Arrays(), success, report);
    }

    clsGeospatialParameters search;
    clsBasicCorrelationModel model;
    HardData hard;
    PriorData prior;
    BayesianSettings settings;
    int retrievals = 0;
    runtime::Array1<double> eastings, northings, depths, resultValues, varianceValues, posted;
    runtime::Array1<bool> includeFlags, postedIncluded;
    long count = 0;
    bool threeDimensional = true;
    bool success = false;
    clsErrorReport report;
};

TEST_F(BayesianStepTest, EachMapKeepsWhatItsPictureShows)
{
    using S = BayesianStep;
    Run(S::Probability);
    ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    EXPECT_TRUE(success);
    // The trail names the routine after a success as well, so a filled location does not mean a
    // failure.
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\DevelopBayesianProbabilityMap"));
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(threeDimensional);
    // A value equal to the threshold codes 0.
    const std::vector<double> indicators{0, 0, 1, 1};
    for (long i = 1; i <= 4; ++i)
        EXPECT_EQ(posted(i), indicators[std::size_t(i - 1)]) << i;
    // Two-dimensional hard data carry the whole number 1 as depth.
    const QStringList lines = WorkFileLines(QStringLiteral("temp.dat"));
    ASSERT_EQ(lines.size(), 4);
    // Skipping easting and northing leaves the depth and the indicator of the third sample: depth
    // 1 although the fixture holds 0, and indicator 1 because 3 exceeds the threshold 2.
    EXPECT_EQ(lines[2].split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(2),
              (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_FALSE(includeFlags(2));
    EXPECT_EQ(resultValues(2), U);
    EXPECT_EQ(varianceValues(2), 0);
    ASSERT_EQ(resultValues.UBound(), 16);
    // The sample blocks are kriged exactly: their indicator with variance 0; the prior plays
    // no part there. Blocks between the samples are updated.
    EXPECT_EQ(resultValues(1), 0);
    EXPECT_EQ(varianceValues(1), 0);
    EXPECT_EQ(resultValues(16), 1);
    // Both Beta parameters stay positive after the update, so the mean must lie strictly between 0
    // and 1 whatever the kriged indicator is.
    for (long b : {6, 7, 10, 11}) {
        EXPECT_TRUE(includeFlags(b));
        EXPECT_GT(resultValues(b), 0);
        EXPECT_LT(resultValues(b), 1);
        EXPECT_GT(varianceValues(b), 0);
    }

    // The alpha map leaves the probability map's posted values.
    posted(1) = 7;
    Run(S::Alpha);
    ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    // No indicator can be 7, so finding it again shows that the alpha map wrote nothing there.
    EXPECT_EQ(posted(1), 7);
    EXPECT_EQ(resultValues(2), U);
    EXPECT_EQ(resultValues(1), U);  // exactly kriged
    // A value above the floor shows that the update really formed an alpha for this block.
    EXPECT_GT(resultValues(6), 1e-7);

    // The order of the rows matters. Beta keeps what the map before it left, here the zeros of the
    // kriging variance; placed straight after the kriged indicator it would have to expect 0, 0,
    // 1, 1.
    const struct {
        S step;
        std::vector<double> posted;
    } postedAfter[] = {
        {S::Variance, {0, 0, 0, 0}},
        {S::OKProbability, {0, 0, 1, 1}},
        {S::OKVariance, {0, 0, 0, 0}},
        {S::Beta, {0, 0, 0, 0}},  // kept from the map before
        {S::PseudoSamples, {0, 0, 0, 0}},
    };
    for (const auto& c : postedAfter) {
        SCOPED_TRACE(int(c.step));
        Run(c.step);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        EXPECT_TRUE(success);
        EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\") + QString::fromLatin1(StepName(c.step)));
        for (long i = 1; i <= 4; ++i)
            EXPECT_EQ(posted(i), c.posted[std::size_t(i - 1)]) << i;
        EXPECT_FALSE(includeFlags(2));
        EXPECT_EQ(resultValues(2), c.step == S::Variance ? 0 : U);
    }
    // One fetch for each run: probability, alpha and the five of the table. Maps that keep the
    // posted values fetch the samples too.
    EXPECT_EQ(retrievals, 7);
}

TEST_F(BayesianStepTest, StopsBeforeAnyMapIsMade)
{
    const struct {
        const char* name;
        int change;  // 0 no samples, 1 prior not read, 2 no selected sample
        const char* description;
    } cases[] = {
        {"no hard data", 0, "No data are available for completing the map."},
        {"prior not read", 1, "The prior of Expert could not be read."},
        {"none selected", 2, "No data are available for completing the map."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves all three rounds, so each setting is written in every round;
        // otherwise the change of one case would leak into the next.
        BayesianStepTest::hard.Count = c.change == 0 ? 0 : 4;
        if (c.change == 0)
            hard.Values = {};
        else
            hard.Values = Values({1, 2, 3, 4});
        prior.Read = c.change != 1;
        settings.UseOnlySelectedData = c.change == 2;
        // The restriction holds only pointers. The arrays it points to live in the same loop body
        // and so last until the run is over.
        modMapProducts::PolygonRestriction polygon;
        PolygonLineArray lines(1, 4);
        runtime::Array1<qint32> lineCounts(0, 1);
        runtime::Array1<qint32> levelCounts(0, 2);
        runtime::Array1<double> levels;
        // The samples lie between 5 and 35 and this square between 100 and 110, so the selection
        // leaves none and ends in the same message as an empty retrieval.
        if (c.change == 2) {
            // A polygon far from every sample.
            lines.SetLine(1, 1, 100, 100, 110, 100);
            lines.SetLine(1, 2, 110, 100, 110, 110);
            lines.SetLine(1, 3, 110, 110, 100, 110);
            lines.SetLine(1, 4, 100, 110, 100, 100);
            // Four lines are in use at level 1. Each starts where the one before ends, and the
            // last returns to the first corner.
            lineCounts(1) = 4;
            polygon = {true, &lineCounts, &lines, &levelCounts, &levels};
        }
        // A single element serves as a mark: a map would have resized the array to 16 blocks, so
        // an upper bound of 1 shows that the stop came first.
        resultValues = Values({42});
        Run(BayesianStep::Probability, polygon);
        EXPECT_EQ(report.ErrorID(), -1);
        EXPECT_EQ(report.ErrorDescription(), QString::fromLatin1(c.description));
        EXPECT_FALSE(success);
        EXPECT_EQ(resultValues.UBound(), 1);
    }
}

TEST_F(BayesianStepTest, OnlySelectedSamplesAreKrigedButAllAreCoded)
{
    // A polygon round the two western samples (and the western half of the blocks).
    PolygonLineArray lines(1, 4);
    // The rectangle runs from 0 to 20 east and 0 to 40 north. It holds samples 1 and 3 at easting
    // 5 and the blocks centred at 5 and 15; samples 2 and 4 at easting 35 are outside.
    lines.SetLine(1, 1, 0, 0, 20, 0);
    lines.SetLine(1, 2, 20, 0, 20, 40);
    lines.SetLine(1, 3, 20, 40, 0, 40);
    lines.SetLine(1, 4, 0, 40, 0, 0);
    runtime::Array1<qint32> lineCounts(0, 1);
    lineCounts(1) = 4;
    runtime::Array1<qint32> levelCounts(0, 2);
    runtime::Array1<double> levels;
    const modMapProducts::PolygonRestriction polygon{true, &lineCounts, &lines, &levelCounts, &levels};
    settings.UseOnlySelectedData = true;
    Run(BayesianStep::OKProbability, polygon);
    ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    // The work file holds just the samples that take part in the kriging, while the posted arrays
    // below still cover all four.
    EXPECT_EQ(WorkFileLines(QStringLiteral("temp.dat")).size(), 2);
    const std::vector<bool> inside{true, false, true, false};
    for (long i = 1; i <= 4; ++i)
        EXPECT_EQ(postedIncluded(i), inside[std::size_t(i - 1)]) << i;
    EXPECT_EQ(posted(3), 1);
    EXPECT_EQ(posted(4), 1);  // outside, still coded
    EXPECT_TRUE(includeFlags(1));
    EXPECT_FALSE(includeFlags(4));  // outside the polygon
    // Sample 2 sits at the centre of block 4, but the polygon decides, and the block shows no
    // value.
    EXPECT_EQ(resultValues(4), U);
}

TEST_F(BayesianStepTest, ThreeDimensionalHardDataKrigeOverEveryLayer)
{
    hard.Depths = Values({1, 2, 7, 8});
    hard.ThreeDimensional = true;
    prior.Grid.setNumberOfZ(2);
    prior.Grid.setZSize(5);
    // The first layer is preserved, with block 2 still lacking its prior. The added blocks 17 to
    // 32 have to be filled before the run.
    prior.Probabilities.ReDimPreserve(32);
    prior.StandardDeviations.ReDimPreserve(32);
    for (long b = 17; b <= 32; ++b) {
        prior.Probabilities(b) = 0.5;
        prior.StandardDeviations(b) = 0.1;
    }
    model.setThreeDimensionalModel(true);
    model.FirstModel().setZRange(20);
    model.FirstModel().setVerticalAngle(0);
    model.FirstModel().setRotationAboutMajorAxis(0);
    // Set to the opposite of the expected answer, so that only the step can make it true.
    threeDimensional = false;
    Run(BayesianStep::PseudoSamples);
    ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    EXPECT_TRUE(threeDimensional);
    ASSERT_EQ(resultValues.UBound(), 32);
    // The depth column carries the samples' depths.
    const QStringList lines = WorkFileLines(QStringLiteral("temp.dat"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3].split(QLatin1Char(' '), Qt::SkipEmptyParts).value(2), QStringLiteral("8"));
    EXPECT_GT(resultValues(6), 0);
    // Block 22 = 16 + 6 lies in the second layer at the same place in plan as block 6, so both
    // layers are seen to be kriged.
    EXPECT_GT(resultValues(22), 0);
}

TEST_F(BayesianStepTest, PriorMapsShowTheStoredColumn)
{
    for (qint32 nz : {1, 2}) {
        SCOPED_TRACE(nz);
        PriorColumn column;
        column.Grid = driverstest::Grid(2, 1, 0, 0, 10, clsGeospatialParameters::InverseDistance);
        column.Grid.setNumberOfZ(nz);
        column.Values = nz == 1 ? Values({0.3, U}) : Values({0.3, U, 0.1, 0.2});
        column.Read = true;
        // Starts as the wrong answer for either number of layers, so the routine has to set it
        // from the grid.
        bool picture3d = nz == 1;
        report.Reset();
        DevelopAPriorMuMap2({}, QStringLiteral("Expert"), [&](PriorColumn& c) { c = column; }, {}, picture3d,
                            resultValues, includeFlags, success, report);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        EXPECT_TRUE(success);
        EXPECT_EQ(picture3d, nz > 1);
        EXPECT_EQ(resultValues(2), U);
        // Two blocks in each layer: 2 flags for one layer and 4 for two.
        EXPECT_EQ(includeFlags.UBound(), 2 * nz);
    }
    // With the restriction, a level without lines excludes its blocks.
    PolygonLineArray lines(2, 4);
    lines.SetLine(1, 1, 0, 0, 20, 0);
    lines.SetLine(1, 2, 20, 0, 20, 10);
    lines.SetLine(1, 3, 20, 10, 0, 10);
    lines.SetLine(1, 4, 0, 10, 0, 0);
    runtime::Array1<qint32> lineCounts(0, 2);
    // Only level 1 is given a count. Level 2 has no lines, so blocks 3 and 4 of the second layer
    // have no polygon to lie in.
    lineCounts(1) = 4;
    const modMapProducts::PolygonRestriction polygon{true, &lineCounts, &lines, nullptr, nullptr};
    PriorColumn column;
    column.Grid = driverstest::Grid(2, 1, 0, 0, 10, clsGeospatialParameters::InverseDistance);
    column.Grid.setNumberOfZ(2);
    column.Values = Values({0.3, 0.3, 0.3, 0.3});
    // The column's grid and values are delivered but it is marked as not read. The flags expected
    // below are filled all the same, so the restriction has to be applied before the routine stops
    // with its message.
    column.Read = false;
    bool picture3d = false;
    report.Reset();
    success = false;
    DevelopAPriorSigmaMap({}, QStringLiteral("Expert"), [&](PriorColumn& c) { c = column; }, polygon, picture3d,
                          resultValues, includeFlags, success, report);
    EXPECT_EQ(report.ErrorDescription(), QStringLiteral("The prior of Expert could not be read."));
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\DevelopAPriorSigmaMap"));
    EXPECT_FALSE(success);
    const std::vector<bool> expected{true, true, false, false};
    for (long b = 1; b <= 4; ++b)
        EXPECT_EQ(includeFlags(b), expected[std::size_t(b - 1)]) << b;
}

}  // namespace
