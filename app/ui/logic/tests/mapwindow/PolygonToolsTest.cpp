/*
 * Checks the two toggles of the map's toolbar that start and end polygon work, the select tool and
 * the space definition tool. Each toggle reads the picture content and the tool's current flag,
 * then sets the drawing flags, prepares or empties the polygon levels and tells the windows what
 * to update. The fixture describes a data picture and a grid picture at once, so a test chooses
 * between them by the picture content. The space definition tool also depends on what its manager
 * leaves in the state before it returns.
 */
#include "PolygonFakes.h"

#include "app/modelling/parameters/colGeospatialParameters.h"
#include "app/ui/logic/mapwindow/PolygonTools.h"
#include "app/ui/logic/mapwindow/SpaceDefinitionManagerModel.h"

#include <gtest/gtest.h>

using namespace modPolygonalCode;
using namespace uilogic;

namespace {

struct ToolsTest : ::testing::Test {
    ProgramStateScope scope;
    ProgramState& s = State();
    FakeWindows windows;
    FakePolygonWindows tools;
    MapOverlayModel overlay;
    PolygonTools polygonTools{overlay, windows, tools, s};

    void SetUp() override
    {
        s.PictureProperties = std::make_shared<clsPictureProperties>();
        s.PictureContent = 1;
        s.DecisionFramework = 1;
        s.CurrentContaminantIndex = 1;
        s.GeospatialParameters = std::make_shared<colGeospatialParameters>();
        auto grid = std::make_shared<clsGeospatialParameters>();
        // The grid has 4 layers and the data picture 3 levels, so the number of levels tells which
        // of the two was used.
        grid->setNumberOfZ(4);
        s.GeospatialParameters->Add("1", grid);
        s.CurrentZLayerIndex = runtime::Array1<long>(1, 1);
        s.CurrentZLayerIndex(1) = 2;
        SetBoundaries(4);
        s.CurrentXYDataLevel = 2;
        s.NumberOfData = 3;
        s.DataIsIncluded = runtime::Array1<bool>(1, 3);
        s.IncludeFlags = runtime::Array1<bool>(1, 2);
    }
    // The entries are boundaries, and n of them enclose n - 1 levels: 4 boundaries give 3 levels.
    void SetBoundaries(long n)
    {
        s.DataLevelCounts = runtime::Array1<long>(0, 2);
        s.DataLevelCounts(2) = n;
    }
    void Clear()
    {
        windows.calls.clear();
        tools.calls.clear();
        windows.questions.clear();
    }
};

} // namespace

TEST_F(ToolsTest, SelectOnPreparesTheLevelsOfDataAndGridPicturesOnly)
{
    struct Case {
        qint32 content;
        qint16 level;
        qint32 levels;
    };
    for (const Case c : {Case{1, 2, 3}, Case{14, 2, 4}, Case{2, 9, 0}}) {
        SCOPED_TRACE(c.content);
        s.PictureContent = c.content;
        s.SelectToolOn = false;
        s.ShiftMode = true;
        // Stale values that a prepared picture has to replace. Content 2 prepares nothing, so
        // there the 9, the 0 and the line counts of 7 must survive.
        s.WorkingPolygons.CurrentPolygonLevel = 9;
        s.WorkingPolygons.WorkingPolygonNumberOfLevels = 0;
        for (qint32 l = 1; l <= 5; ++l)
            s.WorkingPolygons.WorkingPolygonLineCount(l) = 7;
        Clear();
        polygonTools.SelectToolControl();
        // The select tool sets the flag for a space definition being drawn as well, though the
        // space definition tool itself is not on.
        EXPECT_TRUE(s.SelectToolOn && s.PolygonIsBeingDrawn && s.SpaceDefinitionIsBeingDrawn);
        EXPECT_FALSE(s.ShiftMode || s.PolygonIsBeingEdited || s.PolygonIsFinished);
        EXPECT_TRUE(tools.selectChecked);
        EXPECT_TRUE(tools.calls.contains("cross-hair"));
        EXPECT_EQ(s.WorkingPolygons.CurrentPolygonLevel, c.level);
        EXPECT_EQ(s.WorkingPolygons.WorkingPolygonNumberOfLevels, c.levels);
        // A data picture clears its boundaries' count of levels, a grid picture its layers.
        const qint32 cleared = c.content == 1 ? 4 : c.levels;
        for (qint32 l = 1; l <= 5; ++l)
            EXPECT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(l), l <= cleared ? 0 : 7) << l;
        EXPECT_EQ(windows.calls, QStringList{"rules"});
    }
}

