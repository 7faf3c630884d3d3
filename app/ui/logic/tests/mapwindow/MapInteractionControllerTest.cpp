/*
 * Drives a MapInteractionController through presses, moves and releases given in map units and
 * checks what each gesture leaves behind. The results show up in three places: the shared
 * ProgramState, the MapOverlayModel that holds the temporary lines, circles and sample points, and
 * the text logs kept by the fake window, windows and menus. The fixture puts a known view into
 * place first, so the expected numbers can be worked out by hand. Redraws are just logged, which
 * means the picture keeps its scale until a test calls View again. Tests that run through a table
 * of rows set the state and empty the logs at the start of a row, because modes and calls would
 * otherwise carry over.
 */
#include "FakeWindows.h"

#include "app/graphics/modGraphicFunctionsLibrary.h"
#include "app/ui/logic/mapwindow/MapInteractionController.h"
#include "app/ui/logic/mapwindow/PolygonDoubleClick.h"
#include "app/ui/logic/mapwindow/colUserSamples.h"
#include "app/ui/logic/mapwindow/modJudgementalSamples.h"
#include "app/ui/logic/mapwindow/modPolygonalCode.h"
#include "app/workspace/ProgramState.h"
#include "platform/draw/RecordingSurface.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <QMap>
#include <QStringList>

using namespace uilogic;

namespace {

// The buttons are bit flags: a move with both held is sent as L | R, and a move with none held as
// 0.
constexpr int L = kLeftButton;
constexpr int R = kRightButton;
// Red is the colour expected on a picked vertex, or on the whole polygon in a right drag; blue is
// the colour of vertices that are not picked.
constexpr draw::Color kRed = draw::RGB(255, 0, 0);
constexpr draw::Color kBlue = draw::RGB(0, 0, 255);

// The map window: a 400 x 400 pixel picture, the stored scale of the last drawing, and a log
// of what the gestures asked of it.
struct FakeMapWindow : MapInteractionWindow {
    draw::RecordingSurface picture{400, 400};
    // View keeps this in step with the scale of the picture; a test that changes one without the
    // other would give the controller two different views.
    PictureScale stored;
    bool gisViewWasZoomed = false;
    bool legendBorderShown = true;
    QStringList readouts;
    QStringList calls;

    const draw::Surface& Picture() const override { return picture; }
    PictureScale StoredPictureScale() const override { return stored; }
    void setGISViewWasZoomed(bool value) override { gisViewWasZoomed = value; }
    void HideLegendBorder() override { legendBorderShown = false; }
    void StatusReadout(const QString& text) override { readouts << text; }
    void MoveTheCostLines(double x, double y) override { calls << QString("cost lines %1 %2").arg(x).arg(y); }
    void ShowSinglePointID(float x, float y, double xTolerance, double yTolerance) override
    {
        // QString::arg writes numbers without trailing zeros, so a call with 40, 60, 1.125 and 1
        // is logged as "point 40 60 1.125 1". Tests compare that exact text.
        calls << QString("point %1 %2 %3 %4").arg(x).arg(y).arg(xTolerance).arg(yTolerance);
    }
    void DisableAll() override { calls << "disable all"; }
    void ConfigureSpatialInclusions() override { calls << "inclusions"; }
    void RepaintPanelEntries() override { calls << "panel entries"; }
};

// The main window's pop-ups: the items' states and the menus opened.
struct FakeMenus : MapPopupMenus {
    // Holds just the items that were set since the fake was made, so comparing the whole map also
    // catches an item that was forgotten or set needlessly.
    QMap<QString, bool> enabled;
    QMap<QString, bool> checked;
    QStringList opened;

    void SetItemEnabled(const QString& item, bool on) override { enabled[item] = on; }
    void SetItemChecked(const QString& item, bool on) override { checked[item] = on; }
    void Popup(const QString& menu) override { opened << menu; }
};

// Stands in for the end of a drawing: it counts the calls and clears PolygonIsBeingDrawn, so
// clicks that follow see a drawing that is over.
struct RecordingDoubleClick : PolygonDoubleClick {
    int count = 0;
    void GraphicsPictureBox_DblClick() override
    {
        ++count;
        State().PolygonIsBeingDrawn = false;
    }
};

// A view of map units 0..100 both ways (400 pixels each: a pixel is 0.25) as a drawn map
// leaves it: the reference circle is 2.25 wide and 2 high, a sample point 4.25 across.
struct MapMouse : ::testing::Test {
    // Must stay ahead of s: members are initialised in the order they are declared, and s has to
    // refer to the state that belongs to this scope.
    ProgramStateScope scope;
    ProgramState& s = State();
    MapOverlayModel overlay;
    FakeMapWindow window;
    FakeWindows windows;
    FakeMenus menus;
    RecordingDoubleClick doubleClick;
    // Declared after the overlay and the fakes because it is built on them and they must exist
    // first. It works on these very objects, so a test can change or empty a fake between gestures
    // and the controller sees it.
    MapInteractionController mouse{overlay, window, windows, menus};

    void SetUp() override
    {
        // Has to come before View, which writes through this pointer.
        s.PictureProperties = std::make_shared<clsPictureProperties>();
        s.WorkspaceFileName = "site.pxa";
        s.PictureContent = 1;
        // The height is negative because y grows upwards: the top edge is at 100 and the bottom at
        // 100 - 100 = 0.
        View(0, 100, 100, -100);
        mouse.setPolygonDoubleClick(&doubleClick);
    }

