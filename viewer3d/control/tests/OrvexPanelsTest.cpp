#include "viewer3d/control/Orvex.h"
#include "viewer3d/control/OrvexPanels.h"
#include "viewer3d/control/OrvexPicture.h"
#include "viewer3d/control/tests/OptionsTestSupport.h"
#include "viewer3d/control/tests/OrvexControlHost.h"

#include "platform/draw/painter/PictureBoxWidget.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace viewer3d;
using namespace viewer3d::controltests;

namespace {

// A control of a size that shows both panels, its grid set up and painted once.
struct PanelsHost : ControlHost {
    explicit PanelsHost(long n = 3, QSize size = QSize(760, 620))
    {
        control.resize(size);
        control.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&control));
        EXPECT_FALSE(SetUp(n));
        EXPECT_TRUE(control.bFirstPaintDone());
        // Values rising along the grid, so the picture shows blocks of every colour.
        for (long i = 1; i <= values.UBound(); ++i)
            values(i) = 10.0 * double(i - 1) / double(values.UBound());
        control.RefreshMainPictureandView(true);
    }
    OrvexPanelWidgets& P() { return control.Panels(); }
    CView3D& View() { return control.getCView3D(); }
    int Paints() const { return Announced("Done Painting in pbxToDrawOn_Paint"); }
    // Types into a value box as a user would and leaves it with Enter.
    void TypeAndEnter(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

// Counts the changes of a widget's pointer.
struct CursorChanges : QObject {
    explicit CursorChanges(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::CursorChange)
            ++changes;
        return false;
    }
    int changes = 0;
};

// The control as the screen shows it, the scene's frame drawn in.
QImage Screenshot(Orvex& control)
{
    QImage image = control.grab().toImage();
    QPainter painter(&image);
    painter.drawImage(control.pbxToDrawOn()->pos(), control.pbxToDrawOn()->grabFramebuffer());
    painter.end();
    // The titles lie over the scene.
    for (QWidget* title : {static_cast<QWidget*>(control.txtMainTitle()), static_cast<QWidget*>(control.txtSubTitle())})
        if (title->isVisible())
            title->render(&image, title->pos());
    return image;
}

} // namespace

