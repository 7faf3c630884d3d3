/*
 * Pins down how three parameter holders start out, how their lists follow a count, and how they
 * treat an index outside their range. Each test builds its own object, so no state passes between
 * tests. The classes differ on bad indexes: clsAnalysisTypes and clsEcologicalRiskParameters raise
 * a RuntimeFault, while clsRiskParameters reads 0 and drops the write.
 */
#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/modelling/parameters/clsEcologicalRiskParameters.h"
#include "app/modelling/parameters/clsRiskParameters.h"

#include <gtest/gtest.h>

namespace {

TEST(clsAnalysisTypes, NewObjectKnowsTheThreeBuiltInAnalyses)
{
    clsAnalysisTypes a;
    EXPECT_EQ(a.Number(), 3);
    EXPECT_EQ(a.SelectedAnalysis(), 0);
    EXPECT_EQ(a.Name(1), QStringLiteral("General"));
    EXPECT_EQ(a.Name(2), QStringLiteral("Human Health"));
    EXPECT_EQ(a.Name(3), QStringLiteral("Ecological"));
    EXPECT_TRUE(a.Setup(1));
    EXPECT_FALSE(a.Setup(2));
    EXPECT_FALSE(a.Setup(3));
    for (qint32 i = 1; i <= 3; ++i) {
        EXPECT_EQ(a.ExposureStatistic(i), 20);
        EXPECT_EQ(a.ScreeningStatistic(i), 16);
        EXPECT_EQ(a.NamesFieldIndex(i), 0);
        EXPECT_EQ(a.CasNumberFieldIndex(i), 0);
        EXPECT_EQ(a.SelectedCriteria(i), 0);
    }
    EXPECT_EQ(clsAnalysisTypes::StatisticCaption(20), QStringLiteral("Minimum of Max Detect and UCL95**"));
}

TEST(clsAnalysisTypes, NumberGrowsAndShrinksEveryList)
{
    clsAnalysisTypes a;
    a.setNumber(4);
    EXPECT_EQ(a.Name(3), QStringLiteral("Ecological"));
    EXPECT_TRUE(a.Name(4).isEmpty());
    EXPECT_EQ(a.ExposureStatistic(4), 0);
    EXPECT_EQ(a.ScreeningStatistic(4), 0);
    EXPECT_FALSE(a.Setup(4));
    EXPECT_THROW(a.Name(5), RuntimeFault);

    a.setName(4, QStringLiteral("Sediment screen"));
    a.setNumber(2);
    EXPECT_EQ(a.Name(2), QStringLiteral("Human Health"));
    EXPECT_THROW(a.Name(3), RuntimeFault);
    // Growing again after the shrink shows that the old names are gone and not merely hidden: slot
    // 4 held "Sediment screen" before and must come back empty.
    a.setNumber(4);
    EXPECT_TRUE(a.Name(3).isEmpty()) << "shrinking dropped the analyses above the count";
    EXPECT_TRUE(a.Name(4).isEmpty());

    // The fault has to come before anything changes, so the count is still 4 afterwards.
    EXPECT_THROW(a.setNumber(-1), RuntimeFault);
    EXPECT_EQ(a.Number(), 4);
    EXPECT_THROW(a.setSetup(-1, true), RuntimeFault);
}

TEST(clsRiskParameters, ComponentPathwaysAreClearedByTheCountAndNeverFault)
{
    clsRiskParameters r;
    EXPECT_EQ(r.ScenarioId(), 0);
    EXPECT_EQ(r.TargetRisk(), 0.0);
    r.setNumberOfComponentPathways(2);
    r.setComponentPathways(1, 4);
    r.setComponentPathways(2, 9);
    EXPECT_EQ(r.ComponentPathways(2), 9);
    // Setting the count clears the list even when the number stays the same: the 4 and 9 stored
    // above both become 0.
    r.setNumberOfComponentPathways(2);
    EXPECT_EQ(r.ComponentPathways(1), 0);
    EXPECT_EQ(r.ComponentPathways(2), 0);
    EXPECT_EQ(r.ComponentPathways(3), 0);
    r.setComponentPathways(3, 7);
    EXPECT_EQ(r.ComponentPathways(3), 0);
    // Even a negative count is accepted here, and reading afterwards still gives 0.
    r.setNumberOfComponentPathways(-1);
    EXPECT_EQ(r.ComponentPathways(0), 0);
}

TEST(clsEcologicalRiskParameters, PathwaySlotsZeroToFour)
{
    clsEcologicalRiskParameters e;
    EXPECT_EQ(e.DecisionBasis(), 0);
    EXPECT_TRUE(e.BenchmarkChoice().isEmpty());
    e.setPathwaysSelected(0, true);
    EXPECT_TRUE(e.PathwaysSelected(0));
    EXPECT_FALSE(e.PathwaysSelected(4));
    EXPECT_THROW(e.PathwaysSelected(5), RuntimeFault);
    EXPECT_THROW(e.setPathwaysSelected(-1, true), RuntimeFault);
}

} // namespace
