/*
 * Drives the editing of map polygons through double clicks, key presses and direct calls, and
 * checks the program state, the overlay and the recorded window calls afterwards. A polygon exists
 * twice: as numbered lines in the working polygons and as line controls on the overlay, joined by
 * a circle per vertex while it is edited. Tests store the polygon first, build the controls from
 * it and then act, so both copies start out equal. The depth bounds kept with the lines tell
 * whether an operation captured the polygon anew.
 */
#include "PolygonFakes.h"

#include "app/ui/logic/mapwindow/PolygonEditing.h"
#include "app/ui/logic/mapwindow/colUserSamples.h"
#include "app/ui/logic/mapwindow/modJudgementalSamples.h"

#include <gtest/gtest.h>

using namespace modPolygonalCode;
using uilogic::MapOverlayModel;
using uilogic::OverlayBlack;
using uilogic::OverlayBlue;
using uilogic::OverlayRed;
using Points = std::vector<QPointF>;

namespace {

// Its lines run bottom, right, top, left. The working polygon numbers them 1 to 4, while
// SelectedEdge() counts them 0 to 3.
const Points kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

struct PolygonEditingTest : ::testing::Test {
    ProgramStateScope scope;
    ProgramState& s = State();
    FakeWindows windows;
    FakePolygonWindows map;
    MapOverlayModel overlay;
    // Declared last because it is built from the overlay, the windows, the map and the state
    // above, and members are constructed in the order of their declaration.
    uilogic::PolygonEditing editing{overlay, windows, map, s};

    void SetUp() override
    {
        s.PictureProperties = std::make_shared<clsPictureProperties>();
        // The slice's bounds 2 and 4 differ from the 0 and 1 that PutPolygon writes. A low bound
        // of 2 on a line therefore proves that the line was captured, and 0 that it was not.
        s.PictureProperties->ZCrossMin = 2;
        s.PictureProperties->ZCrossMax = 4;
        s.PictureContent = 1;
        s.PlotRadius = 1;
        s.WorkingPolygons.CurrentPolygonLevel = 1;
        s.WorkingPolygons.WorkingPolygonNumberOfLevels = 1;
    }

    // The polygon on the map as its line controls, not edited.
    void Show(const Points& vertices)
    {
        // The line controls are made from the stored polygon, so it has to be in the state before
        // they are loaded.
        PutPolygon(s, 1, vertices);
        LoadPolygonLineControls(overlay, s);
    }
    // The polygon being edited, its vertex circles shown, vertex b picked.
    void Edit(const Points& vertices, qint16 b)
    {
        Show(vertices);
        s.SelectToolOn = true;
        s.PolygonIsBeingEdited = true;
        editing.SetTheVertices();
        // Vertices count from 1; a test passes 0 when no vertex is to be picked.
        s.SelectedVertex = b;
    }
    void Clear()
    {
        windows.calls.clear();
        map.calls.clear();
    }
    // Vertex k has circle element k, as element 0 stays in the list even when no vertex is shown.
    // Top is the upper edge and y grows upwards, hence the minus: a 0.5 by 0.4 circle with Left
    // 9.75 and Top 0.2 has its centre at (10, 0).
    QPointF CircleCentre(int k) const
    {
        const auto& c = overlay.VertexCircle.at(std::size_t(k));
        return {c.Left + c.Width / 2, c.Top - c.Height / 2};
    }
};

} // namespace

TEST_F(PolygonEditingTest, ADoubleClickOnAGraphOrWhilePlacingSamplesChangesNothing)
{
    struct Case {
        qint32 content;
        bool placingSamples;
    };
    // The first four cases are refused for their picture content alone. Content 1 does take double
    // clicks in the tests below, so in the last case only the placing of samples can be what
    // blocks it.
    for (const Case c : {Case{2, false}, Case{4, false}, Case{6, false}, Case{12, false}, Case{1, true}}) {
        SCOPED_TRACE(c.content);
        s.PictureContent = c.content;
        s.PlacingUserDefinedSamples = c.placingSamples;
        s.SelectToolOn = true;
        s.PolygonIsBeingDrawn = true;
        editing.GraphicsPictureBox_DblClick();
        EXPECT_TRUE(s.PolygonIsBeingDrawn);
        EXPECT_FALSE(s.PolygonIsFinished);
        EXPECT_TRUE(windows.calls.isEmpty());
    }
}

