/*
 * Drives the map window's layer, format and level dialogs with simulated input, then checks that
 * layers stored in a workspace reach the 3-D view when it is opened. Layers sit in a one-based
 * list in the program state, which the layer control edits in place, while the format and level
 * dialogs work on values handed in by the caller. Reactions to a blocking dialog are registered
 * with WhenShown before the call that shows it. Answers to message, colour, file and font
 * questions are likewise queued before the click that asks for them.
 */
#include "FormsFixture.h"

#include "app/ui/forms/mapwindow/frmDataLevels.h"
#include "app/ui/forms/mapwindow/frmFormat.h"
#include "app/ui/forms/mapwindow/frmLayerControl.h"
#include "app/workspace/modGlobalVariables.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/logic/mapwindow/LayerControlModel.h"
#include "app/workspace/lifecycle/modCloseWorkspace.h"
#include "app/workspace/tables/modDatabaseOperations_GISTable.h"
#include "platform/com/ComRegistry.h"
#include "viewer3d/Modules/clsGISStructurePrint.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using ui::MsgResult;

// Most tests here build a dialog on its own, so SetUp prepares the global state without a main
// window. Only the test that needs the main window calls Start().
struct LayerFormatLevels : FormsFixture {
    void SetUp() override
    {
        modGlobalVariables::InitializeGlobalVariables();
        ProgramState& s = State();
        // The data cover 0 to 100 both ways: the drawings at 10 to 40 lie inside, and the one at
        // 1000 to 2000 lies wholly outside.
        s.GlobalEastingMinimum = 0, s.GlobalNorthingMinimum = 0;
        s.GlobalEastingMaximum = 100, s.GlobalNorthingMaximum = 100;
    }
    // A DXF drawing of one line from (x1, y1) to (x2, y2).
    QString Drawing(const QString& name, int x1, int y1, int x2, int y2)
    {
        // DXF text alternates a group code with its value: 10 and 20 carry the start point's x and
        // y, 11 and 21 the end point's. Drawing("b.dxf", 30, 30, 40, 40) thus writes 30 after
        // codes 10 and 20, and 40 after 11 and 21.
        return folder.write(name, QStringLiteral("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n%1\n20\n%2\n11\n%3\n21\n%4\n0\n"
                                                 "ENDSEC\n0\nEOF\n")
                                      .arg(x1)
                                      .arg(y1)
                                      .arg(x2)
                                      .arg(y2)
                                      .toUtf8());
    }
    void AddLayer(const QString& path, bool on)
    {
        ProgramState& s = State();
        auto layer = std::make_shared<clsGISDraw>();
        layer->setDXFFile(path);
        layer->Translate();
        layer->setLayerOn(on);
        // The count goes up inside the call, so the next line stores at the new last index: with
        // no layers yet it becomes 1 and the layer goes to GISLayers(1). Preserving keeps the
        // layers added before.
        s.GISLayers.ReDimPreserve(++s.NumberOfGISLayers);
        s.GISLayers(s.NumberOfGISLayers) = layer;
    }

    // Held as a member so that the factory is registered before SetUp runs and for the whole test
    // body.
    com::ScopedRegistration viewer{graphics::kGISStructurePrintClassId, viewer3d::GISStructurePrintFactory()};
};