TEST(OrvexPanelsLayout, TheBasicOptionsLegendAndLightingPanelShareTheControl)
{
    PanelsHost h;
    OrvexPanelWidgets& p = h.P();
    const QRect scene = h.control.pbxToDrawOn()->geometry();
    // The basic options at the right, the legend under them, the scene the rest.
    EXPECT_FALSE(p.frameBasicControls->isHidden());
    EXPECT_EQ(p.frameBasicControls->geometry().right(), h.control.width() - 1);
    EXPECT_EQ(p.frameBasicControls->geometry().top(), scene.top());
    EXPECT_EQ(scene.width(), h.control.width() - p.frameBasicControls->width());
    EXPECT_EQ(h.control.pbxLegend()->geometry().top(), p.frameBasicControls->geometry().bottom() + 1);
    EXPECT_EQ(h.control.pbxLegend()->geometry().bottom(), scene.bottom());
    EXPECT_TRUE(p.frameLighting->isHidden()) << "the lighting panel starts hidden";
    EXPECT_EQ(scene.bottom(), h.control.height() - 1);
    for (int box : {3, 4, 6})
        EXPECT_TRUE(p.chkbox[std::size_t(box)]->isHidden()) << box;
    EXPECT_TRUE(p.frameIsoSurface->isHidden()) << "an empty strip covers nothing";

    // The host offers the two hiding check boxes: their strip takes a band over the scene.
    h.control.setshowHideBasicOptionsCheckbox(0.5);
    h.control.setshowHideLightingOptionsCheckbox(-1);
    EXPECT_EQ(h.control.showHideBasicOptionsCheckbox(), -1);
    EXPECT_FALSE(p.chkbox[4]->isHidden());
    EXPECT_FALSE(p.chkbox[6]->isHidden());
    EXPECT_TRUE(p.chkbox[6]->isChecked()) << "the lighting options are hidden";
    const int band = h.control.pbxToDrawOn()->geometry().top();
    EXPECT_GT(band, 0);
    EXPECT_GE(band, p.chkbox[6]->geometry().bottom());

    // Unticking "Hide Lighting Options" shows the lighting panel along the bottom, the scene
    // ending on its top; "Material Properties" is the tab shown first.
    QTest::mouseClick(p.chkbox[6], Qt::LeftButton, {}, QPoint(6, p.chkbox[6]->height() / 2));
    ASSERT_FALSE(p.frameLighting->isHidden());
    EXPECT_TRUE(h.control.LightingOptionsShown());
    const QRect lighting = p.frameLighting->geometry();
    EXPECT_EQ(lighting, QRect(0, h.control.height() - lighting.height(), h.control.width(), lighting.height()));
    EXPECT_EQ(h.control.pbxToDrawOn()->geometry().bottom() + 1, lighting.top());
    EXPECT_EQ(h.control.pbxLegend()->geometry().bottom(), h.control.pbxToDrawOn()->geometry().bottom());
    EXPECT_EQ(p.tabstripLighting->tabText(p.tabstripLighting->currentIndex()), "Material Properties");
    QCoreApplication::processEvents();
    Keep(Screenshot(h.control), "orvex-panels");
    h.P().optBlocks->click();
    Keep(Screenshot(h.control), "orvex-panels-blocks");

    // Ticking "Hide Basic Options" gives the scene the whole width.
    QTest::mouseClick(p.chkbox[4], Qt::LeftButton, {}, QPoint(6, p.chkbox[4]->height() / 2));
    EXPECT_TRUE(p.frameBasicControls->isHidden());
    EXPECT_EQ(h.control.pbxToDrawOn()->width(), h.control.width());
    QCoreApplication::processEvents();
    Keep(Screenshot(h.control), "orvex-panels-basic-hidden");
    QTest::mouseClick(p.chkbox[4], Qt::LeftButton, {}, QPoint(6, p.chkbox[4]->height() / 2));
    EXPECT_FALSE(p.frameBasicControls->isHidden());

    // A host that allows no lighting change takes the panel and its check box away.
    h.control.setAllowChangeLightingOptions(false);
    EXPECT_TRUE(p.frameLighting->isHidden());
    EXPECT_TRUE(p.chkbox[6]->isHidden());
    EXPECT_EQ(h.control.pbxToDrawOn()->geometry().bottom(), h.control.height() - 1);
    h.control.setAllowChangeLightingOptions(true);
    EXPECT_FALSE(p.chkbox[6]->isHidden());
    EXPECT_TRUE(p.frameLighting->isHidden());

    // With the lighting panel's top above the scene's top the scene keeps its height.
    h.control.HideLightingOptions(false);
    const int lightingHeight = p.frameLighting->height();
    const int kept = h.control.pbxToDrawOn()->height();
    h.control.resize(760, band + lightingHeight - 20);
    EXPECT_LT(p.frameLighting->y(), band);
    EXPECT_EQ(h.control.pbxToDrawOn()->height(), kept);
    h.control.HideLightingOptions(true);

    // A control shorter than its band keeps a scene 10 high.
    h.control.resize(760, band - 2);
    EXPECT_EQ(h.control.pbxToDrawOn()->height(), 10);
}

TEST(OrvexPanelsLayout, DeveloperControlsShowOnlyInADevelopersRun)
{
    {
        PanelsHost h(2, QSize(500, 400));
        EXPECT_TRUE(h.P().chkbox[5]->isHidden());
        EXPECT_TRUE(h.P().chkbox[7]->isHidden());
        h.control.ShowCurrentIsoLevel(5);
        EXPECT_EQ(h.P().lblIsoLevel->text(), "5.00E+0");
    }
    DevelopmentRun developer;
    PanelsHost h(2, QSize(500, 400));
    EXPECT_FALSE(h.P().chkbox[5]->isHidden());
    EXPECT_FALSE(h.P().chkbox[7]->isHidden());
    // "Cull Face" writes the view and repaints once.
    const int paints = h.Paints();
    h.P().chkbox[7]->click();
    EXPECT_EQ(h.View().bCullFace(), h.P().chkbox[7]->isChecked());
    EXPECT_EQ(h.Paints(), paints + 1);
    // The level's label adds the volume figures.
    h.control.ShowCurrentIsoLevel(5);
    EXPECT_TRUE(h.P().lblIsoLevel->text().startsWith("5.00E+0")) << h.P().lblIsoLevel->text().toStdString();
    EXPECT_NE(h.P().lblIsoLevel->text(), "5.00E+0");
    EXPECT_EQ(h.P().lblIsoLevel->toolTip(), "Currently shown isolevel is '5.00E+0'");
}

