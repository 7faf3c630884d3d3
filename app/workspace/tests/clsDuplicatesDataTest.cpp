#include "app/modelling/clsErrorReport.h"
#include "app/workspace/query/clsDuplicatesData.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

qint32 FaultOf(const std::function<void()>& call)
{
    clsErrorReport report;
    RunUnderErrorTrail(report, QStringLiteral("FillPointInformationGrid"), call);
    return report.ErrorID();
}

TEST(clsDuplicatesData, FreshInstance)
{
    clsDuplicatesData d;
    EXPECT_EQ(d.DuplicateReductionOption(), 0);
    EXPECT_EQ(d.ValueOption(), 0);
    EXPECT_FALSE(d.DetectOptionIsAvailable());
    EXPECT_FALSE(d.DateOptionIsAvailable());
    EXPECT_FALSE(d.DuplicatesExist());
    EXPECT_EQ(d.NumberOfData(), 0);
    EXPECT_EQ(d.DuplicateResolvementExplanation(0), QStringLiteral("All values were used."));
    EXPECT_EQ(d.DuplicateResolvementExplanation(1), QStringLiteral("Only detected duplicates were used."));
    EXPECT_EQ(d.DuplicateResolvementExplanation(2), QStringLiteral("The most recent detected value(s) was used."));
    EXPECT_EQ(d.DuplicateResolvementExplanation(3),
              QStringLiteral("Most recent sample date was used regardless of detection."));
    EXPECT_TRUE(d.DuplicateResolvementExplanation(4).isEmpty());
    EXPECT_EQ(FaultOf([&] { d.DuplicateResolvementExplanation(5); }), 9);
    EXPECT_EQ(FaultOf([&] { d.DuplicateID(0); }), 9) << "no rows before the first retrieval";
}

TEST(clsDuplicatesData, NumberOfDataReplacesThePerRowLists)
{
    clsDuplicatesData d;
    d.setNumberOfData(3);
    d.setDuplicateID(3, 7);
    d.setDuplicateResolvementID(3, 2);
    d.setDuplicateID(1, 4);
    EXPECT_EQ(d.DuplicateID(3), 7);
    EXPECT_EQ(d.DuplicateResolvementID(3), 2);
    EXPECT_EQ(d.DuplicateResolvementID(1), 0) << "the two lists are separate";
    EXPECT_EQ(FaultOf([&] { d.setDuplicateID(4, 1); }), 9);

    d.setNumberOfData(5);
    EXPECT_EQ(d.NumberOfData(), 5);
    for (qint32 row = 0; row <= 5; ++row) {
        EXPECT_EQ(d.DuplicateID(row), 0) << row;
        EXPECT_EQ(d.DuplicateResolvementID(row), 0) << row;
    }
    EXPECT_EQ(FaultOf([&] { d.setNumberOfData(-1); }), 9);
    EXPECT_EQ(d.NumberOfData(), 5);
}

} // namespace
