#include "platform/com/ReportHandOver.h"

#include <gtest/gtest.h>

namespace com {
namespace {

TEST(ReportHandOver, ListsEachModifiedReportOnceInTheOrderOfFirstChange)
{
    ReportHandOver handOver;
    EXPECT_EQ(handOver.NumberOfModifiedReports(), 0);
    for (long report : {3L, 3L, 1L, 3L})
        handOver.AddToListOfModifiedReports(report);
    ASSERT_EQ(handOver.NumberOfModifiedReports(), 2);
    long first = 0;
    long second = 0;
    ASSERT_TRUE(handOver.ModifiedReports(1, first));
    ASSERT_TRUE(handOver.ModifiedReports(2, second));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 1);
    for (long outside : {0L, 3L, -1L}) {
        long report = 99;
        EXPECT_FALSE(handOver.ModifiedReports(outside, report)) << outside;
        EXPECT_EQ(report, 99);
    }
}

TEST(ReportHandOver, SettingAReportGrowsTheListsKeepingWhatTheyHeld)
{
    ReportHandOver handOver;
    handOver.setReportName(1, "Site A");
    handOver.setTemporaryFile(3, "/reports/tmp1_3.html");
    handOver.setReportDirectory(0, "/ignored");
    EXPECT_EQ(handOver.NumberOfReports(), 3);
    EXPECT_EQ(handOver.ReportName(1), "Site A");
    EXPECT_EQ(handOver.ReportName(3), "");
    EXPECT_EQ(handOver.TemporaryFile(3), "/reports/tmp1_3.html");
    EXPECT_EQ(handOver.ReportDirectory(4), "");
    EXPECT_EQ(handOver.ReportNames().size(), 1);
}

} // namespace
} // namespace com
