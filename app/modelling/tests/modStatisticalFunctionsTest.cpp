/*
 * Checks the summary statistics of a sample set and the small array helpers for extremes and
 * means. Samples builds parallel arrays from a list of values, and StatisticsRun passes them to
 * CalculateSummaryStatistics in its constructor, so a test only reads the result array and the
 * error report afterwards. A test that needs non-detects or arrays of unequal length must change
 * its Samples before it creates the run. Expected limits use the same Student t library routine
 * through StudentT95. Failures are expected in the report, not as exceptions.
 */
#include "app/modelling/modStatisticalFunctions.h"
#include "numerics/sevrin/sevrin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using runtime::Array1;
using namespace modStatisticalFunctions;

// Marks a statistic that does not exist. Zero could not serve, since it is a valid mean, minimum
// or variance.
constexpr double NoValue = -1e20;

// One contaminant's samples, all detected and at distinct places unless a test says so.
struct Samples {
    // Entry i of each array belongs to the same sample, counted from 1.
    Array1<double> east, north, depth, value;
    Array1<bool> detected;

    explicit Samples(const std::vector<double>& values)
    {
        const long n = long(values.size());
        value = Array1<double>::FromVector(values);
        // With no values the other arrays stay unsized, which is the state the NoSamples test
        // passes on.
        if (n == 0)
            return;
        east.ReDim(n);
        north.ReDim(n);
        depth.ReDim(n);
        detected.ReDim(n);
        for (long i = 1; i <= n; ++i) {
            // Each place identifies its sample: sample 2 lies at easting 102, northing 198 and
            // depth 1.0, so an expected coordinate tells which sample was picked.
            east(i) = 100.0 + i;
            north(i) = 200.0 - i;
            depth(i) = 0.5 * i;
            detected(i) = true;
        }
    }
};

// Runs the calculation on construction. The result array is passed in unsized, so the callee has
// to size it, also when it reports an error.
struct StatisticsRun {
    Array1<double> s;
    clsErrorReport report;

    explicit StatisticsRun(const Samples& d, bool logNormal = false, bool threeD = false, bool haveDepth = false,
                 qint32 index = 1, qint32 contaminants = 5)
    {
        // The location is set beforehand to show that the calculation leaves it alone on success
        // and appends its own name on an error.
        report.setErrorLocation(QStringLiteral("\\Handler"));
        CalculateSummaryStatistics(index, contaminants, s, d.east, d.north, d.depth, d.value, d.detected, threeD,
                                   haveDepth, logNormal, report);
    }
};

// Gives the point with 5 % of the distribution above it. The library takes its arguments by
// address, so they are fresh locals in each call.
double StudentT95(int degrees)
{
    double p = 0.05;
    std::int32_t df = degrees;
    return tvalue(&p, &df);
}

TEST(CalculateSummaryStatistics, OneToFive)
{
    Samples d({1, 2, 3, 4, 5});
    StatisticsRun r(d);
    EXPECT_EQ(r.report.ErrorID(), 0);
    EXPECT_EQ(r.report.ErrorLocation(), QStringLiteral("\\Handler"));
    EXPECT_DOUBLE_EQ(r.s(Mean), 3);
    // The squared deviations add up to 4 + 1 + 0 + 1 + 4 = 10, and dividing by n - 1 = 4 gives
    // 2.5.
    EXPECT_DOUBLE_EQ(r.s(Variance), 2.5);
    // The library's quantile for 4 degrees of freedom is good to 1e-5 in probability, which
    // puts the limit within 2e-4 of the exact 4.507443.
    EXPECT_NEAR(r.s(UCL95), 4.507443, 2e-4);
    EXPECT_DOUBLE_EQ(r.s(UCL95), 3 + StudentT95(4) * std::sqrt(2.5 / 5));
    StatisticsRun again(d);
    EXPECT_EQ(again.s(UCL95), r.s(UCL95)) << "each call asks the library for the upper 5 % point afresh";
    EXPECT_EQ(r.s(Range), 4);
    EXPECT_EQ(r.s(MinimumValue), 1);
    EXPECT_EQ(r.s(MaximumValue), 5);
    EXPECT_EQ(r.s(MaximumDetectValue), 5);
    // The largest value is the fifth sample, at 100 + 5 and 200 - 5. It has no vertical place
    // because this run is neither 3D nor has a depth column.
    EXPECT_EQ(r.s(MaximumDetectEasting), 105);
    EXPECT_EQ(r.s(MaximumDetectNorthing), 195);
    EXPECT_EQ(r.s(MaximumDetectVertical), NoValue);
    EXPECT_EQ(r.s(EastingMinimum), 101);
    EXPECT_EQ(r.s(EastingMaximum), 105);
    EXPECT_EQ(r.s(NorthingMinimum), 195);
    EXPECT_EQ(r.s(NorthingMaximum), 199);
    EXPECT_EQ(r.s(VerticalMinimum), NoValue);
    EXPECT_EQ(r.s(VerticalMaximum), NoValue);
    // Without the lognormal option there is nothing to transform back, so these three repeat the
    // plain mean, limit and variance.
    EXPECT_DOUBLE_EQ(r.s(BackTransformedMean), 3);
    EXPECT_DOUBLE_EQ(r.s(BackTransformedUCL95), r.s(UCL95));
    EXPECT_DOUBLE_EQ(r.s(BackTransformedVariance), 2.5);
    EXPECT_EQ(r.s(NumberOfData), 5);
    EXPECT_EQ(r.s(NumberOfDetects), 5);
    EXPECT_EQ(SummaryStatisticName(18), QStringLiteral("Back Transformed UCL95"));
}