TEST(OrvexPanelsOptions, CheckBoxesWriteTheViewAndTheLoadOfThePanelRunsNone)
{
    PanelsHost h;
    using Read = bool (CView3D::*)() const;
    const struct {
        int index;
        Read read;
    } cases[] = {
        {0, &CView3D::bDrawCubesWhenMoving},
        {1, &CView3D::bDrawGISMapWhenMoving},
        {2, &CView3D::bTransparencyDependsonValue},
    };
    for (const auto& c : cases) {
        QCheckBox* box = h.P().chkbox[std::size_t(c.index)];
        const bool before = (h.View().*c.read)();
        EXPECT_EQ(box->isChecked(), before) << "loaded from the view, box " << c.index;
        box->click();
        EXPECT_EQ((h.View().*c.read)(), !before) << c.index;
        EXPECT_TRUE(h.control.pbxToDrawOn()->hasFocus() || !h.control.isActiveWindow()) << c.index;
        // The view's change comes back into the panel; setting the view back unticks it.
        (h.View().*(c.index == 0   ? &CView3D::setbDrawCubesWhenMoving
                    : c.index == 1 ? &CView3D::setbDrawGISMapWhenMoving
                                   : &CView3D::setbTransparencyDependsonValue))(before);
        EXPECT_EQ(box->isChecked(), before) << c.index;
    }
}

