#include "viewer3d/control/Orvex.h"
#include "viewer3d/control/OrvexPanels.h"
#include "viewer3d/control/OrvexPicture.h"
#include "viewer3d/control/frmOptions.h"
#include "viewer3d/control/tests/OrvexControlHost.h"

#include "viewer3d/Modules/modSubclass.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace viewer3d;
using namespace viewer3d::controltests;

namespace {

// A shown control with a 4 x 6 x 2 grid of unit blocks, painted once, showing blocks.
struct EventsHost : ControlHost {
    EventsHost()
    {
        control.resize(520, 420);
        control.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&control));
        values = runtime::Array1<double>(1, 48);
        includes = runtime::Array1<bool>(1, 48);
        for (long i = 1; i <= 48; ++i) {
            values(i) = double(i % 10);
            includes(i) = true;
        }
        EXPECT_FALSE(control.setupGrid(4, 6, 2, 0, 0, 0, 1, 1, 1, 0, 10, false));
        control.setModeDrawIsosurface(false);
        EXPECT_TRUE(control.bFirstPaintDone());
    }
    CView3D& View() { return control.getCView3D(); }
    int Paints() const { return Announced("Done Painting in pbxToDrawOn_Paint"); }
};

} // namespace

TEST(OrvexEvents, AScaleChangeFitsTheScaledGridInFrontOfTheCamera)
{
    EventsHost h;
    CView3D& v = h.View();
    // Wherever the user had shifted it.
    h.control.pbxToDrawOn_KeyDown(Qt::Key_Right, 2);
    const double turnX = v.Rotation().XAngle();
    const int paints = h.Paints();
    v.Scaling().Z().setValue(3);
    const clsCube& cube = *h.control.getCThreeDGrid().BoundingCube();
    const double radius = cube.RadiusforBoundingSphereCenteredAtMidPoint_Scaled(1, 1, 3);
    const double distance = 2 * radius / std::tan(v.Perspective().FieldofView() * 0.017453292519943278 / 1.6);
    EXPECT_DOUBLE_EQ(v.Translation().X().Value(), -cube.xMidPoint());
    EXPECT_DOUBLE_EQ(v.Translation().y().Value(), -cube.yMidPoint());
    EXPECT_DOUBLE_EQ(v.Translation().Z().Value(), -3 * cube.zMidPoint() - distance);
    EXPECT_EQ(v.Rotation().XAngle(), turnX) << "the direction of view stays";
    EXPECT_EQ(h.Paints(), paints + 1);
    EXPECT_EQ(h.control.Panels().txtScaling[3]->text(), "3");
}

