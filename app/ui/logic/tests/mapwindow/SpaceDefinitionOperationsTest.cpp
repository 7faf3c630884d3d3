#include "FakeWindows.h"

#include "app/picture/clsMapStructure.h"
#include "app/ui/logic/mapwindow/modPolygonalCode.h"
#include "platform/draw/RecordingSurface.h"

#include <gtest/gtest.h>

using namespace modPolygonalCode;
using uilogic::QuestionAnswer;

namespace {

// A square of side 10 at (x, y) as lines 1..4 of a level, with its depth bounds.
void PutSquare(ProgramState& s, qint32 level, double x, double y, double zLow, double zHigh)
{
    auto& w = s.WorkingPolygons;
    const double corners[5][2] = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}, {x, y}};
    for (qint32 i = 1; i <= 4; ++i) {
        w.WorkingPolygon.SetLine(level, i, corners[i - 1][0], corners[i - 1][1], corners[i][0], corners[i][1]);
        w.WorkingPolygon(level, i, LineZLow) = zLow;
        w.WorkingPolygon(level, i, LineZHigh) = zHigh;
    }
    w.WorkingPolygonLineCount(level) = 4;
}

// The working polygons copied into definition d under a name.
void StoreAs(ProgramState& s, qint32 d, const QString& name)
{
    auto& defs = s.SpaceDefinitions;
    defs.NumberOfSpaceDefinitions = std::max<qint16>(defs.NumberOfSpaceDefinitions, qint16(d));
    defs.Name(d) = name;
    const auto& w = s.WorkingPolygons;
    defs.LevelCount(d) = w.WorkingPolygonNumberOfLevels;
    for (qint32 level = 1; level <= w.WorkingPolygonNumberOfLevels; ++level) {
        defs.LineCount(d, level) = w.WorkingPolygonLineCount(level);
        for (qint32 line = 1; line <= w.WorkingPolygonLineCount(level); ++line)
            for (int v = 1; v <= 6; ++v)
                defs.LineValue(d, level, line, v) = w.WorkingPolygon(level, line, v);
    }
}

struct SpaceDefinitions : ::testing::Test {
    ProgramStateScope scope;
    ProgramState& s = State();
    FakeWindows windows;

    void SetUp() override
    {
        s.PictureProperties = std::make_shared<clsPictureProperties>();
        s.WorkingPolygons.WorkingPolygonNumberOfLevels = 1;
        s.WorkingPolygons.CurrentPolygonLevel = 1;
        PutSquare(s, 1, 0, 0, 0, 5);
        StoreAs(s, 1, "Pit");
        s.CurrentSpaceDefinition = 1;
    }
};

} // namespace

TEST_F(SpaceDefinitions, WhatCountsAsAChange)
{
    struct Case {
        const char* what;
        double stored, working;
        int value;
        bool depth;
        bool changed;
    };
    const Case cases[] = {
        {"within 0.00001 relative", 1000, 1000.009, LineX2, false, false},
        {"beyond 0.00001 relative", 1000, 1000.02, LineX2, false, true},
        {"stored 0, working 0.000001: the working value divides", 0, 0.000001, LineX1, false, true},
        {"stored 0, working 0", 0, 0, LineX1, false, false},
        {"other depth bounds without depth in the workspace", 5, 7, LineZHigh, false, false},
        {"other depth bounds with depth", 5, 7, LineZHigh, true, true},
    };
    for (const Case& c : cases) {
        s.ThreeDimensionalFramework = c.depth;
        s.SpaceDefinitions.LineValue(1, 1, 1, c.value) = c.stored;
        s.WorkingPolygons.WorkingPolygon(1, 1, c.value) = c.working;
        EXPECT_EQ(WorkingPolygonsDifferFromSpaceDefinition(), c.changed) << c.what;
        PutSquare(s, 1, 0, 0, 0, 5);
        StoreAs(s, 1, "Pit");
    }
    s.WorkingPolygons.WorkingPolygonLineCount(1) = 3;
    EXPECT_TRUE(WorkingPolygonsDifferFromSpaceDefinition()) << "another line count";
}

