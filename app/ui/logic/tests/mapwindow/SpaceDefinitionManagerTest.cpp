#include "PolygonFakes.h"

#include "app/ui/logic/mapwindow/SpaceDefinitionManagerModel.h"

#include <gtest/gtest.h>

using namespace modPolygonalCode;
using namespace uilogic;

namespace {

struct FakeManagerWindows : SpaceDefinitionManagerWindows {
    QStringList calls;
    void AskForNewDefinitionName() override
    {
        calls << "name";
        State().SpaceDefinitions.Name(State().CurrentSpaceDefinition) = "Copy name";
    }
    void HideManager() override { calls << "hide"; }
    void UnloadManager() override { calls << "unload"; }
    void RaiseSpaceDefinitionKey() override { calls << "raise key"; }
    void ShowPolygonCollection() override { calls << "collection"; }
    void Redraw() override { calls << "redraw"; }
    void CrossHairPointer() override { calls << "cross-hair"; }
    void LoadPolygonLineControls() override { calls << "line controls"; }
};

struct ManagerTest : ::testing::Test {
    ProgramStateScope scope;
    ProgramState& s = State();
    FakeManagerWindows windows;
    SpaceDefinitionManagerModel manager{windows, s};

    // Definition d: `levels` levels of one line each, every value distinct, depth bounds of
    // level l from l - 1 to l.
    void Define(qint32 d, const QString& name, qint32 levels)
    {
        auto& defs = s.SpaceDefinitions;
        defs.NumberOfSpaceDefinitions = std::max<qint16>(defs.NumberOfSpaceDefinitions, qint16(d));
        defs.Name(d) = name;
        defs.LevelCount(d) = levels;
        for (qint32 l = 1; l <= levels; ++l) {
            defs.LineCount(d, l) = 1;
            for (int v = LineX1; v <= LineY2; ++v)
                defs.LineValue(d, l, 1, v) = 100 * d + 10 * l + v;
            defs.LineValue(d, l, 1, LineZLow) = l - 1;
            defs.LineValue(d, l, 1, LineZHigh) = l;
        }
    }
};

} // namespace

TEST_F(ManagerTest, WithoutDefinitionsOnlyNewAndCloseAct)
{
    manager.Form_Load();
    const SpaceDefinitionManagerView& v = manager.View();
    EXPECT_TRUE(v.Items.isEmpty());
    EXPECT_FALSE(v.ListEnabled || v.ApplyEnabled || v.DeleteEnabled || v.CopyEnabled);
    EXPECT_TRUE(v.NewEnabled);
    for (int button : {ApplyButton, CopyButton, DeleteButton})
        manager.Command1_Click(button);
    EXPECT_EQ(s.SpaceDefinitions.NumberOfSpaceDefinitions, 0);
    EXPECT_TRUE(windows.calls.isEmpty());

    s.WorkingPolygons.CurrentPolygonLevel = 2;
    s.WorkingPolygons.WorkingPolygonLineCount(2) = 5;
    manager.Command1_Click(NewButton);
    EXPECT_EQ(s.SpaceDefinitions.NumberOfSpaceDefinitions, 1);
    EXPECT_EQ(s.CurrentSpaceDefinition, 1);
    EXPECT_TRUE(s.SpaceDefinitionToolOn && s.PolygonIsBeingDrawn && s.SpaceDefinitionIsBeingDrawn);
    EXPECT_FALSE(s.PolygonIsFinished || s.PolygonIsBeingEdited);
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(2), 0);
    EXPECT_EQ(windows.calls, (QStringList{"cross-hair", "hide"}));
}

TEST_F(ManagerTest, CopyMakesTheThirtiethThenNewAndCopyAreOff)
{
    for (qint32 d = 1; d <= 29; ++d)
        Define(d, QString("D%1").arg(d), 3);
    s.CurrentSpaceDefinition = 2;
    manager.Form_Load();
    EXPECT_TRUE(manager.View().CopyEnabled && manager.View().NewEnabled);
    manager.Command1_Click(CopyButton);
    EXPECT_EQ(s.SpaceDefinitions.NumberOfSpaceDefinitions, 30);
    EXPECT_EQ(s.CurrentSpaceDefinition, 30);
    EXPECT_EQ(s.SpaceDefinitions.Name(30), "Copy name");
    EXPECT_EQ(s.SpaceDefinitions.LevelCount(30), 3);
    EXPECT_EQ(s.SpaceDefinitions.LineValue(30, 3, 1, LineY2), 234);
    EXPECT_EQ(s.SpaceDefinitions.LineValue(30, 3, 1, LineZHigh), 3);
    EXPECT_EQ(manager.View().ListIndex, 29);
    EXPECT_FALSE(manager.View().CopyEnabled || manager.View().NewEnabled);
    manager.Command1_Click(NewButton);
    EXPECT_EQ(s.SpaceDefinitions.NumberOfSpaceDefinitions, 30);
}