TEST(OrvexEvents, EachKindOfChangeRepaintsOnlyWhenItShows)
{
    EventsHost h;
    CView3D& v = h.View();
    OrvexPanelWidgets& p = h.control.Panels();
    struct Case {
        const char* what;
        std::function<void()> change;
        int paints;
    };
    const Case cases[] = {
        {"the map while moving, the scene moving", [&] { h.control.setSceneIsMoving(true); v.setbDrawGISMapWhenMoving(!v.bDrawGISMapWhenMoving()); }, 1},
        {"the map while moving, the scene still", [&] { h.control.setSceneIsMoving(false); v.setbDrawGISMapWhenMoving(!v.bDrawGISMapWhenMoving()); }, 0},
        {"the fixed alpha while transparency follows the value", [&] {
             h.control.setSceneIsMoving(true);
             v.setbTransparencyDependsonValue(true);
             h.announced.clear();
             v.setAlpha_for_Transparency(0.5);
         }, 0},
        {"the fixed alpha in use", [&] { v.setbTransparencyDependsonValue(false); h.announced.clear(); v.setAlpha_for_Transparency(0.7); }, 1},
        {"the level while blocks are shown", [&] { v.setdLevelToHitIfDrawingIsoSurface(3); }, 0},
        {"the level of a drawn isosurface", [&] {
             h.control.setModeDrawIsosurface(true);
             h.announced.clear();
             v.setdLevelToHitIfDrawingIsoSurface(4);
         }, 1},
        {"culling", [&] { v.setbCullFace(!v.bCullFace()); }, 0},
        {"the texture plane", [&] { v.setWhichPlaneToPasteTextureOn(2); }, 0},
        {"the lighting", [&] { v.LightingProperties().setbFogEnabled(true); }, 1},
        {"the point range", [&] { v.PointRange().setcurrentPointRangeOption(2); }, 1},
        {"the turn", [&] { v.Rotation().setZAngle_Degrees(10); }, 1},
        {"the turn, painting suspended elsewhere", [&] {
             h.control.ZoomInOrOut(true);
             h.announced.clear();
             h.control.ZoomInOrOut(false);
         }, 1},
    };
    for (const Case& c : cases) {
        h.announced.clear();
        c.change();
        EXPECT_EQ(h.Paints(), c.paints) << c.what;
    }
    // Culling and the texture plane still load the panel: a check box set meanwhile follows.
    v.setbTransparencyDependsonValue(false);
    p.chkbox[2]->setChecked(true);
    v.setbCullFace(!v.bCullFace());
    EXPECT_FALSE(p.chkbox[2]->isChecked());

    // Switching the isosurface on builds it from the host's values and repaints.
    h.control.setModeDrawIsosurface(false);
    const int asked = h.valueAsked;
    h.announced.clear();
    v.setbDrawIsoSurface(true);
    EXPECT_GT(h.valueAsked, asked);
    EXPECT_EQ(h.Paints(), 1);
    EXPECT_TRUE(p.optIsosurface->isChecked()) << "the panel follows the view";

    // The background colours the titles with their complement and repaints.
    h.announced.clear();
    v.setBackgroundColor(0xFFFFFF);
    EXPECT_EQ(h.Paints(), 1);
    EXPECT_EQ(h.control.txtMainTitle()->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(h.control.txtMainTitle()->palette().color(QPalette::Text), QColor(0, 0, 0));

    // The value range's events reload their boxes.
    v.SetMinandMaxValuetoViewQuietly(0, 10);
    v.setMaximumValuetoView(6);
    EXPECT_EQ(p.txtValuetoView[0]->text(), "6.00E+0");
}

TEST(OrvexEvents, BeforeTheFirstPaintNoEventReachesTheScreen)
{
    ControlHost h;
    h.control.resize(300, 240);
    CView3D& v = h.control.getCView3D();
    v.setbDrawGISMapWhenMoving(false);
    v.Rotation().setZAngle_Degrees(20);
    v.LightingProperties().setbFogEnabled(true);
    v.setMaximumValuetoView(4);
    EXPECT_EQ(h.Announced("Done Painting in pbxToDrawOn_Paint"), 0);
    EXPECT_FALSE(h.control.bFirstPaintDone());
}

TEST(OrvexEvents, TheViewsDefaultRequestRepaintsOnceAndLeavesTheFocusInThePicture)
{
    EventsHost h;
    CView3D& v = h.View();
    v.Scaling().Z().setValue(4);
    v.Rotation().setXAngle_Degrees(0);
    v.Translation().X().setValue(123);
    h.announced.clear();
    h.control.txtMainTitle()->setFocus();
    v.RequestDefaultView();
    EXPECT_EQ(h.Paints(), 1);
    EXPECT_EQ(v.Rotation().XAngle(), 35);
    EXPECT_EQ(v.Scaling().Z().Value(), 1);
    // The default translation, not one fitted to the scale being reset.
    const clsCube& cube = *h.control.getCThreeDGrid().BoundingCube();
    EXPECT_DOUBLE_EQ(v.Translation().X().Value(), -cube.xMidPoint());
    EXPECT_EQ(h.control.Panels().txtScaling[3]->text(), "1");
    EXPECT_TRUE(h.control.bRespondToViewEvents());
    if (h.control.isActiveWindow())
        EXPECT_TRUE(h.control.pbxToDrawOn()->hasFocus());
}

TEST(OrvexEvents, TheOptionsWindowsRequests)
{
    EventsHost h;
    frmOptions* options = h.control.OptionsDialog();
    QSignalSpy shown(&h.control, &Orvex::OptionsDialogShown);

    // A font scale both text objects already have repaints nothing; another one repaints.
    h.control.FontScaleChange(0.7);
    h.announced.clear();
    emit options->FontScaleChange(0.7);
    EXPECT_EQ(h.Announced("DONE in RefreshMainPicture"), 0);
    emit options->FontScaleChange(0.9);
    EXPECT_EQ(h.Announced("DONE in RefreshMainPicture"), 1);
    EXPECT_EQ(h.control.CurrentFonts()->dFontScaleFactor(), 0.9);

    // The axes take the font colour; a new number of digits repaints.
    h.announced.clear();
    emit options->FontColorChange(0x0000FF);
    EXPECT_EQ(h.Announced("DONE in RefreshMainPicture"), 1);
    emit options->NewNumberDigits(4);
    EXPECT_EQ(h.Announced("DONE in RefreshMainPicture"), 2);

    // The dialog's close request hides it and tells the toolbar.
    h.control.ShowOptionsDialog(true);
    EXPECT_TRUE(options->isVisible());
    emit options->UserRequestedClose(options);
    EXPECT_FALSE(options->isVisible());
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.at(1).at(0).toBool(), false);

    // The bump and zoom requests.
    h.control.setModeDrawIsosurface(true);
    h.View().setdLevelToHitIfDrawingIsoSurface(5);
    emit options->UserWantsToBumpUpIsoLevel();
    EXPECT_DOUBLE_EQ(h.View().dLevelToHitIfDrawingIsoSurface(), 5.1);
    EXPECT_EQ(h.control.Panels().lblIsoLevel->text(), "5.10E+0");
    const double depth = h.View().Translation().Z().Value();
    emit options->UserWantsToZoomIn();
    EXPECT_GT(h.View().Translation().Z().Value(), depth);

    // Redraw shows everything whatever the movement says, once.
    h.View().setbDrawCubesWhenMoving(false);
    h.control.setSceneIsMoving(true);
    h.announced.clear();
    h.control.redrawAll_IgnoreIfSceneIsMovingOrNot();
    EXPECT_EQ(h.Announced("Done Painting in pbxToDrawOn_Paint"), 1);
    EXPECT_EQ(h.Announced("DONE Moving, ClsHasNeededArrays SpitOutOpenGLCode"), 1) << "the blocks drawn";
}

