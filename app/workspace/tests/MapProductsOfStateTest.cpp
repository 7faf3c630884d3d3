#include "app/modelling/modModellingMessages.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/maps/StateTitleKeywords.h"
#include "app/workspace/maps/modMapProductsOfState.h"
#include "app/picture/modTitleKeywords.h"
#include "app/workspace/tests/KrigedContaminant.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using workspacetesting::AddKrigedContaminant;
using workspacetesting::ZeroBased;

// One contaminant kriged on a 4 x 4 grid of 10 m blocks from four samples.
class MapProductsOfStateTest : public testing::Test {
protected:
    MapProductsOfStateTest()
    {
        ProgramState& s = State();
        const auto grid = AddKrigedContaminant(s, 5);
        s.CurrentZLayerIndex = ZeroBased<long>({0, 2});
        s.PictureProperties = std::make_shared<clsPictureProperties>();
        s.PictureProperties->ShowingXY = true;

        grid->setZBegin(100);
        s.DataIsIncluded = ZeroBased<bool>({false, false, false, false, false});
    }

    ProgramStateScope scope;
    testsupport::TempFolder folder;
    modModellingMessages::ScopedMessageSink sink{[](const QString&) {}};
    clsErrorReport report;
    bool success = false;
};

TEST_F(MapProductsOfStateTest, EstimationFillsTheStateArraysOfTheCurrentContaminant)
{
    QStringList status;
    modMapProductsOfState::DevelopEstimationMap([&](int, const QString& t) { status << t; }, {}, success, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
    EXPECT_TRUE(success);
    const ProgramState& s = State();
    ASSERT_EQ(s.ResultValues.UBound(), 16);
    EXPECT_NEAR(s.ResultValues(1), 1, 1e-6);
    EXPECT_NEAR(s.ResultValues(16), 4, 1e-6);
    EXPECT_EQ(s.VarianceValues.UBound(), 16);
    EXPECT_EQ(s.IncludeFlags.UBound(), 16);
    EXPECT_EQ(s.DataResultValues, (runtime::Array1<double>{1, 2, 3, 4}));
    EXPECT_EQ(s.DataIsIncluded, (runtime::Array1<bool>{true, true, true, true}));
    EXPECT_EQ(status, QStringList{QStringLiteral("Calculating . . .")});

    modMapProductsOfState::DevelopVarianceMap({}, {}, success, report);
    ASSERT_EQ(report.ErrorID(), 0);
    EXPECT_EQ(s.DataResultValues, (runtime::Array1<double>{0, 0, 0, 0}));
}

TEST_F(MapProductsOfStateTest, ContaminantWithoutGridIsReportedNotCrashed)
{
    State().CurrentContaminantIndex = 7;
    State().UseOnlySelectedData = runtime::Array1<bool>(0, 10);
    State().ContaminantIsLogTransformed = runtime::Array1<bool>(0, 10);
    success = true;
    modMapProductsOfState::DevelopEstimationMap({}, {}, success, report);
    EXPECT_NE(report.ErrorID(), 0);
    EXPECT_FALSE(success);
    EXPECT_FALSE(State().ResultValues.IsAllocated());
}

TEST_F(MapProductsOfStateTest, DataPlotPostsTheSamplesAndTakesThePlanSliceBack)
{
    State().CurrentXYDataLevel = 3;
    modMapProductsOfState::DevelopDataPlotMap({}, report);
    ASSERT_EQ(report.ErrorID(), 0);
    EXPECT_EQ(State().CurrentXYDataLevel, 1);
    EXPECT_EQ(State().DataResultValues, (runtime::Array1<double>{1, 2, 3, 4}));
}

TEST_F(MapProductsOfStateTest, TitleKeywordsReadTheCurrentContaminant)
{
    const StateTitleKeywords keywords;
    EXPECT_EQ(graphics::ExpandTitleTemplate(QStringLiteral("|Analyte Name| by |Interpolant|, |Layer Value|"),
                                            graphics::kMainTitle, keywords),
              QStringLiteral("Lead by Ordinary Kriging, Z = 105"));
    // Lookups without an answer yield nothing instead of failing the title.
    EXPECT_EQ(graphics::ExpandTitleTemplate(QStringLiteral("[|Media||CAS Number||Eco Species Name|]"),
                                            graphics::kMainTitle, keywords),
              QStringLiteral("[]"));
    State().CurrentContaminantIndex = 2;  // a pooled item
    EXPECT_EQ(graphics::ExpandTitleTemplate(QStringLiteral("|Interpolant|"), graphics::kMainTitle, keywords),
              QStringLiteral("Interpolant = NA"));
}

}  // namespace
