/*
 * Drives the map window's picture with mouse and key events and checks what they do to the working
 * polygon, the zoom box, the placed samples and the popup menu. Each test calls Open, which fixes
 * the pixel-to-map scale so that expected coordinates can be worked out by hand, and most then set
 * the mode flags of the shared ProgramState that decide what a gesture means. With the recorders
 * plugged in, menus, redraws and double clicks end in small test doubles; without them the
 * window's own handlers do the work. The checks read the results back from ProgramState, the
 * overlay and the recorders.
 */
#include "FormsFixture.h"

#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/logic/mapwindow/MapInteractionController.h"
#include "app/ui/logic/mapwindow/PolygonDoubleClick.h"
#include "app/ui/logic/mainwindow/WindowInterface.h"
#include "app/ui/logic/mapwindow/colUserSamples.h"
#include "app/ui/logic/mapwindow/modPolygonalCode.h"

#include <QAction>
#include <QMap>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

namespace {

using modPolygonalCode::LineX1;
using modPolygonalCode::LineY1;

// Opens nothing on screen: it keeps the names of the menus asked for, in order, and the last
// enabled state of each item. An empty list therefore shows that a gesture brought up no menu.
// Check marks are dropped.
struct RecordingMenus : uilogic::MapPopupMenus {
    QMap<QString, bool> enabled;
    QStringList opened;
    void SetItemEnabled(const QString& item, bool on) override { enabled[item] = on; }
    void SetItemChecked(const QString&, bool) override {}
    void Popup(const QString& menu) override { opened << menu; }
};

// Swallows the double click instead of ending the polygon, so a test sees the working polygon
// exactly as the single clicks left it.
struct RecordingDoubleClick : uilogic::PolygonDoubleClick {
    int count = 0;
    void GraphicsPictureBox_DblClick() override { ++count; }
};

// Toolbar keys, rule runs, redraws and questions go into one list in call order, so comparing the
// whole list also proves that none of the others happened. The remaining calls leave no trace. Ask
// answers Ok at once, so no dialog can hold up a test.
struct QuietWindows : uilogic::WindowInterface {
    QStringList calls;
    void PressToolbarKey(const QString& key) override { calls << key; }
    void ApplyRules() override { calls << "rules"; }
    void Redraw(bool) override { calls << "redraw"; }
    bool MenuIsChecked(const QString&) const override { return false; }
    void WithdrawAddToReport() override {}
    void RefreshControlPanel() override {}
    void TurnOffSpaceDefinitionManagerForNewDataQuery() override {}
    void TurnOffSelectToolForNewDataQuery() override {}
    uilogic::QuestionAnswer Ask(const QString& text, uilogic::QuestionButtons) override
    {
        calls << text;
        return uilogic::QuestionAnswer::Ok;
    }
    void AskForNewDefinitionName() override {}
    void UpdateSpaceDefinitionForm() override {}
};

// The map window on screen with a 400 x 400 pixel picture showing map units 0..100 both ways,
// y up: map (25, 75) is pixel (100, 100).
struct MapMouseOnScreen : FormsFixture {
    // Both pointers are null until Open has fetched them from the main window.
    frmMap* map = nullptr;
    draw::PictureBoxWidget* picture = nullptr;
    // The map window is given the addresses of these three, so they are members and not locals of
    // Open: they must still exist when the test body sends its events.
    RecordingMenus menus;
    RecordingDoubleClick doubleClick;
    QuietWindows windows;

