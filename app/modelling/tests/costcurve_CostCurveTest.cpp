#include "app/modelling/designs/modCostBenefitCurve.h"
#include "app/modelling/designs/modExceedanceProbability.h"
#include "app/modelling/designs/modSiteScaleCostCurve.h"
#include "app/modelling/tests/designs_TestSupport.h"

#include <gtest/gtest.h>

using namespace designstest;
using driverstest::DriversTest;

namespace {

constexpr double Marker = modModeling::NoValueMarker;

std::optional<qint32> Above(const runtime::Array1<double>& v, const runtime::Array1<bool>& f, double level)
{
    return modCostBenefitCurve::CountBlocksAboveLevel(v, f, level, -999);
}

TEST(costcurve_BlockScale, LevelsAndCountsOfThreeEstimates)
{
    const runtime::Array1<double> values{10, 20, 30, Marker, -999, 50};
    runtime::Array1<bool> flags = driverstest::AllIncluded(6);
    flags(6) = false;  // an excluded block takes no part
    runtime::Array1<double> levels, costs;
    ASSERT_TRUE(modCostBenefitCurve::BuildBlockScaleCurve(
        values, flags, 21, 100, [&](qint32, double level) { return Above(values, flags, level); }, levels, costs));
    ASSERT_EQ(levels.Count(), 21);
    for (qint32 i = 1; i <= 21; ++i) {
        EXPECT_DOUBLE_EQ(levels(i), 9.0 + i);
        const double expected = i <= 10 ? 2 : (i <= 20 ? 1 : 0);
        EXPECT_EQ(costs(i), expected * 100) << i;
    }
}

TEST(costcurve_BlockScale, EqualEstimatesAndNoEstimate)
{
    runtime::Array1<double> levels, costs;
    const runtime::Array1<double> equal{7, 7};
    const auto flags = driverstest::AllIncluded(2);
    ASSERT_TRUE(modCostBenefitCurve::BuildBlockScaleCurve(
        equal, flags, 21, 5, [&](qint32, double level) { return Above(equal, flags, level); }, levels, costs));
    EXPECT_EQ(levels(21), 7);
    EXPECT_EQ(costs(1), 0);
    const runtime::Array1<double> none{Marker, -999};
    EXPECT_FALSE(modCostBenefitCurve::BuildBlockScaleCurve(
        none, flags, 21, 5, [&](qint32, double level) { return Above(none, flags, level); }, levels, costs));
}

TEST(costcurve_SiteScale, PointsOfTheSiteAverage)
{
    runtime::Array1<double> levels, costs;
    const runtime::Array1<double> replacement{2, 2, 2, 2};
    runtime::Array1<bool> flags = driverstest::AllIncluded(4);
    ASSERT_TRUE(modSiteScaleCostCurve::BuildSiteAverageCostCurve({1, 9, Marker, 5}, flags, 100, levels, costs,
                                                                 replacement));
    ASSERT_EQ(levels.Count(), 3);
    EXPECT_DOUBLE_EQ(levels(1), 5);
    EXPECT_DOUBLE_EQ(levels(2), 8.0 / 3);
    EXPECT_DOUBLE_EQ(levels(3), 5.0 / 3);
    EXPECT_EQ(costs, (runtime::Array1<double>{0, 100, 200}));

    ASSERT_TRUE(modSiteScaleCostCurve::BuildSiteAverageCostCurve({1, 2, 0.5, 2}, flags, 100, levels, costs,
                                                                 replacement));
    EXPECT_EQ(levels.Count(), 1);
    flags(1) = false;
    ASSERT_TRUE(modSiteScaleCostCurve::BuildSiteAverageCostCurve({9, 4, Marker, Marker}, flags, 100, levels, costs,
                                                                 {1, 1, 1, 1}));
    EXPECT_EQ(levels, (runtime::Array1<double>{4, 1}));
    EXPECT_EQ(costs, (runtime::Array1<double>{0, 100}));
    flags(2) = false;
    EXPECT_FALSE(modSiteScaleCostCurve::BuildSiteAverageCostCurve({9, 4, Marker, Marker}, flags, 100, levels, costs,
                                                                  {1, 1, 1, 1}));
}

// One contaminant on a 3 x 1 grid with a sample at each block centre (and two beside the
// grid, so that the natural neighbours have a hull): every scheme that honours the data
// estimates exactly 10, 20 and 30.
struct CurveWorkspace {
    runtime::Array1<double> values = driverstest::Values({10, 20, 30, 20, 20});
    runtime::Array1<double> eastings = driverstest::Values({5, 15, 25, 15, 15});
    runtime::Array1<double> northings = driverstest::Values({5, 5, 5, -50, 60});
    runtime::Array1<double> depths;
    runtime::Array1<bool> blocks = driverstest::AllIncluded(3);
    runtime::Array1<bool> dataIncluded = driverstest::AllIncluded(5);
    runtime::Array1<bool> logNormal = runtime::Array1<bool>(0, 1);
    runtime::Array1<double> post = runtime::Array1<double>(0, 1);
    colGeospatialParameters grids;
    colStructuralModels structural;
    colIndicatorCutoffs cutoffs;
    clsAnalysisTypes analysis;
    RiskBridgeNotSetUp risk;
    modCostBenefitCurve::CostCurveInputs in;