TEST_F(LayerFormatLevels, TheLayerControlsRowsFollowTheClicksAndTheToolbar)
{
    const QString a = Drawing("a-layer-with-a-long-file-name.dxf", 10, 10, 20, 20);
    const QString b = Drawing("b.dxf", 30, 30, 40, 40);
    AddLayer(a, true);
    AddLayer(b, false);
    // Declared before the window, as is the counter below, so that both outlive the window that
    // refers to them.
    QAction showLayers("Show Layers");
    showLayers.setCheckable(true);
    showLayers.setChecked(true);
    int redraws = 0;
    frmLayerControl window(nullptr, &showLayers, [&] { ++redraws; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "LayerControl");
    EXPECT_EQ(window.LayerLabel(1)->text(), uilogic::LayerControlModel::LayerLabelCaption(a));
    EXPECT_TRUE(window.LayerCheckBox(1)->isChecked());
    EXPECT_FALSE(window.LayerCheckBox(2)->isChecked());
    Keep(&window, "layer-control");

    // Clearing the only visible layer's box is refused and the box marked again.
    answers->AnswerMessage(MsgResult::Ok, "You must have at least one layer visible.");
    QTest::mouseClick(window.LayerCheckBox(1), Qt::LeftButton);
    EXPECT_TRUE(window.LayerCheckBox(1)->isChecked());
    EXPECT_TRUE(State().GISLayers(1)->LayerOn());

    // Moving A down leaves B hidden; the rows show full paths.
    window.ToolbarButton(uilogic::kMoveLayerDownKey)->trigger();
    EXPECT_EQ(window.LayerLabel(1)->text(), b);
    EXPECT_EQ(window.LayerLabel(2)->text(), a);
    EXPECT_FALSE(window.LayerCheckBox(1)->isChecked());
    EXPECT_TRUE(window.LayerCheckBox(2)->isChecked());
    // The list in the program state is reordered too, not just the rows, and each layer takes its
    // on or off setting along: index 1 is now B, which is off.
    EXPECT_FALSE(State().GISLayers(1)->LayerOn());

    // A click on a name selects its row; a click on a swatch colours its layer.
    QTest::mouseClick(window.LayerLabel(1), Qt::LeftButton);
    EXPECT_EQ(window.Model().SelectedLayer(), 1);
    EXPECT_EQ(window.LayerLabel(1)->palette().color(QPalette::Window), QColor(18, 77, 255));
    // Row 1 holds B since the move, so B is the layer that turns red.
    answers->AnswerColor(QColor(255, 0, 0));
    QTest::mouseClick(window.ColorLabel(1), Qt::LeftButton);
    EXPECT_EQ(State().GISLayers(1)->LayerColor(), draw::RGB(255, 0, 0));
    EXPECT_EQ(window.ColorLabel(1)->palette().color(QPalette::Window), QColor(255, 0, 0));

    // A layer far from the data: added, with the warning.
    const QString far = Drawing("far.dxf", 1000, 1000, 2000, 2000);
    answers->AnswerOpenFile(far);
    window.ToolbarButton(uilogic::kOpenDXFKey)->trigger();
    // The new layer goes to the end of the list and is switched on, which gives it row 3.
    EXPECT_EQ(State().NumberOfGISLayers, 3);
    EXPECT_EQ(window.LayerLabel(3)->text(), uilogic::LayerControlModel::LayerLabelCaption(far));
    EXPECT_TRUE(window.LayerCheckBox(3)->isChecked());
    // Overlapping layers are visible, so no warning was due.
    EXPECT_EQ(answers->Questions().back().kind, ui::QuestionKind::OpenFile);

    window.ToolbarButton(uilogic::kApplyKey)->trigger();
    // One redraw in all: the move, the colour change and the added layer did not ask for one, only
    // Apply did.
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(showLayers.isChecked());

    // No row is clicked between the closes, so after each one the window must still have a layer
    // selected for the next. The count goes 3, 2, 1, 0.
    for (int i = 0; i < 3; ++i)
        window.ToolbarButton(uilogic::kCloseLayerKey)->trigger();
    EXPECT_EQ(State().NumberOfGISLayers, 0);
    // A row without a layer has no label, and the lookup returns null for it.
    EXPECT_EQ(window.LayerLabel(1), nullptr);
    EXPECT_FALSE(window.ToolbarButton(uilogic::kCloseLayerKey)->isEnabled());
    EXPECT_FALSE(window.ToolbarButton(uilogic::kMoveLayerUpKey)->isEnabled());
    // With the last layer gone there is nothing to show, so the item is disabled as well as
    // unchecked and the picture's own flag is cleared.
    EXPECT_FALSE(showLayers.isEnabled());
    EXPECT_FALSE(showLayers.isChecked());
    EXPECT_FALSE(State().PictureProperties->ShowingGIS);
    Keep(&window, "layer-control-empty");
}

TEST_F(LayerFormatLevels, ShowLayersFollowsTheLayersSwitchedOn)
{
    Start();
    QAction* showLayers = main->MenuItem("ShowGISMenu");
    ASSERT_NE(showLayers, nullptr);
    clsPictureProperties& picture = *State().PictureProperties;

    // No layer switched on: nothing to show, the item stays unchecked.
    AddLayer(Drawing("off.dxf", 10, 10, 20, 20), false);
    // The handler is called directly because triggering a checkable action flips its mark first.
    // Here the mark must come from the command's own decision.
    main->ShowGISMenu_Click();
    EXPECT_FALSE(picture.ShowingGIS);
    EXPECT_FALSE(showLayers->isChecked());

    // The hidden layer stays in the list, so a single visible layer is enough for the command to
    // show them.
    AddLayer(Drawing("on.dxf", 30, 30, 40, 40), true);
    main->ShowGISMenu_Click();
    EXPECT_TRUE(picture.ShowingGIS);
    EXPECT_TRUE(showLayers->isChecked());

    // Checked, the command turns the layers off; a zoomed plan view with layers unzooms.
    picture.ShowingXY = true;
    picture.ThePictureIsZoomed = true;
    main->ShowGISMenu_Click();
    EXPECT_FALSE(picture.ShowingGIS);
    EXPECT_FALSE(showLayers->isChecked());
    EXPECT_FALSE(picture.ThePictureIsZoomed);
}

TEST_F(LayerFormatLevels, TheFormatDialogReturnsOnlyWhatOKConfirms)
{
    graphics::FormatFields fields;
    fields.msMainTitle = "Lead";
    fields.mdMainTitleXPosition = 0.5;
    fields.mdMainTitleYPosition = 0.1;
    fields.msMainTitleFontName = "Arial";
    fields.mlMainTitleFontSize = 12;

    struct Case {
        const char* how;
        bool stored;
    } cases[] = {{"ok", true}, {"cancel", false}, {"close box", false}};
    for (const Case& c : cases) {
        // A fresh copy for each round, so a title stored by the "ok" case cannot make a later case
        // look as if it had stored one.
        graphics::FormatFields edited = fields;
        frmFormat dialog;
        // ShowTheFormatForm does not return until the dialog is left, so this function has to be
        // registered first and runs while that call is waiting.
        WhenShown<frmFormat>([&](frmFormat* form) {
            EXPECT_EQ(form->windowTitle(), "Scenario");
            EXPECT_TRUE(form->Option1(uilogic::kPictureTitleObject)->isChecked());
            EXPECT_EQ(form->cmbNumberFormat()->count(), 9);
            // The same text is typed in all three rounds, which leaves the way out of the dialog
            // as the only difference.
            form->TitleTextBox()->setText("Lead in |Medium|");
            if (QString(c.how) == "ok") {
                Keep(form, "format-dialog");
                form->Command2()->click();
            } else if (QString(c.how) == "cancel") {
                form->CancelButton()->click();
            } else {
                form->close();
            }
        });
        EXPECT_EQ(dialog.ShowTheFormatForm(edited), c.stored) << c.how;
        EXPECT_EQ(edited.msMainTitle, c.stored ? "Lead in |Medium|" : "Lead") << c.how;
        // The dialog is still there for its caller until it allows the unload.
        dialog.mbAllowUnload = true;
    }

    // A page change with letters in a position box keeps the page; a font is chosen rounded.
    frmFormat dialog;
    WhenShown<frmFormat>([&](frmFormat* form) {
        form->txtXPosition()->setText("left");
        // Changing the page first reads the entries of the current one. "left" is not a number, so
        // the message appears and the dialog stays on the title page.
        answers->AnswerMessage(MsgResult::Ok, "An error exists in your format parameters.");
        form->Option1(uilogic::kLegendObject)->click();
        EXPECT_EQ(form->Model().ObjectIndex(), uilogic::kPictureTitleObject);
        EXPECT_TRUE(form->TitleTextBox()->isEnabled());
        // A valid number lets the same click through. The value belongs to the title and must
        // still come back after the page has changed.
        form->txtXPosition()->setText("0.25");
        form->Option1(uilogic::kLegendObject)->click();
        EXPECT_FALSE(form->txtXPosition()->isEnabled());
        // The size 10.5 is stored as 10, not 11.
        answers->AnswerFont({"Arial", 10.5, true});
        form->Command1()->click();
        EXPECT_EQ(form->lblFont()->text(), "Arial");
        // Cancelling the second font question must leave the first choice alone, and the checks
        // after the dialog still find Arial, 10 and bold.
        answers->CancelFont();
        form->Command1()->click();
        form->Command2()->click();
    });
    graphics::FormatFields edited = fields;
    ASSERT_TRUE(dialog.ShowTheFormatForm(edited));
    EXPECT_EQ(edited.mdMainTitleXPosition, 0.25);
    EXPECT_EQ(edited.msLegendFontName, "Arial");
    EXPECT_EQ(edited.mlLegendFontSize, 10);
    EXPECT_TRUE(edited.mbLegendFontbold);
    dialog.mbAllowUnload = true;
}

TEST_F(LayerFormatLevels, TheLevelBarsTakeADragATypedLevelAndHandTheListsBack)
{
    frmDataLevels dialog;
    // The counts are set before the levels, which are then filled in by one-based index.
    dialog.setNumberOfXLevels(3);
    dialog.setNumberOfYLevels(2);
    dialog.setNumberOfZLevels(2);
    for (auto [i, v] : {std::pair{1L, 0.0}, {2L, 25.0}, {3L, 100.0}})
        dialog.setXDataLevels(i, v);
    dialog.setYDataLevels(1, 0), dialog.setYDataLevels(2, 50);
    dialog.setZDataLevels(1, 0), dialog.setZDataLevels(2, 10);
    dialog.setXDirectionMinimum(0), dialog.setXDirectionMaximum(100);
    dialog.setYDirectionMinimum(0), dialog.setYDirectionMaximum(50);
    dialog.setZDirectionMinimum(0), dialog.setZDirectionMaximum(10);

    WhenShown<frmDataLevels>([&](frmDataLevels* form) {
        EXPECT_EQ(form->windowTitle(), "Data Layers");
        DataLevelBarsView* view = form->Surface();
        // Drag the easting level 25 (marker at 300) down to the middle of the bar.
        const QPoint from = view->LabelRect(0, 1).center().toPoint();
        // The drag starts at the label's centre, which need not be the marker's own position. Only
        // the distance between the two bar positions is therefore added to it.
        const QPoint to = from + (view->ToPixels(0, 500) - view->ToPixels(0, 300)).toPoint();
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        // The drag's moves go to the view itself: the tests share one display, where the
        // pointer may lie over another program's window.
        for (int step = 1; step <= 4; ++step) {
            // Multiplying before dividing matters: step / 4 on its own is integer division and
            // gives 0 for the first three steps. The fourth step lands exactly on the target.
            const QPointF at = from + (to - from) * step / 4;
            // A move changes no button, hence NoButton, but the left one must be reported as held
            // for this to count as a drag.
            QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(view, &move);
        }
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        // Bar positions 100 to 900 cover the levels 0 to 100, so 500 means 50. The tolerance is
        // two pixels turned into levels: in a view 525 pixels high a pixel is 2 units of the 1050,
        // each unit is 0.125, and the allowance is 0.5.
        EXPECT_NEAR(form->XDataLevels(2), 50, 100.0 / 800 * 1050 / view->height() * 2);
        Keep(form, "data-layers");

        // Add a level to the northing bar at 3/4 of its height, then type one over it.
        QTest::mouseClick(view, Qt::LeftButton, {}, view->AddLevelPictureRect().center().toPoint());
        // The click on the picture only prepares the addition; this one places the level. Position
        // 700 on a bar for 0 to 50 is (700 - 100) / 800 * 50 = 37.5, which falls between the two
        // existing levels and becomes the second.
        QTest::mouseClick(view, Qt::LeftButton, {}, view->ToPixels(450, 700).toPoint());
        ASSERT_EQ(form->NumberOfYLevels(), 3);
        // LabelRect counts bars and levels from zero, so (1, 1) is the northing bar's second
        // level, read as YDataLevels(2) below.
        QTest::mouseClick(view, Qt::LeftButton, {}, view->LabelRect(1, 1).center().toPoint());
        ASSERT_TRUE(view->ManualLevel()->isVisible());
        view->ManualLevel()->setText("30.0");
        // Return takes the entry over and hides the box. The 30 replaces 37.5 and stays between 0
        // and 50, so the order is unchanged.
        QTest::keyClick(view->ManualLevel(), Qt::Key_Return);
        EXPECT_FALSE(view->ManualLevel()->isVisible());
        EXPECT_EQ(form->YDataLevels(2), 30);

        // A typed entry left open is lost when the close box hides the dialog.
        QTest::mouseClick(view, Qt::LeftButton, {}, view->LabelRect(1, 1).center().toPoint());
        view->ManualLevel()->setText("40");
        form->close();
    });
    // Blocks until the function above closes the dialog. The form is then hidden but not
    // destroyed, so its lists can still be read.
    dialog.LaunchDataLevelsForm();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.NumberOfXLevels(), 3);
    EXPECT_EQ(dialog.NumberOfYLevels(), 3);
    EXPECT_EQ(dialog.YDataLevels(2), 30);
    // The bar keeps the text as it was typed, "30.0", next to the number 30.
    EXPECT_EQ(dialog.Model().Bar(1).texts[1], "30.0");

    // "OK" hands the lists back the same way.
    WhenShown<frmDataLevels>([](frmDataLevels* form) { form->Command1()->click(); });
    dialog.LaunchDataLevelsForm();
    EXPECT_EQ(dialog.NumberOfYLevels(), 3);
    // The former second level, 50, moved to third place when the new one was inserted before it.
    EXPECT_EQ(dialog.YDataLevels(3), 50);
    // Comes last, after the lists have been read from the form.
    dialog.RemoveTheForm();
}

} // namespace

