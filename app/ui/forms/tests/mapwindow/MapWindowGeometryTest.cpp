/*
 * Shows the map window inside the main window and checks how it reacts to resizing, legend drags,
 * cost lines, sample naming, its dialogs, the 3-D viewer and copying to the clipboard. Each test
 * calls Open and then puts what it needs into the shared ProgramState; no drawn workspace picture
 * stands behind it. The picture's size depends on the frame around it, so many expected values are
 * computed from the size or scale found at run time. Message answers and WhenShown callbacks have
 * to be arranged before the call that opens the box or dialog.
 */
#include "FormsFixture.h"

#include "app/modelling/designs/modSampleNodeQualification.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/mapwindow/frmCostLineQuery.h"
#include "app/ui/forms/mapwindow/frmDataPlotRadius.h"
#include "app/graphics/ThreeDViewHandOff.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/forms/dialogs/frmNewSampleDesignName.h"
#include "app/ui/forms/mapwindow/frmPageSetup.h"
#include "app/ui/forms/mapwindow/modPictureBoxtoClipboard.h"
#include "app/ui/logic/mapwindow/colUserSamples.h"
#include "app/workspace/tables/modDatabaseOperations_SampleDesigns.h"
#include "viewer3d/Modules/clsGISStructurePrint.h"
#include "viewer3d/control/OrvexPicture.h"
#include "platform/dao/Database.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using ui::MsgResult;

namespace {

// The map window shown, with a map scale on its picture (y up) as a drawn map leaves it.
struct MapWindowOnScreen : FormsFixture {
    frmMap* map = nullptr;
    draw::PictureBoxWidget* picture = nullptr;

    // Leaves PictureContent unset, so a resize asks for no redraw until a test sets it. The events
    // are processed before the picture is used, so its size is the settled one.
    void Open(QSize frameSize = {640, 480})
    {
        Start();
        State().PictureProperties = std::make_shared<clsPictureProperties>();
        map = main->MapWindow();
        main->ShowMapWindow();
        main->MapFrame()->resize(frameSize);
        QCoreApplication::processEvents();
        picture = map->GraphicsPictureBox();
        // The redraws are counted here, not drawn: these pictures have no workspace behind them.
        QObject::disconnect(map, &frmMap::RedrawRequested, main.get(), nullptr);
    }

    // The host gets the size twice, as the size at plot time and as the current scale, because the
    // two are equal just after a drawing. The surface has to carry the same figures, or pixels and
    // host positions would no longer match.
    void MapScale(double left, double top, double width, double height)
    {
        picture->Surface().setScale(left, top, width, height);
        map->Host().setPlotTimeWidth(width);
        map->Host().setPlotTimeHeight(height);
        map->Host().setPictureScaleLeft(left);
        map->Host().setPictureScaleTop(top);
        map->Host().setPictureScaleWidth(width);
        map->Host().setPictureScaleHeight(height);
    }

