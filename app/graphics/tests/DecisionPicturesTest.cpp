// The probability and area-of-concern steps' products drawn through the map builders and the
// renderer, as the drawing dispatcher will draw them.

#include "app/graphics/DrawingContext.h"
#include "app/graphics/clsSpatialMapper.h"
#include "app/picture/RecordingMapWindowHost.h"
#include "app/picture/modDatabaseOperations_DefaultAxisFormats.h"
#include "app/picture/modDatabaseOperations_DefaultTitles.h"
#include "app/picture/modDefaultLegends.h"
#include "app/graphics/modMapStructureBuilders.h"
#include "app/modelling/modModellingMessages.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/maps/modDecisionMapsOfState.h"
#include "app/workspace/tests/KrigedContaminant.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/runtime/Progress.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using workspacetesting::AddKrigedContaminant;
using workspacetesting::ZeroBased;

// One contaminant kriged on a 4 x 4 grid of 10 m blocks over a 40 x 40 m site from four
// samples, criterion 2.5, with the default legends, titles and axis formats.
class DecisionPicturesTest : public testing::Test {
protected:
    DecisionPicturesTest()
    {
        ProgramState& s = State();
        // Comes before the other settings, which complete the state around this contaminant.
        AddKrigedContaminant(s, 10);
        // Slot 0 is filler in these arrays and the contaminant sits at index 1. Its goal of 2.5 is
        // the number the tests expect in the status bar text.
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

        s.DataTableIndexer = ZeroBased<long>({0, 1, 2, 3, 4});
        // The column numbers stay within 1 to 8, the count given by TotalNumberOfImportColumns;
        // the last one is repeated.
        s.PrimaryDataColumns = ZeroBased<long>({1, 2, 3, 4, 5, 6, 7, 8, 8});
        s.ImportColumnNames = runtime::Array1<QString>::FromVector(
            {"Easting", "Northing", "Depth", "Value", "Name", "Date", "Medium", "Detected"});
        s.DataLabelChoice = 9;  // no labels: the data table is not read
        s.TotalNumberOfImportColumns = 8;

        s.Legends = std::make_shared<graphics::colLegends>();
        graphics::PictureLegendKeyArray keys;
        graphics::CreateDefaultLegends(keys, *s.Legends);
        // Keys 0 to 33 give every picture code up to 33 a slot. All name the default legend,
        // because a builder throws when it finds neither the key's legend nor that one.
        s.LegendKeys =
            runtime::Array1<QString>::FromVector(std::vector<QString>(34, QStringLiteral("Default Continuous")), 0);
        // The collection is created before its defaults are set, here and for the axis formats. A
        // builder throws when its code has no title set or axis format set.
        s.TitleFormats = std::make_shared<graphics::colTitles>();
        modDatabaseOperations::CreateTitlesCollection(*s.TitleFormats);
        modDatabaseOperations::SetDefaultTitles(*s.TitleFormats, 0);
        s.AxisFormats = std::make_shared<graphics::colAxisFormats>();
        modDatabaseOperations::CreateAxisFormatsCollection(*s.AxisFormats);
        modDatabaseOperations::SetDefaultAxisFormats(*s.AxisFormats, 0);
        // With 4 blocks along each side, 40 m gives the 10 m blocks of the kriged grid.
        s.DataSpatialExtent = std::make_shared<clsDataSpatialExtent>();
        s.DataSpatialExtent->setEastingMaximum(40);
        s.DataSpatialExtent->setNorthingMaximum(40);
        s.DataSpatialExtent->setVerticalMaximum(10);
        s.PictureProperties = std::make_shared<clsPictureProperties>();
        s.PictureProperties->ShowingXY = true;
        s.PictureProperties->RadiusMultiplier = 2;
        s.PictureProperties->PaperStyle = 2;
        // Index 1 holds the displayed layer, here layer 1 on each axis.
        s.CurrentZLayerIndex = ZeroBased<long>({0, 1});
        s.CurrentYLayerIndex = ZeroBased<long>({0, 1});
        s.CurrentXLayerIndex = ZeroBased<long>({0, 1});
        // Two levels per axis, matching the two values in each of the level arrays below.
        s.DataLevelCounts = ZeroBased<long>({2, 2, 2});
        s.XDataLevels = runtime::Array1<double>{0, 40};
        s.YDataLevels = runtime::Array1<double>{0, 40};
        s.ZDataLevels = runtime::Array1<double>{0, 10};
    }

