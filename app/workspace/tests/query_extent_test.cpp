/*
 * Checks how ComputeDataSpatialExtent turns sample coordinates into a bounding extent and a
 * three-dimensional flag, including the widening of an axis on which the samples do not differ. A
 * table of cases covers spread, single and flat data, and a second test covers no data at all.
 */
#include "app/workspace/query/modDataSpatialExtent.h"

#include <gtest/gtest.h>

using modDataSpatialExtent::ComputeDataSpatialExtent;
using runtime::Array1;

namespace {
// Samples are numbered from 1, so slot 0 gets a filler: {10, 20, 30} becomes 0, 10, 20, 30. The
// filler must not count, or the smallest easting of "spread" would be 0, not 10.
Array1<double> From0(std::vector<double> v)
{
    v.insert(v.begin(), 0.0);
    return Array1<double>::FromVector(v, 0);
}
} // namespace

TEST(QueryDataExtent, Cases)
{
    struct Case {
        const char* name;
        std::vector<double> x, y, z;
        bool framework;
        double e0, e1, n0, n1, z0, z1;
        bool threeD;
    };
    // An axis with one value is widened by a hundredth of it: 50 gives 49.5 to 50.5, and -200
    // gives -202 to -198. At zero the margin is 0.01, but for depths only upwards, so a flat depth
    // of 0 gives 0 to 0.01.
    const Case cases[] = {
        {"spread", {10, 20, 30}, {50, 50, 50}, {1, 2, 3}, true, 10, 30, 49.5, 50.5, 1, 3, true},
        {"one sample", {-200}, {0}, {5}, true, -202, -198, -0.01, 0.01, 4.95, 5.05, false},
        {"flat at zero", {1, 2}, {1, 2}, {0, 0}, true, 1, 2, 1, 2, 0, 0.01, false},
        {"depths not read", {1, 2}, {1, 2}, {7, 8}, false, 1, 2, 1, 2, -5, -5, false},
    };
    for (const Case& c : cases) {
        clsDataSpatialExtent extent;
        // With framework false the depths are not read, and the preset -5 must come through
        // unchanged.
        extent.setVerticalMinimum(-5);
        extent.setVerticalMaximum(-5);
        bool threeD = true;
        ComputeDataSpatialExtent(From0(c.x), From0(c.y), From0(c.z), c.framework, threeD, extent);
        EXPECT_DOUBLE_EQ(extent.EastingMinimum(), c.e0) << c.name;
        EXPECT_DOUBLE_EQ(extent.EastingMaximum(), c.e1) << c.name;
        EXPECT_DOUBLE_EQ(extent.NorthingMinimum(), c.n0) << c.name;
        EXPECT_DOUBLE_EQ(extent.NorthingMaximum(), c.n1) << c.name;
        EXPECT_DOUBLE_EQ(extent.VerticalMinimum(), c.z0) << c.name;
        EXPECT_DOUBLE_EQ(extent.VerticalMaximum(), c.z1) << c.name;
        EXPECT_EQ(threeD, c.threeD) << c.name;
    }
}

TEST(QueryDataExtent, NoSamples)
{
    for (bool framework : {true, false}) {
        clsDataSpatialExtent extent;
        bool threeD = true;
        // Unallocated arrays give the same extent as a single sample at zero, whatever the
        // framework flag says.
        ComputeDataSpatialExtent(Array1<double>(), Array1<double>(), Array1<double>(), framework, threeD, extent);
        EXPECT_EQ(extent.EastingMinimum(), -0.01);
        EXPECT_EQ(extent.EastingMaximum(), 0.01);
        EXPECT_EQ(extent.NorthingMinimum(), -0.01);
        EXPECT_EQ(extent.VerticalMinimum(), 0);
        EXPECT_EQ(extent.VerticalMaximum(), 0.01);
        EXPECT_FALSE(threeD);
    }
}