TEST(OrvexPanelsIsosurface, TheModeTheLevelAndTheSetCommand)
{
    // Too few levels: the message, the view and the option buttons stay on the blocks.
    {
        ControlHost thin;
        thin.control.resize(500, 400);
        thin.control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&thin.control));
        ASSERT_FALSE(thin.control.setupGrid(1, 5, 1, 0, 0, 0, 1, 1, 1, 0, 10, false));
        OrvexPanelWidgets& p = thin.control.Panels();
        EXPECT_TRUE(p.optIsosurface->isHidden());
        EXPECT_TRUE(p.cmdIsoUp->isHidden());
        EXPECT_TRUE(p.lblLevelStep->isHidden());
        EXPECT_FALSE(p.lblCannotShowIsosurface->isHidden());
        // Its wrapped lines fit in the panel.
        const QRect said(p.lblCannotShowIsosurface->mapTo(p.FrameCheckBoxOptions, QPoint(0, 0)),
                         p.lblCannotShowIsosurface->size());
        EXPECT_LE(said.bottom(), p.FrameCheckBoxOptions->height());
        EXPECT_GE(p.lblCannotShowIsosurface->height(),
                  p.lblCannotShowIsosurface->heightForWidth(p.lblCannotShowIsosurface->width()));
        ui::ScriptedAnswererGuard answers;
        answers->AnswerMessage(ui::MsgResult::Ok,
                               "It is not possible to do isosurfaces because there are not enough x levels (1), and "
                               "not enough z levels (1). There must be at least two levels in each direction.");
        thin.control.setModeDrawIsosurface(true);
        EXPECT_FALSE(thin.control.getCView3D().bDrawIsoSurface());
        EXPECT_TRUE(p.optBlocks->isChecked());
    }

    PanelsHost h;
    OrvexPanelWidgets& p = h.P();
    // The option buttons switch the mode; the isosurface is built from the host's values.
    p.optBlocks->click();
    EXPECT_FALSE(h.View().bDrawIsoSurface());
    EXPECT_TRUE(p.FrameBlockViewValueRange->isEnabled()) << "the range applies to blocks";
    const int asked = h.valueAsked;
    p.optIsosurface->click();
    EXPECT_TRUE(h.View().bDrawIsoSurface());
    EXPECT_GT(h.valueAsked, asked);
    EXPECT_FALSE(p.txtValuetoView[0]->isEnabled()) << "locked while the isosurface is drawn";
    // The value already in force: nothing happens, no question, no paint, not even the
    // hourglass.
    {
        ui::ScriptedAnswererGuard none;
        CursorChanges pointer(h.control);
        const int paints = h.Paints();
        h.control.setModeDrawIsosurface(true);
        EXPECT_EQ(h.Paints(), paints);
        EXPECT_EQ(pointer.changes, 0);
        h.control.setModeDrawIsosurface(false);
        EXPECT_GT(pointer.changes, 0) << "a change shows it";
        h.control.setModeDrawIsosurface(true);
    }

    // The level steps a hundredth of the host's range and stays within it.
    h.View().setdLevelToHitIfDrawingIsoSurface(5);
    p.cmdIsoUp->click();
    EXPECT_DOUBLE_EQ(h.View().dLevelToHitIfDrawingIsoSurface(), 5.1);
    EXPECT_EQ(p.lblIsoLevel->text(), "5.10E+0");
    EXPECT_EQ(p.lblIsoLevel->toolTip(), "Currently shown isolevel is '5.10E+0'");
    h.View().setdLevelToHitIfDrawingIsoSurface(10);
    p.cmdIsoUp->click();
    EXPECT_DOUBLE_EQ(h.View().dLevelToHitIfDrawingIsoSurface(), 10);
    p.cmdIsoDown->click();
    EXPECT_DOUBLE_EQ(h.View().dLevelToHitIfDrawingIsoSurface(), 9.9);

    // "Set:" takes any number, also outside the host's range, and ignores what is none.
    {
        ui::ScriptedAnswererGuard answers;
        answers->AnswerInput("42").AnswerInput("forty").CancelInput();
        p.cmdSetCurrentIsoLevel->click();
        EXPECT_DOUBLE_EQ(h.View().dLevelToHitIfDrawingIsoSurface(), 42);
        EXPECT_EQ(p.lblIsoLevel->text(), "4.20E+1");
        EXPECT_EQ(answers->Questions().front().text, "Current level is 9.9.  Enter new level");
        p.cmdSetCurrentIsoLevel->click();
        p.cmdSetCurrentIsoLevel->click();
        EXPECT_DOUBLE_EQ(h.View().dLevelToHitIfDrawingIsoSurface(), 42);
    }
    // With blocks drawn "Set:" only explains.
    p.optBlocks->click();
    {
        ui::ScriptedAnswererGuard answers;
        answers->AnswerMessage(ui::MsgResult::Ok, "To draw isosurfaces, click the 'Isosurface' checkbox");
        p.cmdSetCurrentIsoLevel->click();
        EXPECT_EQ(answers->Questions().front().title, "Isosurfaces are not being drawn");
    }

    // A host range of no width gives its one value.
    PanelsHost flat;
    ASSERT_FALSE(flat.control.setupGrid(3, 3, 3, 0, 0, 0, 1, 1, 1, 4, 4, false));
    flat.control.BumpIsoLevel(true);
    EXPECT_DOUBLE_EQ(flat.View().dLevelToHitIfDrawingIsoSurface(), 4);

    // Ends near the largest double: the level starts in the middle and steps a hundredth, not
    // at an overflowing Inf.
    PanelsHost wide;
    ASSERT_FALSE(wide.control.setupGrid(3, 3, 3, 0, 0, 0, 1, 1, 1, -1.7E+308, 1.7E+308, false));
    EXPECT_EQ(wide.View().dLevelToHitIfDrawingIsoSurface(), 0);
    wide.control.BumpIsoLevel(true);
    EXPECT_DOUBLE_EQ(wide.View().dLevelToHitIfDrawingIsoSurface(), 3.4E+306);
    ASSERT_FALSE(wide.control.setupGrid(3, 3, 3, 0, 0, 0, 1, 1, 1, 1.0E+308, 1.7E+308, false));
    EXPECT_DOUBLE_EQ(wide.View().dLevelToHitIfDrawingIsoSurface(), 1.35E+308);

    // A grid that becomes one level thin while the isosurface is drawn ends on its blocks.
    flat.control.setModeDrawIsosurface(true);
    ASSERT_TRUE(flat.View().bDrawIsoSurface());
    ASSERT_FALSE(flat.control.setupGrid(3, 1, 3, 0, 0, 0, 1, 1, 1, 0, 10, false));
    EXPECT_FALSE(flat.View().bDrawIsoSurface());
    EXPECT_TRUE(flat.P().optBlocks->isChecked());
    EXPECT_FALSE(flat.P().chkbox[3]->isChecked());
    EXPECT_FALSE(flat.P().optIsosurface->isEnabled());
}

