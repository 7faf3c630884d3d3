/*
 * Runs the main form with its map window and checks what reaches the screen, the printed file and
 * the overlay controls. Tests that need a map call StartWithEstimation and, where a drawn picture
 * is wanted, DrawOnScreen after it; the others call Start and set up the little they need. State()
 * is shared with the code under test, so tests write it to reach a condition and read it back
 * afterwards. Pictures are judged by counting colours and dark pixels, not by comparing them with
 * stored images. Replies to dialogs are queued on answers before the command that asks for them.
 */
#include "FormsFixture.h"

#include "app/graphics/MasterGraphControl.h"
#include "app/graphics/PictureProcedures.h"
#include "app/graphics/tests/EstimationWorkspace.h"
#include "app/modelling/modModellingMessages.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "platform/dao/Database.h"
#include "platform/draw/RecordingSurface.h"
#include "viewer3d/control/Orvex.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QToolButton>

#include <set>

using ui::MsgResult;

namespace {

struct MapWindow : FormsFixture {
    // Null until StartWithEstimation, or the test itself after Start, takes it from main;
    // DrawOnScreen dereferences it and so comes later.
    frmMap* map = nullptr;

    void StartWithEstimation()
    {
        Start();
        // The workspace has to exist before it can be developed, and an empty string from
        // DevelopEstimation counts as success.
        graphics::fixtures::BuildEstimationWorkspace();
        ASSERT_EQ(graphics::fixtures::DevelopEstimation(), QString());
        map = main->MapWindow();
        // A fixed frame size keeps the pixel counts comparable between runs. The events are run so
        // that the resize has been handled before a test draws or measures.
        main->MapFrame()->resize(820, 620);
        QCoreApplication::processEvents();
    }

    bool DrawOnScreen()
    {
        // Draws into the picture box's own surface, so tests can read the result from
        // Surface().Image() as well as from a grab of the window. Events run afterwards to let
        // pending paints finish before such a grab.
        const bool drawn = graphics::MasterGraphControl(map->Host(), map->GraphicsPictureBox()->Surface(),
                                                        main->StatusBarSink(), nullptr, false, main->Drawing());
        QCoreApplication::processEvents();
        return drawn;
    }

    // The distinct colours of an image, sampled every few pixels.
    static std::set<QRgb> ColoursOf(const QImage& image, int step = 3)
    {
        // The mask drops the alpha byte, so pixels that differ only in opacity count as one
        // colour. With step 3 about one pixel in nine is read, and a detail thinner than three
        // pixels may be missed.
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); y += step)
            for (int x = 0; x < image.width(); x += step)
                colours.insert(image.pixel(x, y) & 0xFFFFFF);
        return colours;
    }

    static int DarkPixelsIn(const QImage& image, const QRect& rect)
    {
        // QRect's right and bottom belong to the rectangle, hence <=: a 10 by 5 rectangle at the
        // origin runs to x = 9 and y = 4. The rectangle must lie within the image. qGray weighs
        // green most and blue least, so pure blue gives 39 and counts as dark, while pure red
        // gives 87 and does not.
        int dark = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (qGray(image.pixel(x, y)) < 80)
                    ++dark;
        return dark;
    }
};

TEST_F(MapWindow, HasItsControlsWherePicturesNeedThem)
{
    Start();
    map = main->MapWindow();
    EXPECT_EQ(map->GraphicsPictureBox()->objectName(), "GraphicsPictureBox");
    EXPECT_EQ(map->pbxColorLegend()->parentWidget(), map->GraphicsPictureBox());
    EXPECT_EQ(map->pbxColorLegend()->size(), QSize(53, 278));
    // Widgets sit on whole pixels, so seven tenths of the width is met only to within one pixel.
    EXPECT_NEAR(map->pbxColorLegend()->x(), 0.7 * map->GraphicsPictureBox()->width(), 1);
    // isHidden tells the widget's own state, whereas isVisible would also be false whenever a
    // parent window is not shown.
    EXPECT_TRUE(map->pbxColorLegend()->isHidden());
    EXPECT_EQ(map->Label1()->parentWidget(), map->GraphicsPictureBox());
    EXPECT_EQ(map->lblGeneralMessage()->parentWidget(), map->GraphicsPictureBox());
    EXPECT_EQ(map->Label1()->text(), "Oops!");
    EXPECT_TRUE(map->Label1()->isHidden());
    EXPECT_TRUE(map->TheCostLines(1)->isHidden());
    // Cost lines are numbered 1 and 2. Past the end the window's accessor answers null, but the
    // host's setter throws.
    EXPECT_EQ(map->TheCostLines(3), nullptr);
    EXPECT_THROW(map->Host().setCostLineVisible(3, true), std::out_of_range);
    map->Host().setCostLineVisible(2, true);
    EXPECT_TRUE(map->Host().CostLineVisible(2));
    EXPECT_FALSE(map->Host().ViewerVisible());

    // Children are placed in the picture's own units, whichever way its scale runs.
    draw::ImageSurface& picture = map->GraphicsPictureBox()->Surface();
    // The negative last argument makes the vertical units grow upwards, against the direction of
    // pixels, so a conversion that ignored the sign would fail below.
    picture.setScale(0, 100, 200, -100);
    map->Host().setColorLegendLeft(50);
    map->Host().setColorLegendTop(80);
    // A position is rounded to a pixel, so it may come back off by a pixel's worth of units: 200 /
    // 800 = 0.25 on a picture 800 pixels wide. The widths need no rounding and must agree exactly,
    // 53 pixels being 13.25 units there.
    EXPECT_NEAR(map->Host().ColorLegendLeft(), 50, 200.0 / picture.Width());
    EXPECT_NEAR(map->Host().ColorLegendTop(), 80, 100.0 / picture.Height());
    EXPECT_NEAR(map->Host().ColorLegendWidth(), 53 * 200.0 / picture.Width(), 1e-9);
    EXPECT_NEAR(map->Host().ReferenceCircleWidth(), 9 * 200.0 / picture.Width(), 1e-9);
}