    explicit CurveWorkspace(qint32 scheme)
    {
        Models m;
        auto g = std::make_shared<clsGeospatialParameters>(driverstest::Grid(3, 1, 0, 0, 10, scheme));
        grids.Add(QStringLiteral("1"), g);
        structural.Add(QStringLiteral("1"))->BasicCorrelationModels() = m.models;
        cutoffs.Add(QStringLiteral("1"), std::make_shared<clsIndicatorCutoffs>(m.cutoffs));
        post(1) = 15;
        in.ContaminantIndex = 1;
        in.DecisionScale = 1;
        in.ExceedanceThreshold = 0.25;
        in.IncludedValues = &values;
        in.IncludedEastings = &eastings;
        in.IncludedNorthings = &northings;
        in.IncludedDepths = &depths;
        in.GeospatialParameters = &grids;
        in.BlockIsIncluded = &blocks;
        in.CostPerBlock = 100;
        in.DataIsIncluded = &dataIncluded;
        in.DataCount = 5;
        in.StructuralModels = &structural;
        in.IndicatorCutoffs = &cutoffs;
        in.PostRemediationConcentrations = &post;
        in.AnalysisTypes = &analysis;
        in.AssumeLogNormal = &logNormal;
        in.Risk = &risk;
    }
};

using CostCurveTest = DriversTest;

TEST_F(CostCurveTest, BlockAndSiteScaleCurvesFromOneRun)
{
    for (qint32 scheme : {clsGeospatialParameters::NearestNeighbor, clsGeospatialParameters::InverseDistance,
                          clsGeospatialParameters::NaturalNeighbor}) {
        SCOPED_TRACE(scheme);
        CurveWorkspace w(scheme);
        runtime::Array1<double> costs, levels;
        bool success = false;
        clsErrorReport report;
        modCostBenefitCurve::CalculateCostBenefitCurve(w.in, costs, levels, success, report);
        ASSERT_TRUE(success) << report.MessageText().toStdString();
        ASSERT_EQ(levels.Count(), 21);
        EXPECT_NEAR(levels(1), 10, 1e-9);
        EXPECT_NEAR(levels(21), 30, 1e-9);
        EXPECT_EQ(costs(1), 200);
        EXPECT_EQ(costs(21), 0);

        w.in.DecisionScale = 2;
        modCostBenefitCurve::CalculateCostBenefitCurve(w.in, costs, levels, success, report);
        ASSERT_TRUE(success);
        ASSERT_EQ(levels.Count(), 3);  // 20 and 30 lie above the post-remediation 15
        EXPECT_NEAR(levels(3), (15 + 15 + 10) / 3.0, 1e-9);
    }
}

TEST_F(CostCurveTest, OrdinaryKrigingCountsByExceedanceProbability)
{
    CurveWorkspace w(clsGeospatialParameters::OrdinaryKriging);
    runtime::Array1<double> costs, levels;
    bool success = false;
    clsErrorReport report;
    modCostBenefitCurve::CalculateCostBenefitCurve(w.in, costs, levels, success, report);
    ASSERT_TRUE(success) << report.MessageText().toStdString();
    ASSERT_EQ(costs.Count(), 21);
    // Blocks at the data have no variance: they count exactly when above the level.
    EXPECT_EQ(costs(1), 200);
    EXPECT_EQ(costs(21), 0);
    EXPECT_NEAR(modExceedanceProbability::ProbabilityOfExceeding(5, 4, 5, false), 0.5, 1e-12);
}

TEST_F(CostCurveTest, FailuresAreReportedAndNeverLeaveAStaleCurve)
{
    struct Case {
        const char* name;
        std::function<void(CurveWorkspace&)> arrange;
    };
    const std::vector<Case> cases = {
        {"unknown scheme", [](CurveWorkspace& w) { w.grids.Item(QStringLiteral("1"))->setChosenInterpolationScheme(9); }},
        {"unknown decision scale", [](CurveWorkspace& w) { w.in.DecisionScale = 3; }},
        {"no included block", [](CurveWorkspace& w) { w.blocks = runtime::Array1<bool>(1, 3); }},
        {"a failed run", [](CurveWorkspace& w) { w.grids.Item(QStringLiteral("1"))->setNumberOfZ(2); }},
        {"site scale without an included block",
         [](CurveWorkspace& w) {
             w.in.DecisionScale = 2;
             w.blocks = runtime::Array1<bool>(1, 3);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurveWorkspace w(c.name == std::string("a failed run") ? clsGeospatialParameters::NaturalNeighbor
                                                               : clsGeospatialParameters::NearestNeighbor);
        c.arrange(w);
        runtime::Array1<double> costs{1, 2}, levels{3, 4};
        bool success = true;
        clsErrorReport report;
        modCostBenefitCurve::CalculateCostBenefitCurve(w.in, costs, levels, success, report);
        EXPECT_FALSE(success);
        EXPECT_NE(report.ErrorID(), 0);
        EXPECT_TRUE(report.ErrorLocation().startsWith(QStringLiteral("\\CalculateCostBenefitCurve")));
        EXPECT_NE(levels, (runtime::Array1<double>{3, 4}));
    }
}

TEST_F(CostCurveTest, IndicatorKrigingBuildsAllLevels)
{
    CurveWorkspace w(clsGeospatialParameters::IndicatorKriging);
    w.values = driverstest::Values({1, 3, 6, 2, 4});
    runtime::Array1<double> costs, levels;
    bool success = false;
    clsErrorReport report;
    modCostBenefitCurve::CalculateCostBenefitCurve(w.in, costs, levels, success, report);
    ASSERT_TRUE(success) << report.MessageText().toStdString();
    ASSERT_EQ(levels.Count(), 21);
    EXPECT_GE(costs(1), costs(21));
}

}  // namespace