// Before the first click: an empty polygon is finished, nothing captured or redrawn; the next
// double click edits it with no circle, except on the variography graph and the new-samples map.
TEST_F(PolygonEditingTest, SelectToolDoubleClicksOnAnEmptyPolygon)
{
    for (qint32 content : {1, 5, 13}) {
        SCOPED_TRACE(content);
        s.PictureContent = content;
        s.SelectToolOn = true;
        s.PolygonIsBeingDrawn = true;
        s.SpaceDefinitionIsBeingDrawn = true;
        // The previous pass ends with the polygon edited or finished, so each picture needs the
        // flags of an unfinished drawing again.
        s.PolygonIsFinished = s.PolygonIsBeingEdited = false;
        Clear();
        editing.GraphicsPictureBox_DblClick();
        EXPECT_TRUE(s.PolygonIsFinished);
        EXPECT_FALSE(s.PolygonIsBeingDrawn || s.SpaceDefinitionIsBeingDrawn || s.PolygonIsBeingEdited);
        // A redraw would appear in this list and a capture would show as "inclusions" in the map's
        // list, so both are ruled out here.
        EXPECT_EQ(windows.calls, QStringList{"rules"});
        EXPECT_TRUE(map.calls.isEmpty());

        editing.GraphicsPictureBox_DblClick();
        const bool edits = content == 1;
        EXPECT_EQ(s.PolygonIsBeingEdited, edits);
        EXPECT_EQ(s.PolygonIsFinished, !edits);
        // Only element 0 is left, because a polygon without lines has no vertex to mark, even in
        // the picture where editing starts.
        EXPECT_EQ(overlay.VertexCircle.size(), 1u);
        EXPECT_EQ(map.calls.contains("disable all"), edits);
    }
}

TEST_F(PolygonEditingTest, SelectToolDrawnPolygonIsCapturedThenEditedThenFinishedAgain)
{
    Show({{0, 0}, {10, 0}, {5, 8}});
    // The line that followed the pointer since the last click.
    overlay.PolygonLineControls.push_back({5, 8, 7, 7, true});
    // A value other than the slice's lower bound of 2, so that the check after the double click
    // can only pass through a new capture.
    s.WorkingPolygons.WorkingPolygon(1, 1, LineZLow) = 0;
    s.SelectToolOn = true;
    s.PolygonIsBeingDrawn = true;
    editing.GraphicsPictureBox_DblClick();
    EXPECT_TRUE(s.PolygonIsFinished);
    // Four controls went in, the three sides and the line behind the pointer; finishing drops the
    // latter, so it never becomes a side.
    EXPECT_EQ(overlay.PolygonLineControls.size(), 3u);
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygon(1, 1, LineZLow), 2);  // captured with the slice's bounds
    EXPECT_EQ(map.calls, QStringList{"inclusions"});
    // The comparison includes the order: here the redraw comes before the rules, while at the end
    // of an edit the rules come first.
    EXPECT_EQ(windows.calls, (QStringList{"redraw", "rules"}));

    Clear();
    editing.GraphicsPictureBox_DblClick();
    ASSERT_TRUE(s.PolygonIsBeingEdited);
    // Element 0 and one circle for each of the three vertices. The circles take the reference
    // width of 0.5 that the fake map reports.
    ASSERT_EQ(overlay.VertexCircle.size(), 4u);
    EXPECT_EQ(CircleCentre(2), QPointF(10, 0));
    EXPECT_EQ(overlay.VertexCircle[3].Width, 0.5);
    EXPECT_EQ(overlay.VertexCircle[3].Colour, OverlayBlue);

    // Stands for a line that was picked during the edit; finishing has to turn it black again.
    overlay.PolygonLineControls[1].Colour = OverlayRed;
    Clear();
    editing.GraphicsPictureBox_DblClick();
    EXPECT_TRUE(s.PolygonIsFinished);
    EXPECT_FALSE(s.PolygonIsBeingEdited);
    EXPECT_EQ(overlay.VertexCircle.size(), 1u);
    for (const auto& line : overlay.PolygonLineControls)
        EXPECT_EQ(line.Colour, OverlayBlack);
    EXPECT_EQ(windows.calls, (QStringList{"rules", "redraw"}));
    // Ending an edit redraws but does not configure the inclusions again, unlike finishing a new
    // drawing.
    EXPECT_FALSE(map.calls.contains("inclusions"));
}

