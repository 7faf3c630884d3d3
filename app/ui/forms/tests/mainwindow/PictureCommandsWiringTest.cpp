#include "EstimationMapFixture.h"

#include "app/graphics/MasterGraphControl.h"
#include "app/graphics/tests/EstimationWorkspace.h"
#include "app/ui/forms/dataentry/frmStatisticsDisplay.h"
#include "app/ui/forms/dialogs/frmNumberFormat.h"
#include "app/ui/forms/mapwindow/frmDataLevels.h"
#include "app/ui/forms/mapwindow/frmDataPlotRadius.h"
#include "app/ui/forms/mapwindow/frmFormat.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "viewer3d/control/OrvexPicture.h"
#include "viewer3d/control/frmOptions.h"
#include "app/reports/frmDocumentationOptions.h"
#include "app/workspace/reports/modOpenReportList.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>

#include <functional>

#include "platform/ui/EditableGrid.h"

using viewer3d::CView3D;

namespace {

struct PictureCommandsOnScreen : EstimationMapFixture {

    // A pop-up item as the map window leaves it when it pops the menu up over a picture.
    QAction* Item(const char* name)
    {
        QAction* item = main->MenuItem(name);
        EXPECT_NE(item, nullptr) << name;
        if (item)
            item->setEnabled(true);
        return item;
    }

    // A main-menu item chosen as the user chooses it: its menu's title clicked on the menu bar,
    // then the item, through the windows the display delivers the clicks to.
    void ChooseFromTheMenuBar(const char* name)
    {
        QAction* item = Item(name);
        QMenuBar* bar = main->menuBar();
        QMenu* menu = nullptr;
        for (QAction* title : bar->actions())
            if (title->menu() && title->menu()->actions().contains(item))
                menu = title->menu();
        ASSERT_NE(menu, nullptr) << name;
        // The fixture's state is no workspace the rules know of: its menu is enabled as its item is.
        menu->menuAction()->setEnabled(true);
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        const QPoint title = bar->mapTo(main.get(), bar->actionGeometry(menu->menuAction()).center());
        QTest::mouseMove(main->windowHandle(), title);
        QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, title);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QPoint at = menu->actionGeometry(item).center();
        QTest::mouseMove(menu->windowHandle(), at);
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }

    void KeepScreenshot(const QString& name)
    {
        if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
            main->grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/" + name);
    }
};

TEST_F(PictureCommandsOnScreen, PrintFromThePopUpGoesToThePrinterAndLeavesTheScreenAsItWas)
{
    StartWithEstimation();
    const clsPictureProperties& p = *State().PictureProperties;
    const double zoom[4] = {p.ZoomScaleLeft, p.ZoomScaleTop, p.ZoomScaleWidth, p.ZoomScaleHeight};
    const QString pdf = QDir(folder.path()).filePath("popup.pdf");
    ui::PrintDialogResult choice;
    choice.cancelled = false;
    choice.outputFile = pdf;
    answers->AnswerPrint(choice);
    Item("PicturePrinter")->trigger();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    const double after[4] = {p.ZoomScaleLeft, p.ZoomScaleTop, p.ZoomScaleWidth, p.ZoomScaleHeight};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(after[i], zoom[i]) << "zoom-scale value " << i;

    // A job that cannot start is told and ends; the screen keeps its picture.
    choice.outputFile = QDir(folder.path()).filePath("no such folder/popup.pdf");
    answers->AnswerPrint(choice);
    answers->AnswerMessage(ui::MsgResult::Ok, ") occurred while printing.  Terminating print job.");
    main->RunToolKey("PrintTool");
    EXPECT_FALSE(map->GraphicsPictureBox()->isHidden());
    EXPECT_FALSE(State().ANullPictureIsPresent);
}

