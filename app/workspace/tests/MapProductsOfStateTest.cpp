#include "app/modelling/modModellingMessages.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/maps/StateTitleKeywords.h"
#include "app/workspace/maps/modMapProductsOfState.h"
#include "app/graphics/common/modTitleKeywords.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Elements 0..n - 1, as the per-contaminant arrays run from 0.
template <class T>
runtime::Array1<T> ZeroBased(std::initializer_list<T> values)
{
    return runtime::Array1<T>::FromVector(std::vector<T>(values), 0);
}

// One contaminant kriged on a 4 x 4 grid of 10 m blocks from four samples.
class MapProductsOfStateTest : public testing::Test {
protected:
    MapProductsOfStateTest()
    {
        ProgramState& s = State();
        s.NumberOfContaminants = 1;
        s.CurrentContaminantIndex = 1;
        s.ContaminantNames = ZeroBased<QString>({QString(), QStringLiteral("Lead")});
        s.UseOnlySelectedData = ZeroBased<bool>({false, false});
        s.ContaminantIsLogTransformed = ZeroBased<bool>({false, false});
        s.CurrentZLayerIndex = ZeroBased<long>({0, 2});
        s.PictureProperties = std::make_shared<clsPictureProperties>();
        s.PictureProperties->ShowingXY = true;

        auto grid = std::make_shared<clsGeospatialParameters>();
        grid->setChosenInterpolationScheme(clsGeospatialParameters::OrdinaryKriging);
        grid->setNumberOfX(4);
        grid->setNumberOfY(4);
        grid->setNumberOfZ(1);
        grid->setXSize(10);
        grid->setYSize(10);
        grid->setZSize(5);
        grid->setZBegin(100);
        grid->setMinimumData(1);
        grid->setMaximumData(8);
        grid->setSearchRadiusAlongMajorAxis(100);
        grid->setSearchRadiusAlongMinorAxis(100);
        grid->setVerticalSearchRadius(100);
        s.GeospatialParameters = std::make_shared<colGeospatialParameters>();
        s.GeospatialParameters->Add(QStringLiteral("1"), grid);
        s.IndicatorCutoffs = std::make_shared<colIndicatorCutoffs>();
        s.IndicatorCutoffs->Add(QStringLiteral("1"), std::make_shared<clsIndicatorCutoffs>());
        s.StructuralModels = std::make_shared<colStructuralModels>();
        auto& model = *s.StructuralModels->Add(QStringLiteral("1"))->BasicCorrelationModels().Item(1);
        model.setNugget(0);
        model.FirstModel().setStructureId(1);
        model.FirstModel().setMajorRange(50);
        model.FirstModel().setMinorRange(50);
        model.FirstModel().setContribution(1);

        s.NumberOfData = 4;
        s.DataX = ZeroBased<double>({0, 5, 35, 5, 35});
        s.DataY = ZeroBased<double>({0, 5, 5, 35, 35});
        s.DataZ = ZeroBased<double>({0, 0, 0, 0, 0});
        s.DataValues = ZeroBased<double>({0, 1, 2, 3, 4});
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
