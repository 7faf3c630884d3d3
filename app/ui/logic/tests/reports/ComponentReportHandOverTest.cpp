#include "app/ui/logic/reports/ComponentReportHandOver.h"

#include <gtest/gtest.h>

#include <vector>

namespace uilogic {
namespace {

// Three open reports, the second current, none changed.
modDatabaseOperations::OpenReportList ThreeReports()
{
    modDatabaseOperations::OpenReportList list;
    list.alNumberOfReports = 3;
    list.alReportId = 2;
    list.asHTMLReportNames = {"A", "B", "C"};
    list.asHTMLReportDirectories = {"/a", "/b", "/c"};
    list.asTemporaryHTMLFiles = {"/a/tmp_1.html", "/b/tmp_2.html", "/c/tmp_3.html"};
    list.abHTMLFileHasChanged = {false, false, false};
    return list;
}

struct HandOverRun {
    int writes = 0;
    int runs = 0;
    int reloads = 0;
    bool writeSucceeds = true;
    std::vector<long> appendTo;
    com::ReportHandOver seen;

    ComponentHandOverSteps Steps()
    {
        ComponentHandOverSteps steps;
        steps.writeTemporaryFile = [this](QString& error) {
            ++writes;
            if (!writeSucceeds)
                error = "disk full";
            return writeSucceeds;
        };
        steps.run = [this](com::ReportHandOver& reports) {
            ++runs;
            seen.setCurrentReport(reports.CurrentReport());
            for (long i = 1; i <= reports.NumberOfReports(); ++i)
                seen.setTemporaryFile(i, reports.TemporaryFile(i));
            for (long report : appendTo)
                reports.AddToListOfModifiedReports(report);
        };
        steps.reload = [this] { ++reloads; };
        return steps;
    }
};

TEST(ComponentReportHandOver, ReloadsOnlyForTheCurrentReportAndMarksEveryAppendedReportChanged)
{
    struct Case {
        std::vector<long> appendTo;
        int reloads;
        std::vector<bool> changed;
    } cases[] = {{{}, 0, {false, false, false}},
                 {{3, 1}, 0, {true, false, true}},
                 {{2, 2}, 1, {false, true, false}},
                 {{3, 2}, 1, {false, true, true}}};
    for (const Case& c : cases) {
        auto list = ThreeReports();
        HandOverRun run;
        run.appendTo = c.appendTo;
        QString error;
        ASSERT_TRUE(HandOverReportsToComponent(&list, run.Steps(), error));
        EXPECT_EQ(run.writes, 1);
        EXPECT_EQ(run.reloads, c.reloads) << c.appendTo.size();
        for (long i = 1; i <= 3; ++i)
            EXPECT_EQ(list.abHTMLFileHasChanged(i), c.changed[std::size_t(i - 1)]) << i;
        EXPECT_EQ(run.seen.CurrentReport(), 2);
        EXPECT_EQ(run.seen.TemporaryFile(3), "/c/tmp_3.html");
    }
}

TEST(ComponentReportHandOver, WithoutAnOpenReportNothingIsWrittenOrReloaded)
{
    modDatabaseOperations::OpenReportList none;
    none.alReportId = 1;
    HandOverRun run;
    run.appendTo = {1};
    QString error;
    ASSERT_TRUE(HandOverReportsToComponent(&none, run.Steps(), error));
    EXPECT_EQ(run.writes, 0);
    EXPECT_EQ(run.runs, 1);
    EXPECT_EQ(run.reloads, 0);
    EXPECT_EQ(run.seen.CurrentReport(), 1);
    EXPECT_EQ(run.seen.NumberOfReports(), 0);
}

TEST(ComponentReportHandOver, AWorkingFileThatCannotBeWrittenStopsTheHandOver)
{
    auto list = ThreeReports();
    HandOverRun run;
    run.writeSucceeds = false;
    run.appendTo = {2};
    QString error;
    EXPECT_FALSE(HandOverReportsToComponent(&list, run.Steps(), error));
    EXPECT_EQ(error, "disk full");
    EXPECT_EQ(run.runs, 0);
    EXPECT_EQ(run.reloads, 0);
    EXPECT_FALSE(list.abHTMLFileHasChanged(2));
}

} // namespace
} // namespace uilogic