TEST_F(ToolsTest, SelectOffEmptiesThePolygonsIncludesEverythingAndRedraws)
{
    struct Case {
        qint32 content;
        bool threeD;
        QStringList calls;
    };
    // The data and grid pictures are refreshed through their toolbar keys, content 14 by a plain
    // redraw.
    const Case cases[] = {{1, false, {"key DataTool"}}, {7, true, {"key GridTool"}}, {14, true, {"redraw"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        s.PictureContent = c.content;
        s.DataIsThreeDimensional = c.threeD;
        s.SelectToolOn = true;
        s.PolygonIsFinished = true;
        s.WorkingPolygons.CurrentPolygonLevel = 2;
        for (qint32 l = 1; l <= 3; ++l)
            PutPolygon(s, l, {{0, 0}, {1, 0}, {1, 1}});
        // The reference form auto&& also binds to a temporary proxy, so the assignment works
        // whichever way the array hands out its bools.
        for (auto&& f : s.DataIsIncluded)
            f = false;
        for (auto&& f : s.IncludeFlags)
            f = false;
        overlay.VertexCircle.resize(3);
        overlay.PolygonLineControls.resize(3);
        Clear();
        polygonTools.SelectToolControl();
        EXPECT_FALSE(s.SelectToolOn || s.PolygonIsFinished || s.PolygonIsBeingDrawn);
        EXPECT_EQ(windows.calls, c.calls);
        // With flat data only the current level 2 is emptied, and levels 1 and 3 keep their
        // triangles; with three-dimensional data all levels go.
        EXPECT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(1), c.threeD ? 0 : 3);
        EXPECT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(2), 0);
        EXPECT_EQ(s.WorkingPolygons.WorkingPolygon(3, 1, LineX2), c.threeD ? 0 : 1);
        EXPECT_EQ(overlay.VertexCircle.size(), 1u);
        EXPECT_EQ(overlay.PolygonLineControls.size(), 1u);
        EXPECT_TRUE(s.DataIsIncluded(1) && s.DataIsIncluded(3));
        // Data points are included again for each of these pictures, but the second set of flags
        // stays off on the data picture.
        EXPECT_EQ(s.IncludeFlags(2), c.content != 1);
        EXPECT_TRUE(tools.calls.contains("unload collection"));
    }
}

TEST_F(ToolsTest, TheSiteScaleWarningOnlyOnTheAreaOfConcernUnderTheSiteFramework)
{
    struct Case {
        qint32 content;
        qint32 framework;
        bool warned;
    };
    for (const Case c : {Case{10, 2, true}, Case{10, 1, false}, Case{14, 2, false}}) {
        s.PictureContent = c.content;
        s.DecisionFramework = c.framework;
        // The tool is off at the start of each case. The first pass turns it on and the second off
        // again, so the next case starts alike, and the warning is expected both times.
        for (bool on : {true, false}) {
            SCOPED_TRACE(QString("%1 %2 %3").arg(c.content).arg(c.framework).arg(on).toStdString());
            Clear();
            polygonTools.SelectToolControl();
            EXPECT_EQ(s.SelectToolOn, on);
            EXPECT_EQ(tools.calls.contains("warning WARNING!"), c.warned);
        }
    }
}

TEST_F(ToolsTest, APictureWithMoreThanThirtyLevelsIsRefused)
{
    // 33 boundaries enclose 32 levels, the number the message gives.
    SetBoundaries(33);
    polygonTools.SelectToolControl();
    polygonTools.SpaceDefinitionManagerControl();
    EXPECT_FALSE(s.SelectToolOn || s.SpaceDefinitionToolOn);
    // Both tools refuse with the same message, so the list holds it twice, once for each call.
    EXPECT_EQ(windows.questions,
              QStringList(2, "Polygons can be drawn on at most 30 levels; this picture has 32 levels."));
    // The level check comes before the manager is shown, so the user never gets to pick a
    // definition that could not be drawn.
    EXPECT_FALSE(tools.calls.contains("manager"));
}

TEST_F(ToolsTest, SpaceToolOffStoresTheEditedPolygonsAndRedraws)
{
    s.SpaceDefinitionToolOn = true;
    s.PolygonIsBeingEdited = true;
    s.SpaceDefinitions.NumberOfSpaceDefinitions = 1;
    s.SpaceDefinitions.Name(1) = "Pit";
    s.SpaceDefinitions.LevelCount(1) = 1;
    s.SpaceDefinitions.LineCount(1, 1) = 3;
    s.CurrentSpaceDefinition = 1;
    s.WorkingPolygons.WorkingPolygonNumberOfLevels = 1;
    PutPolygon(s, 1, {{0, 0}, {8, 0}, {4, 4}});
    overlay.VertexCircle.resize(4);
    // The answer to the one question asked during the toggle. The edited polygon is stored all the
    // same.
    windows.answers = {QuestionAnswer::No};
    polygonTools.SpaceDefinitionManagerControl();
    EXPECT_FALSE(s.SpaceDefinitionToolOn || s.PolygonIsBeingEdited || s.PolygonIsFinished);
    EXPECT_EQ(windows.questions.size(), 1);
    EXPECT_EQ(s.SpaceDefinitions.LineValue(1, 1, 2, LineX1), 8);
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(1), 0);
    EXPECT_EQ(overlay.VertexCircle.size(), 1u);
    // The redraw has to be the last step, so that the map shows the emptied polygons.
    EXPECT_TRUE(windows.calls.endsWith("redraw"));
    EXPECT_TRUE(tools.calls.contains("raise SpaceDefinitionManagerTool"));
}