TEST(CalculateSummaryStatistics, SingleSampleAndEqualValues)
{
    // One sample leaves no degrees of freedom for a t value. The variance is then 0 and the limit
    // falls back to the mean.
    StatisticsRun one(Samples({7}));
    EXPECT_EQ(one.s(Mean), 7);
    EXPECT_EQ(one.s(Variance), 0);
    EXPECT_EQ(one.s(UCL95), 7);
    EXPECT_EQ(one.s(BackTransformedMean), 7);
    EXPECT_EQ(one.s(BackTransformedUCL95), 7);
    EXPECT_EQ(one.s(BackTransformedVariance), 0);

    StatisticsRun equal(Samples({4, 4, 4}));
    EXPECT_EQ(equal.s(Variance), 0);
    EXPECT_EQ(equal.s(UCL95), 4);
    EXPECT_EQ(equal.report.ErrorID(), 0);
}

TEST(CalculateSummaryStatistics, StudentTUpToFiveHundredSamplesNormalAbove)
{
    for (long n : {500L, 501L}) {
        std::vector<double> v;
        // Values cycling through 0 to 6 keep the variance above zero; with equal values the t term
        // would vanish and the switch at 500 could not be seen.
        for (long i = 1; i <= n; ++i)
            v.push_back(double(i % 7));
        // The braces matter: with parentheses this line would declare a function named r that
        // takes a Samples.
        StatisticsRun r{Samples(v)};
        // 500 samples still use Student's t with 499 degrees of freedom, while 501 use the fixed
        // 1.645.
        const double t = n > 500 ? 1.645 : StudentT95(int(n - 1));
        // Guards the expected value itself, as an unusable t from the library would otherwise
        // enter the comparison below.
        ASSERT_GT(t, 1.6);
        EXPECT_NEAR(r.s(UCL95), r.s(Mean) + t * std::sqrt(r.s(Variance) / double(n)), 1e-12) << n;
    }
}

TEST(CalculateSummaryStatistics, DetectsDecideTheMaximumDetect)
{
    Samples none({3, 9, 1});
    for (long i = 1; i <= 3; ++i)
        none.detected(i) = false;
    // The set still has a largest value, 9, but without a detect neither its value nor its place
    // may be reported as the maximum detect.
    StatisticsRun r(none);
    for (int e : {MaximumDetectEasting, MaximumDetectNorthing, MaximumDetectVertical, MaximumDetectValue})
        EXPECT_EQ(r.s(e), NoValue) << e;
    EXPECT_EQ(r.s(NumberOfDetects), 0);

    // The largest value is a non-detect; of the two equal detects the first gives the place.
    Samples mixed({9, 6, 2, 6});
    // Only samples 2 and 4 remain detected, both with the value 6. The first gives easting 102 and
    // depth 1.0, while the overall maximum is still the undetected 9.
    mixed.detected(1) = false;
    mixed.detected(3) = false;
    StatisticsRun m(mixed, false, true, true);
    EXPECT_EQ(m.s(MaximumDetectValue), 6);
    EXPECT_EQ(m.s(MaximumDetectEasting), 102);
    EXPECT_EQ(m.s(MaximumDetectVertical), 1.0);
    EXPECT_EQ(m.s(NumberOfDetects), 2);
    EXPECT_EQ(m.s(MaximumValue), 9);
}

