/*
 * Works the polygon tools as a user would, through menu actions, mouse clicks, keys and drops on
 * the main window, and checks the shared program state and the map's overlay afterwards. SetUp
 * leaves an estimation drawn in a window that counts as an open workspace, so tests can start with
 * a tool straight away. Polygons are held as numbered lines per level, both counted from 1, and
 * PutPolygon writes them directly where drawing is not what is tested. A WhenShown callback is
 * registered before the action that opens its dialog, because the dialog is dealt with while that
 * action is being triggered.
 */
#include "FormsFixture.h"

#include "app/graphics/MasterGraphControl.h"
#include "app/graphics/clsPolygons.h"
#include "app/graphics/tests/EstimationWorkspace.h"
#include "app/ui/forms/mapwindow/MapPictureEvents.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/forms/mapwindow/frmPolygons.h"
#include "app/ui/forms/mapwindow/frmSpaceDefinition.h"
#include "app/ui/logic/mapwindow/modPolygonalCode.h"

#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>

using namespace modPolygonalCode;

namespace {

// A closed polygon through the vertices as lines 1..n of a level.
void PutPolygon(qint32 level, const std::vector<QPointF>& vertices)
{
    auto& w = State().WorkingPolygons;
    const qint32 n = qint32(vertices.size());
    for (qint32 i = 1; i <= n; ++i) {
        const QPointF a = vertices[std::size_t(i - 1)], b = vertices[std::size_t(i % n)];
        w.WorkingPolygon.SetLine(level, i, a.x(), a.y(), b.x(), b.y());
    }
    // The count tells how many lines of the level are in use; lines from an earlier, longer
    // polygon are not erased here.
    w.WorkingPolygonLineCount(level) = n;
}

// Unlike a fixture that leaves starting to its tests, this one has the window shown and map set
// before the test body begins.
struct PolygonWindows : FormsFixture {
    frmMap* map = nullptr;

    void SetUp() override
    {
        Start();
        graphics::fixtures::BuildEstimationWorkspace();
        ASSERT_EQ(graphics::fixtures::DevelopEstimation(), QString());
        // An open workspace: the rules enable the tools and the picture takes input.
        State().PlexaFileType = 1;
        State().WorkspaceFileName = folder.path() + "/site.pxa";
        // Shown for real, because the tests ask isVisible, which is false for any child of a
        // hidden window.
        main->show();
        map = main->MapWindow();
        // Called after the workspace fields above are filled in, since the rules depend on them.
        main->ControlMenuAndToolBarPropertiesOfMainForm();
        main->EnableGraphicsPictureBox();
        // The resize is handled first and the picture drawn after it, so the scale that tests read
        // belongs to the final size.
        main->MapFrame()->resize(820, 620);
        QCoreApplication::processEvents();
        main->RedrawPicture(false);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The collection is reached through static functions and was given main as its owner
        // window, so it is unloaded before the fixture takes main down. This runs after tests that
        // never opened it, too.
        frmPolygons::UnloadTheCollection();
        FormsFixture::TearDown();
    }
    QPointF CentreOfPicture() const { return QPointF(map->GraphicsPictureBox()->rect().center()); }
};

} // namespace

