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

TEST(ReportHandOver, HandsOnOnlyTheReportsEveryListNamesAndGathersTheModifiedListWhole)
{
    ReportHandOver holder;
    holder.setCurrentReport(2);
    for (long i = 1; i <= 3; ++i) {
        holder.setReportName(i, QStringLiteral("Report %1").arg(i));
        holder.setTemporaryFile(i, QStringLiteral("/r/tmp_%1.html").arg(i));
    }
    holder.setReportDirectory(1, "/r");
    holder.setReportDirectory(2, "/r");
    holder.AddToListOfModifiedReports(3);
    EXPECT_EQ(holder.CompleteReports(), 2);

    ReportHandOver window;
    holder.HandOnTo(window);
    EXPECT_EQ(window.CurrentReport(), 2);
    EXPECT_EQ(window.NumberOfReports(), 2);
    EXPECT_EQ(window.TemporaryFile(2), "/r/tmp_2.html");
    EXPECT_EQ(window.ReportName(3), "");

    window.AddToListOfModifiedReports(2);
    window.AddToListOfModifiedReports(1);
    holder.GatherModifiedFrom(window);
    ASSERT_EQ(holder.NumberOfModifiedReports(), 2);
    long first = 0;
    holder.ModifiedReports(1, first);
    EXPECT_EQ(first, 2);
}

} // namespace
} // namespace com