// The kriged estimation map drawn onto the map window: coloured blocks, the legend box with
// its band and labels, the axes; then the null picture and its removal.
TEST_F(MapWindow, EstimationMapOnScreenThenTheNullPicture)
{
    StartWithEstimation();
    ASSERT_TRUE(DrawOnScreen());
    EXPECT_TRUE(main->mbEnableTheAddToReportButton);
    // Setting this variable to a directory keeps the pictures for viewing; it has no part in the
    // checks.
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        main->grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/main-window.png");
    EXPECT_EQ(map->windowTitle(), graphics::CurrentMapStructure()->Maintitle);

    // The grab takes in child widgets, so the legend's colours are counted along with those of the
    // map.
    const QImage shot = map->grab().toImage();
    shot.save(QDir(folder.path()).filePath("estimation-map.png"));
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        shot.save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/estimation-map.png");
    // Four blocks of different estimates at least, besides white and black.
    EXPECT_GE(ColoursOf(shot).size(), 6u);
    ASSERT_FALSE(map->pbxColorLegend()->isHidden());
    const QImage legend = map->pbxColorLegend()->grab().toImage();
    // Read at every pixel, because the box is only 53 pixels wide and a step of 3 would look at
    // just 18 columns.
    EXPECT_GE(ColoursOf(legend, 1).size(), 10u) << "the colour band";
    EXPECT_GT(DarkPixelsIn(legend, legend.rect()), 30) << "the labels";
    // The plot's lower axis: a dark line across the lower part of the picture.
    draw::ImageSurface& picture = map->GraphicsPictureBox()->Surface();
    const auto* structure = graphics::CurrentMapStructure().get();
    // Both ends of the axis are converted from plot units to pixels, then widened by two pixels
    // above and below to allow for line width and rounding. An axis from (100, 500) to (700, 500)
    // gives a band 600 by 4, in which more than 300 dark pixels are wanted; a solid line one pixel
    // thick would give about 600.
    const QPointF axisStart = picture.ToDevice({structure->HorizontalPlotMinimum, structure->VerticalPlotMinimum});
    const QPointF axisEnd = picture.ToDevice({structure->HorizontalPlotMaximum, structure->VerticalPlotMinimum});
    const QRect axisBand = QRectF(axisStart - QPointF(0, 2), axisEnd + QPointF(0, 2)).toRect().normalized();
    EXPECT_GT(DarkPixelsIn(picture.Image(), axisBand), axisBand.width() / 2);

    // The shared flag itself is handed over and must be set once the call is done.
    main->SetupANullPicture(State().ANullPictureIsPresent, "An error has occured (x) ErrorId = 5");
    QCoreApplication::processEvents();
    EXPECT_TRUE(State().ANullPictureIsPresent);
    EXPECT_TRUE(map->Label1()->isVisible());
    EXPECT_TRUE(map->lblGeneralMessage()->isVisible());
    // Only the end is compared, which leaves the label free to put words of its own in front.
    EXPECT_TRUE(map->lblGeneralMessage()->text().endsWith("An error has occured (x) ErrorId = 5"));
    EXPECT_TRUE(map->pbxColorLegend()->isHidden());
    EXPECT_LT(map->Label1()->y(), map->lblGeneralMessage()->y());
    const QImage nullShot = map->grab().toImage();
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        nullShot.save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/null-picture.png");

    // Clearing takes away the two labels but does not bring the legend back, so the box must still
    // be hidden.
    graphics::ClearNullPictureMessage(map->Host());
    EXPECT_TRUE(map->Label1()->isHidden());
    EXPECT_TRUE(map->lblGeneralMessage()->isHidden());
    EXPECT_TRUE(map->pbxColorLegend()->isHidden());
}