    // The events are processed here, so the resize handler has run and the picture has its new
    // size on return.
    void ResizeFrameBy(int dx, int dy)
    {
        QMdiSubWindow* frame = main->MapFrame();
        frame->resize(frame->width() + dx, frame->height() + dy);
        QCoreApplication::processEvents();
    }
};

TEST_F(MapWindowOnScreen, ResizeKeepsTheScaleUnitTheLegendInsideAndRedraws)
{
    Open();
    // Created after Open, so requests made while the window was opening are not counted.
    QSignalSpy redraws(map, &frmMap::RedrawRequested);
    MapScale(0, 100, 200, -150);
    const QSize before = picture->size();

    // No picture yet: fitted and buttons placed, nothing drawn.
    ResizeFrameBy(100, 0);
    EXPECT_EQ(redraws.count(), 0);
    draw::ImageSurface& s = picture->Surface();
    EXPECT_EQ(s.ScaleLeft(), 0);
    EXPECT_EQ(s.ScaleTop(), 100);
    // The picture shows more map rather than larger map: if 600 pixels showed 200 units, 700
    // pixels show 233.3. The frame grew in width alone, so the height of -150 stays.
    EXPECT_NEAR(s.ScaleWidth(), 200.0 * picture->width() / before.width(), 1e-9) << "unit size kept";
    EXPECT_NEAR(s.ScaleHeight(), -150.0, 1e-9);
    QPushButton* refresh = map->cmdRememberUserDefined();
    // The button's right edge sits at 98 percent of the width and its top at 2 percent of the
    // height. The tolerance covers rounding to whole pixels.
    EXPECT_NEAR(refresh->x() + refresh->width(), 0.98 * picture->width(), 1.5);
    EXPECT_NEAR(refresh->y(), 0.02 * picture->height(), 1.5);

    // A picture with its legend dragged out past the right and bottom edges.
    State().PictureContent = 7;
    map->pbxColorLegend()->show();
    // Ten units past each edge. The height is negative, so top plus height is the bottom edge, and
    // subtracting 10 goes below it.
    map->Host().setColorLegendLeft(s.ScaleLeft() + s.ScaleWidth() + 10);
    map->Host().setColorLegendTop(s.ScaleTop() + s.ScaleHeight() - 10);
    ResizeFrameBy(-40, -30);
    EXPECT_EQ(redraws.count(), 1);
    const QRect legend = map->pbxColorLegend()->geometry();
    // QRect::right() is the last pixel inside the rectangle, hence the added 1 for the edge
    // itself.
    EXPECT_NEAR(legend.right() + 1, picture->width(), 1) << "flush with the right edge";
    EXPECT_EQ(legend.top(), 0) << "at the top edge";
    Keep(main.get(), "map-window-resized");

    // The failure picture: a resize changes nothing.
    State().ANullPictureIsPresent = true;
    ResizeFrameBy(20, 20);
    EXPECT_EQ(redraws.count(), 1);
    State().ANullPictureIsPresent = false;

    // Minimised: nothing drawn; restored: drawn again.
    main->MapFrame()->showMinimized();
    QCoreApplication::processEvents();
    // The restore is measured against this count and not against a fixed number, since it may
    // bring more than one resize.
    const int whileMinimised = redraws.count();
    main->MapFrame()->showNormal();
    QCoreApplication::processEvents();
    EXPECT_GT(redraws.count(), whileMinimised);
}

TEST_F(MapWindowOnScreen, GISPlanViewKeepsItsMapScaleAndOtherViewsKeepTheZoom)
{
    Open();
    // Refers to the object held by the state's shared pointer, so it follows what the resize
    // handler writes as long as that pointer is not replaced.
    clsPictureProperties& p = *State().PictureProperties;
    p.ShowingGIS = true;
    p.ShowingXY = true;
    State().PictureContent = 1;
    MapScale(1000, 5000, 300, -200);
    QSignalSpy redraws(map, &frmMap::RedrawRequested);
    const int width = picture->width();
    // Adding the picture's own width to the frame doubles the picture, so the 300 units across
    // become about 600 while the left edge stays at 1000.
    ResizeFrameBy(width, 0);
    EXPECT_NEAR(picture->width(), 2 * width, 1);
    EXPECT_TRUE(p.ThePictureIsZoomed);
    EXPECT_TRUE(map->GISViewWasZoomed());
    EXPECT_EQ(p.ZoomScaleLeft, 1000);
    EXPECT_NEAR(p.ZoomScaleWidth, 300.0 * picture->width() / width, 1e-6);
    EXPECT_EQ(redraws.count(), 1);

    // The cost-benefit curve with GIS on: redrawn, the zoom untouched.
    p.ThePictureIsZoomed = false;
    // A marker value: had the resize written the zoom for this view too, the 7 would be gone.
    p.ZoomScaleWidth = 7;
    State().PictureContent = 12;
    ResizeFrameBy(-50, 0);
    EXPECT_FALSE(p.ThePictureIsZoomed);
    EXPECT_EQ(p.ZoomScaleWidth, 7);
    EXPECT_EQ(redraws.count(), 2);
}

TEST_F(MapWindowOnScreen, LegendHoverDropAndRightPress)
{
    Open();
    MapScale(0, 100, 100, -100);
    State().PictureContent = 7;
    draw::PictureBoxWidget* legend = map->pbxColorLegend();
    legend->show();
    // The rules enable the box only over a workspace's picture; this one stands without, so
    // the rules stay out.
    QObject::disconnect(map, &frmMap::EnablementMayHaveChanged, main.get(), nullptr);
    picture->setEnabled(true);
    legend->setEnabled(true);
    // The legend's place is given in map units: 50 is halfway across, and 80 is a fifth of the way
    // down because y points up.
    map->Host().setColorLegendLeft(50);
    map->Host().setColorLegendTop(80);
    const QPoint start = legend->pos();

    // The moves go to the widget itself: the tests share one display, where the pointer may lie
    // over another program's window.
    const auto hover = [](QWidget* widget, QPointF at) {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(widget, &move);
    };
    // Hover gives the border and the grab point; the drop moves the box by the pointer's travel.
    hover(legend, QPointF(10, 20));
    EXPECT_TRUE(legend->findChild<QFrame*>("LegendBorder")->isVisible());
    // Pressed at the point the hover has just marked as the grab point. The drag then ends at (40,
    // 50) in the legend's own pixels, so the box must travel 30 pixels each way.
    QTest::mousePress(legend, Qt::LeftButton, {}, QPoint(10, 20));
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 50), legend->mapToGlobal(QPointF(40, 50)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(legend, &move);
    QTest::mouseRelease(legend, Qt::LeftButton, {}, QPoint(40, 50));
    EXPECT_NEAR(legend->x(), start.x() + 30, 1);
    EXPECT_NEAR(legend->y(), start.y() + 30, 1);
    // The legend's own surface is scaled in map units as well, so after the drop its left edge
    // must equal the position held by the host; its height is negative for y up.
    draw::ImageSurface& own = legend->Surface();
    EXPECT_NEAR(own.ScaleLeft(), map->Host().ColorLegendLeft(), 1e-9);
    EXPECT_NEAR(own.ScaleHeight(), -map->Host().ColorLegendHeight(), 1e-9);

    // The picture's own pointer moves take the border off.
    hover(picture, QPointF(5, 5));
    EXPECT_FALSE(legend->findChild<QFrame*>("LegendBorder")->isVisible());

    // A right press flips the menu item at once, before the release, and a second press flips it
    // back. The starting state is read, not assumed.
    QAction* manager = main->MenuItem("mnuLegendManager");
    const bool checked = manager->isChecked();
    QTest::mousePress(legend, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_NE(manager->isChecked(), checked);
    QTest::mouseRelease(legend, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mousePress(legend, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(manager->isChecked(), checked);
    // Held, the button would go with every later test's pointer.
    QTest::mouseRelease(legend, Qt::RightButton, {}, QPoint(5, 5));
}

TEST_F(MapWindowOnScreen, CostLinesFollowThePointerAndReadOut)
{
    Open();
    ProgramState& s = State();
    s.DecisionFramework = 1;
    // Level 2.5 lies halfway between 2 and 3, so the cost is halfway between 8000 and 2000, which
    // is 5000.
    s.CostCurveLevels = runtime::Array1<double>::FromVector({1, 2, 3, 4});
    s.CostCurveCosts = runtime::Array1<double>::FromVector({10000, 8000, 2000, 0});
    s.PictureProperties->CurrentXAxisNumberFormat = "Standard";
    s.PictureProperties->CurrentYAxisNumberFormat = "Standard";
    picture->Surface().setScale(0, 12000, 5, -12000);

    double x = 2.5, y = 0;
    // y is passed in as 0 and comes back as the cost on the curve at x: the pointer's height does
    // not matter, just its level.
    map->MoveTheCostLines(x, y);
    EXPECT_EQ(y, 5000);
    EXPECT_EQ(main->StatusPanel2()->text(), "(2.50,$5,000.00)");
    EXPECT_TRUE(map->TheCostLines(1)->isHidden()) << "pointer lines off";

    map->setCostLinePointerOn(true);
    x = 2.5;
    map->MoveTheCostLines(x, y);
    QCoreApplication::processEvents();
    const QRect vertical = map->TheCostLines(1)->geometry();
    const QRect horizontal = map->TheCostLines(2)->geometry();
    const QPointF point = picture->Surface().ToDevice({2.5, 5000});
    EXPECT_TRUE(map->TheCostLines(1)->isVisible());
    EXPECT_NEAR(vertical.left(), point.x(), 1);
    // The vertical line starts at the curve and ends at the cost of the last level, here 0, so its
    // lower end meets the bottom of the scale.
    EXPECT_NEAR(vertical.bottom() + 1, picture->Surface().ToDevice({2.5, 0}).y(), 1) << "down to the cost at the highest level";
    EXPECT_NEAR(horizontal.left(), picture->Surface().ToDevice({1, 0}).x(), 1) << "back to the lowest level";
    EXPECT_NEAR(horizontal.top(), point.y(), 1);
    Keep(map, "cost-lines");
    map->Host().setCostLineVisible(1, false);
    EXPECT_TRUE(map->TheCostLines(1)->isHidden());
}

// Goes through three rounds of naming: a cancelled one, one with refused names, and one that
// stores the design. After each failure the design must still be unsaved, so that the next click
// on the button asks again.
TEST_F(MapWindowOnScreen, RefreshNamesAndStoresTheDesignOnTheMap)
{
    Open();
    ProgramState& s = State();
    // A real database in the test's folder, with the user samples table in place, so that storing
    // succeeds or fails as it would in a workspace.
    s.WorkspaceDatabase = dao::DbEngine::CreateDatabase(QDir(folder.path()).filePath("w.pxa"));
    ASSERT_TRUE(modDatabaseOperations::CreateUserDefinedSamplesTable(s.WorkspaceDatabase).ok());
    s.UserDefinedSampleDesignNames = runtime::Array1<QString>::FromVector({"(New)"});
    s.JudgmentalDesignName = "(New)";
    s.UserSamples = std::make_shared<colUserSamples>();
    s.PlacingUserDefinedSamples = true;
    MapScale(0, 100, 100, -100);

    map->PlaceJudgementalSample(QPoint(40, 40));
    map->PlaceJudgementalSample(QPoint(80, 60));
    EXPECT_EQ(map->NumberOfJudgementalVertices(), 2);
    Keep(map, "user-samples");

    // Cancelled naming: nothing stored, still unsaved.
    // The workspace reset leaves the picture disabled; a judgemental design is placed on a live one.
    picture->setEnabled(true);
    map->cmdRememberUserDefined()->show();
    // Arranged before the click, because the click is what brings up the dialog.
    WhenShown<frmNewSampleDesignName>([](frmNewSampleDesignName* dialog) { dialog->cmdCancel()->click(); });
    map->cmdRememberUserDefined()->click();
    EXPECT_FALSE(s.JudgementalDesignIsSaved);
    EXPECT_EQ(s.NewSamples.Identified, 0);

    // The answers stand in the order in which the messages come: first for the empty box, then for
    // "(New)", which is already in the list of names. A third one, for the failed storing, is
    // added below before the click.
    answers->AnswerMessage(MsgResult::Ok, "You must enter a valid name.");
    answers->AnswerMessage(MsgResult::Ok, "A problem has occured with your choice of design name. Either the name "
                                          "is already in use or the name is invalid.");
    WhenShown<frmNewSampleDesignName>([](frmNewSampleDesignName* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "New Sample Design Name");
        Keep(dialog, "new-sample-design-name");
        // The box has not been filled yet, so this first OK submits an empty name. After each of
        // the two refusals the dialog stays open for another try.
        dialog->cmdOK()->click();
        dialog->Text1()->setText("(New)");
        dialog->cmdOK()->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->Text1()->setText(" Pit A");
        dialog->cmdOK()->click();
    });
    // The dialog takes the name as typed; the workspace refuses a table name with a leading blank.
    answers->AnswerMessage(MsgResult::Ok, "An error has occured (' Pit ApxaSampleDesign' is not a valid table name: "
                                          "names have 1 to 64 characters, do not begin with a blank and contain none "
                                          "of . ! ` [ ] or control characters.) in storing the new sample design.  "
                                          "Try another name for the design.");
    // Watches from before the refused attempt, so the count of 1 after the accepted name also
    // shows that the refusal announced nothing.
    QSignalSpy named(map, &frmMap::JudgementalDesignNamed);
    map->cmdRememberUserDefined()->click();
    EXPECT_FALSE(s.JudgementalDesignIsSaved);
    // The refused name must leave no trace: the design is "(New)" again and the control panel has
    // not listed it.
    EXPECT_EQ(s.JudgmentalDesignName, "(New)");
    EXPECT_EQ(named.count(), 0);
    EXPECT_FALSE(main->ControlPanel()->Model().Items("cmbJudgementalDesign").contains(" Pit A")) << "a refused name";

    WhenShown<frmNewSampleDesignName>([](frmNewSampleDesignName* dialog) {
        // A blank at the end is accepted, unlike one at the start, and is kept in the name, the
        // list and the chosen text.
        dialog->Text1()->setText("Pit A ");
        dialog->cmdOK()->click();
    });
    map->cmdRememberUserDefined()->click();
    EXPECT_EQ(named.count(), 1);
    EXPECT_EQ(s.JudgmentalDesignName, "Pit A ") << "blanks kept";
    // The control panel, the receiver of the naming, lists the design and has it chosen.
    const uilogic::ControlPanelModel& panel = main->ControlPanel()->Model();
    EXPECT_EQ(panel.Items("cmbJudgementalDesign"), (QStringList{"(New)", "Pit A "}));
    EXPECT_EQ(panel.ListText("cmbJudgementalDesign"), "Pit A ");
    EXPECT_TRUE(s.JudgementalDesignIsSaved);
    ASSERT_EQ(s.NewSamples.Identified, 2);
    // The expected place is taken from the surface's own conversion of the clicked pixel, since
    // the picture's pixel size is not fixed here. Samples are numbered from 1.
    const QPointF first = picture->Surface().FromDevice(QPointF(40, 40));
    EXPECT_NEAR(s.NewSamples.Easting(1), first.x(), 1e-9);
    EXPECT_NEAR(s.NewSamples.Northing(1), first.y(), 1e-9);

    map->RemoveAllJudgementalVertices();
    EXPECT_EQ(map->NumberOfJudgementalVertices(), 0);
    s.WorkspaceDatabase.Close();
}

TEST_F(MapWindowOnScreen, PlotRadiusDialogRefusesNonPositiveAndKeepsItsInstance)
{
    Open();
    State().PictureProperties->RadiusMultiplier = 1;
    // One dialog serves all calls, which is why its text survives from one showing to the next.
    frmDataPlotRadius& dialog = frmDataPlotRadius::Instance();
    EXPECT_EQ(&dialog, &frmDataPlotRadius::Instance());
    const char* refusal = "You must enter a numerical value greater than zero (e.g. 1 or .5).";
    // One answer for each of the four bad texts tried below: zero, a negative number, nothing, and
    // letters.
    for (int refused = 0; refused < 4; ++refused)
        answers->AnswerMessage(MsgResult::Ok, refusal);
    WhenShown<frmDataPlotRadius>([&](frmDataPlotRadius* d) {
        EXPECT_EQ(d->radiuschoice()->text(), "1");
        Keep(d, "plot-radius");
        for (const char* bad : {"0", "-1", "", "abc"}) {
            d->radiuschoice()->setText(bad);
            d->Command1()->click();
            EXPECT_TRUE(d->isVisible()) << bad;
            // A refusal puts the multiplier in force back into the box, so the bad text does not
            // stay.
            EXPECT_EQ(d->radiuschoice()->text(), "1");
        }
        d->radiuschoice()->setText(".5");
        d->Command1()->click();
    });
    // exec returns when the callback above has closed the dialog, so everything the dialog is to
    // be asked has to be arranged before this line.
    dialog.exec();
    EXPECT_EQ(State().PictureProperties->RadiusMultiplier, 0.5);

    // Shown again: the value set the first time; the close box keeps it.
    WhenShown<frmDataPlotRadius>([](frmDataPlotRadius* d) {
        // The text is ".5" as typed, not a "0.5" written from the stored number: the box was kept,
        // not filled anew.
        EXPECT_EQ(d->radiuschoice()->text(), ".5");
        d->radiuschoice()->setText("2");
        // Closing without the button drops the 2, and the multiplier stays at 0.5.
        d->close();
    });
    frmDataPlotRadius::Instance().exec();
    EXPECT_EQ(State().PictureProperties->RadiusMultiplier, 0.5);
}

TEST_F(MapWindowOnScreen, PageSetupSetsThePaperStyleOnlyOnOK)
{
    Open();
    State().PictureProperties->PaperStyle = 2;
    {
        // In a scope of its own, so this dialog is gone before the second one is made and reads
        // the paper style for itself.
        frmPageSetup dialog;
        EXPECT_EQ(dialog.windowTitle(), "Page Setup");
        EXPECT_TRUE(dialog.PaperStyleOptionButton(2)->isChecked());
        // A style without a button gives null, so callers must check before using the result.
        EXPECT_EQ(dialog.PaperStyleOptionButton(3), nullptr);
        Keep(&dialog, "page-setup");
        dialog.PaperStyleOptionButton(1)->setChecked(true);
        // An added entry gives the test a printer to choose whatever the machine has installed.
        // Cancel must then drop this choice as well as the paper style.
        dialog.PrinterComboDropDown()->addItem("Plotter");
        dialog.PrinterComboDropDown()->setCurrentIndex(dialog.PrinterComboDropDown()->count() - 1);
        dialog.CancelButton()->click();
    }
    EXPECT_EQ(State().PictureProperties->PaperStyle, 2);
    EXPECT_EQ(ui::ProgramPrinterName(), QString()) << "the printer stays the system's default";
    frmPageSetup dialog;
    dialog.PaperStyleOptionButton(1)->setChecked(true);
    dialog.OKButton()->click();
    EXPECT_EQ(State().PictureProperties->PaperStyle, 1);
}

TEST_F(MapWindowOnScreen, CostLineQueryDialogComputesAndKeepsItsBoxes)
{
    Open();
    ProgramState& s = State();
    // Levels 10 to 30 with costs falling from 200 to 0 by 10 a level, so results can be worked out
    // by hand.
    for (int i = 0; i <= 20; ++i) {
        s.CostCurveLevels.Append(10 + i);
        s.CostCurveCosts.Append(200 - 10 * i);
    }
    s.PictureProperties->CurrentXAxisNumberFormat = "General Number";
    s.PictureProperties->CurrentYAxisNumberFormat = "Standard";
    frmCostLineQuery& query = frmCostLineQuery::Instance();
    EXPECT_EQ(query.windowTitle(), "Cost Line Inquiry");
    query.show();
    // 31 lies beyond the last level and takes that level's cost, 0. Level 12 is two steps along:
    // 200 - 20 = 180. A cost of 105 lies halfway between 110 at level 19 and 100 at level 20,
    // which gives 19.5.
    query.txtXValue(0)->setText("31");
    query.txtXValue(1)->setText("12");
    query.txtYValue(2)->setText("105");
    query.cmdApply()->click();
    EXPECT_EQ(query.txtYValue(0)->text(), "0.00");
    EXPECT_EQ(query.txtYValue(1)->text(), "180.00");
    EXPECT_EQ(query.txtXValue(2)->text(), "19.5");
    Keep(&query, "cost-line-query");

    // The first Apply filled the blank in each row, so now there is nothing left to compute and
    // the dialog complains.
    answers->AnswerMessage(MsgResult::Ok, "You must leave one entry blank.  Plexa will calculate the other value.");
    query.cmdApply()->click();
    query.close();
    EXPECT_TRUE(query.isHidden());
    EXPECT_EQ(query.txtYValue(1)->text(), "180.00") << "kept while hidden";
    query.Command1()->click();
    // The single instance keeps its texts, so they are cleared for whoever opens it next.
    for (int j = 0; j < 3; ++j) {
        query.txtXValue(j)->clear();
        query.txtYValue(j)->clear();
    }
}

TEST_F(MapWindowOnScreen, HostsTheViewerAndAnswersItsArrayRequestsWithTheBlockArrays)
{
    Open();
    viewer3d::Orvex& viewer = map->ThreeDViewer();
    EXPECT_EQ(map->findChild<viewer3d::Orvex*>("Orvex1"), &viewer);
    EXPECT_EQ(map->pbxToDrawOn(), static_cast<QWidget*>(viewer.pbxToDrawOn()));
    EXPECT_TRUE(viewer.isHidden()) << "hidden until a 3-D view is shown";
    EXPECT_FALSE(viewer.bLetUserEditLegend());
    EXPECT_EQ(viewer.Subtitle(), "");
    map->Host().setViewerVisible(true);
    EXPECT_TRUE(map->Host().ViewerVisible());

    // Arrays of another length than the grid: refused, nothing drawn, nothing said.
    State().ResultValues = runtime::Array1<double>::FromVector({1, 2, 3});
    State().IncludeFlags = runtime::Array1<bool>::FromVector({true, false, true});
    viewer.getCView3D().setbDrawIsoSurface(false);
    // 2 x 2 x 1 makes four nodes, while the arrays hold three entries. The test goes on when
    // setupGrid returns false.
    ASSERT_FALSE(viewer.setupGrid(2, 2, 1, 0, 0, 0, 1, 1, 1, 0, 5, false));
    viewer.Refresh();
    EXPECT_FALSE(viewer.getCThreeDGrid().Decided(false).Decided());

    // The fourth entry makes the lengths match. The flags are then true, false, true, true, so
    // three nodes are shown.
    State().ResultValues.Append(4);
    State().IncludeFlags.Append(true);
    viewer.Refresh();
    EXPECT_EQ(viewer.getCThreeDGrid().Decided(false).ShownCount(), 3) << "the included nodes";
    viewer.setbDrawRemediationBlocks(true);
    EXPECT_EQ(viewer.getCThreeDGrid().Decided(true).ShownCount(), 3) << "every value serves as remediation value";
    map->Host().setViewerVisible(false);

    viewer3d::clsGISStructurePrints::Layer layer = std::make_shared<viewer3d::clsGISStructurePrint>();
    EXPECT_EQ(map->AddGISLayer(layer, "k", false), layer);
    // The layer is recognised by its object and not by its key: a second key returns the same
    // layer and the count stays at 1.
    EXPECT_EQ(map->AddGISLayer(layer, "k2", false), layer) << "the layer held already";
    EXPECT_EQ(viewer.getClsGISLayers().Count(), 1);
    map->RemoveGISLayerIfThere(layer.get());
    EXPECT_EQ(viewer.getClsGISLayers().Count(), 0);
}

// A picture handed to the view is painted once, however many settings come with it, at its first
// opening and at every later one; the label of each opening is gone once it is drawn, and the
// view keeps nothing of it once it is switched off.
TEST_F(MapWindowOnScreen, EachPictureHandedToTheViewIsPaintedOnce)
{
    Open();
    viewer3d::Orvex& viewer = map->ThreeDViewer();
    graphics::ThreeDViewHandOff* handOff = map->ThreeDHandOff();
    ASSERT_TRUE(handOff);
    clsGeospatialParameters grid;
    // 30 x 20 x 1 makes 600 blocks, the length the value and flag arrays below must have.
    grid.setNumberOfX(30);
    grid.setNumberOfY(20);
    grid.setNumberOfZ(1);
    grid.setXBegin(0);
    grid.setyBegin(0);
    grid.setZBegin(0);
    grid.setXSize(10);
    grid.setYSize(10);
    grid.setZSize(0);
    State().ResultValues = runtime::Array1<double>(1, 600);
    State().IncludeFlags = runtime::Array1<bool>(1, 600);
    for (long b = 1; b <= 600; ++b) {
        // The remainder runs from 0 to 36, which are the plot minimum and maximum set below: block
        // 36 has 36 and block 37 has 0.
        State().ResultValues(b) = double(b % 37);
        State().IncludeFlags(b) = true;
    }
    runtime::Array1<double> x(1, 3), y(1, 3), z(1, 3), values(1, 3);
    runtime::Array1<bool> included(1, 3);
    for (long i = 1; i <= 3; ++i) {
        // Three data points, at (40, 30), (80, 60) and (120, 90) with values 10, 20 and 30, all
        // inside the 300 x 200 grid.
        x(i) = 40 * i, y(i) = 30 * i, values(i) = 10 * i;
        included(i) = true;
    }
    graphics::clsMapStructure picture;
    picture.Maintitle = "Estimates";
    picture.TrueXAxisTitle = "Easting";
    picture.TrueYAxisTitle = "Northing";
    picture.setDataPlotMinimum(0);
    picture.setDataPlotMaximum(36);
    picture.Legend = std::make_shared<graphics::clsLegend>();
    picture.UseDefaultThreeDView = true;
    // The first opening has an unused view and the later ones a view that was switched off; all
    // must cost the same single frame.
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        map->Host().setViewerVisible(true);
        // Read after the viewer has been made visible, so the difference counts the frames of the
        // hand-over.
        const long frames = viewer.FramesPainted();
        ASSERT_TRUE(handOff->SendResultToThreeDView(8, map->Host(), picture, State().IncludeFlags, State().ResultValues,
                                                    grid, values, included, x, y, z));
        EXPECT_EQ(viewer.FramesPainted(), frames + 1);
        EXPECT_FALSE(viewer.lblLoading()->isVisible());
        EXPECT_EQ(viewer.getCThreeDGrid().Decided(false).ShownCount(), 600);
        map->Host().setViewerVisible(false);
        // Switching the view off must drop both the decided grid and the point groups, so that the
        // next opening starts empty.
        EXPECT_FALSE(viewer.getCThreeDGrid().Decided(false).Decided());
        EXPECT_TRUE(viewer.PointGroupsCollection().Groups().empty());
    }
}

TEST_F(MapWindowOnScreen, CopyImagePutsThePictureOnTheClipboard)
{
    Open();
    MapScale(0, 100, 100, -100);
    picture->Surface().Line(0, 0, 100, 100, 0);
    // With false the image is as large as the whole widget; with true, below, it is just the
    // contents rectangle, which leaves out any frame around it.
    modPictureBoxtoClipboard::CopyPictureBoxToClipboard(picture, false);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), picture->size());
    modPictureBoxtoClipboard::CopyPictureBoxToClipboard(picture, true);
    EXPECT_EQ(QApplication::clipboard()->image().size(), picture->contentsRect().size());
}

} // namespace
