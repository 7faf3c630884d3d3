#include "numerics/sevrin/sevrin.h"

#include "numerics/common/tests/LibraryExports.h"
#include "numerics/sevrin/StudentT.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double tAt(double p, std::int32_t df)
{
    return tvalue(&p, &df);
}

TEST(TValue, GivesTheUpperTailQuantileWithinTheDistributionTolerance)
{
    const struct {
        double p;
        std::int32_t df;
        double expected, tolerance;
    } cases[] = {
        // The search stops once the distribution function is within 1e-5 of 1 - p, which
        // leaves up to about 2e-4 in t where the density is low: (0.05, 4) gives 2.13202
        // against the exact 2.131847.
        {0.05, 4, 2.131847, 2e-4},  {0.05, 10, 1.81252, 2e-5},  {0.025, 10, 2.22829, 2e-5},
        {0.05, 30, 1.69732, 2e-5},  {0.05, 499, 1.64800, 2e-5}, {0.05, 2, 2.919986, 5e-4},
        // At one degree of freedom the test on the distribution function leaves an error of
        // about 1.3e-3 (exact 6.3138).
        {0.05, 1, 6.3148, 2e-4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "p " << c.p << " df " << c.df);
        const double t = tAt(c.p, c.df);
        EXPECT_NEAR(t, c.expected, c.tolerance);
        const auto cdf = sevrin::tcdf(t, 0.0, c.df);
        ASSERT_TRUE(cdf.has_value());
        EXPECT_LE(std::fabs(*cdf - (1.0 - c.p)), 1e-5);
    }
}

TEST(TValue, OverwritesTheCallersProbabilityWithItsComplement)
{
    double p = 0.05;
    std::int32_t df = 10;
    EXPECT_NEAR(tvalue(&p, &df), 1.81252, 2e-5);
    EXPECT_DOUBLE_EQ(p, 0.95);
    // A second call with the same variable therefore asks for the lower 5 % point.
    EXPECT_NEAR(tvalue(&p, &df), -1.81246, 2e-4);
    EXPECT_NEAR(p, 0.05, 1e-15);

    double outOfRange = 1.5;
    EXPECT_EQ(tvalue(&outOfRange, &df), -99999.0);
    EXPECT_DOUBLE_EQ(outOfRange, -0.5);
}

TEST(TValue, RefusesWhatTheDistributionFunctionCannotServe)
{
    const struct {
        double p;
        std::int32_t df;
    } cases[] = {
        {0.0, 10}, {1.0, 10}, {-0.1, 10}, {1.2, 10},
        // No degrees of freedom would walk for ever; beyond 1002 the term table ends.
        {0.05, 0}, {0.05, -3}, {0.05, 1003}, {0.05, 100000},
        // At one degree of freedom p below about 0.045 leads the walk to |t| > 7, where
        // Owen's T expansion would divide by a * h = 0.
        {0.01, 1}, {0.99, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "p " << c.p << " df " << c.df);
        EXPECT_EQ(tAt(c.p, c.df), -99999.0);
    }
    EXPECT_NE(tAt(0.05, 1002), -99999.0);
}

TEST(TCdf, MatchesClosedFormsAndIsSymmetric)
{
    for (std::int32_t n = 1; n <= sevrin::kMaxDegreesOfFreedom; ++n)
        ASSERT_NEAR(*sevrin::tcdf(0.0, 0.0, n), 0.5, 1e-15) << "df " << n;
    for (const double t : {-3.0, -0.7, 0.4, 1.0, 2.5, 10.0}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(*sevrin::tcdf(t, 0.0, 2), 0.5 + t / (2.0 * std::sqrt(2.0 + t * t)), 1e-14);
        EXPECT_NEAR(*sevrin::tcdf(t, 0.0, 7) + *sevrin::tcdf(-t, 0.0, 7), 1.0, 1e-12);
    }
    // One degree of freedom carries AS 76's single-precision 1/(2 pi).
    for (const double t : {-1.0, -0.3, 0.8}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(*sevrin::tcdf(t, 0.0, 1), 0.5 + 2.0 * 0.159155 * std::atan(t), 1e-7);
    }
    EXPECT_FALSE(sevrin::tcdf(1.0, 0.0, 0).has_value());
    EXPECT_FALSE(sevrin::tcdf(1.0, 0.0, 1003).has_value());
}

TEST(OwenT, UsesTheQuadratureAwayFromZero)
{
    // T(h, 1) = Phi(h) (1 - Phi(h)) / 2 for every h.
    const double h = 0.8;
    const double phi = 0.5 * std::erfc(-h / std::sqrt(2.0));
    EXPECT_NEAR(*sevrin::owent(h, 1.0, 1.0, 1.0), phi * (1.0 - phi) / 2.0, 1e-6);
    // Infinite a: half the upper tail at |h|.
    EXPECT_NEAR(*sevrin::owent(h, 1.0, 1.0, 0.0), (1.0 - phi) / 2.0, 1e-8);
    EXPECT_EQ(*sevrin::owent(h, 0.0, 1.0, 1.0), 0.0);
}

TEST(TValue, IsExportedByName)
{
    numerics::testing::LoadedLibrary library;
    ASSERT_TRUE(library.loaded()) << library.error();
    auto* exported = library.find<double(double*, std::int32_t*)>("tvalue");
    ASSERT_NE(exported, nullptr);
    double p = 0.05;
    std::int32_t df = 4;
    EXPECT_NEAR(exported(&p, &df), 2.131847, 2e-4);
    EXPECT_DOUBLE_EQ(p, 0.95);
}

}  // namespace