    // Writes one view to the three places that hold it: the scale of the picture, the stored scale
    // of the window and the zoom values in PictureProperties. A width and height of zero stand for
    // a map that has not been drawn yet.
    void View(double left, double top, double width, double height)
    {
        window.picture.setScale(left, top, width, height);
        window.stored = {left, top, width, height};
        clsPictureProperties& p = *s.PictureProperties;
        p.ZoomScaleLeft = left;
        p.ZoomScaleTop = top;
        p.ZoomScaleWidth = width;
        p.ZoomScaleHeight = height;
    }

    // Sends no move between press and release, so whatever a test sees after it comes from those
    // two events alone.
    void Click(int button, double x, double y)
    {
        mouse.mouseDown(button, x, y);
        mouse.mouseUp(x, y);
    }

    // Goes by way of the midpoint, so the controller gets two moves. A drag that added up its
    // offsets wrongly from move to move would end in the wrong place.
    void Drag(int button, double x0, double y0, double x1, double y1)
    {
        mouse.mouseDown(button, x0, y0);
        mouse.mouseMove(button, (x0 + x1) / 2, (y0 + y1) / 2);
        mouse.mouseMove(button, x1, y1);
        mouse.mouseUp(x1, y1);
    }

    // Returns a reference, so tests can also set the count through it. It follows
    // CurrentPolygonLevel, which must be set before the call.
    qint32& LineCount() { return s.WorkingPolygons.WorkingPolygonLineCount(s.WorkingPolygons.CurrentPolygonLevel); }