TEST(OrvexEvents, TheBackgroundKeyAppliesAChosenColourOnceAndACancelNothing)
{
    EventsHost h;
    CView3D& v = h.View();
    ui::ScriptedAnswererGuard answers;
    answers->CancelColor().AnswerColor(QColor(0, 0, 128));
    h.announced.clear();
    h.control.Panels().cmdBackgroundColor->click();
    EXPECT_EQ(v.BackgroundColor(), 0);
    EXPECT_EQ(h.Paints(), 0);
    EXPECT_EQ(answers->Questions().front().title, "Choose color for background");
    h.control.pbxToDrawOn_KeyDown(Qt::Key_B, 0);
    EXPECT_EQ(v.BackgroundColor(), 128L * 65536);
    EXPECT_EQ(h.Paints(), 1);
    // White on the dark blue, as the frame and the axes are.
    EXPECT_EQ(h.control.txtSubTitle()->palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_EQ(v.AxesForCube().Color(), 0xFFFFFF);
}

TEST(OrvexContainer, TheControlFillsAndFollowsTheWindowItWasPlacedInByHand)
{
    QWidget window;
    window.resize(500, 400);
    auto* control = new Orvex(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    control->ReadProperties({{QStringLiteral("FillContainer"), true}});
    EXPECT_TRUE(control->FillContainer());
    EXPECT_EQ(modSubclass::HookedWindow(), &window);
    EXPECT_EQ(control->geometry(), window.rect());
    runtime::Array1<double> values(1, 8);
    runtime::Array1<bool> includes(1, 8);
    for (long i = 1; i <= 8; ++i) {
        values(i) = double(i);
        includes(i) = true;
    }
    QObject::connect(control, &Orvex::NeedValueAndIncludeArrays, [&] { (void)control->PassValueAndIncludeArrays(values, includes); });
    QObject::connect(control, &Orvex::NeedValueArray, [&] { (void)control->PassValueArray(values); });
    ASSERT_FALSE(control->setupGrid(2, 2, 2, 0, 0, 0, 1, 1, 1, 0, 10, false));

    // A drag of the window's frame: once it settles the control takes the new area.
    window.resize(640, 480);
    QTRY_COMPARE_WITH_TIMEOUT(control->geometry(), window.rect(), 3000);

    // No more filling: the window is let go.
    control->setFillContainer(false);
    EXPECT_EQ(modSubclass::HookedWindow(), nullptr);
    // A store without the value leaves the control as it is.
    control->ReadProperties({});
    EXPECT_FALSE(control->FillContainer());
}