TEST_F(PolygonEditingTest, SpaceDefinitionToolDoubleClicks)
{
    s.SpaceDefinitionToolOn = true;
    s.SpaceDefinitionIsBeingDrawn = true;
    s.PolygonIsBeingDrawn = true;
    // Starts as false because the fake's default is true, which would hide that the double click
    // enables the button.
    map.finishedEnabled = false;
    // A level whose polygon got no line: only the drawing ends.
    editing.GraphicsPictureBox_DblClick();
    EXPECT_FALSE(s.PolygonIsBeingDrawn);
    // The definition as a whole is still being drawn, since its other levels may yet get polygons;
    // only the drawing on this level has ended.
    EXPECT_TRUE(s.SpaceDefinitionIsBeingDrawn);
    EXPECT_FALSE(s.PolygonIsFinished);
    EXPECT_TRUE(map.finishedEnabled);
    EXPECT_EQ(windows.calls, QStringList{"rules"});
    // Drawn, no lines: a double click changes nothing.
    Clear();
    editing.GraphicsPictureBox_DblClick();
    EXPECT_FALSE(s.PolygonIsBeingEdited);
    EXPECT_TRUE(windows.calls.isEmpty());

    // Drawn with lines: editing, "Finished" off; its end goes back to Drawn.
    Show(kSquare);
    // The same flags as in the double click before, which did nothing; only the stored lines make
    // the difference.
    editing.GraphicsPictureBox_DblClick();
    EXPECT_TRUE(s.PolygonIsBeingEdited);
    EXPECT_FALSE(map.finishedEnabled);
    EXPECT_EQ(overlay.VertexCircle.size(), 5u);
    editing.GraphicsPictureBox_DblClick();
    EXPECT_FALSE(s.PolygonIsBeingEdited);
    // While the definition is still being drawn, the end of an edit must not mark the polygon as
    // finished. That step belongs to the "Finished" button, which is enabled again here.
    EXPECT_FALSE(s.PolygonIsFinished);
    EXPECT_TRUE(map.finishedEnabled);

    // An applied definition: editing ends in Finished with "Finished" off.
    s.SpaceDefinitionIsBeingDrawn = false;
    s.PolygonIsFinished = true;
    editing.GraphicsPictureBox_DblClick();
    EXPECT_TRUE(s.PolygonIsBeingEdited);
    editing.GraphicsPictureBox_DblClick();
    EXPECT_TRUE(s.PolygonIsFinished);
    // The button was enabled before this edit began, so the edit itself switched it off, and its
    // end leaves it off because an applied definition has nothing left to finish.
    EXPECT_FALSE(map.finishedEnabled);
}

