#include "custom/screening/SpreadsheetLayout.h"
#include "custom/screening/modReportAddition.h"

#include <gmock/gmock.h>

using namespace ostrel;

namespace {

struct Addition {
    com::ReportHandOver reports;
    long reportId = 0;
    std::vector<long> preselections;
    std::optional<long> answer;
    QStringList written;
    QStringList messages;
    bool writeFails = false;

    explicit Addition(int open, long current)
    {
        for (int i = 1; i <= open; ++i) {
            reports.setReportName(i, QStringLiteral("Report %1").arg(i));
            reports.setTemporaryFile(i, QStringLiteral("/r/tmp%1.html").arg(i));
        }
        reportId = current;
    }
    bool Add()
    {
        modReportAddition::AdditionSteps steps;
        steps.choose = [this](const QStringList& names, long preselected) {
            EXPECT_EQ(names.size(), reports.NumberOfReports());
            preselections.push_back(preselected);
            return answer;
        };
        steps.write = [this](const QString& file, QString& error) {
            if (writeFails) {
                error = "disk full";
                return false;
            }
            written << file;
            return true;
        };
        steps.message = [this](const QString& text) { messages << text; };
        return modReportAddition::AddGridToReport(reports, reportId, steps);
    }
    std::vector<long> Noted() const
    {
        std::vector<long> noted;
        for (long i = 1; i <= reports.NumberOfModifiedReports(); ++i) {
            long r = 0;
            reports.ModifiedReports(i, r);
            noted.push_back(r);
        }
        return noted;
    }
};

TEST(ReportAdditionTest, OneOpenReportTakesTheTableWithoutAQuestion)
{
    Addition a(1, 3);
    EXPECT_TRUE(modReportAddition::MayAddToReport(a.reports));
    EXPECT_TRUE(a.Add());
    EXPECT_TRUE(a.preselections.empty());
    EXPECT_THAT(a.written, testing::ElementsAre("/r/tmp1.html"));
    EXPECT_THAT(a.Noted(), testing::ElementsAre(1));
    EXPECT_EQ(a.reportId, 1);
}

TEST(ReportAdditionTest, TheChosenReportIsPreselectedNextTimeAndNotedOnce)
{
    Addition a(3, 2);
    a.answer = 3;
    EXPECT_TRUE(a.Add());
    EXPECT_TRUE(a.Add());
    EXPECT_THAT(a.preselections, testing::ElementsAre(2, 3));
    EXPECT_THAT(a.written, testing::ElementsAre("/r/tmp3.html", "/r/tmp3.html"));
    EXPECT_THAT(a.Noted(), testing::ElementsAre(3));
    a.answer = 1;
    EXPECT_TRUE(a.Add());
    EXPECT_THAT(a.Noted(), testing::ElementsAre(3, 1));
}

TEST(ReportAdditionTest, NothingIsNotedWithoutAWrittenTable)
{
    Addition cancelled(3, 2);
    EXPECT_FALSE(cancelled.Add());
    EXPECT_TRUE(cancelled.written.isEmpty());
    EXPECT_EQ(cancelled.reportId, 2);

    Addition none(0, 0);
    EXPECT_FALSE(modReportAddition::MayAddToReport(none.reports));
    EXPECT_FALSE(none.Add());
    EXPECT_THAT(none.messages, testing::ElementsAre("There are no reports to write to."));

    Addition failing(1, 1);
    failing.writeFails = true;
    EXPECT_FALSE(failing.Add());
    EXPECT_TRUE(failing.Noted().empty());
    ASSERT_EQ(failing.messages.size(), 1);
    EXPECT_TRUE(failing.messages[0].contains("disk full"));
    EXPECT_TRUE(failing.messages[0].contains("Report 1"));

    for (const Addition* a : {&cancelled, &none})
        EXPECT_TRUE(a->Noted().empty());
}

TEST(SpreadsheetLayoutTest, TheGridFillsTheRoomBetweenToolbarAndButtons)
{
    const SpreadsheetPlacement p = PlaceSpreadsheet(315, 28, 20, 100);
    EXPECT_EQ(p.controlTop, 28);
    EXPECT_EQ(p.controlHeight, 315 - 28 - 40);
    EXPECT_EQ(p.buttonTop, 315 - 30);
    // Too small for the grid: it keeps its height and the buttons follow it.
    const SpreadsheetPlacement small = PlaceSpreadsheet(60, 28, 20, 100);
    EXPECT_LE(small.controlHeight, 0);
    EXPECT_EQ(small.buttonTop, 28 + 100 + 10);
}

} // namespace
