#include "FormsFixture.h"

#include "app/graphics/MasterGraphControl.h"
#include "app/picture/MapWindowHost.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/logic/mainwindow/ToolbarKeys.h"
#include "viewer3d/control/OrvexPanels.h"
#include "viewer3d/control/OrvexPicture.h"
#include "viewer3d/control/frmOptions.h"
#include "platform/draw/painter/ImageSurface.h"
#include "platform/runtime/Progress.h"
#include "custom/forms/OstrelClasses.h"
#include "custom/forms/OstrelForms.h"
#include "custom/forms/SingleCustomValue.h"
#include "custom/forms/ViewCustomValues.h"
#include "components/risksetup/forms/frmContaminantMatching.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Sixteen soil samples of lead on a 4 x 4 pattern over a 90 x 90 m site, rising to the
// north-east, one of them a non-detect.
QString WriteLeadSamples(const testsupport::TempFolder& folder)
{
    QString text = "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n";
    for (int i = 0; i < 16; ++i) {
        const int x = 10 + 25 * (i % 4) + (i * 7) % 5, y = 10 + 25 * (i / 4) + (i * 3) % 4;
        text += QString("Lead,7439-92-1,%1,%2,0,%3,%4,SO,1/%5/2003\n")
                    .arg(x)
                    .arg(y)
                    .arg(5 + x + 2 * y + (i % 3) * 11)
                    .arg(i == 5 ? 0 : 1)
                    .arg(i + 1);
    }
    return folder.write("lead.csv", text.toUtf8());
}

struct MapKeysOnScreen : FormsFixture {
    frmMap* map = nullptr;

    void OpenLeadWorkspace()
    {
        Start();
        main->resize(1400, 950);
        main->show();
        ASSERT_EQ(CreateAndOpenWorkspace(WriteLeadSamples(folder)), QString());
        map = main->MapWindow();
        QCoreApplication::processEvents();
    }