TEST(CalculateSummaryStatistics, DepthExtentNeedsADepthColumnAndDetectDepthNeeds3DData)
{
    // The depth column alone decides the vertical extent, 0.5 * 1 to 0.5 * 3. The depth of the
    // maximum detect also needs the 3D option, so it stays without a value.
    StatisticsRun r(Samples({1, 2, 3}), false, /*threeD*/ false, /*haveDepth*/ true);
    EXPECT_EQ(r.s(VerticalMinimum), 0.5);
    EXPECT_EQ(r.s(VerticalMaximum), 1.5);
    EXPECT_EQ(r.s(MaximumDetectVertical), NoValue);
}

TEST(CalculateSummaryStatistics, LognormalWorksOnACopy)
{
    // The logarithms are 0 and 1, so their mean is 0.5 and their variance (0.25 + 0.25) / 1 = 0.5.
    // The back-transformed mean is exp(0.5 + 0.5 / 2) = exp(0.75).
    Samples d({1, std::exp(1.0)});
    StatisticsRun r(d, true);
    EXPECT_EQ(r.report.ErrorID(), 0);
    EXPECT_DOUBLE_EQ(r.s(Mean), 0.5);
    EXPECT_DOUBLE_EQ(r.s(Variance), 0.5);
    EXPECT_DOUBLE_EQ(r.s(BackTransformedMean), std::exp(0.75));
    EXPECT_DOUBLE_EQ(r.s(BackTransformedVariance), std::exp(1.5) * (std::exp(0.5) - 1.0));
    // The first term is the log variance over the two samples, the second its square, 0.25, over
    // 6. The spread is about 0.54, and with one degree of freedom the limit comes out near 64.
    const double spread = std::sqrt(0.5 / 2 + 0.25 / 6);
    EXPECT_NEAR(r.s(BackTransformedUCL95), std::exp(0.75 + StudentT95(1) * spread), 1e-9);
    EXPECT_EQ(r.s(Range), std::exp(1.0) - 1.0) << "the range is of the raw values";
    EXPECT_EQ(d.value(1), 1.0);
    EXPECT_EQ(d.value(2), std::exp(1.0)) << "the caller's values are not replaced by logarithms";

    // Index 7 lies beyond the 5 contaminants. The mean is then transformed back as exp(0.5),
    // without half the variance, the limit equals it and the variance is 0.
    StatisticsRun pooled(d, true, false, false, /*index*/ 7, /*contaminants*/ 5);
    EXPECT_DOUBLE_EQ(pooled.s(BackTransformedMean), std::exp(0.5));
    EXPECT_DOUBLE_EQ(pooled.s(BackTransformedUCL95), std::exp(0.5));
    EXPECT_EQ(pooled.s(BackTransformedVariance), 0);
}

TEST(CalculateSummaryStatistics, NonPositiveValueUnderLognormalIsReported)
{
    Samples d({2, 0, 8});
    StatisticsRun r(d, true);
    // A zero has no logarithm, so everything built on logarithms stays at NoValue. The extremes
    // and the count come from the raw values and are still filled in.
    EXPECT_EQ(r.report.ErrorID(), -1);
    EXPECT_EQ(r.report.ErrorDescription(),
              QStringLiteral("The values cannot be treated as lognormal: 1 of the 3 values are not above zero."));
    EXPECT_EQ(r.report.ErrorLocation(), QStringLiteral("\\Handler\\CalculateSummaryStatistics"));
    for (int e : {Mean, Variance, UCL95, BackTransformedMean, BackTransformedUCL95, BackTransformedVariance})
        EXPECT_EQ(r.s(e), NoValue) << e;
    EXPECT_EQ(r.s(MinimumValue), 0);
    EXPECT_EQ(r.s(MaximumValue), 8);
    EXPECT_EQ(r.s(NumberOfData), 3);
    EXPECT_EQ(d.value(2), 0.0);
}

TEST(CalculateSummaryStatistics, NoSamples)
{
    // An empty set and a set whose arrays were never sized give the same no-value pattern.
    Samples empty({});
    StatisticsRun r(empty);
    EXPECT_EQ(r.report.ErrorID(), 0);
    EXPECT_EQ(r.s(NumberOfData), 0);
    EXPECT_EQ(r.s(Variance), 0);
    EXPECT_EQ(r.s(NumberOfDetects), 0);
    // The loop ends at 19 because the two counts are 0 here and not NoValue. Variance is skipped
    // for the same reason.
    for (int e = 1; e <= 19; ++e) {
        if (e != Variance) {
            EXPECT_EQ(r.s(e), NoValue) << e;
        }
    }
}