// A thumbnail dropped on the picture becomes the current level's polygon; the Delete key on
// the picture removes the picked vertex.
TEST_F(PolygonWindows, DroppingAThumbnailAndDeletingAVertexOnThePicture)
{
    ProgramState& s = State();
    const double left = map->PictureScaleLeft(), top = map->PictureScaleTop();
    const double w = map->PictureScaleWidth(), h = map->PictureScaleHeight();
    // Turns fractions of the picture into map units. It holds for a scale that runs upwards as
    // well: with top 100 and height -100, a fraction of 0.2 gives 80.
    const auto at = [&](double fx, double fy) { return QPointF(left + fx * w, top + fy * h); };
    s.SpaceDefinitionToolOn = true;
    s.SpaceDefinitionIsBeingDrawn = true;
    s.PolygonIsBeingDrawn = true;
    s.WorkingPolygons.WorkingPolygonNumberOfLevels = 2;
    s.WorkingPolygons.CurrentPolygonLevel = 1;
    // The current level gets a triangle and level 2 a square, so the line count alone, 3 or 4,
    // tells which polygon is where.
    PutPolygon(1, {at(0.2, 0.2), at(0.4, 0.2), at(0.3, 0.4)});
    PutPolygon(2, {at(0.3, 0.3), at(0.7, 0.3), at(0.7, 0.7), at(0.3, 0.7)});
    frmPolygons* collection = frmPolygons::ShowTheCollection(main.get());
    // Opening the collection makes a thumbnail of each level's polygon and empties level 2.
    ASSERT_EQ(collection->ThePolygons()->Count(), 2);
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(2), 0);
    EXPECT_TRUE(collection->picPolygon(2)->isVisible());
    EXPECT_FALSE(collection->picPolygon(3)->isVisible());
    EXPECT_EQ(collection->RowScroll()->maximum(), 1);
    QCoreApplication::processEvents();
    Keep(collection, "polygon_collection");
    // A click on a thumbnail selects its polygon.
    QTest::mouseClick(collection->picPolygon(2), Qt::LeftButton);
    EXPECT_EQ(collection->Model().SelectedPolygon(), 2);
    EXPECT_TRUE(collection->Model().Thumbnail(2).Bordered);

    // Names the dragged control and its index, here the square's thumbnail. The events only borrow
    // the data, so it has to outlive both of them.
    std::unique_ptr<QMimeData> data(mapdrop::ControlDragData("picPolygon", "2"));
    // Enter and drop are sent straight to the picture in the order of a real drag, without
    // starting one on the platform.
    QDragEnterEvent enter(CentreOfPicture().toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(map->GraphicsPictureBox(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(CentreOfPicture(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(map->GraphicsPictureBox(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_FALSE(s.PolygonIsBeingDrawn);
    ASSERT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(1), 4);
    EXPECT_DOUBLE_EQ(s.WorkingPolygons.WorkingPolygon(1, 2, LineX1), at(0.7, 0.3).x());
    EXPECT_EQ(map->Overlay().VisibleLineCount(), 4);

    // The handler is called directly; a double click on a finished polygon begins editing.
    MapPictureEvents::Of(*map)->GraphicsPictureBox_DblClick();
    ASSERT_TRUE(s.PolygonIsBeingEdited);
    // One circle more than there are lines: 5 for four lines here, and 4 for three after the
    // deletion.
    EXPECT_EQ(map->Overlay().VertexCircle.size(), 5u);
    QCoreApplication::processEvents();
    Keep(main.get(), "polygon_editing");

    // Stands in for picking the vertex with the mouse. Insert is tried first to show that a key
    // other than Delete leaves the polygon alone.
    s.SelectedVertex = 2;
    QKeyEvent other(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QCoreApplication::sendEvent(map->GraphicsPictureBox(), &other);
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(1), 4);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(map->GraphicsPictureBox(), &del);
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(1), 3);
    EXPECT_EQ(map->Overlay().VertexCircle.size(), 4u);
    EXPECT_DOUBLE_EQ(s.WorkingPolygons.WorkingPolygon(1, 2, LineX1), at(0.7, 0.7).x());

    // A control of no interest to the picture is refused.
    QMimeData text;
    // Plain text that merely spells out a thumbnail's name is not control data: the drag is
    // refused, and a drop sent all the same changes no line.
    text.setText("picPolygon\n1");
    QDragEnterEvent refused(CentreOfPicture().toPoint(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(map->GraphicsPictureBox(), &refused);
    EXPECT_FALSE(refused.isAccepted());
    QDropEvent plain(CentreOfPicture(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(map->GraphicsPictureBox(), &plain);
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(1), 3);
}

// Tools > "Space Definition Manager" opens the manager; Close leaves the tool off and its key
// raised; "New" starts a definition and shows "Finished" on the map.
TEST_F(PolygonWindows, TheManagerFromTheToolsMenu)
{
    ProgramState& s = State();
    QAction* item = main->MenuItem("SpaceDefinitionManagerMenu");
    QAction* key = main->ToolbarKey("SpaceDefinitionManagerTool");
    ASSERT_TRUE(item && key);
    // Which commands the rules allow is not what is tested here.
    item->setEnabled(true);
    key->setEnabled(true);
    // Without this flag a manager that never appeared would go unnoticed, as the expectations
    // inside the callback would simply not run.
    bool seen = false;
    WhenShown<frmSpaceDefinition>([&](frmSpaceDefinition* manager) {
        seen = true;
        EXPECT_EQ(manager->windowTitle(), "Space Definition Manager");
        EXPECT_FALSE(manager->Combo1()->isEnabled());
        EXPECT_FALSE(manager->Command1(0)->isEnabled());
        EXPECT_FALSE(manager->Command1(1)->isEnabled());
        EXPECT_FALSE(manager->Command1(4)->isEnabled());
        EXPECT_TRUE(manager->Command1(3)->isEnabled());
        Keep(manager, "space_definition_manager");
        // Button 6 is "Close"; button 3, the one enabled among those checked above and clicked
        // further down, is "New".
        manager->Command1(6)->click();
    });
    item->trigger();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(s.SpaceDefinitionToolOn);
    EXPECT_FALSE(key->isChecked());

    // The window frame unloads it as "Close" does.
    WhenShown<frmSpaceDefinition>([](frmSpaceDefinition* manager) { manager->close(); });
    // Repeated before each trigger, so that the outcome does not depend on what the command rules
    // have made of the key in the meantime.
    key->setEnabled(true);
    key->trigger();
    EXPECT_FALSE(s.SpaceDefinitionToolOn);
    EXPECT_FALSE(key->isChecked());

    WhenShown<frmSpaceDefinition>([&](frmSpaceDefinition* manager) { manager->Command1(3)->click(); });
    key->setEnabled(true);
    key->trigger();
    EXPECT_TRUE(s.SpaceDefinitionToolOn);
    EXPECT_TRUE(s.PolygonIsBeingDrawn && s.SpaceDefinitionIsBeingDrawn);
    EXPECT_TRUE(key->isChecked());
    EXPECT_TRUE(map->cmdFinishedDrawingPolygon()->isVisible());
    // The definition is counted as soon as it is begun, before it has a name or a polygon.
    EXPECT_EQ(s.SpaceDefinitions.NumberOfSpaceDefinitions, 1);
    QCoreApplication::processEvents();
    Keep(main.get(), "space_definition_drawing");

    // Off again: the unnamed definition is named and stored, "Finished" goes.
    s.PolygonIsBeingDrawn = false;
    PutPolygon(s.WorkingPolygons.CurrentPolygonLevel, {{1, 1}, {5, 1}, {3, 4}});
    // The dialog that asks for the name is caught by its general type, and its edit box and
    // buttons are found by searching its children.
    WhenShown<QDialog>([](QDialog* dialog) {
        if (auto* edit = dialog->findChild<QLineEdit*>())
            edit->setText("Hot spot");
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            button->click();
    });
    key->setEnabled(true);
    key->trigger();
    EXPECT_FALSE(s.SpaceDefinitionToolOn);
    EXPECT_FALSE(map->cmdFinishedDrawingPolygon()->isVisible());
    // Definitions count from 1. The triangle's three lines must have been stored under the current
    // level.
    EXPECT_EQ(s.SpaceDefinitions.Name(1), "Hot spot");
    EXPECT_EQ(s.SpaceDefinitions.LineCount(1, s.WorkingPolygons.CurrentPolygonLevel), 3);
}

TEST_F(PolygonWindows, TheSelectItemTogglesTheSelectTool)
{
    ProgramState& s = State();
    QAction* item = main->MenuItem("SelectMenu");
    ASSERT_TRUE(item);
    item->setEnabled(true);
    item->trigger();
    EXPECT_TRUE(s.SelectToolOn);
    EXPECT_TRUE(item->isChecked());
    // State, check mark and cursor have to change together when the tool goes on.
    EXPECT_EQ(map->GraphicsPictureBox()->cursor().shape(), Qt::CrossCursor);
    item->setEnabled(true);
    item->trigger();
    EXPECT_FALSE(s.SelectToolOn);
    EXPECT_FALSE(item->isChecked());
}

// The Select tool from the Tools menu, a polygon drawn with the mouse around one sample, and
// the double click that finishes it: only that sample stays in the analysis.
TEST_F(PolygonWindows, APolygonDrawnWithTheSelectToolKeepsOnlyTheSamplesInsideIt)
{
    ProgramState& s = State();
    // With a single sample there would be none for the polygon to shut out.
    ASSERT_GE(s.NumberOfData, 2);
    long inside = 0;
    double x0 = s.DataX(1), y0 = s.DataY(1);
    QAction* select = main->MenuItem("SelectMenu");
    ASSERT_TRUE(select);
    select->setEnabled(true);
    select->trigger();
    ASSERT_TRUE(s.SelectToolOn);
    ASSERT_TRUE(s.PolygonIsBeingDrawn);

    // A small square around the first sample, in map units, clicked in pixels.
    draw::PictureBoxWidget* picture = map->GraphicsPictureBox();
    // Half the side of the square in map units, so the polygon spans 4 by 4 around the sample.
    const double d = 2;
    const QPointF corners[] = {{x0 - d, y0 - d}, {x0 + d, y0 - d}, {x0 + d, y0 + d}, {x0 - d, y0 + d}};
    QPoint last;
    for (const QPointF& corner : corners) {
        // Clicks land on whole pixels, so the polygon drawn can differ from the exact square by up
        // to half a pixel.
        last = picture->Surface().ToDevice(corner).toPoint();
        // mouseClick sends only press and release, so the move to the corner is sent separately
        // first, as a real mouse would do.
        QMouseEvent move(QEvent::MouseMove, QPointF(last), picture->mapToGlobal(QPointF(last)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &move);
        QTest::mouseClick(picture, Qt::LeftButton, {}, last);
    }
    // Given at the last corner, it must finish the polygon without adding a line: four corners
    // make four lines, the closing one included.
    QTest::mouseDClick(picture, Qt::LeftButton, {}, last);
    QCoreApplication::processEvents();
    Keep(main.get(), "select_tool_polygon");

    EXPECT_FALSE(s.PolygonIsBeingDrawn);
    EXPECT_TRUE(s.PolygonIsFinished);
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(s.WorkingPolygons.CurrentPolygonLevel), 4);
    for (long i = 1; i <= s.NumberOfData; ++i) {
        // Works out independently, in map units, which samples belong inside. With the first
        // sample at x = 10, one at 11.5 is inside and one at 12 is not. Each sample is compared,
        // so one wrongly kept fails as surely as one wrongly dropped.
        const bool near = std::abs(s.DataX(i) - x0) < d && std::abs(s.DataY(i) - y0) < d;
        inside += near ? 1 : 0;
        EXPECT_EQ(bool(s.DataIsIncluded(i)), near) << "sample " << i;
    }
    EXPECT_GE(inside, 1);
}
