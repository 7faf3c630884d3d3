/*
 * Checks how user-placed sample points pass between the design collection, the map overlay and the
 * plain arrays of new samples, and how a design is then named and stored in a workspace database.
 * Placing and deleting change the collection and the overlay together, revealing and removing
 * change the overlay alone, and conversion reads the collection. A sample's key is the number of
 * its overlay slot as text. The refresh cases replace the naming dialog, the messages and the
 * window updates with callbacks that log their order.
 */
#include "app/modelling/designs/modSampleNodeQualification.h"
#include "app/ui/logic/controlpanel/PanelFill.h"
#include "app/ui/logic/mapwindow/modJudgementalSamples.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/tables/modDatabaseOperations_SampleDesigns.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace modJudgementalSamples;

namespace {

// The resulting arrays count from 1, not from 0 as the vector does.
runtime::Array1<double> Coordinates(std::vector<double> v) { return runtime::Array1<double>::FromVector(v); }

TEST(JudgementalSamples, PointsEnterHiddenAndTheSliceRevealsThem)
{
    colUserSamples samples;
    uilogic::MapOverlayModel overlay;
    AddJudgementalVertices(3, Coordinates({1, 2, 3}), Coordinates({10, 20, 30}), Coordinates({5, 7, 9}), samples, true, overlay);
    ASSERT_EQ(samples.Count(), 3);
    // Slot 0 is the template, so three points need four slots and point n sits in slot n.
    ASSERT_EQ(overlay.JudgementalSamplePoint.size(), 4u);
    // A number selects by position and a text by key.
    EXPECT_EQ(samples.Item(2)->Key, "2");
    EXPECT_EQ(samples.Item("3")->Northing, 30);
    for (const auto& point : overlay.JudgementalSamplePoint)
        EXPECT_FALSE(point.Visible);

    // Both bounds are inside the slice; a point outside it stays in the design.
    RevealJudgementalVertices(samples, 5, 7, overlay);
    EXPECT_FALSE(overlay.JudgementalSamplePoint[0].Visible) << "the template";
    EXPECT_TRUE(overlay.JudgementalSamplePoint[1].Visible);
    EXPECT_TRUE(overlay.JudgementalSamplePoint[2].Visible);
    EXPECT_FALSE(overlay.JudgementalSamplePoint[3].Visible);
    modSampleNodeQualification::NewSamples arrays;
    ConvertJudementalSampleCollectionToStandardNewSampleArrays(samples, arrays);
    // All three points are converted, although the third, at depth 9, is hidden by the slice from
    // 5 to 7.
    EXPECT_EQ(arrays.Identified, 3);
    EXPECT_EQ(arrays.Depth(3), 9);

    RemoveAllJudgementalVertices(overlay);
    EXPECT_EQ(overlay.JudgementalSamplePoint.size(), 1u);
    EXPECT_EQ(samples.Count(), 3) << "the design is not touched";

    colUserSamples flat;
    uilogic::MapOverlayModel flatOverlay;
    // With the flag false the given depths 5 and 7 are dropped and 0 is stored.
    AddJudgementalVertices(2, Coordinates({1, 2}), Coordinates({1, 2}), Coordinates({5, 7}), flat, false, flatOverlay);
    EXPECT_EQ(flat.Item(1)->Depth, 0);
    EXPECT_EQ(flat.Item(2)->Depth, 0);
}

TEST(JudgementalSamples, KeysAreNeverReusedAndDeletedPointsLeaveNoGap)
{
    colUserSamples samples;
    uilogic::MapOverlayModel overlay;
    PlaceUserSample(samples, overlay, 1, 10, 0);
    PlaceUserSample(samples, overlay, 2, 20, 0);
    PlaceUserSample(samples, overlay, 3, 30, 0);
    DeleteUserSample(samples, overlay, "2");
    // Deleting a key that is already gone does nothing.
    DeleteUserSample(samples, overlay, "2");
    // The slot is hidden and not erased, so the points after it keep their numbers.
    EXPECT_FALSE(overlay.JudgementalSamplePoint[2].Visible);
    // Two samples remain at this moment; a key taken from that count would be "3" and clash with a
    // living sample.
    EXPECT_EQ(PlaceUserSample(samples, overlay, 4, 40, 0), "4");

    // A hidden deleted point stays hidden when the slice is revealed again.
    RevealJudgementalVertices(samples, -1, 1, overlay);
    // All depths are 0 and lie within -1 to 1, so slot 2 would reappear if revealing went by slots
    // and not by the remaining samples.
    EXPECT_FALSE(overlay.JudgementalSamplePoint[2].Visible);

    modSampleNodeQualification::NewSamples arrays;
    // Four old entries are more than the three samples to convert, so appending to them or
    // overwriting just the front would show in the comparisons below.
    arrays.Append(99, 99, 99);
    arrays.Append(98, 98, 98);
    arrays.Append(97, 97, 97);
    arrays.Append(96, 96, 96);
    ConvertJudementalSampleCollectionToStandardNewSampleArrays(samples, arrays);
    EXPECT_EQ(arrays.Identified, 3);
    EXPECT_EQ(arrays.Easting, Coordinates({1, 3, 4}));
    EXPECT_EQ(arrays.Northing, Coordinates({10, 30, 40}));
}

// "Refresh" over a workspace database with its design list.
struct RefreshDesign : ::testing::Test {
    ProgramStateScope scope;
    testsupport::TempFolder folder;
    QStringList shown, calls;
    QString nameToGive = "Grid A";
    uilogic::ControlPanelModel panel;
    RefreshCalls refresh;