// A resize draws the map again over the whole new picture and keeps the legend box on it.
TEST_F(MapWindow, AResizedMapIsDrawnAgainWithItsLegendInside)
{
    StartWithEstimation();
    ASSERT_TRUE(DrawOnScreen());
    // No draw call follows: the new picture has to come from the handling of the resize while the
    // events run.
    main->MapFrame()->resize(560, 420);
    QCoreApplication::processEvents();
    draw::PictureBoxWidget* picture = map->GraphicsPictureBox();
    EXPECT_FALSE(State().ANullPictureIsPresent);
    const QRect legend = map->pbxColorLegend()->geometry();
    EXPECT_TRUE(picture->rect().contains(legend.topLeft())) << "legend inside";
    EXPECT_EQ(map->windowTitle(), graphics::CurrentMapStructure()->Maintitle);
    // The map fills the smaller picture: its lower axis lies inside it.
    const auto* structure = graphics::CurrentMapStructure().get();
    // The lower right corner of the plot in pixels. A scale still fitted to the larger frame could
    // place it beyond the edges of the smaller picture.
    const QPointF corner = picture->Surface().ToDevice({structure->HorizontalPlotMaximum, structure->VerticalPlotMinimum});
    EXPECT_LT(corner.x(), picture->width());
    EXPECT_LT(corner.y(), picture->height());
    const QImage shot = map->grab().toImage();
    EXPECT_GE(ColoursOf(shot).size(), 6u);
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        shot.save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/estimation-map-resized.png");
}

TEST_F(MapWindow, PrintIsOfferedWhileAPictureIsShown)
{
    StartWithEstimation();
    ProgramState& s = State();
    s.WorkspaceFileName = QDir(folder.path()).filePath("open.pxa");
    s.WorkspaceDatabase = dao::DbEngine::CreateDatabase(s.WorkspaceFileName);
    s.PlexaFileType = 1;
    // The per-item arrays the command rules read of the current contaminant.
    const long c = s.CurrentContaminantIndex;
    s.ContaminantIsRegisteredForCurrentAnalysis.ReDim(0, c);
    s.SoftDataIndexes.ReDim(0, c);
    s.ContaminantIsLogTransformed.ReDim(0, c);
    // The states of menu and toolbar are worked out in this call, so it is repeated after the flag
    // changes.
    main->ControlMenuAndToolBarPropertiesOfMainForm();
    EXPECT_TRUE(main->PrintMenu()->isEnabled());
    EXPECT_TRUE(main->ToolbarKey("PrintTool")->isEnabled());
    // Set by hand, without drawing a null picture, so that the print rule alone makes the
    // difference.
    s.ANullPictureIsPresent = true;
    main->ControlMenuAndToolBarPropertiesOfMainForm();
    EXPECT_FALSE(main->PrintMenu()->isEnabled());
    EXPECT_FALSE(main->ToolbarKey("PrintTool")->isEnabled());
    // The database file lies in the test's folder, so it is closed before the fixture is torn
    // down.
    State().WorkspaceDatabase.Close();
}

TEST_F(MapWindow, FilePrintGoesToTheChosenFileAndCancelPrintsNothing)
{
    StartWithEstimation();
    ASSERT_TRUE(DrawOnScreen());
    const QString pdf = QDir(folder.path()).filePath("printed.pdf");

    // Cancelling comes first, while nothing has been printed yet; after a successful print the
    // missing file would prove nothing.
    answers->CancelPrint();
    main->PrintMenu_Click();
    EXPECT_FALSE(QFile::exists(pdf));

    // Printed in 2-D even with the 3-D view on; the screen keeps its picture.
    State().ThreeDViewIsOn = true;
    ui::PrintDialogResult choice;
    choice.cancelled = false;
    choice.outputFile = pdf;
    answers->AnswerPrint(choice);
    main->PrintMenu_Click();
    ASSERT_TRUE(QFile::exists(pdf));
    // Rules out a file that was created but received no page.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        QFile::copy(pdf, qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/printed.pdf");
    EXPECT_FALSE(map->GraphicsPictureBox()->isHidden());
    EXPECT_FALSE(State().ANullPictureIsPresent);
}