namespace {

struct OpenWithLayers : FormsFixture {
    com::ScopedRegistration viewer{graphics::kGISStructurePrintClassId, viewer3d::GISStructurePrintFactory()};
};

// File > Open of a workspace that keeps a DXF layer: the map window's 3-D view holds the layer
// as the layer control would have added it.
TEST_F(OpenWithLayers, TheOpenedWorkspacesLayersReachTheThreeDView)
{
    Start();
    SubmitTheDataEditorWhenShown();
    ASSERT_EQ(CreateAndOpenWorkspace(WriteSamples()), QString());
    // Copied now because the program state is released further down, and the path is needed again
    // to reopen the workspace.
    const QString workspace = State().WorkspaceFileName;
    // The workspace is closed before its database is opened directly to add the layer.
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(modCloseWorkspace::SaveAnswer::No).Closed);
    const QString roads = folder.write("roads.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n100\n20\n200\n11\n160\n21\n260\n0\n"
                                                    "ENDSEC\n0\nEOF\n");
    {
        dao::Database db = dao::DbEngine::OpenDatabase(workspace);
        modDatabaseOperations::SaveGISTable(
            db, 1, true, runtime::Array1<modDatabaseOperations::GISLayerEntry>::FromVector({{roads, 255, true}}));
        // Closed before the main window opens the same database again.
        db.Close();
    }
    // Starting from a fresh state means that a layer found later can only have come from the
    // stored table, not from memory.
    modGlobalVariables::ReleaseGlobalVariables(State());
    modGlobalVariables::InitializeGlobalVariables(State());
    // OpenTheWorkspace takes no path, so the file name has to be put back into the new state
    // first.
    State().WorkspaceFileName = workspace;
    ASSERT_TRUE(main->OpenTheWorkspace());
    viewer3d::clsGISStructurePrints& layers = main->MapWindow()->ThreeDViewer().getClsGISLayers();
    ASSERT_EQ(layers.Count(), 1);
    // The key is worked out from the layer in the program state, so a match ties the 3-D entry to
    // that very layer and not just to the count of one.
    EXPECT_EQ(layers.Item(1)->KeyforClsGISStructurePrintsIAmIn(),
              uilogic::LayerControlModel::ThreeDViewKey(*State().GISLayers(1)));
}

} // namespace
