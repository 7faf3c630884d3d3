// The probability and area-of-concern steps' products drawn through the map builders and the
// renderer, as the drawing dispatcher will draw them.

#include "app/graphics/DrawingContext.h"
#include "app/graphics/clsSpatialMapper.h"
#include "app/graphics/common/RecordingMapWindowHost.h"
#include "app/graphics/common/modDatabaseOperations_DefaultAxisFormats.h"
#include "app/graphics/common/modDatabaseOperations_DefaultTitles.h"
#include "app/graphics/common/modDefaultLegends.h"
#include "app/graphics/modMapStructureBuilders.h"
#include "app/modelling/modModellingMessages.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/maps/modDecisionMapsOfState.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/runtime/Progress.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

namespace {

template <class T>
runtime::Array1<T> ZeroBased(std::initializer_list<T> values)
{
    return runtime::Array1<T>::FromVector(std::vector<T>(values), 0);
}

// One contaminant kriged on a 4 x 4 grid of 10 m blocks over a 40 x 40 m site from four
// samples, criterion 2.5, with the default legends, titles and axis formats.
class DecisionPicturesTest : public testing::Test {
protected:
    DecisionPicturesTest()
    {
        ProgramState& s = State();
        s.NumberOfContaminants = 1;
        s.CurrentContaminantIndex = 1;
        s.ContaminantNames = ZeroBased<QString>({QString(), QStringLiteral("Lead")});
        s.UseOnlySelectedData = ZeroBased<bool>({false, false});
        s.ContaminantIsLogTransformed = ZeroBased<bool>({false, false});
        s.CustomCleanupGoals = ZeroBased<double>({0, 2.5});
        s.RemedialConfidenceLevels = ZeroBased<double>({0, 0.8});
        s.PostRemediationConcentrations = ZeroBased<double>({0, 0});
        s.DecisionFramework = 1;
        s.AnalysisTypes = std::make_shared<clsAnalysisTypes>();
        s.AnalysisTypes->setNumber(3);
        s.AnalysisTypes->setSelectedAnalysis(1);
        s.RiskParameters = std::make_shared<clsRiskParameters>();
        s.EcologicalRiskParameters = std::make_shared<clsEcologicalRiskParameters>();
        s.MediaData = std::make_shared<clsMediaData>();
        s.MediaData->setMediaID(clsMediaData::Soil);

        auto grid = std::make_shared<clsGeospatialParameters>();
        grid->setChosenInterpolationScheme(clsGeospatialParameters::OrdinaryKriging);
        grid->setNumberOfX(4);
        grid->setNumberOfY(4);
        grid->setNumberOfZ(1);
        grid->setXSize(10);
        grid->setYSize(10);
        grid->setZSize(10);
        grid->setMinimumData(1);
        grid->setMaximumData(8);
        grid->setSearchRadiusAlongMajorAxis(100);
        grid->setSearchRadiusAlongMinorAxis(100);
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
        s.DataTableIndexer = ZeroBased<long>({0, 1, 2, 3, 4});
        s.PrimaryDataColumns = ZeroBased<long>({1, 2, 3, 4, 5, 6, 7, 8, 8});
        s.ImportColumnNames = runtime::Array1<QString>::FromVector(
            {"Easting", "Northing", "Depth", "Value", "Name", "Date", "Medium", "Detected"});
        s.DataLabelChoice = 9;  // no labels: the data table is not read
        s.TotalNumberOfImportColumns = 8;

        s.Legends = std::make_shared<graphics::colLegends>();
        graphics::PictureLegendKeyArray keys;
        graphics::CreateDefaultLegends(keys, *s.Legends);
        s.LegendKeys =
            runtime::Array1<QString>::FromVector(std::vector<QString>(34, QStringLiteral("Default Continuous")), 0);
        s.TitleFormats = std::make_shared<graphics::colTitles>();
        modDatabaseOperations::CreateTitlesCollection(*s.TitleFormats);
        modDatabaseOperations::SetDefaultTitles(*s.TitleFormats, 0);
        s.AxisFormats = std::make_shared<graphics::colAxisFormats>();
        modDatabaseOperations::CreateAxisFormatsCollection(*s.AxisFormats);
        modDatabaseOperations::SetDefaultAxisFormats(*s.AxisFormats, 0);
        s.DataSpatialExtent = std::make_shared<clsDataSpatialExtent>();
        s.DataSpatialExtent->setEastingMaximum(40);
        s.DataSpatialExtent->setNorthingMaximum(40);
        s.DataSpatialExtent->setVerticalMaximum(10);
        s.PictureProperties = std::make_shared<clsPictureProperties>();
        s.PictureProperties->ShowingXY = true;
        s.PictureProperties->RadiusMultiplier = 2;
        s.PictureProperties->PaperStyle = 2;
        s.CurrentZLayerIndex = ZeroBased<long>({0, 1});
        s.CurrentYLayerIndex = ZeroBased<long>({0, 1});
        s.CurrentXLayerIndex = ZeroBased<long>({0, 1});
        s.DataLevelCounts = ZeroBased<long>({2, 2, 2});
        s.XDataLevels = runtime::Array1<double>{0, 40};
        s.YDataLevels = runtime::Array1<double>{0, 40};
        s.ZDataLevels = runtime::Array1<double>{0, 10};
    }

