#include "app/modelling/modModellingMessages.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/maps/modDecisionMapsOfState.h"
#include "app/workspace/tests/KrigedContaminant.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using workspacetesting::AddKrigedContaminant;
using workspacetesting::ZeroBased;

// One contaminant of soil kriged on a 4 x 4 grid of 10 m blocks from four samples; the general
// analysis with criterion 2.5, confidence 0.8, block scale, 21 cost points.
class DecisionMapsOfStateTest : public testing::Test {
protected:
    DecisionMapsOfStateTest()
    {
        ProgramState& s = State();
        AddKrigedContaminant(s, 5);
        s.CustomCleanupGoals = ZeroBased<double>({0, 2.5});
        s.RemedialConfidenceLevels = ZeroBased<double>({0, 0.8});
        s.PostRemediationConcentrations = ZeroBased<double>({0, 0});
        s.CostPerBlock = ZeroBased<double>({0, 10});
        s.DecisionFramework = 1;
        s.NumberOfCostCurvePoints = 21;
        s.LastCheckPassed = true;
        s.AnalysisTypes = std::make_shared<clsAnalysisTypes>();
        s.AnalysisTypes->setNumber(4);
        s.AnalysisTypes->setSelectedAnalysis(1);
        s.RiskParameters = std::make_shared<clsRiskParameters>();
        s.EcologicalRiskParameters = std::make_shared<clsEcologicalRiskParameters>();
        s.MediaData = std::make_shared<clsMediaData>();
        s.MediaData->setMediaID(clsMediaData::Soil);

    }

    ProgramStateScope scope;
    testsupport::TempFolder folder;
    QStringList messages;
    modModellingMessages::ScopedMessageSink sink{[this](const QString& text) { messages << text; }};
    RiskBridgeNotSetUp none;
    modDecisionMapsOfState::DecisionServices services{&none, nullptr, {}};
    clsErrorReport report;
    bool success = false;
};

TEST_F(DecisionMapsOfStateTest, GeneralAnalysisFillsTheStateOfEachStep)
{
    using namespace modDecisionMapsOfState;
    const ProgramState& s = State();
    QStringList status;
    DevelopProbabilityMap([&](int, const QString& t) { status << t; }, {}, services, success, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
    EXPECT_TRUE(success);
    EXPECT_EQ(status, QStringList{QStringLiteral("Calculating . . .")});
    EXPECT_EQ(s.DecisionThreshold, 2.5);
    ASSERT_EQ(s.ResultValues.UBound(), 16);
    EXPECT_NEAR(s.ResultValues(1), 0, 1e-9);   // sample 1 (value 1) with no variance
    EXPECT_NEAR(s.ResultValues(16), 1, 1e-9);  // sample 4 (value 4)
    EXPECT_EQ(s.DataResultValues, (runtime::Array1<double>{0, 0, 1, 1}));

    DevelopRemedialMap({}, {}, services, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
    ASSERT_EQ(s.EstimateValues.UBound(), 16);
    EXPECT_EQ(s.ResultValues(1), 0);
    EXPECT_EQ(s.ResultValues(16), -1);
    long flagged = 0;
    for (double f : s.ResultValues)
        flagged += f == -1 ? 1 : 0;
    EXPECT_EQ(s.BlocksToRemediate, flagged);
    EXPECT_DOUBLE_EQ(s.AreaToRemediate, flagged * 100.0);

    DevelopCostEffectivenessMap({}, {}, services, success, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
    EXPECT_TRUE(success);
    ASSERT_EQ(s.CostCurveLevels.UBound(), 21);
    ASSERT_EQ(s.CostCurveCosts.UBound(), 21);
    EXPECT_EQ(s.CostCurveCosts(1), 10.0 * 15);  // every block above the lowest estimate
}

TEST_F(DecisionMapsOfStateTest, WithoutRiskComponentsEveryOtherAnalysisEndsWithItsMessage)
{
    using namespace modDecisionMapsOfState;
    State().UseAnalysisCriteria = true;
    const QString notSetUp = RiskBridgeNotSetUpText();
    const struct {
        qint32 analysis;
        QString probability, remedial, cost;
    } cases[] = {
        {2, notSetUp, notSetUp, notSetUp},
        {3, QStringLiteral("Benchmark value not available or canceled."), QStringLiteral("Unavailable value."),
         QStringLiteral("Unavailable ecological benchmark or process was canceled.")},
        {4, QStringLiteral("Criteria not available."), QStringLiteral("Criteria not available."),
         QStringLiteral("Unavailable custom criteria or process was canceled.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.analysis);
        State().AnalysisTypes->setSelectedAnalysis(c.analysis);
        report.Reset();
        DevelopProbabilityMap({}, {}, services, success, report);
        EXPECT_EQ(report.ErrorDescription(), c.probability);
        report.Reset();
        DevelopRemedialMap({}, {}, services, report);
        EXPECT_EQ(report.ErrorDescription(), c.remedial);
        report.Reset();
        DevelopCostEffectivenessMap({}, {}, services, success, report);
        EXPECT_EQ(report.ErrorDescription(), c.cost);
        EXPECT_FALSE(State().ResultValues.IsAllocated());
        EXPECT_FALSE(State().CostCurveLevels.IsAllocated());
    }
}

TEST_F(DecisionMapsOfStateTest, PooledItemWithoutPooledServicesStops)
{
    using namespace modDecisionMapsOfState;
    ProgramState& s = State();
    s.CurrentContaminantIndex = 2;
    s.ContaminantNames = ZeroBased<QString>({QString(), QStringLiteral("Lead"), QStringLiteral("Pooled")});
    s.UseOnlySelectedData = ZeroBased<bool>({false, false, false});
    s.ContaminantIsLogTransformed = ZeroBased<bool>({false, false, false});
    s.CustomCleanupGoals = ZeroBased<double>({0, 2.5, 1});
    s.RemedialConfidenceLevels = ZeroBased<double>({0, 0.8, 0.8});
    s.PostRemediationConcentrations = ZeroBased<double>({0, 0, 0});
    s.CostPerBlock = ZeroBased<double>({0, 10, 10});
    s.GeospatialParameters->Add(QStringLiteral("2"), s.GeospatialParameters->Item(QStringLiteral("1")));
    s.IndicatorCutoffs->Add(QStringLiteral("2"), std::make_shared<clsIndicatorCutoffs>());
    s.StructuralModels->Add(QStringLiteral("2"));
    DevelopRemedialMap({}, {}, services, report);
    EXPECT_EQ(report.ErrorID(), -1) << report.ErrorDescription().toStdString();
    report.Reset();
    DevelopCostEffectivenessMap({}, {}, services, success, report);
    EXPECT_EQ(report.ErrorID(), -1) << report.ErrorDescription().toStdString();
    EXPECT_FALSE(success);
}

}  // namespace
