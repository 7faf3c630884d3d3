#include "app/modelling/interpolation/modGridSpecification.h"
#include "app/workspace/query/clsDataSpatialExtent.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/tests/query_fixture.h"

#include <gtest/gtest.h>

using queryfixture::Sample;
using queryfixture::Workspace;

namespace {

QDateTime Day(int month, int day) { return QDateTime(QDate(2021, month, day), QTime(0, 0)); }

// A site whose samples of March lie within 100..160 east, 300..340 north, 1..4 deep; one
// sample of May far to the east and deeper, one of another contaminant farther still.
struct ExtentSite : ::testing::Test {
    Workspace w;
    modDataQuery::AnalysisDataArrays data;
    clsDataSpatialExtent extent;

    ExtentSite()
    {
        w.OpenBox();
        w.Add(Sample(1, 100, 320, 1, "5", "1", "SO", Day(3, 2)));
        w.Add(Sample(1, 160, 300, 4, "7", "1", "SO", Day(3, 9)));
        w.Add(Sample(1, 130, 340, 2, "6", "1", "SO", Day(3, 30)));
        w.Add(Sample(1, 900, 310, 12, "9", "1", "SO", Day(5, 4)));
        w.Add(Sample(2, 5000, 5000, 50, "1", "1", "SO", Day(3, 5)));
    }

    void Retrieve()
    {
        modDataQuery::RetrieveDataArraysForAnalysis(w.db, 1, w.query, w.layout, 3, w.media, w.duplicates, {}, true,
                                                    data, extent);
    }
};

// The extent is what the query kept: the samples of the contaminant, within the dates asked.
TEST_F(ExtentSite, TheQueryLeavesTheExtentOfTheSamplesItKept)
{
    Retrieve();
    ASSERT_EQ(data.NumberOfData, 4);
    EXPECT_EQ(extent.EastingMaximum(), 900);
    EXPECT_EQ(extent.VerticalMaximum(), 12);

    w.query.setQueryByDate(true);
    w.query.setStartingDate("3/1/2021");
    w.query.setEndingDate("3/31/2021");
    Retrieve();
    ASSERT_EQ(data.NumberOfData, 3);
    EXPECT_EQ(extent.EastingMinimum(), 100);
    EXPECT_EQ(extent.EastingMaximum(), 160);
    EXPECT_EQ(extent.NorthingMinimum(), 300);
    EXPECT_EQ(extent.NorthingMaximum(), 340);
    EXPECT_EQ(extent.VerticalMinimum(), 1);
    EXPECT_EQ(extent.VerticalMaximum(), 4);
    EXPECT_TRUE(data.ThreeDimensional);
}

// The block grid of a map is laid over the extent the query left: 20 m blocks over March's
// 60 x 40 m start at its south-west corner, and the depth blocks at its shallowest sample.
TEST_F(ExtentSite, TheBlockGridIsLaidOverTheExtent)
{
    w.query.setQueryByDate(true);
    w.query.setStartingDate("3/1/2021");
    w.query.setEndingDate("3/31/2021");
    Retrieve();
    clsGeospatialParameters grid;
    grid.setXSize(20);
    grid.setYSize(20);
    grid.setZSize(1.5);
    double farX = 0, farY = 0, farZ = 0;
    bool changed = false, succeeded = false;
    modGridSpecification::CalculateGridSpecifications(
        extent.EastingMinimum(), extent.EastingMaximum(), extent.NorthingMinimum(), extent.NorthingMaximum(),
        extent.VerticalMinimum(), extent.VerticalMaximum(), grid, false, farX, farY, farZ, changed, succeeded);
    ASSERT_TRUE(succeeded);
    EXPECT_EQ(grid.XBegin(), 100);
    EXPECT_EQ(grid.NumberOfX(), 3);
    EXPECT_EQ(grid.yBegin(), 300);
    EXPECT_EQ(grid.NumberOfY(), 2);
    EXPECT_EQ(grid.ZBegin(), 1);
    EXPECT_EQ(farX, 160);
    EXPECT_EQ(farY, 340);
    EXPECT_GE(farZ, 4);
}

} // namespace