TEST_F(PolygonEditingTest, FinishedStoresThePolygonsWithoutCapturingOrRedrawing)
{
    Show(kSquare);
    s.SpaceDefinitions.NumberOfSpaceDefinitions = 1;
    s.CurrentSpaceDefinition = 1;
    s.SpaceDefinitionIsBeingDrawn = true;
    map.finishedVisible = true;
    editing.cmdFinishedDrawingPolygon_Click();
    EXPECT_TRUE(s.PolygonIsFinished);
    EXPECT_FALSE(s.SpaceDefinitionIsBeingDrawn || s.PolygonIsBeingEdited);
    EXPECT_FALSE(map.finishedVisible);
    // The test sets no name beforehand, so the name arrives during the click.
    EXPECT_EQ(s.SpaceDefinitions.Name(1), "Typed name");
    EXPECT_EQ(s.SpaceDefinitions.LineCount(1, 1), 4);
    EXPECT_EQ(s.SpaceDefinitions.LineValue(1, 1, 2, LineX1), 10);
    EXPECT_FALSE(windows.calls.contains("redraw"));
    EXPECT_TRUE(windows.calls.endsWith("rules"));
}

TEST_F(PolygonEditingTest, InsertAVertexSplitsTheNearestEdgeAtTheClickedPoint)
{
    struct Case {
        const char* what;
        Points polygon;
        QPointF at;
        qint32 edge;  // -1: nothing changes
        Points after;
    };
    // The second click lies 2 from the right side and 2 from the top, so the tie has to go to edge
    // 1 and not to edge 2. In the last case no edge of the diamond covers 20 in x or y, so no edge
    // is chosen.
    const Case cases[] = {
        {"bottom edge 1 away, top 9, sides 5", kSquare, {5, 1}, 0, {{0, 0}, {5, 1}, {10, 0}, {10, 10}, {0, 10}}},
        {"equally far from two edges: the lower line", kSquare, {8, 8}, 1, {{0, 0}, {10, 0}, {8, 8}, {10, 10}, {0, 10}}},
        {"the last edge", kSquare, {0.5, 5}, 3, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0.5, 5}}},
        {"a point outside every sloped edge's spans", {{5, 0}, {10, 5}, {5, 10}, {0, 5}}, {20, 20}, -1,
         {{5, 0}, {10, 5}, {5, 10}, {0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Edit(c.polygon, 0);
        s.InsertVertexX = c.at.x();
        s.InsertVertexY = c.at.y();
        Clear();
        editing.InsertAVertex();
        EXPECT_EQ(editing.SelectedEdge(), c.edge);
        EXPECT_EQ(VerticesOf(s, 1), c.after);
        EXPECT_EQ(overlay.PolygonLineControls.size(), c.after.size());
        EXPECT_EQ(windows.calls.contains("redraw"), c.edge >= 0);
        // Capturing stamps the slice's lower bound of 2 on the lines; without an insertion the 0
        // from PutPolygon remains.
        EXPECT_EQ(s.WorkingPolygons.WorkingPolygon(1, 1, LineZLow), c.edge >= 0 ? 2 : 0);
    }
}

TEST_F(PolygonEditingTest, TheCircleMadeByInsertingIsFourPlotRadiiWideAndEndsOnTheLastVertex)
{
    s.PlotRadius = 0.25;
    // The last edge: nothing shifts, the new circle marks the new vertex.
    Edit(kSquare, 0);
    s.InsertVertexX = 0.5;
    s.InsertVertexY = 5;
    editing.InsertAVertex();
    ASSERT_EQ(overlay.VertexCircle.size(), 6u);
    // Four plot radii of 0.25 make 1.0, twice the reference width of 0.5, so the two sizes cannot
    // be mistaken for each other.
    EXPECT_EQ(overlay.VertexCircle[5].Width, 1.0);
    EXPECT_EQ(CircleCentre(5), QPointF(0.5, 5));
    EXPECT_TRUE(overlay.VertexCircle[5].Visible);
    EXPECT_EQ(CircleCentre(4), QPointF(0, 10));

    // Another edge: the new element moves onto the last vertex; the new vertex's circle keeps
    // the reference size, placed by the plot radius.
    Edit(kSquare, 0);
    s.InsertVertexX = 5;
    s.InsertVertexY = 1;
    editing.InsertAVertex();
    ASSERT_EQ(overlay.VertexCircle.size(), 6u);
    EXPECT_EQ(overlay.VertexCircle[5].Width, 1.0);
    // The last vertex is (0, 10). The element keeps its width of 1.0 but is placed by half the
    // reference size: 0 - 0.25 and 10 + 0.2. Its edges are compared directly, since CircleCentre
    // would work from the larger width.
    EXPECT_EQ(overlay.VertexCircle[5].Left, -0.25);
    EXPECT_EQ(overlay.VertexCircle[5].Top, 10.2);
    EXPECT_EQ(overlay.VertexCircle[2].Width, 0.5);
    // Here it is the other way round: the circle has the reference width, but its offset is two
    // plot radii, 2 * 0.25 = 0.5, to the left and upwards.
    EXPECT_EQ(overlay.VertexCircle[2].Left, 5 - 0.5);
    EXPECT_EQ(overlay.VertexCircle[2].Top, 1 + 0.5);
    // The old second vertex now has number 3, and its circle has moved along with it.
    EXPECT_EQ(CircleCentre(3), QPointF(10, 0));
}

TEST_F(PolygonEditingTest, PasteGivesTheSliceBoundsAndCirclesOnlyWhileEditing)
{
    Show({{0, 0}, {4, 0}, {4, 4}, {2, 6}, {0, 4}});
    editing.CopyThePolygon();
    EXPECT_TRUE(s.PolygonClipboardFilled);
    ASSERT_EQ(s.PolygonClipboardLineCount, 5);
    EXPECT_EQ(s.PolygonClipboardLines.UBound(), 5);
    EXPECT_EQ(s.PolygonClipboardLines(4)(1), 2);
    EXPECT_EQ(s.PolygonClipboardLines(4)(2), 6);
    EXPECT_EQ(s.PolygonClipboardLines(4)(3), 0);
    EXPECT_EQ(s.PolygonClipboardLines(4)(4), 4);
    EXPECT_EQ(s.PolygonClipboardLines(4).UBound(), 4);  // no depth bounds

    for (bool edited : {false, true}) {
        SCOPED_TRACE(edited);
        Show(kSquare);
        s.PolygonIsBeingEdited = edited;
        if (edited)
            editing.SetTheVertices();
        // Both values differ from the 2 in force when the polygon was copied, and from each other.
        // The pasted lines must therefore take the bound of the current slice, neither an old one
        // nor that of the previous pass.
        s.PictureProperties->ZCrossMin = edited ? 7 : 3;
        editing.PasteThePolygon();
        EXPECT_EQ(VerticesOf(s, 1), (Points{{0, 0}, {4, 0}, {4, 4}, {2, 6}, {0, 4}}));
        for (qint32 i = 1; i <= 5; ++i)
            EXPECT_EQ(s.WorkingPolygons.WorkingPolygon(1, i, LineZLow), edited ? 7 : 3);
        EXPECT_EQ(overlay.VisibleLineCount(), 5);
        // Five vertices and element 0 make 6 while editing; outside an edit the paste adds no
        // circle.
        EXPECT_EQ(overlay.VertexCircle.size(), edited ? 6u : 1u);
        // Pasting leaves the clipboard filled, so the second pass can paste the same polygon
        // without copying it again.
        EXPECT_TRUE(s.PolygonClipboardFilled);
    }
}

TEST_F(PolygonEditingTest, ADroppedThumbnailBecomesTheLevelsPolygonThroughTheClipboard)
{
    map.collection = std::make_shared<clsPolygons>();
    for (const Points& polygon : {kSquare, Points{{1, 1}, {3, 1}, {2, 3}}}) {
        PolygonSides sides(6, qint32(polygon.size()));
        for (qint32 j = 1; j <= sides.UpperLine(); ++j) {
            const QPointF a = polygon[std::size_t(j - 1)], b = polygon[std::size_t(j % polygon.size())];
            sides(1, j) = a.x();
            sides(2, j) = a.y();
            sides(3, j) = b.x();
            sides(4, j) = b.y();
            // Depth bounds far from those of the slice, so it would show if the dropped polygon
            // brought its own along.
            sides(5, j) = 99;
            sides(6, j) = 100;
        }
        auto p = std::make_shared<clsPolygon>();
        p->setSides(sides);
        map.collection->Add(p);
    }
    s.SpaceDefinitionToolOn = true;
    s.PolygonIsBeingDrawn = true;
    editing.DropCollectionPolygon(3);  // no such polygon
    // An index beyond the collection must leave the drawing under way, as no polygon arrives to
    // replace it.
    EXPECT_TRUE(s.PolygonIsBeingDrawn);

    editing.DropCollectionPolygon(2);
    EXPECT_FALSE(s.PolygonIsBeingDrawn);
    EXPECT_EQ(VerticesOf(s, 1), (Points{{1, 1}, {3, 1}, {2, 3}}));
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygon(1, 3, LineZHigh), 4);  // the slice's, not its own
    // The drop overwrites the clipboard's lines but leaves it marked as not filled, so the count
    // and the lines below describe the dropped polygon all the same.
    EXPECT_FALSE(s.PolygonClipboardFilled);
    EXPECT_EQ(s.PolygonClipboardLineCount, 3);
    EXPECT_EQ(s.PolygonClipboardLines(3)(1), 2);
}