    void Open(bool recorders = true)
    {
        Start();
        ProgramState& s = State();
        s.PictureProperties = std::make_shared<clsPictureProperties>();
        s.WorkspaceFileName = "site.pxa";
        s.PictureContent = 1;
        map = main->MapWindow();
        main->ShowMapWindow();
        // The main window would otherwise answer these two signals itself, redrawing and setting
        // the enablement while a test is counting or has enabled the picture by hand.
        QObject::disconnect(map, &frmMap::RedrawRequested, main.get(), nullptr);
        QObject::disconnect(map, &frmMap::EnablementMayHaveChanged, main.get(), nullptr);
        picture = map->GraphicsPictureBox();
        QMdiSubWindow* frame = main->MapFrame();
        // The frame takes some room for itself, so it is resized by what the picture lacks: a
        // picture of 380 x 350 makes the frame grow by 20 x 50. The layout may need more than one
        // round to settle; after three the assertion below decides.
        for (int i = 0; i < 3 && picture->size() != QSize(400, 400); ++i) {
            frame->resize(frame->size() + (QSize(400, 400) - picture->size()));
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(picture->size(), QSize(400, 400));
        // Qt does not handle mouse events on a disabled widget, so without this the events sent
        // would do nothing.
        picture->setEnabled(true);
        // 400 pixels over 100 units make 4 pixels a unit, and the negative height lets y fall on
        // the way down. The surface and the host are given the same figures and have to agree.
        picture->Surface().setScale(0, 100, 100, -100);
        map->Host().setPictureScaleLeft(0);
        map->Host().setPictureScaleTop(100);
        map->Host().setPictureScaleWidth(100);
        map->Host().setPictureScaleHeight(-100);
        if (recorders) {
            map->setMenuOpener(&menus);
            map->setWindows(&windows);
            map->setPolygonDoubleClick(&doubleClick);
        }
    }

    // Delivers the event straight to the picture, and its handler has run when this returns; the
    // real pointer does not move. `button` is the one that changed, so NoButton for a move, while
    // `held` is the state after the event: a press names its button in both, a release has it no
    // longer held.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), picture->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &event);
    }
};

TEST_F(MapMouseOnScreen, ClicksDrawAtTheirMapPointAndADoubleClickEndsTheDrawing)
{
    Open();
    ProgramState& s = State();
    // Both flags and a polygon level are set before the first click, so that a left click is taken
    // as a new corner.
    s.SelectToolOn = s.PolygonIsBeingDrawn = true;
    s.WorkingPolygons.CurrentPolygonLevel = 1;

    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(100, 100));
    ASSERT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(1), 1);
    // One click already makes a line: it starts at the clicked corner, and its other end follows
    // the pointer until the next click.
    const uilogic::OverlayLine& first = map->Overlay().PolygonLineControls[1];
    EXPECT_NEAR(first.X1, 25, 1e-9);
    EXPECT_NEAR(first.Y1, 75, 1e-9);

    // Pixel (300, 200) is 300 / 4 = 75 east and 100 - 200 / 4 = 50 north.
    Send(QEvent::MouseMove, QPoint(300, 200), Qt::NoButton, Qt::NoButton);
    EXPECT_NEAR(map->Overlay().PolygonLineControls[1].X2, 75, 1e-9) << "the rubber band follows";
    EXPECT_NEAR(map->Overlay().PolygonLineControls[1].Y2, 50, 1e-9);
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(300, 200));
    Send(QEvent::MouseMove, QPoint(200, 340), Qt::NoButton, Qt::NoButton);
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(200, 340));
    Send(QEvent::MouseMove, QPoint(200, 340), Qt::NoButton, Qt::NoButton);
    QCoreApplication::processEvents();
    Keep(map, "map-polygon-drawn");

    // The double click falls on the third corner, as it would in use. The release after it keeps
    // the left button from staying down.
    QTest::mouseDClick(picture, Qt::LeftButton, {}, QPoint(200, 340));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(200, 340));
    EXPECT_EQ(doubleClick.count, 1);
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(1), 3) << "the double click adds no point";
    EXPECT_TRUE(menus.opened.isEmpty());
}