TEST(CalculateSummaryStatistics, ArraysShorterThanTheSamplesAreAFault)
{
    Samples d({1, 2, 3});
    // Two northings for three values make the calculation run past the array. The fault ends up in
    // the report as 9, and unlike the lognormal refusal it leaves no partial results: all 21
    // elements are NoValue.
    d.north.ReDim(2);
    StatisticsRun r(d);
    EXPECT_EQ(r.report.ErrorID(), 9);
    EXPECT_EQ(r.report.ErrorLocation(), QStringLiteral("\\Handler\\CalculateSummaryStatistics"));
    for (int e = 1; e <= 21; ++e)
        EXPECT_EQ(r.s(e), NoValue) << e;
}

TEST(CalculateSummaryStatistics, BackTransformBeyondDoubleRangeIsReported)
{
    // The logarithms are 0 and about 690.8, so their variance is near 238,600. Its exponential is
    // far beyond a double, whose limit is near exp(709). The raw maximum is still reported.
    StatisticsRun r(Samples({1, 1e300}), true);
    EXPECT_EQ(r.report.ErrorID(), 6);
    EXPECT_EQ(r.s(BackTransformedVariance), NoValue);
    EXPECT_EQ(r.s(MaximumValue), 1e300);
}

TEST(ArrayStatistics, ExtremesWithDetectFlags)
{
    struct Case {
        std::vector<double> values;
        std::vector<bool> flags;
        bool maximum;
        double expected;
        bool detected;
    };
    // Among equal extremes one detect is enough to set the flag, wherever it stands. A detect at
    // another value does not count: in {5, 8, 8} only the 5 is detected, so the flag is false.
    const Case cases[] = {
        {{3, 5, 5}, {false, false, true}, true, 5, true},
        {{5, 3}, {true, false}, true, 5, true},
        {{5, 8, 8}, {true, false, false}, true, 8, false},
        {{2, 2}, {false, false}, false, 2, false},
        {{4, 1, 1}, {true, false, true}, false, 1, true},
    };
    for (const Case& c : cases) {
        auto values = Array1<double>::FromVector(c.values);
        Array1<bool> flags;
        for (bool f : c.flags)
            flags.Append(f);
        double extreme = -1;
        // Starts as the opposite of the expected flag, so the check fails if the function does not
        // write it.
        bool detected = !c.detected;
        if (c.maximum)
            MaximumWithDetectFlag(values, flags, extreme, detected);
        else
            MinimumWithDetectFlag(values, flags, extreme, detected);
        EXPECT_EQ(extreme, c.expected);
        EXPECT_EQ(detected, c.detected);
    }

    // Empty arrays leave both outputs as they were, so a caller has to set them beforehand.
    double untouched = 42;
    bool flag = true;
    MaximumWithDetectFlag(Array1<double>(), Array1<bool>(), untouched, flag);
    EXPECT_EQ(untouched, 42);
    EXPECT_TRUE(flag);
}

TEST(ArrayStatistics, MeanMinimumAndMaximum)
{
    auto values = Array1<double>::FromVector({10, 4, 7});
    Array1<bool> flags{false, true, false};
    double mean = -1;
    bool any = false;
    MeanAndAnyDetected(values, flags, mean, any);
    EXPECT_EQ(mean, 7);
    EXPECT_TRUE(any);
    EXPECT_EQ(MinimumOfArray(values), 4.0);
    EXPECT_EQ(MaximumOfArray(values), 10.0);

    // For an unsized array the mean is written as 0, replacing the earlier 7, but the flag keeps
    // its old value.
    bool untouched = true;
    MeanAndAnyDetected(Array1<double>(), Array1<bool>(), mean, untouched);
    EXPECT_EQ(mean, 0);
    EXPECT_TRUE(untouched);
    // Bounds 0 to 0 give an array that has an element but none from 1 upwards. It counts as having
    // no values, yet here the flag is cleared, unlike for the unsized array.
    Array1<double> onlyZero(0, 0);
    MeanAndAnyDetected(onlyZero, Array1<bool>(0, 0), mean, untouched);
    EXPECT_EQ(mean, 0);
    EXPECT_FALSE(untouched);
    // With nothing to compare, these two return an empty optional instead of a marker number.
    // Element 0 is not taken as a value.
    EXPECT_FALSE(MinimumOfArray(Array1<double>()).has_value());
    EXPECT_FALSE(MaximumOfArray(onlyZero).has_value());
}

} // namespace