    // A working polygon on level 1 through the points, open for editing: its lines and
    // vertex circles laid out on the map.
    void EditPolygon(const std::vector<QPointF>& points)
    {
        auto& w = s.WorkingPolygons;
        w.CurrentPolygonLevel = 1;
        const qint32 n = qint32(points.size());
        for (qint32 i = 1; i <= n; ++i) {
            const QPointF a = points[std::size_t(i - 1)], b = points[std::size_t(i % n)];
            w.WorkingPolygon.SetLine(1, i, a.x(), a.y(), b.x(), b.y());
        }
        w.WorkingPolygonLineCount(1) = n;
        // The lines and their count must be in the state by now, since the overlay lines are
        // loaded from there.
        modPolygonalCode::LoadPolygonLineControls(overlay, s);
        // One slot more than there are vertices, so that the index is the vertex number; slot 0 is
        // just a filler.
        overlay.VertexCircle.resize(std::size_t(n) + 1);
        // Left and Top are the upper left corner. Half of 2.25 to the left and half of 2 upwards
        // puts the centre on the vertex: for (10, 10) the corner is (8.875, 11).
        for (qint32 i = 1; i <= n; ++i)
            overlay.VertexCircle[std::size_t(i)] = {points[std::size_t(i - 1)].x() - 1.125,
                                                    points[std::size_t(i - 1)].y() + 1, 2.25, 2, true};
        s.SelectToolOn = true;
        s.PolygonIsBeingEdited = true;
    }
};

// ---- The picture tools.

TEST_F(MapMouse, ShiftMovesTheViewByTheDragAndStaysOn)
{
    s.ShiftMode = true;
    mouse.mouseDown(L, 100, 200);
    EXPECT_TRUE(overlay.TraceLine.Visible);
    // The cross hair has to follow the pointer: XShiftLine stands at its x of 130 and YShiftLine
    // lies at its y of 180.
    mouse.mouseMove(L, 130, 180);
    EXPECT_TRUE(overlay.XShiftLine.Visible);
    EXPECT_EQ(overlay.XShiftLine.X1, 130);
    EXPECT_EQ(overlay.YShiftLine.Y1, 180);
    EXPECT_EQ(overlay.YShiftLine.X2, 100) << "across the whole picture";
    EXPECT_TRUE(windows.calls.isEmpty()) << "nothing is redrawn while dragging";
    mouse.mouseUp(130, 180);

    const clsPictureProperties& p = *s.PictureProperties;
    // The view moves against the drag so that the map follows the pointer: left is 0 - (130 - 100)
    // = -30 and top is 100 - (180 - 200) = 120. Width and height stay as they were.
    EXPECT_DOUBLE_EQ(p.ZoomScaleLeft, -30);
    EXPECT_DOUBLE_EQ(p.ZoomScaleTop, 120);
    EXPECT_DOUBLE_EQ(p.ZoomScaleWidth, 100);
    EXPECT_DOUBLE_EQ(p.ZoomScaleHeight, -100);
    EXPECT_TRUE(p.ThePictureIsZoomed);
    EXPECT_TRUE(s.ShiftMode);
    EXPECT_FALSE(overlay.XShiftLine.Visible || overlay.YShiftLine.Visible || overlay.TraceLine.Visible);
    EXPECT_EQ(windows.calls, QStringList{"redraw"});

    // The same drag again has to start from the shifted view: -30 - 30 = -60 and 120 + 20 = 140.
    // The picture still has its old scale here, so the new values must build on PictureProperties.
    Drag(L, 100, 200, 130, 180);
    EXPECT_DOUBLE_EQ(p.ZoomScaleLeft, -60) << "the next drag shifts again";
    EXPECT_DOUBLE_EQ(p.ZoomScaleTop, 140);
}

// The view after a zoom: the box's extent (zoom in) or the view shrunk into the box (zoom
// out), then padded and fitted to the picture as every map is.
TEST_F(MapMouse, ZoomBoxesZoomInAndOutFromEitherCorner)
{
    struct Row {
        const char* what;
        bool in;
        double x0, y0, x1, y1;
        // The extent expected before padding and fitting. Zooming out scales the view by view size
        // over box size, for each axis on its own. In the last row the box is 25 wide and 50 high,
        // so x grows by 4 and y by 2: right is 0 + 400 and bottom is 100 - 200 = -100.
        double left, right, bottom, top;
    };
    const Row rows[] = {
        {"in", true, 25, 75, 75, 25, 25, 75, 25, 75},
        {"in, lower right to upper left", true, 75, 25, 25, 75, 25, 75, 25, 75},
        {"out: half the view doubles it", false, 25, 75, 75, 25, -50, 150, -50, 150},
        {"out, lower right to upper left", false, 75, 25, 25, 75, -50, 150, -50, 150},
        {"out: a quarter of the width, half the height", false, 0, 100, 25, 50, 0, 400, -100, 100},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The row before has left a zoomed view in PictureProperties, and the expected numbers
        // hold for 0..100 alone.
        View(0, 100, 100, -100);
        s.PictureProperties->ThePictureIsZoomed = false;
        windows.calls.clear();
        window.calls.clear();
        s.ZoomInMode = r.in;
        s.ZoomOutMode = !r.in;
        // Ticks the item as if the mode had been chosen from the menu, so that the later check
        // shows the tick being taken away.
        menus.checked[r.in ? MapMenu::ZoomIn : MapMenu::ZoomOut] = true;

        mouse.mouseDown(L, r.x0, r.y0);
        EXPECT_TRUE(s.ControlPanelSetupSuppressed);
        EXPECT_TRUE(overlay.ZoomBox.Visible && overlay.ZoomBox.Dashed);
        // No button is reported with this move, so the box must follow because of the state set by
        // the press and not because a button is held.
        mouse.mouseMove(0, r.x1, r.y1);
        EXPECT_EQ(overlay.ZoomBox.Left, std::min(r.x0, r.x1));
        // The top edge is the larger y because y grows upwards; with this the box has a positive
        // size whichever corner the drag began at.
        EXPECT_EQ(overlay.ZoomBox.Top, std::max(r.y0, r.y1));
        EXPECT_EQ(overlay.ZoomBox.Width, std::abs(r.x1 - r.x0));
        EXPECT_EQ(overlay.ZoomBox.Height, std::abs(r.y1 - r.y0));
        mouse.mouseUp(r.x1, r.y1);

        double top = 0, height = 0, width = 0, left = 0;
        // The expected view comes from the same fitting function, fed with the extent from the
        // row. The results are passed in the order top, height, width, left. A failed fit ends the
        // test here, since the comparisons below would have nothing valid to compare with.
        ASSERT_TRUE(modGraphicFunctionsLibrary::FitExtentToPictureBox(window.picture, r.left, r.right, r.bottom, r.top, top, height,
                                                    width, left));
        const clsPictureProperties& p = *s.PictureProperties;
        EXPECT_DOUBLE_EQ(p.ZoomScaleLeft, left);
        EXPECT_DOUBLE_EQ(p.ZoomScaleTop, top);
        EXPECT_DOUBLE_EQ(p.ZoomScaleWidth, width);
        EXPECT_DOUBLE_EQ(p.ZoomScaleHeight, height);
        EXPECT_TRUE(p.ThePictureIsZoomed);
        EXPECT_FALSE(s.ZoomInMode || s.ZoomOutMode || s.ZoomBoxIsBeingDrawn) << "one box ends the mode";
        EXPECT_FALSE(menus.checked[MapMenu::ZoomIn] || menus.checked[MapMenu::ZoomOut]);
        EXPECT_FALSE(s.ControlPanelSetupSuppressed);
        EXPECT_FALSE(overlay.ZoomBox.Visible);
        EXPECT_EQ(windows.calls, QStringList{"redraw"});
        EXPECT_EQ(window.calls, QStringList{"panel entries"}) << "no point information in a zoom mode";
    }
}

TEST_F(MapMouse, AZoomClickWithoutADragRedrawsTheSameViewAndEndsTheMode)
{
    s.ZoomInMode = true;
    // With both of these on, the zoom must also be reported to the window through
    // setGISViewWasZoomed.
    s.PictureProperties->ShowingXY = true;
    s.PictureProperties->ShowingGIS = true;
    Click(L, 40, 60);
    const clsPictureProperties& p = *s.PictureProperties;
    // Exactly 0 and 100: a box without size leaves the view alone, without even the padding a real
    // box gets, yet the view still counts as zoomed.
    EXPECT_EQ(p.ZoomScaleLeft, 0);
    EXPECT_EQ(p.ZoomScaleWidth, 100);
    EXPECT_TRUE(p.ThePictureIsZoomed);
    EXPECT_TRUE(window.gisViewWasZoomed);
    EXPECT_FALSE(s.ZoomInMode);
    EXPECT_EQ(windows.calls, QStringList{"redraw"});
}

TEST_F(MapMouse, ZoomAndShiftBeforeAnyMapWasDrawnChangeNothingAndEndTheMode)
{
    // With a width and height of zero there is nothing to scale or shift.
    View(0, 0, 0, 0);
    s.ZoomOutMode = true;
    Drag(L, 10, 10, 30, 40);
    // Set after the zoom drag so that the two modes are tried one at a time. Shift mode normally
    // stays on after a release; without a drawn map the release has to end it.
    s.ShiftMode = true;
    Drag(L, 10, 10, 30, 40);
    const clsPictureProperties& p = *s.PictureProperties;
    EXPECT_FALSE(p.ThePictureIsZoomed);
    EXPECT_EQ(p.ZoomScaleWidth, 0);
    EXPECT_EQ(p.ZoomScaleLeft, 0);
    EXPECT_FALSE(s.ZoomOutMode || s.ShiftMode || s.ControlPanelSetupSuppressed);
    EXPECT_FALSE(overlay.XShiftLine.Visible || overlay.TraceLine.Visible);
    EXPECT_TRUE(windows.calls.isEmpty()) << "nothing redrawn";
}

TEST_F(MapMouse, ThePointerReadOutAndTheCostLinesFollowWherePermitted)
{
    struct Row {
        const char* what;
        qint32 picture;
        bool workspace;
        bool placing;
        QString readout;  // empty: none
        bool costLines;
    };
    const Row rows[] = {
        {"a map", 1, true, false, "(12.5 ,34.0)", false},
        {"a grid map", 10, true, false, "(12.5 ,34.0)", false},
        {"without a workspace", 1, false, false, "", false},
        {"the cost-benefit curve", 12, true, false, "", true},
        {"a histogram", 2, true, false, "", false},
        {"picture 4", 4, true, false, "", false},
        {"picture 6", 6, true, false, "", false},
        {"picture 15", 15, true, false, "", false},
        {"placing samples", 1, true, true, "", false},
    };
    // One decimal on both axes: 12.46 is shown as 12.5 and 34 as 34.0. The cost lines get the
    // unrounded 12.46.
    s.PictureProperties->CurrentXAxisNumberFormat = "0.0";
    s.PictureProperties->CurrentYAxisNumberFormat = "0.0";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        s.PictureContent = r.picture;
        s.WorkspaceFileName = r.workspace ? "site.pxa" : "";
        s.PlacingUserDefinedSamples = r.placing;
        window.readouts.clear();
        window.calls.clear();
        // Switched back on for each row, or the first row would hide the border for the rest.
        window.legendBorderShown = true;
        mouse.mouseMove(0, 12.46, 34);
        EXPECT_FALSE(window.legendBorderShown) << "the legend loses its border whatever the picture";
        EXPECT_EQ(window.readouts, r.readout.isEmpty() ? QStringList{} : QStringList{r.readout});
        EXPECT_EQ(window.calls.contains("cost lines 12.46 34"), r.costLines);
    }
}