// Without a printer the status bar is the only place that names the PDF, whichever of the three
// ways printed it.
TEST_F(PictureCommandsOnScreen, EveryPrintOfThePictureLeavesWhereItsFileWentInTheStatusBar)
{
    StartWithEstimation();
    const struct {
        const char* way;
        std::function<void()> print;
    } ways[] = {
        // The picture was drawn without a map key, whose rules would enable the item.
        {"File > Print", [&] {
             main->PrintMenu()->setEnabled(true);
             main->PrintMenu()->trigger();
         }},
        {"the toolbar's Print", [&] { main->TheMainToolBar_ButtonClick("PrintTool"); }},
        {"the picture menu's Print", [&] { Item("PicturePrinter")->trigger(); }},
    };
    int n = 0;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        const QString pdf = QDir(folder.path()).filePath(QStringLiteral("print %1.pdf").arg(++n));
        ui::PrintDialogResult choice;
        choice.cancelled = false;
        choice.outputFile = pdf;
        answers->AnswerPrint(choice);
        main->SetStatusText(QStringLiteral("Ready."));
        w.print();
        ASSERT_TRUE(QFile::exists(pdf));
        EXPECT_EQ(main->StatusText(), "The picture was printed to " + QDir::toNativeSeparators(pdf));
    }
}

TEST_F(PictureCommandsOnScreen, ZoomShiftAndRestoreItemsKeepTheirMarksWithTheModes)
{
    StartWithEstimation();
    ProgramState& s = State();
    Item("ZoomMenu")->trigger();
    EXPECT_TRUE(s.ZoomInMode);
    EXPECT_TRUE(main->MenuItem("ZoomMenu")->isChecked());
    Item("ZoomOutMenu")->trigger();
    EXPECT_TRUE(s.ZoomOutMode);
    EXPECT_FALSE(s.ZoomInMode);
    EXPECT_FALSE(main->MenuItem("ZoomMenu")->isChecked());
    EXPECT_TRUE(main->MenuItem("ZoomOutMenu")->isChecked());
    Item("ShiftPictureMenu")->trigger();
    EXPECT_TRUE(s.ShiftMode);
    EXPECT_TRUE(main->MenuItem("ShiftPictureMenu")->isChecked());
    EXPECT_FALSE(main->MenuItem("ZoomOutMenu")->isChecked());

    // Restore: the full picture again, with the legend box in the picture's top-left corner.
    s.PictureProperties->ThePictureIsZoomed = true;
    map->Host().setColorLegendLeft(map->GraphicsPictureBox()->Surface().ScaleLeft() + 5);
    Item("RestoreMenu")->trigger();
    EXPECT_FALSE(s.ShiftMode || s.ZoomInMode || s.ZoomOutMode);
    EXPECT_FALSE(main->MenuItem("ShiftPictureMenu")->isChecked());
    EXPECT_FALSE(s.PictureProperties->ThePictureIsZoomed);
    const draw::Surface& picture = map->GraphicsPictureBox()->Surface();
    EXPECT_NEAR(map->Host().ColorLegendLeft(), picture.ScaleLeft(), std::abs(picture.ScaleWidth()) * 0.01);
    EXPECT_NEAR(map->Host().ColorLegendTop(), picture.ScaleTop(), std::abs(picture.ScaleHeight()) * 0.01);
    QCoreApplication::processEvents();
    KeepScreenshot("picture-restored.png");

    // The cost lines follow their item.
    Item("mnuCostLinePointerOn")->trigger();
    EXPECT_TRUE(main->MenuItem("mnuCostLinePointerOn")->isChecked());
    EXPECT_FALSE(map->TheCostLines(1)->isHidden());
    Item("mnuCostLinePointerOn")->trigger();
    EXPECT_TRUE(map->TheCostLines(2)->isHidden());
}