TEST_F(SpaceDefinitions, StoringAskWhetherToRenameOnlyAChangedDefinition)
{
    // Equal within the tolerance: nothing stored, nothing asked.
    s.WorkingPolygons.WorkingPolygon(1, 2, LineX1) = 10.00001;
    StoreWorkingPolygonsInSpaceDefinition(windows);
    EXPECT_TRUE(windows.questions.isEmpty());
    EXPECT_EQ(s.SpaceDefinitions.LineValue(1, 1, 2, LineX1), 10);

    // Cancel: nothing stored.
    s.WorkingPolygons.WorkingPolygon(1, 2, LineX1) = 12;
    windows.answers = {QuestionAnswer::Cancel};
    StoreWorkingPolygonsInSpaceDefinition(windows);
    EXPECT_EQ(windows.questions, QStringList{"The space definition (Pit)has changed.  Do you want to rename it?"});
    EXPECT_EQ(s.SpaceDefinitions.LineValue(1, 1, 2, LineX1), 10);

    // No: overwritten under its name.
    windows.answers = {QuestionAnswer::No};
    StoreWorkingPolygonsInSpaceDefinition(windows);
    EXPECT_EQ(s.SpaceDefinitions.LineValue(1, 1, 2, LineX1), 12);
    EXPECT_EQ(s.SpaceDefinitions.NumberOfSpaceDefinitions, 1);
    EXPECT_FALSE(windows.calls.contains("name"));

    // Yes: a new, named definition; the old one keeps its content.
    s.WorkingPolygons.WorkingPolygon(1, 2, LineX1) = 14;
    windows.answers = {QuestionAnswer::Yes};
    StoreWorkingPolygonsInSpaceDefinition(windows);
    EXPECT_EQ(s.SpaceDefinitions.NumberOfSpaceDefinitions, 2);
    EXPECT_EQ(s.CurrentSpaceDefinition, 2);
    EXPECT_EQ(s.SpaceDefinitions.Name(2), "Typed name");
    EXPECT_EQ(s.SpaceDefinitions.LineValue(2, 1, 2, LineX1), 14);
    EXPECT_EQ(s.SpaceDefinitions.LineValue(1, 1, 2, LineX1), 12);
    EXPECT_EQ(windows.calls, (QStringList{"name", "manager list"}));
}

TEST_F(SpaceDefinitions, YesWithThirtyStoredTellsAndStoresNothing)
{
    for (qint32 d = 2; d <= 30; ++d)
        StoreAs(s, d, QString("Area %1").arg(d));
    s.WorkingPolygons.WorkingPolygon(1, 2, LineX1) = 12;
    windows.answers = {QuestionAnswer::Yes};
    StoreWorkingPolygonsInSpaceDefinition(windows);
    ASSERT_EQ(windows.questions.size(), 2);
    EXPECT_EQ(windows.questions[1], StoreIsFullText());
    EXPECT_TRUE(windows.questions[1].contains("30 space definitions"));
    EXPECT_EQ(s.SpaceDefinitions.NumberOfSpaceDefinitions, 30);
    EXPECT_EQ(s.CurrentSpaceDefinition, 1);
    EXPECT_EQ(s.SpaceDefinitions.LineValue(1, 1, 2, LineX1), 10);
    EXPECT_TRUE(windows.calls.isEmpty());
}

TEST_F(SpaceDefinitions, AnUnnamedDefinitionIsNamedThenStored)
{
    s.SpaceDefinitions.NumberOfSpaceDefinitions = 2;
    s.SpaceDefinitions.Name(2) = "";
    s.CurrentSpaceDefinition = 2;
    StoreWorkingPolygonsInSpaceDefinition(windows);
    EXPECT_TRUE(windows.questions.isEmpty());
    EXPECT_EQ(s.SpaceDefinitions.Name(2), "Typed name");
    EXPECT_EQ(s.SpaceDefinitions.LineCount(2, 1), 4);
}

TEST_F(SpaceDefinitions, ClearingEmptiesEveryLevelWhateverTheDefinitionHolds)
{
    // The current definition has one level; lines drawn on level 7 must go as well.
    PutSquare(s, 7, 50, 50, 0, 5);
    s.WorkingPolygons.WorkingPolygonNumberOfLevels = 7;
    ClearWorkingPolygons();
    for (qint32 level : {1, 7}) {
        EXPECT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(level), 0) << level;
        EXPECT_EQ(s.WorkingPolygons.WorkingPolygon(level, 1, LineX1), 0) << level;
    }
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(30), 0);
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygonNumberOfLevels, 7);
}