    void ChooseMethod(const QString& method)
    {
        auto* list = main->ControlPanel()->findChild<QComboBox*>("cmbInterpolationMethod");
        ASSERT_NE(list, nullptr);
        const int index = list->findText(method);
        ASSERT_GE(index, 0) << method.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // A click on the key's button of the main toolbar.
    void ClickKey(QAction* key)
    {
        QWidget* button = main->TheMainToolBar()->widgetForAction(key);
        ASSERT_NE(button, nullptr) << key->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Maps opened from the menu bar, then a click on the item.
    void ClickMapsItem(QAction* item)
    {
        QAction* title = main->MenuItem("MapsMenu");
        QMenuBar* bar = main->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        QMenu* maps = title->menu();
        ASSERT_TRUE(maps && maps->isVisible());
        QTest::mouseClick(maps, Qt::LeftButton, {}, maps->actionGeometry(item).center());
        QCoreApplication::processEvents();
    }

    // What the picture box holds now, read where the drawing put the site's point (x, y).
    QRgb PixelAt(double x, double y)
    {
        draw::ImageSurface& surface = map->GraphicsPictureBox()->Surface();
        const QPoint at = surface.ToDevice(QPointF(x, y)).toPoint();
        return surface.Image().pixel(at);
    }

    static bool Coloured(QRgb c)
    {
        const QColor colour(c);
        return colour.hsvSaturation() > 60 && colour.value() > 40;
    }

    // The dark pixels of the picture: axes, ticks, labels and the curve of a graph.
    long DarkPixels()
    {
        const QImage& image = map->GraphicsPictureBox()->Surface().Image();
        long count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += QColor(image.pixel(x, y)).value() < 80 ? 1 : 0;
        return count;
    }

    // 10 m blocks, a goal of 150, and a model the panel's checks accept for ordinary kriging
    // and the variogram: a spherical structure reaching 60 m, lags of 15 m along the major
    // direction.
    void EnterTheParameters()
    {
        frmControlPanel* panel = main->ControlPanel();
        panel->Model().SetText("SizeBox(0)", "10");
        panel->Model().SetText("SizeBox(1)", "10");
        panel->Model().SetText("CustomCleanupGoalTextBox(1)", "150");
        auto* first = panel->findChild<QComboBox*>("cmbFirstCorrelationModel");
        ASSERT_NE(first, nullptr);
        first->setCurrentIndex(first->findText("Spherical"));
        emit first->activated(first->currentIndex());
        auto& model = panel->Model();
        const QStringList structure = {"60", "60", "0", "400", "0", "0", "0"};
        for (int row = 0; row < structure.size(); ++row)
            model.CorrelationModelGrid().SetCellText(row, 1, structure[row]);
        model.SetText("txtNugget", "10");
        const QStringList lags = {"Major", "", "5", "15", "7.5", "0", "90", "100", "0", "90", "100"};
        for (int row = 0; row < lags.size(); ++row)
            if (!lags[row].isEmpty())
                model.VariographyGrid().SetCellText(row, 1, lags[row]);
    }
};

// What a picture must show where: the south-west sample posted; the estimate or probability
// rising from blue at the low south-west to red at the high north-east; the variance in legend
// colours; the area above the goal grey and the rest white; a graph's axes and curve.
enum class Look { Samples, Rising, Variance, Decision, Graph };
// The methods under which a key is offered.
enum class Offered { Always, Kriging, OrdinaryKriging };

struct KeyCase {
    const char* key;
    const char* menuItem;
    long content;
    const char* title;  // %1: the method's name
    Look look;
    Offered offered;
};

const KeyCase kKeys[] = {
    {"DataTool", "DataMenu", 1, "Lead Sample Locations", Look::Samples, Offered::Always},
    {"ScreenTool", "DataScreenMenu", 20, "Screen: Lead", Look::Samples, Offered::Always},
    {"Variography", "mnuCovararanceModel", 5, "Lead Correlation Model", Look::Graph, Offered::Always},
    {"GridTool", "GridMenu", 7, "Lead Grid Overlay", Look::Samples, Offered::Always},
    {"EstimationTool", "EstimationMenu", 8, "Lead Estimates (%1)", Look::Rising, Offered::Always},
    {"ProbabilityTool", "ProbabilityMenu", 9, "Lead Probability Map (%1)", Look::Rising, Offered::Kriging},
    {"VarianceTool", "VarianceMenu", 14, "Lead Variance Map", Look::Variance, Offered::OrdinaryKriging},
    {"RemedialTool", "RemedialMenu", 10, "Lead Area of Concern (%1) Block Scale General Basis",
     Look::Decision, Offered::Always},
    {"CostTool", "CostMenu", 12, "Lead Cost/Decision Block Scale General Basis", Look::Graph, Offered::Always},
    {"NewSampleTool", "NewSampleMenu", 13, "New Lead Samples (Judgemental)", Look::Samples, Offered::Always},
};

struct MethodCase {
    const char* name;
    Offered scheme;     // Always stands for a method that is no kriging
    int unestimated;    // blocks the method leaves without an estimate, told on its first gridded map
    bool needsCutoffs;  // the gridded maps are refused until the panel has a cut-off
};

const MethodCase kMethods[] = {
    {"Nearest Neighbor", Offered::Always, 0, false},
    {"Inverse Distance", Offered::Always, 0, false},
    {"Ordinary Kriging", Offered::OrdinaryKriging, 0, false},
    {"Indicator Kriging", Offered::Kriging, 0, true},
    {"Natural Neighbor", Offered::Always, 31, false},
};

bool OfferedUnder(Offered key, Offered method)
{
    return key == Offered::Always || (key == Offered::Kriging && method != Offered::Always) || key == method;
}

TEST_F(MapKeysOnScreen, EveryMapKeyAndMapsItemDrawsItsPictureUnderEachMethod)
{
    OpenLeadWorkspace();
    EnterTheParameters();
    const ProgramState& s = State();
    for (const MethodCase& method : kMethods) {
        SCOPED_TRACE(method.name);
        ChooseMethod(method.name);
        // The map keys a general analysis of one soil contaminant offers under this method.
        QStringList offered, expected;
        for (const uilogic::ToolbarKey& key : uilogic::ToolbarKeyTable()) {
            QAction* action = main->ToolbarKey(key.Key);
            if (key.Road == uilogic::KeyRoad::Map && action->isEnabled() && action->isVisible())
                offered << key.Key;
        }
        for (const KeyCase& c : kKeys)
            if (OfferedUnder(c.offered, method.scheme))
                expected << c.key;
        EXPECT_EQ(offered, expected);

        bool toldUnestimated = false;
        for (const KeyCase& c : kKeys) {
            if (!offered.contains(c.key))
                continue;
            for (const bool fromTheMenu : {false, true}) {
                SCOPED_TRACE(std::string(fromTheMenu ? c.menuItem : c.key));
                const bool gridded = c.look != Look::Samples && c.content != 5;
                const bool refused = gridded && method.needsCutoffs;
                if (refused)
                    answers->AnswerMessage(ui::MsgResult::Ok,
                                           "You must have at least one cutoff to perform indicator kriging (Cov Tab).");
                else if (gridded && method.unestimated > 0 && !toldUnestimated)
                    answers->AnswerMessage(ui::MsgResult::Ok,
                                           QString("There were %1 unestimated point(s) that will not be included in "
                                                   "the analysis.")
                                               .arg(method.unestimated));
                // The same estimates drawn again, as another map or the same one, do not tell
                // their unestimated blocks again.
                toldUnestimated = toldUnestimated || (gridded && !refused && method.unestimated > 0);
                if (fromTheMenu)
                    ClickMapsItem(main->MenuItem(c.menuItem));
                else
                    ClickKey(main->ToolbarKey(c.key));
                EXPECT_EQ(answers->PendingAnswers(), 0);
                const graphics::OverlayLabel message = map->Host().GeneralMessageLabel();
                if (refused) {
                    EXPECT_TRUE(s.ANullPictureIsPresent);
                    EXPECT_TRUE(message.caption.endsWith("An error has occured (Invalid Parameter.) ErrorId = 0 "
                                                         "ErrorLocation = NA"))
                        << message.caption.toStdString();
                    continue;
                }
                ASSERT_FALSE(s.ANullPictureIsPresent) << message.caption.toStdString();
                EXPECT_FALSE(message.visible);
                EXPECT_EQ(s.PictureContent, c.content);
                EXPECT_TRUE(main->MenuItem(c.menuItem)->isChecked());
                EXPECT_EQ(map->windowTitle(), QString(c.title).replace("%1", method.name));
                // Between samples: low values to the south-west, high to the north-east.
                const auto low = [this] { return QColor(PixelAt(25, 25)); };
                const auto high = [this] { return QColor(PixelAt(75, 75)); };
                switch (c.look) {
                case Look::Samples:
                    EXPECT_NE(PixelAt(10, 10), qRgb(255, 255, 255));
                    break;
                case Look::Rising:
                    EXPECT_TRUE(Coloured(low().rgb()) && Coloured(high().rgb()));
                    EXPECT_TRUE(high().hsvHue() < 20 || high().hsvHue() > 340) << "red: " << high().hsvHue();
                    EXPECT_GT(low().hsvHue(), 200) << "blue to violet: " << low().hsvHue();
                    break;
                case Look::Variance:
                    EXPECT_TRUE(Coloured(PixelAt(48, 48))) << std::hex << PixelAt(48, 48);
                    break;
                case Look::Decision:
                    EXPECT_EQ(high().rgb(), qRgb(192, 192, 192));
                    EXPECT_EQ(low().rgb(), qRgb(255, 255, 255));
                    break;
                case Look::Graph:
                    EXPECT_GT(DarkPixels(), 1500);
                    break;
                }
                if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
                    Keep(main.get(), QString("keys-%1-%2").arg(method.name).arg(c.key).remove(' '));
            }
        }
    }
}

// An ordinary kriging map keeps the windows painted through every tile's run of its grid and
// while its picture is drawn, and the picture drawn while the windows paint is the one drawn
// without a pause.
TEST_F(MapKeysOnScreen, AnOrdinaryKrigingMapPulsesAtEachTileAndWhileItsPictureIsDrawn)
{
    OpenLeadWorkspace();
    EnterTheParameters();
    ChooseMethod("Ordinary Kriging");
    struct Pulses {
        int tiles = 0;
        int calculating = 0;  // the step's status text in the first panel
        int drawing = 0;      // the drawing's in the map's panel
    };
    // The estimation map on square blocks of `size`, pulsing at every reading of the clock.
    const auto press = [&](const QString& size) {
        main->ControlPanel()->Model().SetText("SizeBox(0)", size);
        main->ControlPanel()->Model().SetText("SizeBox(1)", size);
        Pulses pulses;
        {
            const runtime::ScopedPulseOnEveryClockReading due;
            const runtime::ScopedPulseAction count([&] {
                if (main->StatusPanel2()->text().startsWith("Generating Graphic"))
                    ++pulses.drawing;
                else if (main->StatusText().startsWith("Calculating"))
                    ++pulses.calculating;
            });
            ClickKey(main->ToolbarKey("EstimationTool"));
        }
        EXPECT_FALSE(State().ANullPictureIsPresent) << map->Host().GeneralMessageLabel().caption.toStdString();
        EXPECT_EQ(State().PictureContent, 8);
        const clsGeospatialParameters& grid = *State().GeospatialParameters->Item("1");
        pulses.tiles = ((grid.NumberOfX() + 89) / 90) * ((grid.NumberOfY() + 89) / 90);
        return pulses;
    };
    const Pulses one = press("5");
    const Pulses many = press("0.25");
    ASSERT_EQ(one.tiles, 1);
    ASSERT_GE(many.tiles, 9);
    // Whatever else pulses while the step runs, each tile more pulses once more.
    EXPECT_GE(many.calculating - one.calculating, many.tiles - one.tiles);
    EXPECT_GT(many.drawing, 0);

    const QImage drawnWhilePainting = map->GraphicsPictureBox()->Surface().Image().copy();
    ASSERT_TRUE(graphics::MasterGraphControl(map->Host(), map->GraphicsPictureBox()->Surface(), main->StatusBarSink(),
                                             nullptr, false, main->Drawing()));
    EXPECT_EQ(map->GraphicsPictureBox()->Surface().Image(), drawnWhilePainting);
}

// A map gridded one contaminant at a time says in the status bar, beside "Calculating . . .", how
// far its gridding has got and the time gone, the share growing tile by tile to the whole, until
// the map is drawn; then the end's text stays, whatever pulses after.
TEST_F(MapKeysOnScreen, AGriddedMapShowsHowFarItsGriddingHasGotUntilItIsDrawn)
{
    OpenLeadWorkspace();
    EnterTheParameters();
    ChooseMethod("Ordinary Kriging");
    // Blocks of a quarter of a metre: a grid of several tiles.
    main->ControlPanel()->Model().SetText("SizeBox(0)", "0.25");
    main->ControlPanel()->Model().SetText("SizeBox(1)", "0.25");
    for (const char* key : {"EstimationTool", "VarianceTool", "ProbabilityTool", "RemedialTool", "CostTool"}) {
        SCOPED_TRACE(key);
        const std::vector<int> shares = GriddingSharesShownWhile([&] { ClickKey(main->ToolbarKey(key)); });
        EXPECT_FALSE(State().ANullPictureIsPresent) << map->Host().GeneralMessageLabel().caption.toStdString();
        EXPECT_EQ(main->StatusText(), "Ready.");
        ASSERT_GE(shares.size(), 4u);
        EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
        EXPECT_LT(shares.front(), 50);
        EXPECT_EQ(shares.back(), 100);
    }
}

// The 3-D view's picture as the user sees it: the blocks in the legend's colours, and the frame,
// the axes and their numbers in light lines on the black background.
struct ScenePixels {
    long blocks = 0, light = 0;
    QRect blockArea; // around every block pixel
};

void KeepImage(const QImage& image, const QString& name)
{
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        image.save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/" + name + ".png");
}

ScenePixels CountScenePixels(const QImage& picture)
{
    ScenePixels counted;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.hsvSaturation() > 60 && c.value() > 40) {
                ++counted.blocks;
                counted.blockArea |= QRect(x, y, 1, 1);
            } else if (c.lightness() > 200) {
                ++counted.light;
            }
        }
    return counted;
}