// Every value moves down with its definition, the depth bounds too whatever the data.
TEST_F(ManagerTest, DeletingMovesTheLaterDefinitionsWhole)
{
    Define(1, "North", 2);
    Define(2, "Pit", 3);
    Define(3, "Tank", 2);
    s.DataIsThreeDimensional = false;
    s.CurrentSpaceDefinition = 2;
    manager.Form_Load();
    manager.Command1_Click(DeleteButton);
    const auto& d = s.SpaceDefinitions;
    EXPECT_EQ(d.NumberOfSpaceDefinitions, 2);
    EXPECT_EQ(s.CurrentSpaceDefinition, 2);
    EXPECT_EQ(manager.View().Items, (QStringList{"North", "Tank"}));
    EXPECT_EQ(d.Name(2), "Tank");
    EXPECT_EQ(d.LevelCount(2), 2);
    EXPECT_EQ(d.LineCount(2, 3), 0);
    for (int v = LineX1; v <= LineY2; ++v)
        EXPECT_EQ(d.LineValue(2, 2, 1, v), 320 + v);
    EXPECT_EQ(d.LineValue(2, 2, 1, LineZLow), 1);
    EXPECT_EQ(d.LineValue(2, 2, 1, LineZHigh), 2);
    EXPECT_EQ(d.Name(3), "");
    EXPECT_EQ(d.LineCount(3, 1), 0);
    EXPECT_EQ(d.LineValue(3, 1, 1, LineZHigh), 0);

    s.SpaceDefinitions = SpaceDefinitionArrays();
    Define(1, "Only", 1);
    s.CurrentSpaceDefinition = 1;
    manager.Form_Load();
    manager.Command1_Click(DeleteButton);
    EXPECT_EQ(s.SpaceDefinitions.NumberOfSpaceDefinitions, 0);
    EXPECT_EQ(s.CurrentSpaceDefinition, 0);
    EXPECT_TRUE(manager.View().Items.isEmpty());
    EXPECT_FALSE(manager.View().ListEnabled || manager.View().DeleteEnabled);
}

// With no entry chosen the slot would be 0: the buttons that act on the entry stay off.
TEST_F(ManagerTest, WithoutAChosenEntryApplyCopyAndDeleteDoNothing)
{
    Define(1, "North", 1);
    Define(2, "Pit", 1);
    s.CurrentSpaceDefinition = 0;
    manager.Form_Load();
    const SpaceDefinitionManagerView& v = manager.View();
    EXPECT_EQ(v.ListIndex, -1);
    EXPECT_TRUE(v.ListEnabled && v.NewEnabled);
    EXPECT_FALSE(v.ApplyEnabled || v.DeleteEnabled || v.CopyEnabled);
    manager.Command1_Click(DeleteButton);
    EXPECT_EQ(s.SpaceDefinitions.Name(1), "North");
    EXPECT_EQ(s.SpaceDefinitions.NumberOfSpaceDefinitions, 2);

    manager.Combo1_Click(1);
    EXPECT_EQ(s.CurrentSpaceDefinition, 2);
    EXPECT_TRUE(v.ApplyEnabled && v.DeleteEnabled && v.CopyEnabled);
}

TEST_F(ManagerTest, ApplyUsesTheDefinitionWhenItsLevelsFitTheDataPicture)
{
    Define(1, "Layers", 4);
    s.PictureContent = 1;
    s.SpaceDefinitionToolOn = true;
    s.CurrentXYDataLevel = 3;
    for (const qint32 boundaries : {5, 6}) {
        SCOPED_TRACE(boundaries);
        s.DataLevelCounts = runtime::Array1<long>(0, 2);
        s.DataLevelCounts(2) = boundaries;
        s.ZDataLevels = runtime::Array1<double>(1, boundaries);
        for (qint32 i = 1; i <= boundaries; ++i)
            s.ZDataLevels(i) = i - 1;
        s.CurrentSpaceDefinition = 1;
        s.PolygonIsFinished = s.SpaceDefinitionIsBeingDrawn = s.PolygonIsBeingEdited = false;
        windows.calls.clear();
        manager.Form_Load();
        manager.Command1_Click(ApplyButton);
        EXPECT_EQ(s.WorkingPolygons.WorkingPolygonNumberOfLevels, 4);
        EXPECT_EQ(s.WorkingPolygons.WorkingPolygon(4, 1, LineX1), 141);
        EXPECT_FALSE(s.SpaceDefinitionLayeringMismatch);
        if (boundaries == 5) {
            EXPECT_TRUE(s.PolygonIsFinished);
            EXPECT_FALSE(s.SpaceDefinitionIsBeingDrawn);
            EXPECT_EQ(s.WorkingPolygons.CurrentPolygonLevel, 3);
            EXPECT_EQ(windows.calls, (QStringList{"line controls", "hide"}));
        } else {
            EXPECT_FALSE(s.PolygonIsFinished);
            EXPECT_TRUE(s.SpaceDefinitionIsBeingDrawn);
            EXPECT_EQ(windows.calls, (QStringList{"hide", "collection"}));
        }
    }
}

TEST_F(ManagerTest, NewAfterAnAppliedDefinitionRedrawsWithoutIt)
{
    Define(1, "Pit", 1);
    s.CurrentSpaceDefinition = 1;
    s.PolygonIsFinished = true;
    manager.Form_Load();
    manager.Command1_Click(NewButton);
    EXPECT_EQ(windows.calls.first(), "redraw");
    EXPECT_EQ(s.CurrentSpaceDefinition, 2);
    EXPECT_EQ(s.SpaceDefinitions.Name(2), "");
}

TEST_F(ManagerTest, CloseLeavesTheToolOffAndItsKeyRaised)
{
    s.SpaceDefinitionToolOn = true;
    manager.Form_Load();
    manager.Command1_Click(CloseButton);
    EXPECT_FALSE(s.SpaceDefinitionToolOn);
    EXPECT_EQ(windows.calls, (QStringList{"unload", "raise key"}));
}