TEST_F(SpaceDefinitions, CapturingTakesTheMapLinesWithTheSliceBounds)
{
    s.PictureProperties->ZCrossMin = 2;
    s.PictureProperties->ZCrossMax = 4;
    uilogic::MapOverlayModel overlay;
    s.WorkingPolygons.WorkingPolygonLineCount(1) = 300;
    overlay.PolygonLineControls.resize(300);
    for (int i = 0; i < 300; ++i)
        overlay.PolygonLineControls[std::size_t(i)] = {double(i), 1, double(i + 1), 2, true};
    CapturePolygonLinesFromMap(overlay, windows);
    EXPECT_TRUE(windows.questions.isEmpty());
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygon(1, 300, LineX1), 299);
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygon(1, 300, LineZLow), 2);
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygon(1, 300, LineZHigh), 4);

    s.WorkingPolygons.WorkingPolygonLineCount(1) = 301;
    overlay.PolygonLineControls.resize(301);
    overlay.PolygonLineControls[0].X1 = -77;
    CapturePolygonLinesFromMap(overlay, windows);
    EXPECT_EQ(windows.questions, QStringList{"Only 300 per polygon is allowed."});
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygon(1, 1, LineX1), 0);
}

TEST_F(SpaceDefinitions, LineControlsFollowLoadPositionHideAndUnload)
{
    uilogic::MapOverlayModel overlay;
    LoadPolygonLineControls(overlay);
    ASSERT_EQ(overlay.PolygonLineControls.size(), 4u);
    EXPECT_EQ(overlay.VisibleLineCount(), 4);
    // Element k shows working line k + 1.
    EXPECT_EQ(overlay.PolygonLineControls[1].X1, 10);
    EXPECT_EQ(overlay.PolygonLineControls[1].Y2, 10);

    HidePolygonLineControls(overlay);
    EXPECT_EQ(overlay.PolygonLineControls.size(), 4u);
    EXPECT_EQ(overlay.VisibleLineCount(), 0);

    overlay.VertexCircle.resize(5);
    s.PolygonIsBeingEdited = true;
    PositionPolygonLineControls(overlay);
    UnloadPolygonLineControls(overlay);
    EXPECT_EQ(overlay.PolygonLineControls.size(), 1u);
    EXPECT_EQ(overlay.VisibleLineCount(), 0);
    EXPECT_EQ(overlay.VertexCircle.size(), 1u);
}

TEST_F(SpaceDefinitions, ThePolygonIsDrawnOnlyOnTheFinishedOrEditedPlanView)
{
    draw::RecordingSurface surface;
    graphics::clsMapStructure map;
    map.setPictureBox(&surface);
    s.PictureProperties->ShowingXY = true;
    s.SelectToolOn = true;

    s.PolygonIsBeingDrawn = true;  // only drawing
    DrawPolygonOnPicture(map);
    EXPECT_TRUE(surface.Records().empty());

    s.PolygonIsFinished = true;
    s.PictureProperties->ShowingXY = false;  // a cross-section
    s.PictureProperties->ShowingXZ = true;
    DrawPolygonOnPicture(map);
    EXPECT_TRUE(surface.Records().empty());

    s.PictureProperties->ShowingXY = true;
    DrawPolygonOnPicture(map);
    const auto lines = surface.RecordsOf(draw::Event::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].x1, 10);
    EXPECT_EQ(lines[2].y2, 10);
    EXPECT_EQ(lines[2].color, draw::kBlack);
}

TEST_F(SpaceDefinitions, ExtentsOverLevelsWithoutLinesStayAtTheirStart)
{
    s.WorkingPolygons.WorkingPolygonLineCount(1) = 0;
    const auto empty = DeterminePolygonalExtents(s.WorkingPolygons.WorkingPolygon,
                                                 s.WorkingPolygons.WorkingPolygonLineCount, 3);
    EXPECT_EQ(empty.XMinimum, 1E+20);
    EXPECT_EQ(empty.XMaximum, -1E+20);
    EXPECT_EQ(empty.YMinimum, 1E+20);
    EXPECT_EQ(empty.ZMaximum, -1E+20);

    PutSquare(s, 2, -5, 20, 3, 6);
    const auto e = DeterminePolygonalExtents(s.WorkingPolygons.WorkingPolygon,
                                             s.WorkingPolygons.WorkingPolygonLineCount, 3);
    EXPECT_EQ(e.XMinimum, -5);
    EXPECT_EQ(e.XMaximum, 5);
    EXPECT_EQ(e.YMinimum, 20);
    EXPECT_EQ(e.YMaximum, 30);
    EXPECT_EQ(e.ZMinimum, 3);
    EXPECT_EQ(e.ZMaximum, 6);
}