// A kriged plan (samples at depth 0, one layer of blocks without a thickness) in the 3-D view:
// the blocks show as one layer seen from above at an angle, with the frame and axes readable on
// the black background; a drag turns it without losing it, R brings the first view back, the
// z scale thickens the layer, the area of concern shows its grey blocks, and the options window
// opens beside the scene.
TEST_F(MapKeysOnScreen, AKrigedPlanOpensInTheThreeDViewAsOneLayerOfBlocks)
{
    OpenLeadWorkspace();
    EnterTheParameters();
    ChooseMethod("Ordinary Kriging");
    ClickKey(main->ToolbarKey("EstimationTool"));
    ASSERT_FALSE(State().ANullPictureIsPresent);
    Keep(main.get(), "three-d-plan-before");

    main->MenuItem("mnuViewThreeD")->trigger();
    QCoreApplication::processEvents();
    viewer3d::Orvex& orvex = map->ThreeDViewer();
    ASSERT_TRUE(orvex.bCanDisplay3D());
    Keep(main.get(), "three-d-plan-main");
    EXPECT_TRUE(orvex.isVisible());
    EXPECT_TRUE(orvex.bGridSetUp()) << main->StatusText().toStdString();
    ASSERT_TRUE(orvex.getCThreeDGrid().BoundingCube());
    EXPECT_EQ(orvex.getCThreeDGrid().numberZValues(), 1);
    const viewer3d::clsCube& cube = *orvex.getCThreeDGrid().BoundingCube();
    EXPECT_GT(std::abs(cube.zTop() - cube.zBottom()), 0);
    // The legend counts as the map's does, not in powers of ten.
    EXPECT_FALSE(orvex.LegendMapStructure().LegendFontType.contains('E'))
        << orvex.LegendMapStructure().LegendFontType.toStdString();

    viewer3d::OrvexPicture& scene = *orvex.pbxToDrawOn();
    const QImage first = scene.grabFramebuffer();
    Keep(main.get(), "three-d-plan-first");
    KeepImage(first, "three-d-plan-scene");
    const ScenePixels opened = CountScenePixels(first);
    const long all = long(first.width()) * first.height();
    EXPECT_GT(opened.blocks, all / 10) << "the layer of blocks fills a good part of the scene";
    EXPECT_GT(opened.blockArea.height(), opened.blockArea.width() / 4) << "seen from above, not edge on";
    EXPECT_GT(opened.light, 200) << "the frame and the axes stand out on the background";

    // A drag up a quarter of the scene tips the layer towards its edge; it stays a layer, not
    // a line.
    const double w = scene.width(), h = scene.height();
    orvex.pbxToDrawOn_MouseDown(1, 0, w / 2, h / 2);
    orvex.pbxToDrawOn_MouseMove(1, 0, w / 2, h / 4);
    orvex.pbxToDrawOn_MouseUp(1, 0, w / 2, h / 4);
    const QImage turned = scene.grabFramebuffer();
    KeepImage(turned, "three-d-plan-turned");
    const ScenePixels afterDrag = CountScenePixels(turned);
    EXPECT_NE(turned, first);
    EXPECT_GT(afterDrag.blocks, opened.blocks / 4);
    EXPECT_GT(afterDrag.blockArea.height(), afterDrag.blockArea.width() / 8);

    // R: the view it opened on.
    QTest::keyClick(&scene, Qt::Key_R);
    EXPECT_EQ(scene.grabFramebuffer(), first);

    // The z scale thickens the layer: its sides show more.
    orvex.Panels().txtZScale->setText("20");
    orvex.ApplyZScaleBox();
    EXPECT_EQ(orvex.getCView3D().Scaling().Z().Value(), 20);
    const QImage thick = scene.grabFramebuffer();
    KeepImage(thick, "three-d-plan-thick");
    EXPECT_NE(thick, first);
    EXPECT_GT(CountScenePixels(thick).blockArea.height(), opened.blockArea.height());
    QTest::keyClick(&scene, Qt::Key_R);

    // The options window stands beside the scene, its title bar on the screen.
    QTest::keyClick(&scene, Qt::Key_O);
    viewer3d::frmOptions* options = orvex.OptionsDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
    EXPECT_EQ(options->parentWidget(), &orvex);
    const QRect view(orvex.mapToGlobal(QPoint(0, 0)), orvex.size());
    const QRect placed = options->frameGeometry();
    EXPECT_TRUE(placed.left() >= view.right() || placed.right() <= view.left()
                || placed.right() == orvex.screen()->availableGeometry().right())
        << placed.x() << " " << view.x() << "-" << view.right();
    EXPECT_GE(placed.top(), orvex.screen()->availableGeometry().top());
    Keep(options, "three-d-plan-options");
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        KeepImage(orvex.screen()->grabWindow(0).toImage(), "three-d-plan-screen");
    QTest::keyClick(&scene, Qt::Key_O);

    // The area of concern: its blocks in grey, the others not drawn.
    ClickKey(main->ToolbarKey("RemedialTool"));
    ASSERT_FALSE(State().ANullPictureIsPresent);
    const QImage remediation = scene.grabFramebuffer();
    KeepImage(remediation, "three-d-plan-remediation");
    long grey = 0;
    for (int y = 0; y < remediation.height(); ++y)
        for (int x = 0; x < remediation.width(); ++x) {
            const QColor c = remediation.pixelColor(x, y);
            grey += c.hsvSaturation() < 20 && c.value() > 40 && c.value() < 180;
        }
    EXPECT_GT(grey, all / 50);
    EXPECT_LT(CountScenePixels(remediation).blocks, all / 100) << "no estimate blocks";
}