TEST(OrvexPanelsValues, TypedValuesApplyOnEnterOrLeavingAndWhatIsNoNumberIsRestoredOrIgnored)
{
    PanelsHost h;
    OrvexPanelWidgets& p = h.P();
    h.control.setModeDrawIsosurface(false);
    ASSERT_TRUE(p.txtValuetoView[0]->isEnabled());

    // A letter in the maximum box, then leaving it: the view's maximum comes back, in the
    // legend's format.
    h.TypeAndEnter(p.txtValuetoView[0], "x");
    EXPECT_EQ(p.txtValuetoView[0]->text(), "1.00E+1");
    EXPECT_DOUBLE_EQ(h.View().MaximumValuetoView(), 10);
    // Above the host's maximum: limited to it, and the box shows what the view kept.
    h.TypeAndEnter(p.txtValuetoView[0], "8");
    EXPECT_DOUBLE_EQ(h.View().MaximumValuetoView(), 8);
    h.TypeAndEnter(p.txtValuetoView[0], "25");
    EXPECT_DOUBLE_EQ(h.View().MaximumValuetoView(), 10);
    EXPECT_EQ(p.txtValuetoView[0]->text(), "1.00E+1");
    // A minimum above the maximum is kept as typed; below the host's minimum it is raised.
    h.TypeAndEnter(p.txtValuetoView[1], "12");
    EXPECT_DOUBLE_EQ(h.View().MinimumValuetoView(), 12);
    h.TypeAndEnter(p.txtValuetoView[1], "-3");
    EXPECT_DOUBLE_EQ(h.View().MinimumValuetoView(), 0);
    EXPECT_EQ(p.txtValuetoView[1]->text(), "0.00E+0");
    EXPECT_EQ(p.lblValuetoView[0]->text(), "Max 1.0E+1");
    EXPECT_EQ(p.lblValuetoView[1]->text(), "Min 0.0E+0");

    // Keys other than Enter do nothing until the box loses the focus.
    p.txtZScale->setFocus();
    p.txtZScale->selectAll();
    QTest::keyClicks(p.txtZScale, "0");
    EXPECT_DOUBLE_EQ(h.View().Scaling().Z().Value(), 1);
    h.control.pbxToDrawOn()->setFocus();
    QCoreApplication::processEvents();
    if (h.control.isActiveWindow())
        EXPECT_DOUBLE_EQ(h.View().Scaling().Z().Value(), 0) << "a z scale of 0 is taken";
    h.control.ApplyZScaleBox();
    EXPECT_DOUBLE_EQ(h.View().Scaling().Z().Value(), 0);
    h.TypeAndEnter(p.txtZScale, "two");
    EXPECT_EQ(p.txtZScale->text(), "0");
    h.TypeAndEnter(p.txtZScale, "2");
    EXPECT_DOUBLE_EQ(h.View().Scaling().Z().Value(), 2);

    // The lighting boxes: a negative or no number changes nothing and stays as typed.
    CLighting& lighting = h.View().LightingProperties();
    QLineEdit* density = p.txtLightProp.at(31);
    const float before = lighting.FogDensity_Exp_andExp2_Only();
    h.TypeAndEnter(density, "-1");
    EXPECT_EQ(lighting.FogDensity_Exp_andExp2_Only(), before);
    EXPECT_EQ(density->text(), "-1");
    h.TypeAndEnter(density, "5");
    EXPECT_EQ(lighting.FogDensity_Exp_andExp2_Only(), 5.0f);
    // Each box writes its own value.
    const struct {
        int index;
        std::function<float()> read;
    } boxes[] = {
        {3, [&] { return lighting.getLightComponentRGBA(7, enmLightingComponent_Ambient, enmRGBA_Alpha); }},
        {4, [&] { return lighting.getLightComponentRGBA(7, enmLightingComponent_Diffuse, enmRGBA_Alpha); }},
        {8, [&] { return lighting.getLightComponentRGBA(7, enmLightingComponent_Specular, enmRGBA_Alpha); }},
        {12, [&] { return lighting.lightSpotCutOff_0_to_180(7); }},
        {13, [&] { return lighting.materialShininess_1_to_128_ShiniestIs128(); }},
        {25, [&] { return lighting.getMaterialPropertyRGBA(enmMaterialProperty_Ambient, enmRGBA_Alpha); }},
        {18, [&] { return lighting.getMaterialPropertyRGBA(enmMaterialProperty_Diffuse, enmRGBA_Alpha); }},
        {14, [&] { return lighting.getMaterialPropertyRGBA(enmMaterialProperty_Specular, enmRGBA_Alpha); }},
        {29, [&] { return lighting.getMaterialPropertyRGBA(enmMaterialProperty_Emission, enmRGBA_Alpha); }},
        {34, [&] { return lighting.FogColorByRGBA(enmRGBA_Alpha); }},
    };
    for (const auto& b : boxes) {
        h.TypeAndEnter(p.txtLightProp.at(b.index), "0.25");
        EXPECT_EQ(b.read(), 0.25f) << "box " << b.index;
    }
    // An alpha is stored without a paint; the shininess repaints.
    int paints = h.Paints();
    h.TypeAndEnter(p.txtLightProp.at(3), "0.5");
    EXPECT_EQ(h.Paints(), paints);
    h.TypeAndEnter(p.txtLightProp.at(13), "64");
    EXPECT_EQ(h.Paints(), paints + 1);
}

