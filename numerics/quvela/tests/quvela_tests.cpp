#include "numerics/quvela/quvela.h"

#include "numerics/common/tests/LibraryExports.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double quantileOf(double p)
{
    double result = 12345.0;
    normalinv(&p, &result);
    return result;
}

// The exact quantile, by bisection on the library-independent erfc.
double exactQuantile(double p)
{
    double lo = -40.0, hi = 40.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2.0;
        (0.5 * std::erfc(-mid / std::sqrt(2.0)) < p ? lo : hi) = mid;
    }
    return (lo + hi) / 2.0;
}

TEST(NormalInv, GivesTheStandardNormalQuantile)
{
    const struct {
        double p, expected, tolerance;
    } cases[] = {
        {0.95, 1.6448536, 1e-6}, {0.975, 1.9599640, 1e-6}, {0.05, -1.6448536, 1e-6},
        {0.9, 1.2815516, 1e-6},  {0.5, 0.0, 1e-9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_NEAR(quantileOf(c.p), c.expected, c.tolerance);
    }
}

TEST(NormalInv, ProbabilitiesOutsideTheOpenUnitIntervalGiveTheOutOfRangeValue)
{
    for (const double p : {0.0, 1.0, -0.5, 1.5, -1e-300}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(quantileOf(p), -99999.0);
    }
}

TEST(NormalInv, FarTailsStopNextToTheWalkPointBeyondTheQuantile)
{
    // The stopping test is on the change of z, so far out in the tails the result keeps
    // the walk's 0.1 grid rather than the exact quantile; callers were tuned to this.
    const struct {
        double p, expected;
    } cases[] = {{1e-6, -4.800}, {1e-10, -6.400}, {1e-80, -18.7}, {1.0 - 1e-12, 7.000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_NEAR(quantileOf(c.p), c.expected, 2e-3);
    }
    EXPECT_GT(std::fabs(quantileOf(1e-6) - exactQuantile(1e-6)), 0.04);
}

TEST(NormalInv, StaysCloseToTheExactQuantileAwayFromTheTails)
{
    for (double p = 0.001; p < 0.9995; p += 0.0005) {
        const double tolerance = (p >= 0.01 && p <= 0.99) ? 3e-5 : 1e-4;
        ASSERT_NEAR(quantileOf(p), exactQuantile(p), tolerance) << "p = " << p;
    }
}

TEST(NormalInv, IsExportedByName)
{
    numerics::testing::LoadedLibrary library;
    ASSERT_TRUE(library.loaded()) << library.error();
    auto* exported = library.find<void(const double*, double*)>("normalinv");
    ASSERT_NE(exported, nullptr);
    const double p = 0.975;
    double result = 0.0;
    exported(&p, &result);
    EXPECT_NEAR(result, 1.9599640, 1e-6);
    EXPECT_EQ(p, 0.975);
}

}  // namespace