// A mouse event on the scene as the window system delivers it, buttons held included.
void SendMouseToThreeDScene(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST_F(PictureCommandsOnScreen, TheThreeDViewShowsTheEstimatesTurnsWithKeysAndMouseAndGoesBackTo2D)
{
    StartWithEstimation();
    QAction* threeD = Item("mnuViewThreeD");
    main->mbEnableTheAddToReportButton = false;
    threeD->trigger();
    EXPECT_TRUE(State().ThreeDViewIsOn);
    EXPECT_TRUE(threeD->isChecked());
    viewer3d::Orvex& orvex = map->ThreeDViewer();
    ASSERT_TRUE(orvex.bCanDisplay3D());
    EXPECT_FALSE(State().ANullPictureIsPresent) << main->StatusText().toStdString();
    EXPECT_FALSE(orvex.isHidden());
    EXPECT_TRUE(map->GraphicsPictureBox()->isHidden());
    EXPECT_TRUE(orvex.bGridSetUp());
    EXPECT_TRUE(main->mbEnableTheAddToReportButton);
    EXPECT_FALSE(State().UseDefaultThreeDView) << "only the first 3-D picture resets the view";
    EXPECT_EQ(orvex.Maintitle(), map->windowTitle());
    QCoreApplication::processEvents();
    QWidget* scene = orvex.pbxToDrawOn();
    const QImage picture = orvex.pbxToDrawOn()->grabFramebuffer();
    EXPECT_NE(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::black))
        << "the estimates in the middle of the scene";
    KeepScreenshot("three-d-view.png");

    // Keys turn and zoom the camera.
    CView3D& view = orvex.getCView3D();
    const double zAngle = view.Rotation().ZAngle(), depth = view.Translation().Z().Value();
    QTest::keyClick(scene, Qt::Key_Left);
    EXPECT_EQ(view.Rotation().ZAngle(), zAngle - 2.5);
    QTest::keyClick(scene, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_GT(view.Translation().Z().Value(), depth);
    // A left drag turns the scene, a right drag shifts it.
    const auto turn = view.Rotation().CurrentQuaternion();
    const QPoint middle(scene->width() / 2, scene->height() / 2);
    SendMouseToThreeDScene(scene, QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
    SendMouseToThreeDScene(scene, QEvent::MouseMove, middle + QPoint(40, 10), Qt::NoButton, Qt::LeftButton);
    SendMouseToThreeDScene(scene, QEvent::MouseButtonRelease, middle + QPoint(40, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_NE(view.Rotation().CurrentQuaternion(), turn);
    const double across = view.Translation().X().Value();
    SendMouseToThreeDScene(scene, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
    SendMouseToThreeDScene(scene, QEvent::MouseMove, QPoint(65, 5), Qt::NoButton, Qt::RightButton);
    SendMouseToThreeDScene(scene, QEvent::MouseButtonRelease, QPoint(65, 5), Qt::RightButton, Qt::NoButton);
    EXPECT_GT(view.Translation().X().Value(), across);
    // "V" is a developer's key; the options window puts the view of view in the scene's corner.
    QTest::keyClick(scene, Qt::Key_V);
    EXPECT_TRUE(orvex.pbxYouAreHere()->isHidden());
    emit orvex.OptionsDialog()->ShowViewofView();
    EXPECT_FALSE(orvex.pbxYouAreHere()->isHidden());
    QCoreApplication::processEvents();
    KeepScreenshot("three-d-view-turned.png");
    emit orvex.OptionsDialog()->HideViewofView();
    EXPECT_TRUE(orvex.pbxYouAreHere()->isHidden());
    // The lighting options open from the box beside the view's toolbar and close again.
    auto* hideLighting = orvex.findChild<QCheckBox*>("chkbox6");
    ASSERT_NE(hideLighting, nullptr);
    ASSERT_TRUE(hideLighting->isVisible());
    QTest::mouseClick(hideLighting, Qt::LeftButton, {}, QPoint(6, hideLighting->height() / 2));
    EXPECT_TRUE(orvex.LightingOptionsShown());
    QCoreApplication::processEvents();
    KeepScreenshot("three-d-view-lighting.png");
    QTest::mouseClick(hideLighting, Qt::LeftButton, {}, QPoint(6, hideLighting->height() / 2));
    EXPECT_FALSE(orvex.LightingOptionsShown());

    // "Add to Report" with the result and "3-D Result": the scene as a picture beside the report.
    QDir().mkpath(folder.file("report"));
    folder.write("report/site.html", "<html><body><p>site</p>\n");
    ProgramState& s = State();
    // The report numbers its pictures in the workspace.
    if (!s.WorkspaceDatabase.IsOpen())
        s.WorkspaceDatabase = dao::DbEngine::CreateDatabase(folder.file("numbers.pxa"));
    if (!s.OpenReportList)
        s.OpenReportList = std::make_shared<modDatabaseOperations::OpenReportList>();
    bool listed = false;
    modOpenReportList::AddReportToList(folder.file("report"), "site.html", *s.OpenReportList, listed);
    ASSERT_TRUE(listed);
    WhenShown<frmDocumentationOptions>([](frmDocumentationOptions* dialog) {
        for (long component = clsDocumentationTracker::ResultComponent;
             component <= clsDocumentationTracker::ThreeDResultComponent; ++component)
            if (QCheckBox* box = dialog->chkDocumentation(component))
                box->setChecked(true);
        dialog->cmdAddToReport()->click();
    });
    main->TheMainToolBar_ButtonClick("AddToReport");
    const QStringList pictures = QDir(folder.file("report")).entryList({"*.jpg", "*.JPG", "*.jpeg"}, QDir::Files);
    ASSERT_EQ(pictures.size(), 1) << QDir(folder.file("report")).entryList().join(' ').toStdString();
    const QImage written(folder.file("report") + "/" + pictures.front());
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), scene->size());
    EXPECT_GT(written.pixelColor(written.width() / 2, written.height() / 2).lightness(), 20) << "the estimates";

    // Printing with the 3-D view on prints the 2-D map and leaves the 3-D view on screen.
    const QString pdf = QDir(folder.path()).filePath("three-d-on.pdf");
    ui::PrintDialogResult choice;
    choice.cancelled = false;
    choice.outputFile = pdf;
    answers->AnswerPrint(choice);
    Item("PicturePrinter")->trigger();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_FALSE(orvex.isHidden());
    EXPECT_TRUE(map->GraphicsPictureBox()->isHidden());

    // The item again: the 2-D picture.
    threeD->setEnabled(true);
    threeD->trigger();
    EXPECT_FALSE(State().ThreeDViewIsOn);
    EXPECT_FALSE(threeD->isChecked());
    EXPECT_TRUE(orvex.isHidden());
    EXPECT_FALSE(map->GraphicsPictureBox()->isHidden());
    EXPECT_TRUE(main->mbEnableTheAddToReportButton) << "the 2-D drawing succeeded";

    // The samples alone in 3-D: points over the data's one block, no block or isosurface offered.
    threeD->setEnabled(true);
    threeD->trigger();
    State().PictureContent = 1;
    main->RedrawPicture(false);
    EXPECT_FALSE(orvex.isHidden());
    EXPECT_FALSE(orvex.blocksAndIsosurfaceEnabled());
    ASSERT_NE(orvex.getPointGroup("Default"), nullptr);
    EXPECT_FALSE(main->StatusText().contains("setupGrid")) << main->StatusText().toStdString();
    EXPECT_EQ(orvex.getCThreeDGrid().numberXValues(), 1) << "the data's one block";
    QCoreApplication::processEvents();
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        main->MapFrame()->grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/three-d-view-samples.png");
}

// Chosen from the View menu, whose opening empties the status bar, "View True 3d Model" ends on
// the idle text as the other commands do, switched on and switched off; where the view cannot
// show the map, what the drawing says of it stays.
TEST_F(PictureCommandsOnScreen, TheThreeDItemChosenFromItsMenuEndsOnTheIdleText)
{
    StartWithEstimation();
    const ProgramState& s = State();
    main->SetStatusText(QStringLiteral("Ready."));
    ChooseFromTheMenuBar("mnuViewThreeD");
    ASSERT_TRUE(s.ThreeDViewIsOn);
    EXPECT_FALSE(map->ThreeDViewer().isHidden());
    EXPECT_EQ(main->StatusText(), s.ReadyStatusText);
    ChooseFromTheMenuBar("mnuViewThreeD");
    ASSERT_FALSE(s.ThreeDViewIsOn);
    EXPECT_TRUE(map->ThreeDViewer().isHidden());
    EXPECT_EQ(main->StatusText(), s.ReadyStatusText);
    KeepScreenshot("three-d-view-switched-off.png");

    State().GeospatialParameters->Item(QStringLiteral("1"))->setXSize(0);
    ChooseFromTheMenuBar("mnuViewThreeD");
    ASSERT_TRUE(s.ThreeDViewIsOn);
    EXPECT_TRUE(map->ThreeDViewer().isHidden());
    EXPECT_TRUE(main->StatusText().startsWith("The 3-D view cannot show this map")) << main->StatusText().toStdString();
}

// The 3-D view leaves the main window painted as it was: by the raster engine, not composed
// through OpenGL (drawn in software on a virtual display, that made every change of the status
// text cost milliseconds for the rest of the session). The keys and the mouse the window system
// delivers to the window reach the scene.
TEST_F(PictureCommandsOnScreen, TheThreeDViewTakesKeysAndMouseFromTheWindowAndLeavesItPaintedAsBefore)
{
    StartWithEstimation();
    // The window's own surface: a window made again for OpenGL is another one.
    const auto surface = [this] { return main->windowHandle() ? main->windowHandle()->surfaceType() : QSurface::OpenGLSurface; };
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    ASSERT_EQ(surface(), QSurface::RasterSurface);
    QAction* threeD = Item("mnuViewThreeD");
    threeD->trigger();
    viewer3d::Orvex& orvex = map->ThreeDViewer();
    ASSERT_TRUE(orvex.bCanDisplay3D());
    ASSERT_FALSE(orvex.isHidden());
    QCoreApplication::processEvents();
    EXPECT_EQ(surface(), QSurface::RasterSurface) << "while the view shows";
    // The scene shows in the window as it is drawn.
    QWidget* scene = orvex.pbxToDrawOn();
    const QPoint middle = scene->mapTo(main.get(), scene->rect().center());
    EXPECT_EQ(main->grab().toImage().pixel(middle), orvex.pbxToDrawOn()->grabFramebuffer().pixel(scene->rect().center()));

    // A click on the scene gives it the keys; a left drag turns it, the Left key turns it about z.
    QWindow* window = main->windowHandle();
    ASSERT_NE(window, nullptr);
    CView3D& view = orvex.getCView3D();
    QTest::mouseClick(window, Qt::LeftButton, {}, middle);
    EXPECT_TRUE(scene->hasFocus());
    const auto turn = view.Rotation().CurrentQuaternion();
    QTest::mousePress(window, Qt::LeftButton, {}, middle);
    QTest::mouseMove(window, middle + QPoint(40, 10));
    QTest::mouseRelease(window, Qt::LeftButton, {}, middle + QPoint(40, 10));
    EXPECT_NE(view.Rotation().CurrentQuaternion(), turn);
    const double zAngle = view.Rotation().ZAngle();
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_EQ(view.Rotation().ZAngle(), zAngle - 2.5);

    threeD->setEnabled(true);
    threeD->trigger();
    ASSERT_TRUE(orvex.isHidden());
    QCoreApplication::processEvents();
    EXPECT_EQ(surface(), QSurface::RasterSurface) << "once the view is switched off";
}

TEST_F(PictureCommandsOnScreen, ToolKeysAndLevelItemsReachTheirCommands)
{
    StartWithEstimation();
    ProgramState& s = State();
    QApplication::clipboard()->clear();
    main->TheMainToolBar_ButtonClick("CopyTool");
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_FALSE(copied.isNull());
    EXPECT_EQ(main->StatusText(), s.ReadyStatusText);

    // Every key of the toolbar is there, with Tools > "Statistics".
    main->ControlMenuAndToolBarPropertiesOfMainForm();
    for (const char* key : {"StatisticsTool", "CopyToFileTool", "AddToReport"})
        EXPECT_TRUE(main->ToolbarKey(key)->isVisible()) << key;
    EXPECT_TRUE(main->MenuItem("StatisticsMenu")->isVisible());

    // Graphics > "Higher Level (+)" presses its key: the data map moves one depth level up.
    s.DataLevelCounts(2) = 3;
    s.ZDataLevels = runtime::Array1<double>{0, 5, 10};
    s.PictureContent = 1;
    s.CurrentXYDataLevel = 1;
    Item("HigherLevelMenu")->trigger();
    EXPECT_EQ(s.CurrentXYDataLevel, 2);
    EXPECT_EQ(s.LastXYLevel, 2);
    EXPECT_EQ(s.PictureProperties->ZCrossMin, 5) << "the picture was drawn for the new level";
    Item("LowerLevelMenu")->trigger();
    EXPECT_EQ(s.CurrentXYDataLevel, 1);

    // Graphics > "Show Histogram" turns the data map into the data histogram.
    Item("ShowHistogramMenu")->trigger();
    EXPECT_EQ(s.PictureContent, 2);
}

TEST_F(PictureCommandsOnScreen, TheDialogsOfTheCommandsAreAnsweredAndThePictureDrawnAgain)
{
    StartWithEstimation();
    ProgramState& s = State();

    bool formatShown = false;
    WhenShown<frmFormat>([&formatShown](frmFormat* dialog) {
        formatShown = true;
        dialog->CancelButton()->click();
    });
    Item("PictureFormat")->trigger();
    EXPECT_TRUE(formatShown);

    WhenShown<frmDataPlotRadius>([](frmDataPlotRadius* dialog) {
        dialog->radiuschoice()->setText("2.5");
        dialog->Command1()->click();
    });
    Item("SetCircleRadiusMenu")->trigger();
    EXPECT_EQ(s.PictureProperties->RadiusMultiplier, 2.5);

    // The data-level dialog, which no menu item reaches: OK keeps the levels, every view
    // starts at level 1.
    s.CurrentXYDataLevel = 0;
    WhenShown<frmDataLevels>([](frmDataLevels* dialog) { dialog->Command1()->click(); });
    main->SetDataLevelsMenu_Click();
    EXPECT_EQ(s.DataLevelCounts(2), 2);
    EXPECT_EQ(s.ZDataLevels(2), 10);
    EXPECT_EQ(s.CurrentXYDataLevel, 1);
    EXPECT_FALSE(s.ANullPictureIsPresent);
}

TEST_F(PictureCommandsOnScreen, OutputToFileWritesTheResultOfThePictureShown)
{
    StartWithEstimation();
    ProgramState& s = State();
    const long picture = s.PictureContent;
    const QString path = QDir(folder.path()).filePath("estimates.csv");
    answers->AnswerSaveFile(path);
    main->TheMainToolBar_ButtonClick("CopyToFileTool");
    ASSERT_TRUE(QFile::exists(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    const QStringList lines = QString::fromUtf8(bytes).split("\r\n");
    // The map's own title heads the file, then the columns and one line per included block.
    EXPECT_FALSE(lines.at(0).isEmpty());
    EXPECT_EQ(lines.at(0), s.PictureProperties->CurrentMainTitle.contains(',')
                               ? '"' + s.PictureProperties->CurrentMainTitle + '"'
                               : s.PictureProperties->CurrentMainTitle);
    EXPECT_TRUE(lines.at(1).startsWith("Easting, Northing")) << lines.at(1).toStdString();
    long included = 0;
    for (long b = 1; b <= s.IncludeFlags.UBound(); ++b)
        included += s.IncludeFlags(b) ? 1 : 0;
    EXPECT_EQ(lines.size() - 3, included) << "picture " << picture;

    // The histogram of the estimates: its title, the date and the contaminant head the file; the file
    // chosen again is replaced after the question.
    Item("ShowHistogramMenu")->trigger();
    ASSERT_EQ(s.PictureContent, 6) << "the histogram of the estimates";
    answers->AnswerSaveFile(path);
    answers->AnswerMessage(ui::MsgResult::Yes, " already exists.  Do you want to replace it?");
    main->TheMainToolBar_ButtonClick("CopyToFileTool");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList histogram = QString::fromUtf8(file.readAll()).split("\r\n");
    file.close();
    EXPECT_FALSE(histogram.at(0).isEmpty());
    EXPECT_TRUE(QDateTime::fromString(histogram.at(1), "M/d/yyyy h:mm:ss AP").isValid()) << histogram.at(1).toStdString();
    EXPECT_EQ(histogram.at(2), s.ContaminantNames(s.CurrentContaminantIndex));
    EXPECT_EQ(histogram.size() - 4, s.NumberOfHistogramClasses);

    KeepScreenshot("output-to-file.png");
}

// The grid's caption row and data rows as text.
QList<QStringList> GridRows(const ui::EditableGrid& grid)
{
    QList<QStringList> rows;
    for (int r = 0; r < grid.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.Cols(); ++c)
            cells << grid.TextMatrix(r, c);
        rows << cells;
    }
    return rows;
}

TEST_F(PictureCommandsOnScreen, TheStatisticsWindowFromTheKeyAndTheToolsMenu)
{
    StartWithEstimation();
    ProgramState& s = State();
    const QString benzene = s.ContaminantNames(s.CurrentContaminantIndex);

    // Over the estimates: the four statistics of the result grid, the options greyed; the grid
    // goes to a file and, without an open report, "Add To Report" is off.
    const QString csv = QDir(folder.path()).filePath("statistics.csv");
    QList<QStringList> shown;
    bool optionsEnabled = true, reportKeyEnabled = true;
    WhenShown<frmStatisticsDisplay>([&](frmStatisticsDisplay* window) {
        shown = GridRows(*window->Grid());
        optionsEnabled = window->StatisticsMenu(1)->isEnabled();
        reportKeyEnabled = window->ToolbarButton("AddToReport")->isEnabled();
        if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
            window->grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/statistics-grid.png");
        answers->AnswerSaveFile(csv);
        window->ToolbarButton("CopyToFloppyTool")->trigger();
        window->close();
    });
    main->TheMainToolBar_ButtonClick("StatisticsTool");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], QStringList({"Name", "CAS Number", "Mean", "Range", "Minimum", "Maximum"}));
    EXPECT_EQ(shown[1].at(0), benzene);
    EXPECT_FALSE(shown[1].at(2).isEmpty());
    EXPECT_FALSE(optionsEnabled);
    EXPECT_FALSE(reportKeyEnabled);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().split('\n').size(), 3) << "the captions and the one data row, each ended";
    file.close();

    // Over the data, from Tools > "Statistics": the options are there, the selection of the
    // result grid is kept; removing the last mark is refused; Format > "Number" after a click on
    // the "Mean" heading sets that statistic's format.
    s.PictureContent = 1;
    // As the data retrieval leaves them: every sample detected and included.
    s.DataIsDetected.ReDim(0, s.DataX.UBound());
    s.DataIsIncluded.ReDim(0, s.DataX.UBound());
    for (long i = 1; i <= s.DataX.UBound(); ++i)
        s.DataIsDetected(i) = s.DataIsIncluded(i) = true;
    QList<QStringList> afterFormat;
    QStringList marks;
    const QString formatBefore = s.StatisticalFormats(1);
    QString cancelledFormat;
    WhenShown<frmStatisticsDisplay>([&](frmStatisticsDisplay* window) {
        optionsEnabled = window->StatisticsMenu(1)->isEnabled();
        if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS")) {
            QMenu* options = window->findChild<QMenu*>("TopStatisticsMenu");
            options->popup(window->mapToGlobal(QPoint(10, 20)));
            QCoreApplication::processEvents();
            options->grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/statistics-options.png");
            options->hide();
        }
        for (int i : {4, 5, 6})
            window->StatisticsMenu(i)->trigger();
        answers->AnswerMessage(ui::MsgResult::Ok, "At least one statistical item must be selected");
        window->StatisticsMenu(1)->trigger();
        for (int i = 1; i <= uilogic::StatisticCount; ++i)
            if (window->StatisticsMenu(i)->isChecked())
                marks << window->StatisticsMenu(i)->text();
        window->HeadingClicked(0);  // "Name": Format > Number does nothing
        window->NumberMenu()->trigger();
        window->HeadingClicked(2);
        WhenShown<frmNumberFormat>([](frmNumberFormat* dialog) {
            dialog->Combo1()->setCurrentText("Percent");
            dialog->cmdCancel()->click();
        });
        window->NumberMenu()->trigger();
        cancelledFormat = State().StatisticalFormats(1);
        WhenShown<frmNumberFormat>([](frmNumberFormat* dialog) {
            dialog->Combo1()->setCurrentText("Fixed");
            dialog->cmdOK()->click();
        });
        window->NumberMenu()->trigger();
        afterFormat = GridRows(*window->Grid());
        window->close();
    });
    QAction* menuItem = main->MenuItem("StatisticsMenu");
    ASSERT_NE(menuItem, nullptr);
    menuItem->setEnabled(true);
    menuItem->setVisible(true);
    menuItem->trigger();
    EXPECT_TRUE(optionsEnabled);
    EXPECT_EQ(marks, QStringList({"Mean"}));
    EXPECT_EQ(cancelledFormat, formatBefore) << "Cancel keeps the format";
    EXPECT_EQ(s.StatisticalFormats(1), "Fixed");
    ASSERT_EQ(afterFormat.size(), 2);
    EXPECT_EQ(afterFormat[0], QStringList({"Name", "CAS Number", "Mean"}));
    EXPECT_TRUE(afterFormat[1].at(2).contains('.')) << afterFormat[1].at(2).toStdString();
    EXPECT_EQ(afterFormat[1].at(2).section('.', 1).size(), 2) << "Fixed shows two decimals";
}

} // namespace