TEST(SpaceDefinitionNames, EmptyAndExistingNamesAreRefused)
{
    SpaceDefinitionArrays defs;
    EXPECT_EQ(NewDefinitionNameRefusal("", defs), "Not a valid name.  Try another.");
    defs.NumberOfSpaceDefinitions = 2;
    defs.Name(1) = "Pit";
    defs.Name(2) = "Lagoon";
    EXPECT_EQ(NewDefinitionNameRefusal("Lagoon", defs), "Name already exists.  Try a new name.");
    EXPECT_EQ(NewDefinitionNameRefusal("lagoon", defs), "");
    EXPECT_EQ(NewDefinitionNameRefusal("Trench", defs), "");
}

// The layering check against the levels of the picture shown.
struct Layering : SpaceDefinitions {
    std::shared_ptr<clsGeospatialParameters> grid = std::make_shared<clsGeospatialParameters>();

    void SetUp() override
    {
        SpaceDefinitions::SetUp();
        s.DataLevelCounts = runtime::Array1<long>::FromVector({5, 5, 5, 0}, 0);
        s.ZDataLevels = runtime::Array1<double>::FromVector({0, 0, 2, 4, 6, 8}, 0);
        s.GeospatialParameters = std::make_shared<colGeospatialParameters>();
        s.CurrentContaminantIndex = 1;
        s.GeospatialParameters->Add("1", grid);
        s.DataSpatialExtent = std::make_shared<clsDataSpatialExtent>();
        s.DataSpatialExtent->setVerticalMinimum(1);
        grid->setNumberOfZ(4);
        grid->setZBegin(1);
        grid->setZSize(2);
    }

    // Definition 1 with 4 levels: the square on the levels given with its bounds.
    void Definition(std::initializer_list<std::tuple<qint32, double, double>> levels)
    {
        s.WorkingPolygons.WorkingPolygonNumberOfLevels = 4;
        for (qint32 l = 1; l <= 4; ++l)
            s.WorkingPolygons.WorkingPolygonLineCount(l) = 0;
        for (const auto& [level, low, high] : levels)
            PutSquare(s, level, 0, 0, low, high);
        StoreAs(s, 1, "Pit");
    }
};

TEST_F(Layering, ADataPictureNeedsConsecutiveDepthBoundaries)
{
    s.PictureContent = 1;
    s.SpaceDefinitionToolOn = true;
    Definition({{1, 0, 2}, {3, 4, 6}});  // level 2 and 4 without lines pass
    CheckSpaceDefinitionLayering();
    EXPECT_FALSE(s.SpaceDefinitionLayeringMismatch);

    Definition({{1, 0, 2}, {3, 4, 7}});
    CheckSpaceDefinitionLayering();
    EXPECT_TRUE(s.SpaceDefinitionLayeringMismatch);

    Definition({{1, 0, 2}});
    s.SpaceDefinitions.LevelCount(1) = 3;  // 3 levels against 4 depth layers
    CheckSpaceDefinitionLayering();
    EXPECT_TRUE(s.SpaceDefinitionLayeringMismatch);

    s.PictureContent = 12;  // a picture of another content takes no part
    CheckSpaceDefinitionLayering();
    EXPECT_FALSE(s.SpaceDefinitionLayeringMismatch);
}

TEST_F(Layering, AGridPictureNeedsItsLayers)
{
    s.PictureContent = 8;
    s.SpaceDefinitionToolOn = true;
    s.ThreeDimensionalFramework = true;
    s.StartEstimationAtDepthZero = true;
    Definition({{1, 0, 2}, {2, 2, 4}});
    CheckSpaceDefinitionLayering();
    EXPECT_FALSE(s.SpaceDefinitionLayeringMismatch);

    s.StartEstimationAtDepthZero = false;  // level 1 must now span 1 to 3
    CheckSpaceDefinitionLayering();
    EXPECT_TRUE(s.SpaceDefinitionLayeringMismatch);

    grid->setNumberOfZ(5);
    Definition({{1, 1, 3}});
    CheckSpaceDefinitionLayering();
    EXPECT_TRUE(s.SpaceDefinitionLayeringMismatch);

    // The select tool tests the working polygons against the grid's own layers.
    grid->setNumberOfZ(4);
    s.SpaceDefinitionToolOn = false;
    s.SelectToolOn = true;
    Definition({{2, 3, 5}});
    CheckSpaceDefinitionLayering();
    EXPECT_FALSE(s.SpaceDefinitionLayeringMismatch);
    Definition({{2, 2, 4}});
    CheckSpaceDefinitionLayering();
    EXPECT_TRUE(s.SpaceDefinitionLayeringMismatch);
}