// The value-range boxes read as the legend labels its values, whole from the first character,
// in the format the legend is given; a box left as it was loaded keeps the view's exact value.
TEST(OrvexPanelsValues, TheRangeBoxesShowTheirWholeNumberInTheLegendsFormatFromItsStart)
{
    PanelsHost h;
    OrvexPanelWidgets& p = h.P();
    h.control.setModeDrawIsosurface(false);
    h.View().SetMinandMaxValuetoViewQuietly(93.8612345391565, 178555);
    const struct {
        const char* format;
        const char* minimum;
        const char* maximum;
    } cases[] = {
        {"#,##0.00", "93.86", "178,555.00"},
        {"0.00E+0", "9.39E+1", "1.79E+5"},
        {"Scientific", "9.39E+01", "1.79E+05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        h.control.setLegendNumberFormat(QString::fromLatin1(c.format));
        Keep(Screenshot(h.control), QStringLiteral("panel-range-%1").arg(QString::fromLatin1(c.format)));
        EXPECT_EQ(p.txtValuetoView[1]->text(), c.minimum);
        EXPECT_EQ(p.txtValuetoView[0]->text(), c.maximum);
        for (QLineEdit* box : p.txtValuetoView) {
            EXPECT_TRUE(optionstest::ShowsWhole(*box));
            // Within the column of the basic options.
            EXPECT_LE(box->mapTo(p.FrameCheckBoxOptions, QPoint(box->width(), 0)).x(),
                      p.FrameCheckBoxOptions->width());
        }
        for (QLineEdit* box : p.txtValuetoView)
            h.TypeAndEnter(box, box->text());
        EXPECT_EQ(h.View().MinimumValuetoView(), 93.8612345391565);
        EXPECT_EQ(h.View().MaximumValuetoView(), 178555);
    }
    // A number typed is taken as typed.
    h.TypeAndEnter(p.txtValuetoView[1], "100.5");
    EXPECT_EQ(h.View().MinimumValuetoView(), 100.5);
    EXPECT_EQ(p.txtValuetoView[1]->text(), "1.01E+02");
}

// A number whose text the boxes cannot hold reads in the viewer's E notation, and the boxes, the
// basic options and the scene keep their widths: the largest double in the legend's "Standard"
// form is 309 digits with separators.
TEST(OrvexPanelsValues, ARangeBoxKeepsItsWidthAndShowsANumberTooLongForItInENotation)
{
    PanelsHost h;
    OrvexPanelWidgets& p = h.P();
    h.control.setModeDrawIsosurface(false);
    h.control.setLegendNumberFormat(QStringLiteral("Standard"));
    QCoreApplication::processEvents();
    const int boxWidth = p.txtValuetoView[0]->width();
    const int columnWidth = p.FrameCheckBoxOptions->width();
    const int sceneWidth = h.control.pbxToDrawOn()->width();
    ASSERT_EQ(p.txtValuetoView[1]->width(), boxWidth);
    const int labelWidth = p.lblValuetoView[0]->width();
    const double tiniest = std::numeric_limits<double>::denorm_min();
    const struct {
        const char* format;
        double minimum, maximum;
        const char* minimumText;
        const char* maximumText;
    } cases[] = {
        {"Standard", 0.5, 1.7e308, "0.50", "1.70E+308"},
        {"Standard", -std::numeric_limits<double>::max(), 12.5, "-1.80E+308", "12.50"},
        // The general form of a tiny number is longer than the box; in the legend's form it fits.
        {"", -2.5e-310, tiniest, "-2.50E-310", "4.94E-324"},
        {"Standard", tiniest, 93.8612345391565, "0.00", "93.86"},
        // Ends that read alike in the legend's form take the digits that tell them apart.
        {"Fixed", 0, 1E-300, "0.00E+0", "1.00E-300"},
        {"Fixed", 1.001, 1.002, "1.001", "1.002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maximumText);
        ASSERT_FALSE(h.control.setupGrid(3, 3, 3, 0, 0, 0, 1, 1, 1, c.minimum, c.maximum, false));
        h.control.setLegendNumberFormat(QString::fromLatin1(c.format));
        h.View().SetMinandMaxValuetoViewQuietly(c.minimum, c.maximum);
        h.control.LoadPanelFromView(h.View());
        QCoreApplication::processEvents();
        Keep(Screenshot(h.control), QStringLiteral("panel-range-long-%1").arg(QString::fromLatin1(c.maximumText)));
        EXPECT_EQ(p.txtValuetoView[1]->text(), c.minimumText);
        EXPECT_EQ(p.txtValuetoView[0]->text(), c.maximumText);
        for (QLineEdit* box : p.txtValuetoView) {
            EXPECT_EQ(box->width(), boxWidth);
            EXPECT_TRUE(optionstest::ShowsWhole(*box));
        }
        // Only the labels' own numbers, in their short E notation, may take the column wider.
        EXPECT_EQ(p.FrameCheckBoxOptions->width() - p.lblValuetoView[0]->width(), columnWidth - labelWidth);
        EXPECT_GT(h.control.pbxToDrawOn()->width(), sceneWidth * 9 / 10);
        // Left as shown, the boxes keep the view's exact range; read back, their texts keep a
        // range as well (the largest double's, rounded past it, reads as no number and is refused).
        double minimumBack = -HUGE_VAL, maximumBack = HUGE_VAL;
        (void)runtime::TryParseNumber(p.txtValuetoView[1]->text().remove(u','), minimumBack);
        (void)runtime::TryParseNumber(p.txtValuetoView[0]->text().remove(u','), maximumBack);
        EXPECT_LT(minimumBack, maximumBack);
        for (QLineEdit* box : p.txtValuetoView)
            h.TypeAndEnter(box, box->text());
        EXPECT_EQ(h.View().MinimumValuetoView(), c.minimum);
        EXPECT_EQ(h.View().MaximumValuetoView(), c.maximum);
    }
}

TEST(OrvexPanelsLighting, ControlsWriteTheLightingAndTheLoadShowsIt)
{
    PanelsHost h;
    OrvexPanelWidgets& p = h.P();
    CLighting& lighting = h.View().LightingProperties();
    h.control.HideLightingOptions(false);

    p.chkEnableFog->click();
    EXPECT_TRUE(lighting.bFogEnabled());
    p.optFogModel[0]->click();
    EXPECT_EQ(lighting.enmFogModel(), enmFogKind_Linear);
    p.optShading[0]->click();
    EXPECT_EQ(lighting.enmShadingModelValue(), enmShadingModel_Flat);
    p.chkEnableLight[3]->click();
    EXPECT_TRUE(lighting.bLightIsEnabled(3));
    p.chkUsePresetmaterial->click();
    EXPECT_TRUE(lighting.bUsePredefinedMaterial());
    p.chkEnableShininess->click();
    EXPECT_TRUE(lighting.bEnableMaterialShininess());
    ASSERT_EQ(p.cmbPresetMaterials->count(), kPredefinedMaterials);
    p.cmbPresetMaterials->setCurrentIndex(enmMaterial_Ruby);
    emit p.cmbPresetMaterials->activated(enmMaterial_Ruby);
    EXPECT_EQ(lighting.CurrentSelectedmaterialIfbUsematerial(), enmMaterial_Ruby);

    // Which material colour follows the colour drawn.
    EXPECT_EQ(lighting.bTrackColorMaterial(), enmMaterialProperty_AmbientAndDiffuse);
    EXPECT_TRUE(p.chkTrackColorMatrial[0]->isChecked());
    EXPECT_TRUE(p.chkTrackColorMatrial[1]->isChecked());
    p.chkTrackColorMatrial[0]->click();
    EXPECT_EQ(lighting.bTrackColorMaterial(), enmMaterialProperty_Diffuse);
    p.chkTrackColorMatrial[1]->click();
    EXPECT_EQ(lighting.bTrackColorMaterial(), enmMaterialProperty_Diffuse) << "one colour always follows";
    EXPECT_TRUE(p.chkTrackColorMatrial[1]->isChecked());
    p.chkTrackColorMatrial[3]->click();
    EXPECT_EQ(lighting.bTrackColorMaterial(), enmMaterialProperty_Emission);
    EXPECT_FALSE(p.chkTrackColorMatrial[1]->isChecked());

    // A colour label: the answer goes to its receiver; a cancel changes nothing.
    {
        ui::ScriptedAnswererGuard answers;
        answers->AnswerColor(QColor(255, 0, 0)).CancelColor().AnswerColor(QColor(0, 0, 255));
        QTest::mouseClick(p.lblColor[0], Qt::LeftButton);
        EXPECT_EQ(lighting.FogColorByRGBA(enmRGBA_Red), 1.0f);
        EXPECT_EQ(lighting.FogColorByRGBA(enmRGBA_Green), 0.0f);
        EXPECT_EQ(p.lblColor[0]->palette().color(QPalette::Window), QColor(255, 0, 0));
        QTest::mouseClick(p.lblColor[2], Qt::LeftButton);
        EXPECT_EQ(lighting.getLightComponentRGBA(0, enmLightingComponent_Diffuse, enmRGBA_Green), 1.0f)
            << "light 0 stays white";
        QTest::mouseClick(p.lblColor[7], Qt::LeftButton);
        EXPECT_EQ(lighting.getMaterialPropertyRGBA(enmMaterialProperty_Emission, enmRGBA_Blue), 1.0f);
    }

    // The whole panel loads back from the lighting.
    lighting.setbFogEnabled(false);
    lighting.setenmFogModel(enmFogKind_ExponentialSquared);
    lighting.setbLightIsEnabled(3, false);
    EXPECT_FALSE(p.chkEnableFog->isChecked());
    EXPECT_TRUE(p.optFogModel[2]->isChecked());
    EXPECT_FALSE(p.chkEnableLight[3]->isChecked());
    EXPECT_EQ(p.txtLightProp.at(12)->text(), "180");
    EXPECT_EQ(p.txtLightProp.at(18)->text(), "1");

    // Each tab shows its own frame.
    for (int tab = 0; tab < 4; ++tab) {
        h.control.ShowLightingFrameForTab(tab);
        EXPECT_EQ(p.tabstripLighting->currentWidget(), p.frameLight[std::size_t(tab)]);
        Keep(p.frameLighting->grab().toImage(), QStringLiteral("orvex-lighting-tab%1").arg(tab));
    }
    h.control.ShowLightingFrameForTab(7);
    EXPECT_EQ(p.tabstripLighting->currentWidget(), p.frameLight[3]);
}