    RefreshDesign()
    {
        State().WorkspaceDatabase = dao::DbEngine::CreateDatabase(folder.file("w.pxa"));
        EXPECT_TRUE(modDatabaseOperations::CreateUserDefinedSamplesTable(State().WorkspaceDatabase).ok());
        // The design's name equals the first entry of the list, and this is the state in which a
        // refresh asks for a name.
        State().UserDefinedSampleDesignNames = runtime::Array1<QString>::FromVector({"(New)"});
        State().JudgmentalDesignName = "(New)";
        State().UserSamples = std::make_shared<colUserSamples>();
        // An empty name stands for a cancelled naming dialog.
        refresh.NameTheDesign = [this] {
            calls << "name";
            return nameToGive;
        };
        refresh.ShowMessage = [this](const QString& m) { shown << m; };
        // The panel's own fill, as the running program reaches it.
        refresh.FillInTheJudgementalComboBox = [this] {
            calls << "list";
            uilogic::FillInTheJudgementalComboBox(panel, State().UserDefinedSampleDesignNames,
                                                  State().JudgmentalDesignName);
        };
        refresh.ControlMenuAndToolBarProperties = [this] { calls << "rules"; };
    }
    // The body runs before the members are destroyed, so the database is closed while its folder
    // and the program state still exist.
    ~RefreshDesign() override { State().WorkspaceDatabase.Close(); }

    // Each design has its own table, named after it. Opening a table that does not exist throws,
    // and a case below relies on that.
    long Rows(const QString& design)
    {
        dao::Recordset rs = State().WorkspaceDatabase.OpenRecordset(
            QStringLiteral("SELECT COUNT(*) FROM [%1pxaSampleDesign]").arg(design), dao::RecordsetType::Snapshot);
        return rs.Fields(0).Value().toLong();
    }
};

TEST_F(RefreshDesign, NamesStoresAndConvertsTheDesign)
{
    uilogic::MapOverlayModel overlay;
    PlaceUserSample(*State().UserSamples, overlay, 1, 10, 0);
    PlaceUserSample(*State().UserSamples, overlay, 2, 20, 0);
    ASSERT_TRUE(RememberUserDefinedDesign(State(), refresh));
    // The list is refilled after the new name has joined it; in the opposite order the box could
    // not show "Grid A".
    EXPECT_EQ(calls, QStringList({"name", "list", "rules"}));
    EXPECT_EQ(State().JudgmentalDesignName, "Grid A");
    EXPECT_EQ(State().UserDefinedSampleDesignNames.UBound(), 2);
    EXPECT_EQ(State().UserDefinedSampleDesignNames(2), "Grid A");
    EXPECT_EQ(panel.Items(uilogic::PanelControl::cmbJudgementalDesign), QStringList({"(New)", "Grid A"}));
    EXPECT_EQ(panel.ListText(uilogic::PanelControl::cmbJudgementalDesign), "Grid A");
    EXPECT_TRUE(State().JudgementalDesignIsSaved);
    EXPECT_EQ(State().NewSamples.Identified, 2);
    EXPECT_EQ(Rows("Grid A"), 2);

    // Again, for the stored design: no naming, the same rows written anew.
    calls.clear();
    ASSERT_TRUE(RememberUserDefinedDesign(State(), refresh));
    EXPECT_EQ(calls, QStringList({"rules"}));
    // Two rows and not four: storing replaces the earlier rows.
    EXPECT_EQ(Rows("Grid A"), 2);

    // Every point deleted: no rows and no new samples.
    DeleteUserSample(*State().UserSamples, overlay, "1");
    DeleteUserSample(*State().UserSamples, overlay, "2");
    ASSERT_TRUE(RememberUserDefinedDesign(State(), refresh));
    // The table itself remains, since Rows would throw without it.
    EXPECT_EQ(Rows("Grid A"), 0);
    EXPECT_EQ(State().NewSamples.Identified, 0);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(RefreshDesign, ACancelledNamingOrAFailedStoreLeavesTheDesignUnsaved)
{
    nameToGive.clear();
    EXPECT_FALSE(RememberUserDefinedDesign(State(), refresh));
    EXPECT_EQ(calls, QStringList({"name"}));
    EXPECT_FALSE(State().JudgementalDesignIsSaved);
    EXPECT_EQ(State().JudgmentalDesignName, "(New)");
    EXPECT_ANY_THROW(Rows("(New)")) << "no table for an unnamed design";

    // A name the table layer refuses (a letter-case variant of a stored one).
    nameToGive = "(NEW)";
    calls.clear();
    EXPECT_FALSE(RememberUserDefinedDesign(State(), refresh));
    ASSERT_EQ(shown.size(), 1);
    // The text between the brackets depends on the error raised, so just the fixed start and end
    // are compared.
    EXPECT_TRUE(shown[0].startsWith("An error has occured ("));
    EXPECT_TRUE(shown[0].endsWith(") in storing the new sample design.  Try another name for the design."));
    EXPECT_EQ(State().JudgmentalDesignName, "(New)");
    EXPECT_EQ(State().UserDefinedSampleDesignNames.UBound(), 1);
    // The fixture never fills the list, so 0 means that no refill was called.
    EXPECT_EQ(panel.ListCount(uilogic::PanelControl::cmbJudgementalDesign), 0) << "the list is not refilled";
    EXPECT_FALSE(calls.contains("rules"));

    // The workspace unwritable when the points are stored: the failure shows and the design
    // stays unsaved.
    shown.clear();
    // A name other than "(New)" skips the naming, so the step that meets the closed database is
    // the storing of the points.
    State().JudgmentalDesignName = "Stored";
    State().WorkspaceDatabase.Close();
    EXPECT_FALSE(RememberUserDefinedDesign(State(), refresh));
    EXPECT_EQ(shown.size(), 1);
    EXPECT_FALSE(State().JudgementalDesignIsSaved);
}

} // namespace