TEST_F(MapMouse, ALeftClickOnAPictureOfSamplesListsThoseWithinHalfTheReferenceCircle)
{
    struct Row {
        const char* what;
        qint32 picture;
        bool zoom, shift, placing;
        bool listed;
    };
    const Row rows[] = {
        {"data map", 1, false, false, false, true},
        {"kriged map", 33, false, false, false, true},
        {"histogram", 2, false, false, false, false},
        {"new-sample map", 13, false, false, false, false},
        {"zoom mode", 1, true, false, false, false},
        {"shift mode", 1, false, true, false, false},
        {"placing samples", 1, false, false, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // View and modes are set anew for each row because a zoom click marks the picture as
        // zoomed and shift mode outlasts its click.
        View(0, 100, 100, -100);
        s.PictureContent = r.picture;
        s.ZoomInMode = r.zoom;
        s.ShiftMode = r.shift;
        s.PlacingUserDefinedSamples = r.placing;
        window.calls.clear();
        Click(L, 40, 60);
        // The tolerances are half the reference circle: 2.25 / 2 = 1.125 across and 2 / 2 = 1 up
        // and down.
        EXPECT_EQ(window.calls.contains("point 40 60 1.125 1"), r.listed) << window.calls.join("; ").toStdString();
    }
}

// Which pop-up a right click opens and what it offers.
TEST_F(MapMouse, RightClicksOpenThePopUpFormsWithTheirItems)
{
    using Items = QMap<QString, bool>;
    struct Row {
        const char* what;
        // Changes the fresh state of the row, in which a workspace is open and picture 1 is
        // showing, so a row names just what differs from that.
        std::function<void(ProgramState&)> state;
        QString menu;  // empty: none
        Items items;
    };
    // The base list, with everything off; the lists below are copies with a few items changed. A
    // list must name all the items the menu sets, because it is compared as a whole.
    const Items graph{{MapMenu::CopyPolygon2, false}, {MapMenu::PastePolygon2, false}, {MapMenu::ShiftPicture, false},
                      {MapMenu::ZoomIn, false},       {MapMenu::ZoomOut, false},       {MapMenu::Restore, false},
                      {MapMenu::CostLinePointerOn, false}, {MapMenu::CostLineQuery, false}};
    Items costCurve = graph;
    costCurve[MapMenu::CostLinePointerOn] = costCurve[MapMenu::CostLineQuery] = true;
    const Items map{{MapMenu::CopyPolygon2, false}, {MapMenu::PastePolygon2, false}, {MapMenu::ShiftPicture, true},
                    {MapMenu::ZoomIn, true},        {MapMenu::ZoomOut, true},        {MapMenu::Restore, true},
                    {MapMenu::CostLinePointerOn, false}, {MapMenu::CostLineQuery, false}};
    Items mapWhileDrawing = map;
    mapWhileDrawing[MapMenu::ShiftPicture] = false;
    Items selectTool = map;
    selectTool[MapMenu::CopyPolygon2] = selectTool[MapMenu::PastePolygon2] = true;
    // The level comes first and then its count. Three lines are enough for Copy to be offered; the
    // row with two lines shows that fewer are not.
    const auto threeLines = [](ProgramState& st) {
        st.WorkingPolygons.CurrentPolygonLevel = 1;
        st.WorkingPolygons.WorkingPolygonLineCount(1) = 3;
    };
    const Row rows[] = {
        {"histogram of results", [](ProgramState& st) { st.PictureContent = 6; }, "", {}},
        {"picture 4", [](ProgramState& st) { st.PictureContent = 4; }, "", {}},
        {"cost-benefit curve", [](ProgramState& st) { st.PictureContent = 12; }, MapMenu::PictureHelper, costCurve},
        {"histogram", [](ProgramState& st) { st.PictureContent = 2; }, MapMenu::PictureHelper, graph},
        {"picture 5", [](ProgramState& st) { st.PictureContent = 5; }, MapMenu::PictureHelper, graph},
        {"new-sample map", [](ProgramState& st) { st.PictureContent = 13; }, MapMenu::PictureHelper, graph},
        {"placing samples: only Format and Print", [](ProgramState& st) { st.PlacingUserDefinedSamples = true; },
         MapMenu::PictureHelper, graph},
        {"a map", [](ProgramState&) {}, MapMenu::PictureHelper, map},
        {"a polygon tool in a zoom mode while drawing",
         [](ProgramState& st) {
             // In a zoom mode the right click opens the menu although a polygon is being drawn;
             // without that mode it would set a point. Shifting alone is withheld while the
             // drawing goes on.
             st.SelectToolOn = st.ZoomOutMode = st.PolygonIsBeingDrawn = true;
         },
         MapMenu::PictureHelper, mapWhileDrawing},
        {"the Select tool, polygon neither drawn nor edited, clipboard filled",
         [&](ProgramState& st) {
             st.SelectToolOn = st.PolygonClipboardFilled = true;
             threeLines(st);
         },
         MapMenu::PictureHelper, selectTool},
        {"the Select tool, two lines, clipboard empty",
         [](ProgramState& st) {
             st.SelectToolOn = true;
             st.WorkingPolygons.CurrentPolygonLevel = 1;
             st.WorkingPolygons.WorkingPolygonLineCount(1) = 2;
         },
         MapMenu::PictureHelper, map},
        {"space definitions on an empty level, clipboard filled",
         [](ProgramState& st) {
             st.SpaceDefinitionToolOn = st.PolygonClipboardFilled = st.PolygonIsBeingDrawn = true;
         },
         MapMenu::Polygon,
         Items{{MapMenu::CopyPolygon, false}, {MapMenu::InsertAVertex, false}, {MapMenu::PastePolygon, true},
               {MapMenu::CostLinePointerOn, false}, {MapMenu::CostLineQuery, false}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A nested scope gives the row a state of its own, so flags set by one row cannot reach
        // the next. State() must be asked again after it, because the fixture's s does not refer
        // to this state.
        ProgramStateScope fresh;
        ProgramState& st = State();
        st.PictureProperties = std::make_shared<clsPictureProperties>();
        st.WorkspaceFileName = "site.pxa";
        st.PictureContent = 1;
        r.state(st);
        // Assigns into the existing object, so the controller goes on using it with its logs
        // emptied.
        menus = FakeMenus{};
        // The press alone has to open the menu, so no release is sent.
        mouse.mouseDown(R, 50, 50);
        EXPECT_EQ(menus.opened, r.menu.isEmpty() ? QStringList{} : QStringList{r.menu});
        if (!r.menu.isEmpty()) {
            EXPECT_EQ(menus.enabled, r.items);
        }
    }
}

// ---- Drawing a polygon.

TEST_F(MapMouse, WithTheSelectToolJustOnEveryClickIsAPointAndTheBandFollows)
{
    s.SelectToolOn = s.PolygonIsBeingDrawn = true;
    s.WorkingPolygons.CurrentPolygonLevel = 1;
    mouse.mouseDown(R, 10, 10);
    EXPECT_EQ(LineCount(), 1) << "the first click, right or left, is the first point";
    EXPECT_TRUE(menus.opened.isEmpty());
    mouse.mouseMove(0, 50, 12);
    // The second point: it fixes the end of edge 1 and starts edge 2, whose far end then follows
    // the pointer.
    Click(L, 50, 12);
    mouse.mouseMove(0, 70, 70);
    EXPECT_EQ(overlay.PolygonLineControls[2].X2, 70) << "the last edge ends at the pointer";
    EXPECT_EQ(overlay.PolygonLineControls[0].Y1, 70) << "the closing line starts there";
    // No move leads here, so edge 2 still ends at (70, 70); the click itself must pull that end to
    // (30, 60).
    Click(R, 30, 60);

    ASSERT_EQ(LineCount(), 3);
    // While drawing, slot 0 holds the closing line and edges 1 to n sit at their own numbers, so
    // three points give four controls.
    ASSERT_EQ(overlay.PolygonLineControls.size(), 4u);
    const OverlayLine& first = overlay.PolygonLineControls[1];
    EXPECT_EQ(QLineF(first.X1, first.Y1, first.X2, first.Y2), QLineF(10, 10, 50, 12));
    const OverlayLine& second = overlay.PolygonLineControls[2];
    EXPECT_EQ(QLineF(second.X1, second.Y1, second.X2, second.Y2), QLineF(50, 12, 30, 60))
        << "an edge ends where the next click is";
    const OverlayLine& closing = overlay.PolygonLineControls[0];
    EXPECT_EQ(QLineF(closing.X1, closing.Y1, closing.X2, closing.Y2), QLineF(30, 60, 10, 10));
    EXPECT_EQ(overlay.VisibleLineCount(), 4);
    EXPECT_TRUE(window.calls.filter("point").isEmpty()) << "drawing clicks list no samples";
}

TEST_F(MapMouse, AnEmptyLevelWithAFilledClipboardOffersThePasteFirst)
{
    s.SpaceDefinitionToolOn = s.PolygonClipboardFilled = s.PolygonIsBeingDrawn = true;
    s.WorkingPolygons.CurrentPolygonLevel = 2;
    Click(R, 20, 20);
    EXPECT_EQ(menus.opened, QStringList{MapMenu::Polygon});
    // The right click suspends the drawing instead of setting a point, to leave room for the
    // paste; the left click below takes it up again.
    EXPECT_FALSE(s.PolygonIsBeingDrawn);
    EXPECT_EQ(LineCount(), 0);

    Click(L, 20, 20);
    EXPECT_TRUE(s.PolygonIsBeingDrawn);
    EXPECT_EQ(LineCount(), 1) << "the left click starts the polygon";
    // Covers both clicks: the pop-up by itself asks nothing of the window, and the click that
    // starts the polygon lists no samples.
    EXPECT_EQ(window.calls, QStringList{"disable all"});
}

TEST_F(MapMouse, TheSelectToolAfterAFinishedPolygonStartsANewOneOnAnEmptyLevel)
{
    s.SelectToolOn = s.PolygonIsFinished = true;
    s.WorkingPolygons.CurrentPolygonLevel = 1;
    Click(L, 20, 20);
    EXPECT_TRUE(s.PolygonIsBeingDrawn);
    EXPECT_EQ(LineCount(), 1);
    EXPECT_EQ(window.calls, QStringList{"disable all"});

    // With lines on the level and the polygon finished, a left click is a plain click again.
    LineCount() = 4;
    // Starting the polygon above has switched this on; left on, the next click would add a point.
    s.PolygonIsBeingDrawn = false;
    window.calls.clear();
    Click(L, 20, 20);
    EXPECT_EQ(window.calls, QStringList{"point 20 20 1.125 1"});
}

TEST_F(MapMouse, TheThreeHundredthEdgeEndsTheDrawingWithTheMessage)
{
    s.SelectToolOn = s.PolygonIsBeingDrawn = true;
    s.WorkingPolygons.CurrentPolygonLevel = 1;
    // 299 clicks from x = 0.3 to x = 89.7, one short of the limit, so neither the message nor the
    // end of the drawing may have come yet.
    for (int i = 1; i < 300; ++i)
        Click(L, i * 0.3, 50);
    EXPECT_TRUE(windows.questions.isEmpty());
    EXPECT_EQ(doubleClick.count, 0);
    Click(L, 95, 95);
    EXPECT_EQ(windows.questions,
              QStringList{"You cannot exceed 300edges per polygon.  You will not be able to add any more edges to this "
                          "particular polygon."});
    EXPECT_EQ(doubleClick.count, 1) << "ended as a double click ends it";
    EXPECT_EQ(LineCount(), 300);

    // Even when the end of drawing did not come, no 301st edge is made.
    s.PolygonIsBeingDrawn = true;
    Click(L, 5, 5);
    EXPECT_EQ(LineCount(), 300);
    // 300 edges and the closing line in slot 0. The message count stays at one, so the refused
    // click is silent.
    EXPECT_EQ(overlay.PolygonLineControls.size(), 301u);
    EXPECT_EQ(windows.questions.size(), 1);
}

// ---- Editing a polygon.

TEST_F(MapMouse, ALeftPickTakesTheLowestVertexInReachAndColoursIt)
{
    // Vertices 2 and 3 lie 1 apart, both within reach of the click.
    EditPolygon({{10, 10}, {50, 50}, {51, 50}, {10, 60}});
    // Vertex 3 is the nearer one, 0.4 away across against 0.6 for vertex 2, but the lower number
    // wins and not the shorter distance.
    mouse.mouseDown(L, 50.6, 50.5);
    EXPECT_EQ(s.SelectedVertex, 2);
    EXPECT_EQ(overlay.VertexCircle[2].Colour, kRed);
    for (std::size_t k : {1u, 3u, 4u})
        EXPECT_EQ(overlay.VertexCircle[k].Colour, kBlue);
    for (const OverlayLine& line : overlay.PolygonLineControls)
        EXPECT_EQ(line.Colour, draw::kBlack);

    // Just outside half the reference circle (1.125 across, 1 up and down) nothing is hit.
    mouse.mouseDown(L, 10 + 1.2, 10);
    // A press that misses also drops the earlier pick, so vertex 2 does not stay selected.
    EXPECT_EQ(s.SelectedVertex, 0);
    EXPECT_TRUE(menus.opened.isEmpty()) << "a left click away from the vertices changes nothing else";
    // 0.99 down is just inside the vertical reach of 1.
    mouse.mouseDown(L, 10, 10 - 0.99);
    EXPECT_EQ(s.SelectedVertex, 1);
}

TEST_F(MapMouse, DraggingVertexOneMovesTheFirstLinesStartAndTheLastLinesEnd)
{
    EditPolygon({{10, 10}, {50, 10}, {50, 50}, {10, 50}});
    mouse.mouseDown(L, 10, 10);
    mouse.mouseMove(L, 20, 30);
    const auto& lines = overlay.PolygonLineControls;
    EXPECT_EQ(QPointF(lines[0].X1, lines[0].Y1), QPointF(20, 30));
    EXPECT_EQ(QPointF(lines[3].X2, lines[3].Y2), QPointF(20, 30));
    EXPECT_EQ(QPointF(lines[1].X1, lines[1].Y1), QPointF(50, 10)) << "the other lines stay";
    const OverlayCircle& circle = overlay.VertexCircle[1];
    EXPECT_DOUBLE_EQ(circle.Left + circle.Width / 2, 20);
    // Top is the upper edge, so the centre lies half the height below it.
    EXPECT_DOUBLE_EQ(circle.Top - circle.Height / 2, 30);
    mouse.mouseMove(L | R, 90, 90);
    EXPECT_EQ(lines[0].X1, 20) << "both buttons held move nothing";

    mouse.mouseUp(20, 30);
    const auto& w = s.WorkingPolygons.WorkingPolygon;
    // The arguments are level, line and coordinate. The release must write the moved vertex to
    // both lines that meet there, or the stored ring would be open.
    EXPECT_EQ(w(1, 1, modPolygonalCode::LineX1), 20);
    EXPECT_EQ(w(1, 4, modPolygonalCode::LineY2), 30);
    EXPECT_EQ(window.calls, QStringList{"inclusions"});
    EXPECT_EQ(s.SelectedVertex, 1) << "kept for the Delete key";
    EXPECT_TRUE(windows.calls.isEmpty()) << "not redrawn";
}

TEST_F(MapMouse, ARightDragMovesTheWholePolygonAndTheReleaseStoresIt)
{
    EditPolygon({{10, 10}, {50, 10}, {50, 50}, {10, 50}});
    // Pressed 0.5 off vertex 2 on both axes, within reach. The right button takes the whole
    // polygon, where the left one would take the vertex alone.
    mouse.mouseDown(R, 50.5, 10.5);
    EXPECT_EQ(s.SelectedVertex, 2);
    for (const OverlayLine& line : overlay.PolygonLineControls)
        EXPECT_EQ(line.Colour, kRed);
    EXPECT_EQ(overlay.VertexCircle[3].Colour, kRed);
    EXPECT_TRUE(menus.opened.isEmpty());
    mouse.mouseMove(R, 60, 15);
    mouse.mouseMove(R, 70, 20);
    mouse.mouseUp(70, 20);

    // The picked vertex's line starts under the pointer; every line moved as far.
    const auto& w = s.WorkingPolygons.WorkingPolygon;
    using modPolygonalCode::LineX1, modPolygonalCode::LineY1, modPolygonalCode::LineX2, modPolygonalCode::LineY2;
    EXPECT_EQ(QPointF(w(1, 2, LineX1), w(1, 2, LineY1)), QPointF(70, 20));
    EXPECT_EQ(QLineF(w(1, 4, LineX1), w(1, 4, LineY1), w(1, 4, LineX2), w(1, 4, LineY2)), QLineF(30, 60, 30, 20));
    EXPECT_DOUBLE_EQ(overlay.VertexCircle[1].Left, 10 - 1.125 + 20);
    EXPECT_DOUBLE_EQ(overlay.VertexCircle[1].Top, 10 + 1 + 10);

    // On the indicator map of the Bayesian update (11) the marks are not recomputed.
    window.calls.clear();
    s.PictureContent = 11;
    Drag(R, 70, 20, 70, 25);
    EXPECT_EQ(w(1, 2, LineY1), 25);
    EXPECT_TRUE(window.calls.isEmpty());
}

TEST_F(MapMouse, ARightClickAwayFromTheVerticesRemembersWhereToInsert)
{
    // A zigzag of 300 vertices, x from 10 to 84.75 and y 20 or 10 in turn. It reaches the edge
    // limit, so Insert must be off, and it stays clear of the click at (90, 90).
    std::vector<QPointF> many;
    for (int i = 0; i < 300; ++i)
        many.push_back({10 + i * 0.25, i % 2 ? 10.0 : 20.0});
    struct Row {
        const char* what;
        std::vector<QPointF> points;
        bool clipboard;
        QMap<QString, bool> items;
    };
    const Row rows[] = {
        {"a triangle", {{10, 10}, {50, 10}, {30, 40}}, false,
         {{MapMenu::InsertAVertex, true}, {MapMenu::CopyPolygon, true}, {MapMenu::PastePolygon, false}}},
        {"300 lines", many, true,
         {{MapMenu::InsertAVertex, false}, {MapMenu::CopyPolygon, true}, {MapMenu::PastePolygon, true}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EditPolygon(r.points);
        s.PolygonClipboardFilled = r.clipboard;
        menus = FakeMenus{};
        Click(R, 90, 90);
        EXPECT_EQ(s.SelectedVertex, 0);
        // The position is kept in the state because the menu is handled after the click, when the
        // pointer has moved on.
        EXPECT_EQ(s.InsertVertexX, 90);
        EXPECT_EQ(s.InsertVertexY, 90);
        EXPECT_EQ(menus.opened, QStringList{MapMenu::Polygon});
        for (auto it = r.items.begin(); it != r.items.end(); ++it)
            EXPECT_EQ(menus.enabled.value(it.key()), it.value()) << it.key().toStdString();
    }
}

// ---- User-placed samples.

TEST_F(MapMouse, PlacedSamplesTakeTheSliceMiddleOnThreeDimensionalDataAndDepthZeroOtherwise)
{
    s.PlacingUserDefinedSamples = true;
    s.JudgementalDesignIsSaved = true;
    // The slice runs from 4 to 10, so a sample placed on three-dimensional data gets the depth (4
    // + 10) / 2 = 7.
    s.PictureProperties->ZCrossMin = 4;
    s.PictureProperties->ZCrossMax = 10;
    s.DataIsThreeDimensional = true;
    Click(L, 20, 30);
    EXPECT_FALSE(s.JudgementalDesignIsSaved);
    EXPECT_EQ(windows.calls, QStringList{"rules"});
    s.DataIsThreeDimensional = false;
    Click(L, 60, 70);

    // The collection is checked before it is used, as the lines below go through the pointer.
    ASSERT_TRUE(s.UserSamples);
    ASSERT_EQ(s.UserSamples->Count(), 2);
    EXPECT_EQ(s.UserSamples->Item("1")->Depth, 7);
    EXPECT_EQ(s.UserSamples->Item("2")->Depth, 0);
    EXPECT_EQ(s.UserSamples->Item("2")->Easting, 60);
    // Two samples and the filler slot 0, so that a point's index matches its sample's key: slot 2
    // belongs to "2".
    ASSERT_EQ(overlay.JudgementalSamplePoint.size(), 3u);
    EXPECT_TRUE(overlay.JudgementalSamplePoint[2].Visible);
    EXPECT_FALSE(overlay.JudgementalSamplePoint[2].Picked) << "a new point is not picked";
    EXPECT_EQ(mouse.SelectedUserSample(), 0);
}

TEST_F(MapMouse, OfOverlappingSamplesTheLaterIsPickedAndDraggedAndBothTurnBlue)
{
    s.PlacingUserDefinedSamples = true;
    // 4.25 across: a click 2 from each centre lies on both.
    Click(L, 20, 20);
    // 4 from the first centre and so beyond its half width of 2.125: this click places a second
    // sample and does not pick the first.
    Click(L, 24, 20);
    mouse.mouseDown(L, 22, 20.5);
    EXPECT_EQ(mouse.SelectedUserSample(), 2);
    EXPECT_TRUE(mouse.DraggingUserSample());
    EXPECT_TRUE(overlay.JudgementalSamplePoint[1].Picked && overlay.JudgementalSamplePoint[2].Picked);
    // The move reports no button; the drag goes on because the press on a sample started it, and
    // it ends with the release.
    mouse.mouseMove(0, 40, 45);
    mouse.mouseUp(40, 45);
    EXPECT_FALSE(mouse.DraggingUserSample());
    EXPECT_EQ(mouse.SelectedUserSample(), 2) << "kept for the Delete key";
    EXPECT_EQ(overlay.JudgementalSamplePoint[2].Easting, 40);
    // The drag has to update two copies of the position, the point on the overlay and the sample
    // in the collection.
    EXPECT_EQ(s.UserSamples->Item("2")->Northing, 45);
    EXPECT_EQ(s.UserSamples->Item("1")->Easting, 20) << "the other stays";
    EXPECT_EQ(s.UserSamples->Count(), 2);

    // The next press turns the picked one black, and a move without a pick drags nothing.
    mouse.mouseDown(L, 80, 80);
    EXPECT_FALSE(overlay.JudgementalSamplePoint[2].Picked);
    // The press at (80, 80) hits no sample and so places a third one. Since that one is not
    // picked, the move below leaves it at 80 even with the button held.
    EXPECT_EQ(s.UserSamples->Count(), 3);
    mouse.mouseMove(L, 85, 85);
    EXPECT_EQ(overlay.JudgementalSamplePoint[3].Easting, 80);
}

TEST_F(MapMouse, AClickOnADeletedSamplePlacesANewOneAndNoPictureToolActsWhilePlacing)
{
    s.PlacingUserDefinedSamples = true;
    Click(L, 20, 20);
    modJudgementalSamples::DeleteUserSample(*s.UserSamples, overlay, "1");
    // A shift left on from before placing began does not move the map on a release.
    s.ShiftMode = true;
    s.ZoomInMode = true;
    Click(L, 20, 20);
    EXPECT_EQ(mouse.SelectedUserSample(), 0);
    EXPECT_EQ(s.UserSamples->Count(), 1);
    // The number of a deleted sample is not used again: the new one at the same spot gets "2".
    EXPECT_TRUE(s.UserSamples->Contains("2"));
    EXPECT_FALSE(s.PictureProperties->ThePictureIsZoomed);
    EXPECT_FALSE(s.ZoomBoxIsBeingDrawn);
    // One entry for each of the two placements. The extra parentheses are needed because the
    // preprocessor would split the macro argument at the comma inside the braces.
    EXPECT_EQ(windows.calls, (QStringList{"rules", "rules"})) << "no redraw";
}

} // namespace
