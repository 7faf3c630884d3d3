#include "app/workspace/query/clsDataSpatialExtent.h"

#include <gtest/gtest.h>

namespace {

TEST(clsDataSpatialExtent, SixIndependentValues)
{
    clsDataSpatialExtent e;
    EXPECT_EQ(e.EastingMinimum(), 0.0);
    EXPECT_EQ(e.EastingMaximum(), 0.0);
    EXPECT_EQ(e.NorthingMinimum(), 0.0);
    EXPECT_EQ(e.NorthingMaximum(), 0.0);
    EXPECT_EQ(e.VerticalMinimum(), 0.0);
    EXPECT_EQ(e.VerticalMaximum(), 0.0);

    e.setEastingMinimum(1);
    e.setEastingMaximum(2);
    e.setNorthingMinimum(3);
    e.setNorthingMaximum(4);
    e.setVerticalMinimum(5);
    e.setVerticalMaximum(-6); // not checked against the minimum
    EXPECT_EQ(e.EastingMinimum(), 1.0);
    EXPECT_EQ(e.EastingMaximum(), 2.0);
    EXPECT_EQ(e.NorthingMinimum(), 3.0);
    EXPECT_EQ(e.NorthingMaximum(), 4.0);
    EXPECT_EQ(e.VerticalMinimum(), 5.0);
    EXPECT_EQ(e.VerticalMaximum(), -6.0);
}

} // namespace
