#include "numerics/corvash/corvash.h"

#include "numerics/common/tests/LibraryExports.h"

#include <gtest/gtest.h>

namespace {

double normalAt(double x)
{
    double result = -1.0;
    normal(&x, &result);
    return result;
}

struct NormalCase {
    double x;
    double expected;
    double tolerance;  // 0: the value must be exact
};

TEST(Normal, GivesTheStandardNormalDistributionFunction)
{
    const NormalCase cases[] = {
        {0.0, 0.5, 0.0},
        {1.645, 0.950015094, 1e-9},
        {-1.96, 0.024997895, 1e-9},
        {-1.0, 0.158655261, 1e-8},
        {1.0, 0.841344739, 1e-8},
        {2.5, 0.993790335, 1e-9},  // continued-fraction side of the 1.28 switch
        {7.0, 1.0 - 1.28e-12, 1e-14},
        {-7.0, 1.28e-12, 1e-14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        if (c.tolerance == 0.0)
            EXPECT_EQ(normalAt(c.x), c.expected);
        else
            EXPECT_NEAR(normalAt(c.x), c.expected, c.tolerance);
    }
}

TEST(Normal, TailsAreExactlyZeroAndOneBeyondTheirLimits)
{
    EXPECT_EQ(normalAt(7.0001), 1.0);
    EXPECT_EQ(normalAt(50.0), 1.0);
    EXPECT_EQ(normalAt(-18.7), 0.0);
    EXPECT_EQ(normalAt(-1e300), 0.0);
    // Up to -18.66 the far tail is still computed, not cut to zero.
    const double farTail = normalAt(-18.66);
    EXPECT_GT(farTail, 0.0);
    EXPECT_NEAR(farTail / 5.2e-78, 1.0, 0.05);
}

TEST(Normal, IsExportedByNameAndKeepsItsHelpersPrivate)
{
    numerics::testing::LoadedLibrary library;
    ASSERT_TRUE(library.loaded()) << library.error();
    auto* exported = library.find<void(const double*, double*)>("normal");
    ASSERT_NE(exported, nullptr);
    const double x = 1.645;
    double result = 0.0;
    exported(&x, &result);
    EXPECT_NEAR(result, 0.950015094, 1e-9);
    // The tail-area function is built into three libraries; none may publish it.
    EXPECT_EQ(library.find<void()>("_ZN8numerics10normaltailEdb"), nullptr);
}

}  // namespace
