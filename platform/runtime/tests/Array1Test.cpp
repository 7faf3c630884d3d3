#include "platform/runtime/Array1.h"

#include <QString>
#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

namespace {

TEST(Array1, StartsWithoutElements)
{
    const runtime::Array1<double> a;
    EXPECT_FALSE(a.IsAllocated());
    EXPECT_EQ(a.LBound(), 1);
    EXPECT_EQ(a.UBound(), 0);
    EXPECT_EQ(a.begin(), a.end());
    EXPECT_THROW(a(1), std::out_of_range);
}

TEST(Array1, ReDimMakesDefaultElementsWithCheckedIndexes)
{
    runtime::Array1<double> a;
    a.ReDim(3);
    EXPECT_TRUE(a.IsAllocated());
    EXPECT_EQ(a.LBound(), 1);
    EXPECT_EQ(a.UBound(), 3);
    EXPECT_EQ(a(1), 0);
    a(3) = 7.5;
    a[2] = 2;
    EXPECT_EQ(std::accumulate(a.begin(), a.end(), 0.0), 9.5);
    EXPECT_THROW(a(0), std::out_of_range);
    EXPECT_THROW(a[4], std::out_of_range);

    a.ReDim(2); // a plain ReDim discards the old elements
    EXPECT_EQ(a(2), 0);
}

TEST(Array1, ReDimPreserveKeepsElementsWithinTheNewBounds)
{
    runtime::Array1<int> a{10, 20, 30};
    a.ReDimPreserve(5);
    EXPECT_EQ(a.ToVector(), (std::vector<int>{10, 20, 30, 0, 0}));
    a.ReDimPreserve(2);
    EXPECT_EQ(a.ToVector(), (std::vector<int>{10, 20}));
    a.Append(40);
    EXPECT_EQ(a.UBound(), 3);
    EXPECT_EQ(a(3), 40);

    runtime::Array1<int> zeroBased(0, 1);
    zeroBased(1) = 5;
    zeroBased.ReDimPreserve(3);
    EXPECT_EQ(zeroBased.LBound(), 0);
    EXPECT_EQ(zeroBased(1), 5);
}

TEST(Array1, EmptyBoundsAndEraseMeanNoData)
{
    runtime::Array1<double> a(1, 0);
    EXPECT_FALSE(a.IsAllocated());
    EXPECT_EQ(a.UBound(), 0);
    a.ReDim(0, 4);
    a.Erase();
    EXPECT_FALSE(a.IsAllocated());
    EXPECT_EQ(a.LBound(), 1);
    EXPECT_EQ(a.UBound(), 0);
    EXPECT_THROW(a.ReDim(5, 2), std::out_of_range);
    EXPECT_THROW(a.ReDimPreserve(-1), std::out_of_range);
}

TEST(Array1, BooleanElementsAreAssignableByReference)
{
    runtime::Array1<bool> flags(1, 3);
    bool& second = flags(2);
    second = true;
    EXPECT_TRUE(flags[2]);
    EXPECT_FALSE(flags[1]);
    const auto copy = runtime::Array1<bool>::FromVector({true, false}, 0);
    EXPECT_EQ(copy.LBound(), 0);
    EXPECT_TRUE(copy(0));
    EXPECT_FALSE(copy == flags);
}

TEST(Array1, ZeroLowerBoundKeepsElementZero)
{
    runtime::Array1<QString> names(0, 2);
    names[0] = "unused";
    names[2] = "second";
    EXPECT_EQ(names.LBound(), 0);
    EXPECT_EQ(names.UBound(), 2);
    EXPECT_EQ(names.Count(), 3);
    EXPECT_THROW(names[-1], std::out_of_range);
    EXPECT_THROW(names[3], std::out_of_range);
}

} // namespace