TEST_F(MapMouseOnScreen, ARightButtonDragMovesTheWholePolygon)
{
    Open();
    ProgramState& s = State();
    auto& w = s.WorkingPolygons;
    w.CurrentPolygonLevel = 1;
    // Each line starts where the one before it ends and the third returns to (25, 75), so the
    // triangle is closed and vertex n is the start of line n.
    w.WorkingPolygon.SetLine(1, 1, 25, 75, 75, 75);
    w.WorkingPolygon.SetLine(1, 2, 75, 75, 50, 25);
    w.WorkingPolygon.SetLine(1, 3, 50, 25, 25, 75);
    w.WorkingPolygonLineCount(1) = 3;
    // The lines went into the array directly, so the line controls on screen must be placed from
    // it before the drag begins.
    map->Host().PositionPolygonLineControls();
    s.SelectToolOn = s.PolygonIsBeingEdited = true;

    Send(QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(s.SelectedVertex, 1);
    // Two moves of 40 by 20 pixels, 10 by 5 map units each, check that the steps add up and that
    // no step is counted twice.
    Send(QEvent::MouseMove, QPoint(140, 120), Qt::NoButton, Qt::RightButton);
    Send(QEvent::MouseMove, QPoint(180, 140), Qt::NoButton, Qt::RightButton);
    QCoreApplication::processEvents();
    Keep(map, "map-polygon-dragged");
    Send(QEvent::MouseButtonRelease, QPoint(180, 140), Qt::RightButton, Qt::NoButton);

    // 80 pixels right and 40 down are 20 map units east and 10 south.
    EXPECT_NEAR(w.WorkingPolygon(1, 1, LineX1), 45, 1e-9);
    EXPECT_NEAR(w.WorkingPolygon(1, 1, LineY1), 65, 1e-9);
    // Vertex 3 was not grabbed, yet goes from (50, 25) to (70, 15) by the same shift as vertex 1:
    // the polygon moves as a whole.
    EXPECT_NEAR(w.WorkingPolygon(1, 3, LineX1), 70, 1e-9);
    EXPECT_NEAR(w.WorkingPolygon(1, 3, LineY1), 15, 1e-9);
    // A plain right click opens a menu, so the release that ends a drag must not be taken for one.
    EXPECT_TRUE(menus.opened.isEmpty());
}

TEST_F(MapMouseOnScreen, TheZoomBoxShowsWhileDraggedAndTheReleaseRedraws)
{
    Open();
    ProgramState& s = State();
    // The zoom scale starts out equal to the scale on the screen, with the same negative height.
    s.PictureProperties->ZoomScaleWidth = 100;
    s.PictureProperties->ZoomScaleHeight = -100;
    s.ZoomInMode = true;
    Send(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, QPoint(260, 300), Qt::NoButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(map->Overlay().ZoomBox.Visible);
    Keep(map, "map-zoom-box");
    EXPECT_TRUE(windows.calls.isEmpty()) << "nothing redrawn while the box is dragged";
    Send(QEvent::MouseButtonRelease, QPoint(260, 300), Qt::LeftButton, Qt::NoButton);
    // The whole list is compared: the release asks for one redraw and for no toolbar key, rule run
    // or question.
    EXPECT_EQ(windows.calls, QStringList{"redraw"});
    EXPECT_TRUE(s.PictureProperties->ThePictureIsZoomed);
    EXPECT_FALSE(map->Overlay().ZoomBox.Visible);
}

// Without a test's opener the main window's own hidden menu opens, its items set.
TEST_F(MapMouseOnScreen, ARightClickOpensTheMainWindowsPictureMenu)
{
    Open(false);
    QMenu* helper = main->findChild<QMenu*>("picturehelp");
    ASSERT_TRUE(helper);
    const auto item = [&](const char* name) { return helper->findChild<QAction*>(name); };
    ASSERT_TRUE(item("CopyPolygonMenu2"));
    // Both items are switched on first, so finding them off after the click shows that opening the
    // menu set them, not that they started that way.
    item("CopyPolygonMenu2")->setEnabled(true);
    item("mnuCostLineQuery")->setEnabled(true);

    QTest::mouseClick(picture, Qt::RightButton, {}, QPoint(100, 100));
    QCoreApplication::processEvents();
    EXPECT_TRUE(helper->isVisible());
    EXPECT_LE((helper->pos() - picture->mapToGlobal(QPoint(100, 100))).manhattanLength(), 2) << "at the pointer";
    Keep(helper, "map-picture-menu");
    EXPECT_FALSE(item("CopyPolygonMenu2")->isEnabled());
    EXPECT_FALSE(item("mnuCostLineQuery")->isEnabled());
    EXPECT_TRUE(item("ZoomMenu")->isEnabled());
    EXPECT_TRUE(item("ShiftPictureMenu")->isEnabled());
    // An open popup keeps taking mouse and key input in Qt, so it is closed before the next test.
    helper->close();
}

} // namespace

// The clicks of the mouse gestures and the double click of the polygon editing make one
// closed polygon: three clicks and a double click on the last point give a triangle.
TEST_F(MapMouseOnScreen, ClicksAndTheDoubleClickMakeAClosedPolygon)
{
    Open(false);
    // Just the menus are recorded here. The double click stays with the window's own handler,
    // since closing the polygon is what is tested.
    map->setMenuOpener(&menus);
    ProgramState& s = State();
    s.SelectToolOn = s.PolygonIsBeingDrawn = true;
    s.WorkingPolygons.CurrentPolygonLevel = 1;
    const QPoint corners[] = {{100, 100}, {300, 200}, {200, 340}};
    for (const QPoint& corner : corners) {
        // The move brings the open end of the current line to the corner before the click fixes
        // it, as a real pointer would.
        Send(QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
        QTest::mouseClick(picture, Qt::LeftButton, {}, corner);
    }
    QTest::mouseDClick(picture, Qt::LeftButton, {}, corners[2]);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, corners[2]);

    EXPECT_FALSE(s.PolygonIsBeingDrawn);
    EXPECT_TRUE(s.PolygonIsFinished);
    const auto& w = s.WorkingPolygons;
    ASSERT_EQ(w.WorkingPolygonLineCount(1), 3);
    // The closing line, from the last corner back to the first, is line 1: the corners
    // (25, 75), (75, 50), (50, 15) are vertices 2, 3 and 1.
    const double x[] = {50, 25, 75};
    const double y[] = {15, 75, 50};
    for (int line = 1; line <= 3; ++line) {
        SCOPED_TRACE(line);
        const int from = line - 1;
        const int to = line % 3;
        EXPECT_NEAR(w.WorkingPolygon(1, line, modPolygonalCode::LineX1), x[from], 1e-4);
        EXPECT_NEAR(w.WorkingPolygon(1, line, modPolygonalCode::LineY1), y[from], 1e-4);
        EXPECT_NEAR(w.WorkingPolygon(1, line, modPolygonalCode::LineX2), x[to], 1e-4);
        EXPECT_NEAR(w.WorkingPolygon(1, line, modPolygonalCode::LineY2), y[to], 1e-4);
    }
    // Exactly the three sides are showing, so no line is left hanging from the pointer.
    EXPECT_EQ(map->Overlay().VisibleLineCount(), 3);
}

// Placing samples of a design by hand: a click on an empty spot places one, a click on it
// picks it, and the Delete key on the picture removes the picked one only.
TEST_F(MapMouseOnScreen, APlacedSampleIsPickedByAClickAndRemovedByTheDeleteKey)
{
    Open(false);
    map->setMenuOpener(&menus);
    ProgramState& s = State();
    s.UserSamples = std::make_shared<colUserSamples>();
    s.PlacingUserDefinedSamples = true;
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(300, 300));
    ASSERT_EQ(s.UserSamples->Count(), 2);
    const uilogic::OverlaySamplePoint& first = map->Overlay().JudgementalSamplePoint[1];
    EXPECT_NEAR(first.Easting, 25, 1e-9);
    EXPECT_NEAR(first.Northing, 75, 1e-9);

    // One pixel off the first sample still counts as a hit on it. The second sample, 200 pixels
    // away both ways, is far out of reach.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(101, 99));
    EXPECT_EQ(s.UserSamples->Count(), 2) << "a click on a point picks it";
    EXPECT_EQ(map->SelectedUserSample(), 1);
    picture->setFocus();
    QTest::keyClick(picture, Qt::Key_Delete);
    EXPECT_EQ(s.UserSamples->Count(), 1);
    // Samples keep their numbers: with 1 removed, 2 stays under index 2 and does not move down
    // into the gap.
    EXPECT_FALSE(s.UserSamples->Contains("1"));
    EXPECT_FALSE(map->Overlay().JudgementalSamplePoint[1].Visible);
    EXPECT_TRUE(map->Overlay().JudgementalSamplePoint[2].Visible);
    QTest::keyClick(picture, Qt::Key_Delete);
    EXPECT_EQ(s.UserSamples->Count(), 1) << "nothing is picked any more";
}