// A custom analysis' value as a decision picture's goal: each decision item of the Maps menu
// asks for the criterion column, and the chosen value of the contaminant's row decides. The
// panel's store before the step is what makes the pictures take the analysis' goal.
TEST_F(MapKeysOnScreen, ClosingTheWorkspaceTakesTheLegendWithThePicture)
{
    OpenLeadWorkspace();
    EnterTheParameters();
    ChooseMethod("Inverse Distance");
    ClickKey(main->ToolbarKey("EstimationTool"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(map->pbxColorLegend()->isVisible()) << "the estimates are drawn with their legend";
    answers->AnswerMessage(ui::MsgResult::No);
    main->CloseMenu_Click();
    QCoreApplication::processEvents();
    Keep(map, "map-after-close");
    EXPECT_FALSE(State().WorkspaceDatabase.IsOpen());
    EXPECT_FALSE(map->pbxColorLegend()->isVisible());
}

TEST_F(MapKeysOnScreen, DecisionPicturesTakeTheirGoalFromTheCustomAnalysis)
{
    ostrel::RegisterOstrelClasses();
    OpenLeadWorkspace();
    EnterTheParameters();
    ChooseMethod("Ordinary Kriging");
    const QString limits = folder.write("limits.csv", "Analyte,CAS No,Soil,Water\nLead,7439921,200,0.015\n");
    WhenShown<ostrel::frmOstrelStartup>([](ostrel::frmOstrelStartup* page) { page->NextButton()->click(); });
    WhenShown<ostrel::frmOstrelFileName>([limits](ostrel::frmOstrelFileName* page) {
        page->FileNameEntry()->setText(limits);
        WhenShown<ostrel::frmColumnDefinitionsForOstrel>([](ostrel::frmColumnDefinitionsForOstrel* columns) {
            columns->CasNumbersList()->setCurrentIndex(1);
            WhenShown<risksetup::frmContaminantMatching>([](risksetup::frmContaminantMatching* match) {
                match->RegisterAllButton()->click();
                match->NextButton()->click();
            });
            columns->NextButton()->click();
        });
        page->NextButton()->click();
    });
    main->MenuItem("mnuOstrel")->trigger();
    QComboBox* analyses = main->AnalysisTypeSelector();
    ASSERT_GE(analyses->findText("limits"), 0);
    analyses->setCurrentIndex(analyses->findText("limits"));
    emit analyses->activated(analyses->currentIndex());
    frmControlPanel* panel = main->ControlPanel();
    panel->Model().SetText("NumberOfNewSamplesTextBox", "3");
    // The uncertainty design is the one new-sample design judged against the goal.
    auto* uncertainty = panel->findChild<QRadioButton*>("NewSamplesOption(3)");
    ASSERT_NE(uncertainty, nullptr);
    uncertainty->click();

    struct GoalCase {
        const char* item;
        long content;
        bool cancel;
        const char* stop;  // the stop's text after a cancel
    };
    const GoalCase cases[] = {
        {"ProbabilityMenu", 9, false, ""},
        {"RemedialMenu", 10, false, ""},
        {"CostMenu", 12, false, ""},
        {"NewSampleMenu", 13, false, ""},
        {"DataScreenMenu", 19, false, ""},
        {"ProbabilityMenu", 9, true, "Criteria not available."},
        {"RemedialMenu", 10, true, "Criteria not available."},
        {"CostMenu", 12, true, "Unavailable custom criteria or process was canceled."},
        {"NewSampleMenu", 13, true, "Criteria not available."},
        {"DataScreenMenu", 19, true, "Criteria not available or process canceled."},
    };
    ProgramState& s = State();
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.cancel ? " cancelled" : ""));
        if (!c.cancel) {
            s.CustomCriterionFieldName.clear();
            s.CustomCriterionValue = 0;
        }
        const bool chosenBefore = &c != cases;
        bool asked = false;
        WhenShown<ostrel::frmAnalysisBasedDecisionGoal>([&asked, c, chosenBefore](ostrel::frmAnalysisBasedDecisionGoal* goal) {
            asked = true;
            // The column chosen last is offered first.
            if (chosenBefore)
                EXPECT_TRUE(goal->List()->currentItem() && goal->List()->currentItem()->text() == "Soil");
            if (c.content == 10 && !c.cancel)
                Keep(goal, "custom-decision-goal");
            // Names in the first column, CAS numbers in the second: the other two are criteria.
            EXPECT_EQ(goal->List()->count(), 2);
            if (c.cancel) {
                goal->CancelButton()->click();
                return;
            }
            const auto soil = goal->List()->findItems("Soil", Qt::MatchExactly);
            if (!soil.isEmpty())
                goal->List()->setCurrentItem(soil.first());
            goal->OkButton()->click();
        });
        ClickMapsItem(main->MenuItem(c.item));
        EXPECT_TRUE(asked);
        EXPECT_EQ(answers->PendingAnswers(), 0);
        const QString message = map->Host().GeneralMessageLabel().caption;
        if (c.cancel) {
            EXPECT_TRUE(s.ANullPictureIsPresent);
            EXPECT_TRUE(message.contains(QString("(%1)").arg(c.stop))) << message.toStdString();
            // The titles keep naming the criterion chosen last.
            EXPECT_EQ(s.CustomCriterionFieldName, "Soil");
            EXPECT_EQ(s.CustomCriterionValue, 200);
            continue;
        }
        ASSERT_FALSE(s.ANullPictureIsPresent) << message.toStdString();
        EXPECT_EQ(s.PictureContent, c.content);
        EXPECT_EQ(s.CustomCriterionValue, 200);
        // The new-sample design takes the value alone; the decision maps keep the column's name
        // for their titles.
        EXPECT_EQ(s.CustomCriterionFieldName, c.content == 13 ? "" : "Soil");
        if (c.content == 10)
            EXPECT_EQ(s.DecisionThreshold, 200);
        if (c.content == 13)
            EXPECT_EQ(s.NewSamples.Identified, 3);
        if (c.content == 19) {
            // Every sample at or above the column's value is flagged, and only those.
            EXPECT_EQ(s.DecisionValue, 200);
            long flagged = 0;
            for (long i = 1; i <= s.NumberOfData; ++i) {
                EXPECT_EQ(s.DataScreenFlags(i), s.DataValues(i) >= 200) << i;
                flagged += s.DataScreenFlags(i) ? 1 : 0;
            }
            EXPECT_GT(flagged, 0);
            EXPECT_LT(flagged, s.NumberOfData);
        }
        Keep(main.get(), QString("custom-goal-%1").arg(c.item));
    }

    // The screen was decided at a custom value: once the values may have been edited it may no
    // longer go into a report as it stands.
    WhenShown<ostrel::frmAnalysisBasedDecisionGoal>(
        [](ostrel::frmAnalysisBasedDecisionGoal* goal) { goal->OkButton()->click(); });
    ClickMapsItem(main->MenuItem("DataScreenMenu"));
    ASSERT_EQ(s.PictureContent, 19);
    EXPECT_TRUE(main->mbEnableTheAddToReportButton);
    WhenShown<ostrel::frmGeneralSpreadsheet>([](ostrel::frmGeneralSpreadsheet* w) { w->OkButton()->click(); });
    main->MenuItem("mnuViewCustomValues")->trigger();
    EXPECT_FALSE(main->mbEnableTheAddToReportButton);
}

} // namespace