// The manager is run through its own model: its buttons leave the flags the toggle acts on.
TEST_F(ToolsTest, SpaceToolOnActsOnWhatTheManagerLeft)
{
    // Most callbacks do nothing, because only the flags left in the state matter. The raised key
    // goes into the same list as the tool windows' calls, so the order between the two can be
    // checked.
    struct ManagerWindows : SpaceDefinitionManagerWindows {
        QStringList* calls;
        void AskForNewDefinitionName() override {}
        void HideManager() override {}
        void UnloadManager() override {}
        void RaiseSpaceDefinitionKey() override { *calls << "raise SpaceDefinitionManagerTool"; }
        void ShowPolygonCollection() override {}
        void Redraw() override {}
        void CrossHairPointer() override {}
        void LoadPolygonLineControls() override {}
    } managerWindows;
    // The pointer has no value until this line, so it must be set before the manager first runs.
    managerWindows.calls = &tools.calls;
    int button = CloseButton;
    // Captures by reference, so each run uses the value that button has at that moment, and a new
    // model is loaded every time. Applying needs a choice from the list first; index 0 is the
    // first entry.
    tools.manager = [&] {
        SpaceDefinitionManagerModel manager(managerWindows, s);
        manager.Form_Load();
        if (button == ApplyButton)
            manager.Combo1_Click(0);
        manager.Command1_Click(button);
    };

    polygonTools.SpaceDefinitionManagerControl();
    EXPECT_FALSE(s.SpaceDefinitionToolOn);
    // Closing chooses no definition, so the toolbar key comes back up and the tool stays off.
    EXPECT_TRUE(tools.calls.endsWith("raise SpaceDefinitionManagerTool"));
    EXPECT_FALSE(tools.finishedVisible);

    Clear();
    button = NewButton;
    polygonTools.SpaceDefinitionManagerControl();
    EXPECT_TRUE(s.SpaceDefinitionToolOn && s.SpaceDefinitionIsBeingDrawn);
    EXPECT_TRUE(tools.finishedVisible);
    // A new definition gets its levels from the picture: current level 2 out of 3.
    EXPECT_EQ(s.WorkingPolygons.CurrentPolygonLevel, 2);
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygonNumberOfLevels, 3);
    EXPECT_TRUE(tools.calls.endsWith("press SpaceDefinitionManagerTool"));

    // A stored definition whose levels fit: the polygonal view is set up.
    s.SpaceDefinitionToolOn = s.SpaceDefinitionIsBeingDrawn = s.PolygonIsBeingDrawn = false;
    s.SpaceDefinitions.Name(1) = "Pit";
    // Matches the 3 levels of the data picture, which the 4 boundaries in the next line enclose.
    s.SpaceDefinitions.LevelCount(1) = 3;
    s.ZDataLevels = runtime::Array1<double>(1, 4);
    Clear();
    button = ApplyButton;
    polygonTools.SpaceDefinitionManagerControl();
    EXPECT_TRUE(s.PolygonIsFinished);
    // The filter keeps the matching entries in order, so the status has to go from calculating to
    // ready, with other calls allowed in between.
    EXPECT_EQ(tools.calls.filter("status"), (QStringList{"status Calculating . . . ", "status Ready"}));
    EXPECT_TRUE(tools.calls.contains("inclusions"));
    EXPECT_TRUE(windows.calls.contains("redraw"));
}

TEST_F(ToolsTest, TheReleasesBeforeANewQueryNeitherWarnNorInclude)
{
    // This content and framework bring up the warning when the tool is toggled, so its absence
    // below comes from the release.
    s.PictureContent = 10;
    s.DecisionFramework = 2;
    s.SelectToolOn = true;
    s.PolygonIsFinished = true;
    polygonTools.TurnOffSelectToolForNewDataQuery();
    EXPECT_FALSE(s.SelectToolOn || s.PolygonIsFinished);
    // Still false as the fixture left it, whereas a normal switch-off would set it to true.
    EXPECT_FALSE(s.DataIsIncluded(1));
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_FALSE(tools.calls.contains("warning WARNING!"));

    s.PictureContent = 18;
    s.SpaceDefinitionToolOn = true;
    s.PolygonIsFinished = true;
    s.SpaceDefinitions.NumberOfSpaceDefinitions = 1;
    s.CurrentSpaceDefinition = 1;
    Clear();
    polygonTools.TurnOffSpaceDefinitionManagerForNewDataQuery();
    EXPECT_FALSE(s.SpaceDefinitionToolOn || s.PolygonIsFinished);
    // Releasing the space definition tool does press a key, unlike the select tool's release,
    // which makes no window call at all.
    EXPECT_TRUE(windows.calls.endsWith("key PointRiskTool"));
    EXPECT_FALSE(tools.calls.contains("warning WARNING!"));
    EXPECT_FALSE(s.DataIsIncluded(1));
}