    // Builds and draws the picture of the code from the state.
    void Draw(long code)
    {
        State().PictureContent = qint32(code);
        graphics::DrawingContext c = graphics::DrawingContextFromState(&window.pictureBox, &window, &statusBar);
        ASSERT_TRUE(modMapStructureBuilders::BuildResultMapStructure(map, code, c));
        ASSERT_TRUE(mapper.DrawBlockMap(map));
    }

    ProgramStateScope scope;
    testsupport::TempFolder folder;
    modModellingMessages::ScopedMessageSink sink{[](const QString&) {}};
    RiskBridgeNotSetUp none;
    modDecisionMapsOfState::DecisionServices services{&none, nullptr, {}};
    clsErrorReport report;
    bool success = false;
    graphics::RecordingMapWindowHost window;
    runtime::RecordingProgressSink statusBar;
    graphics::clsMapStructure map;
    graphics::clsSpatialMapper mapper;
};

TEST_F(DecisionPicturesTest, ProbabilityMapIsColouredOverZeroToOne)
{
    modDecisionMapsOfState::DevelopProbabilityMap({}, {}, services, success, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
    Draw(9);
    EXPECT_EQ(map.DataPlotMinimum(), 0);
    EXPECT_EQ(map.DataPlotMaximum(), 1);
    EXPECT_EQ(map.StatusBarMessage, QStringLiteral("Cleanup Goal: 2.5"));
    EXPECT_EQ(window.pictureBox.RecordsOf(draw::Event::FilledBox).size(), 16u);
}

TEST_F(DecisionPicturesTest, AreaOfConcernPaintsTheRemediatedBlocksGrey)
{
    modDecisionMapsOfState::DevelopRemedialMap({}, {}, services, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
    ASSERT_GT(State().BlocksToRemediate, 0);
    ASSERT_LT(State().BlocksToRemediate, 16);
    Draw(10);
    EXPECT_TRUE(map.StatusBarMessage.startsWith(QStringLiteral("Cleanup Goal: 2.5")));
    EXPECT_EQ(map.NumberOfBlocksToClean, State().BlocksToRemediate);
    long grey = 0, white = 0;
    for (const draw::Record& r : window.pictureBox.RecordsOf(draw::Event::FilledBox)) {
        grey += r.color == draw::RGB(192, 192, 192) ? 1 : 0;
        white += r.color == draw::kWhite ? 1 : 0;
    }
    EXPECT_EQ(grey, State().BlocksToRemediate);
    EXPECT_EQ(grey + white, 16);
}

}  // namespace