namespace {

// A map command that could estimate no block draws no map, in 2-D or in 3-D: the picture is
// empty, and View > "View True 3d Model" then shows nothing of the map drawn before it (its
// blocks are still in the program's arrays) until a map is drawn again, which opens in 3-D.
TEST_F(MapKeysOnScreen, AMapWithNoBlockEstimatedLeavesNoEarlierMapInTheThreeDView)
{
    OpenLeadWorkspace();
    EnterTheParameters();
    ChooseMethod("Ordinary Kriging");
    ClickKey(main->ToolbarKey("EstimationTool"));
    ASSERT_FALSE(State().ANullPictureIsPresent);
    // Seen in 3-D once, then in 2-D again.
    QAction* threeD = main->MenuItem("mnuViewThreeD");
    threeD->trigger();
    QCoreApplication::processEvents();
    viewer3d::Orvex& orvex = map->ThreeDViewer();
    ASSERT_TRUE(orvex.bCanDisplay3D());
    ASSERT_GT(CountScenePixels(orvex.pbxToDrawOn()->grabFramebuffer()).blocks, 1000);
    threeD->setEnabled(true);
    threeD->trigger();
    ASSERT_FALSE(State().ThreeDViewIsOn);

    frmControlPanel* panel = main->ControlPanel();
    const auto searchRadius = [&](const QString& radius) {
        for (int i = 0; i < 3; ++i)
            panel->Model().SetText(QString("SearchParametersTextBox(%1)").arg(i), radius);
    };
    searchRadius("0.01");
    answers->AnswerMessage(ui::MsgResult::Ok, "None of the estimates where possible");
    ClickKey(main->ToolbarKey("EstimationTool"));
    EXPECT_TRUE(State().ANullPictureIsPresent) << "no map was drawn";
    EXPECT_EQ(map->windowTitle(), QString()) << "no map's title";
    EXPECT_EQ(main->StatusText(), "Ready.");
    Keep(main.get(), "no-estimate-2d");

    threeD->setEnabled(true);
    threeD->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(State().ThreeDViewIsOn);
    EXPECT_TRUE(threeD->isChecked());
    EXPECT_TRUE(orvex.isHidden()) << "the 3-D view shows " << orvex.Maintitle().toStdString();
    EXPECT_EQ(map->windowTitle(), QString());
    Keep(main.get(), "no-estimate-3d");

    // The next map that estimates opens in 3-D, with its own blocks.
    searchRadius("100");
    ClickKey(main->ToolbarKey("EstimationTool"));
    ASSERT_FALSE(State().ANullPictureIsPresent);
    QCoreApplication::processEvents();
    EXPECT_FALSE(orvex.isHidden());
    EXPECT_GT(CountScenePixels(orvex.pbxToDrawOn()->grabFramebuffer()).blocks, 1000);
}

} // namespace