// Every print dialog of the map window proposes the file a print without a printer goes into:
// "<workspace> picture.pdf" beside the workspace, never over an earlier one.
TEST_F(MapWindow, ThePrintDialogsProposeTheFileBesideTheWorkspace)
{
    StartWithEstimation();
    ASSERT_TRUE(DrawOnScreen());
    State().WorkspaceFileName = folder.file("site.pxa");
    // The first name is already taken, so the proposal has to move on to "(2)".
    folder.write("site picture.pdf", "an earlier print");
    const QString proposed = folder.file("site picture (2).pdf");
    const struct {
        const char* command;
        std::function<void()> print;
    } cases[] = {
        {"File > Print", [this] { main->PrintMenu_Click(); }},
        {"the picture's pop-up Print",
         [this] {
             // Enabled by hand so that the print does not depend on the command rules.
             QAction* item = main->MenuItem("PicturePrinter");
             item->setEnabled(true);
             item->trigger();
         }},
        {"the 3-D view's Print", [this] { map->ThreeDViewer().ToolbarButton("Print")->click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Cancelling writes no file, so the same proposal holds for the next case too.
        answers->CancelPrint();
        c.print();
        ASSERT_FALSE(answers->Questions().empty());
        EXPECT_EQ(answers->Questions().back().kind, ui::QuestionKind::Print);
        // The latest question is the one this case has just asked.
        EXPECT_EQ(answers->Questions().back().defaultText, proposed);
    }
    // One cancel was queued per case, so none left over means that each route really opened its
    // dialog.
    EXPECT_EQ(answers->PendingAnswers(), 0);
}

// The working polygon of the current level: drawn on the picture and shown by the line
// controls only in the plan view with a polygon tool on and the polygon finished or edited.
TEST_F(MapWindow, WorkingPolygonIsDrawnAndItsLinesShown)
{
    Start();
    map = main->MapWindow();
    ProgramState& s = State();
    auto& polygon = s.WorkingPolygons;
    polygon.CurrentPolygonLevel = 1;
    polygon.WorkingPolygonNumberOfLevels = 1;
    polygon.WorkingPolygonLineCount(1) = 3;
    // The arguments are level, line number, then start and end point. Each line starts where the
    // one before it ends, and the third returns to (0, 0).
    polygon.WorkingPolygon.SetLine(1, 1, 0, 0, 10, 0);
    polygon.WorkingPolygon.SetLine(1, 2, 10, 0, 10, 10);
    polygon.WorkingPolygon.SetLine(1, 3, 10, 10, 0, 0);
    s.PictureProperties->ShowingXY = true;
    s.PolygonIsFinished = true;

    // Records the drawing calls, so lines can be counted and their coordinates read without
    // looking at pixels.
    draw::RecordingSurface surface(400, 400);
    graphics::clsMapStructure picture;
    picture.setPictureBox(&surface);
    map->Host().DrawPolygonOnPicture(picture);
    EXPECT_TRUE(surface.RecordsOf(draw::Event::Line).empty()) << "no polygon tool on";
    s.SelectToolOn = true;
    map->Host().DrawPolygonOnPicture(picture);
    ASSERT_EQ(surface.RecordsOf(draw::Event::Line).size(), 3u);
    EXPECT_EQ(surface.RecordsOf(draw::Event::Line)[1].x1, 10);

    map->Host().PositionPolygonLineControls();
    ASSERT_EQ(map->Overlay().PolygonLineControls.size(), 3u);
    EXPECT_TRUE(map->Overlay().PolygonLineControls[2].Visible);
    EXPECT_EQ(map->Overlay().PolygonLineControls[2].Y1, 10);
    map->Host().HidePolygonLineControls();
    EXPECT_EQ(map->Overlay().VisibleLineCount(), 0);

    // A polygon with fewer lines leaves no stale line controls behind.
    polygon.WorkingPolygonLineCount(1) = 2;
    map->Host().ShowPolygonLineControls(true);
    // The list itself must shrink from three to two; a third control that was merely hidden would
    // not do.
    EXPECT_EQ(map->Overlay().PolygonLineControls.size(), 2u);
    EXPECT_EQ(map->Overlay().VisibleLineCount(), 2);
}

TEST_F(MapWindow, ModellingMessagesAreShownInMessageBoxesFromStartOn)
{
    Start();
    // Queued first, since the message box asks at once. Start alone must have connected the
    // modelling messages to it; no map or estimation is involved.
    answers->AnswerMessage(MsgResult::Ok, "kriging failed");
    modModellingMessages::ShowMessage("kriging failed");
}

} // namespace