    // Builds and draws the picture of the code from the state.
    void Draw(long code)
    {
        // Set before the context is made, because the context is filled from the state. Making a
        // new context for each drawing lets it pick up the products just developed.
        State().PictureContent = qint32(code);
        graphics::DrawingContext c = graphics::DrawingContextFromState(&window.pictureBox, &window, &statusBar);
        // The builder returns false when the surface has no area, and the mapper must not draw the
        // map then. The structure is a member so that the tests can inspect it after drawing.
        ASSERT_TRUE(modMapStructureBuilders::BuildResultMapStructure(map, code, c));
        ASSERT_TRUE(mapper.DrawBlockMap(map));
    }

    ProgramStateScope scope;
    testsupport::TempFolder folder;
    modModellingMessages::ScopedMessageSink sink{[](const QString&) {}};
    RiskBridgeNotSetUp none;
    // Holds the address of none, which therefore has to be declared first.
    modDecisionMapsOfState::DecisionServices services{&none, nullptr, {}};
    clsErrorReport report;
    bool success = false;
    graphics::RecordingMapWindowHost window;
    runtime::RecordingProgressSink statusBar;
    graphics::clsMapStructure map;
    graphics::clsSpatialMapper mapper;
};

// Develops the map into the state, then draws it from there. The plot range must be exactly 0 to
// 1, whatever probabilities the four samples produce.
TEST_F(DecisionPicturesTest, ProbabilityMapIsColouredOverZeroToOne)
{
    modDecisionMapsOfState::DevelopProbabilityMap({}, {}, services, success, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
    Draw(9);
    EXPECT_EQ(map.DataPlotMinimum(), 0);
    EXPECT_EQ(map.DataPlotMaximum(), 1);
    EXPECT_EQ(map.StatusBarMessage, QStringLiteral("Cleanup Goal: 2.5"));
    // One filled box for each block of the 4 x 4 grid, so no block is skipped and nothing else on
    // this surface is drawn as a filled box.
    EXPECT_EQ(window.pictureBox.RecordsOf(draw::Event::FilledBox).size(), 16u);
}

// The fixture is new for each test, so the remedial map is developed here without the probability
// step having run.
TEST_F(DecisionPicturesTest, AreaOfConcernPaintsTheRemediatedBlocksGrey)
{
    modDecisionMapsOfState::DevelopRemedialMap({}, {}, services, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
    // A count strictly between 0 and 16 makes both colours necessary. With 0 or 16 the checks
    // below could pass on a picture of a single colour.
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
    // Together with the grey count this leaves white for all other blocks: 6 remediated blocks,
    // for example, would need 10 white ones.
    EXPECT_EQ(grey + white, 16);
}

// Compares the remediated measure with the block count of the same run, so the test does not
// depend on how many blocks the kriging selects.
TEST_F(DecisionPicturesTest, TheAreaOfConcernIsAVolumeOnlyWhenTheDataVaryInDepth)
{
    struct Case {
        bool workspaceHasDepth;
        bool dataVaryInDepth;
        // Measure of one block: 10 x 10 = 100 as an area, 10 x 10 x 10 = 1000 as a volume.
        double blockMeasure;  // 10 m blocks, 10 m layers
    };
    // Kriging through depth needs the model's vertical range.
    State().StructuralModels->Item(QStringLiteral("1"))->BasicCorrelationModels().Item(1)->FirstModel().setZRange(50);
    // The first two cases differ only in whether the data vary in depth, which shows that this
    // flag decides and that a workspace with depth still yields an area.
    for (const Case c : {Case{true, false, 100}, Case{true, true, 1000}, Case{false, false, 100}}) {
        State().ThreeDimensionalFramework = c.workspaceHasDepth;
        State().DataIsThreeDimensional = c.dataVaryInDepth;
        // A new report for each case keeps an error from one case out of the next.
        clsErrorReport trail;
        modDecisionMapsOfState::DevelopRemedialMap({}, {}, services, trail);
        ASSERT_EQ(trail.ErrorID(), 0) << trail.ErrorDescription().toStdString();
        // With no blocks the comparison below would be 0 against 0 and hold for either measure.
        ASSERT_GT(State().BlocksToRemediate, 0);
        // For example, 6 blocks must give 600 as an area and 6000 as a volume.
        EXPECT_DOUBLE_EQ(State().AreaToRemediate, double(State().BlocksToRemediate) * c.blockMeasure)
            << c.workspaceHasDepth << c.dataVaryInDepth;
    }
}

}  // namespace