TEST_F(PolygonEditingTest, DeletingThePickedVertex)
{
    const Points pentagon = {{0, 0}, {10, 0}, {12, 6}, {5, 10}, {-2, 6}};
    struct Case {
        const char* what;
        Points polygon;
        qint16 picked;
        Points after;
        qint16 pickedAfter;
    };
    // Three vertices are the least a polygon keeps. Deleting the first vertex moves the last one
    // to position 1 instead of shifting all the others, which leaves the outline's order intact.
    // The picked number stays the same unless it would exceed the new count: with vertex 4 of 4
    // deleted it becomes 3.
    const Case cases[] = {
        {"a triangle keeps its vertices", {{0, 0}, {10, 0}, {5, 8}}, 2, {{0, 0}, {10, 0}, {5, 8}}, 2},
        {"the first vertex: the last takes its place", kSquare, 1, {{0, 10}, {10, 0}, {10, 10}}, 1},
        {"the last vertex", kSquare, 4, {{0, 0}, {10, 0}, {10, 10}}, 3},
        {"a middle vertex", pentagon, 2, {{0, 0}, {12, 6}, {5, 10}, {-2, 6}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Edit(c.polygon, c.picked);
        Clear();
        editing.GraphicsPictureBox_KeyDown(uilogic::kDeleteKey, 0);
        EXPECT_EQ(VerticesOf(s, 1), c.after);
        EXPECT_EQ(s.SelectedVertex, c.pickedAfter);
        EXPECT_EQ(overlay.PolygonLineControls.size(), c.after.size());
        // The circles have to be renumbered with the vertices, so each one is compared with the
        // vertex of its number, not just counted.
        EXPECT_EQ(overlay.VertexCircle.size(), c.after.size() + 1);
        for (std::size_t k = 1; k <= c.after.size(); ++k)
            EXPECT_EQ(CircleCentre(int(k)), c.after[k - 1]);
        EXPECT_TRUE(s.PolygonIsBeingEdited);
    }

    // A second Delete removes the vertex that now has the number (old vertex 3).
    Edit(pentagon, 2);
    editing.GraphicsPictureBox_KeyDown(uilogic::kDeleteKey, 0);
    editing.GraphicsPictureBox_KeyDown(uilogic::kDeleteKey, 0);
    // The first Delete leaves (0, 0), (12, 6), (5, 10), (-2, 6), where number 2 is (12, 6); the
    // second removes that one.
    EXPECT_EQ(VerticesOf(s, 1), (Points{{0, 0}, {5, 10}, {-2, 6}}));
    // Another key does nothing.
    editing.GraphicsPictureBox_KeyDown(45, 0);
    EXPECT_EQ(VerticesOf(s, 1).size(), 3u);
}

TEST_F(PolygonEditingTest, AfterTheLastVertexIsDeletedTheNextDeleteStillAddressesAVertex)
{
    Edit({{0, 0}, {10, 0}, {10, 10}, {5, 12}, {0, 10}}, 5);
    editing.GraphicsPictureBox_KeyDown(uilogic::kDeleteKey, 0);
    // Five vertices become four, so a number left at 5 would point past the end. At 4 it names (5,
    // 12), which the next Delete removes.
    EXPECT_EQ(s.SelectedVertex, 4);
    editing.GraphicsPictureBox_KeyDown(uilogic::kDeleteKey, 0);
    EXPECT_EQ(VerticesOf(s, 1), (Points{{0, 0}, {10, 0}, {10, 10}}));
}

TEST_F(PolygonEditingTest, DeletingTheWholePickedPolygonEndsTheEditing)
{
    Edit(kSquare, 1);
    for (auto& line : overlay.PolygonLineControls)
        line.Colour = OverlayRed;
    Clear();
    editing.PolygonalDeletion();
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(1), 0);
    // An empty polygon keeps a single hidden line control instead of none.
    EXPECT_EQ(overlay.PolygonLineControls.size(), 1u);
    EXPECT_FALSE(overlay.PolygonLineControls[0].Visible);
    EXPECT_EQ(overlay.VertexCircle.size(), 1u);
    EXPECT_EQ(s.SelectedVertex, 0);
    // Edges count from 0, so -1 and not 0 stands for no edge, whereas 0 means no vertex.
    EXPECT_EQ(editing.SelectedEdge(), -1);
    EXPECT_FALSE(s.PolygonIsBeingEdited);
    EXPECT_TRUE(s.PolygonIsFinished);
    EXPECT_TRUE(map.calls.contains("inclusions"));
    // The deletion causes two redraws, and count() looks for entries equal to "redraw".
    EXPECT_EQ(windows.calls.count("redraw"), 2);
}

TEST_F(PolygonEditingTest, DeleteRemovesThePickedVertexThenThePickedUserSample)
{
    s.UserSamples = std::make_shared<colUserSamples>();
    modJudgementalSamples::PlaceUserSample(*s.UserSamples, overlay, 3, 3, 0);
    modJudgementalSamples::PlaceUserSample(*s.UserSamples, overlay, 3, 3, 0);
    // Two overlapping points: both blue, the later one picked.
    overlay.JudgementalSamplePoint[1].Picked = true;
    overlay.JudgementalSamplePoint[2].Picked = true;
    // Both points carry the picked mark, so the map's own number decides which sample goes.
    map.selectedSample = 2;
    s.PlacingUserDefinedSamples = true;
    Edit({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 3);
    // One key press serves both selections: vertex 3 of the polygon and sample 2 are gone
    // afterwards.
    editing.GraphicsPictureBox_KeyDown(uilogic::kDeleteKey, 0);
    EXPECT_EQ(VerticesOf(s, 1), (Points{{0, 0}, {10, 0}, {0, 10}}));
    EXPECT_FALSE(s.UserSamples->Contains("2"));
    EXPECT_TRUE(s.UserSamples->Contains("1"));
    EXPECT_FALSE(overlay.JudgementalSamplePoint[2].Visible);
    EXPECT_TRUE(overlay.JudgementalSamplePoint[1].Visible);
    // Without this reset the number would still refer to a removed sample at the next key press.
    EXPECT_EQ(map.selectedSample, 0);
    // Nothing is picked any more: a second Delete removes no sample.
    editing.GraphicsPictureBox_KeyDown(uilogic::kDeleteKey, 0);
    EXPECT_TRUE(s.UserSamples->Contains("1"));
}
