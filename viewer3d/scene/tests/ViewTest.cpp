#include "viewer3d/scene/CView3D.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace viewer3d;

struct ViewRecorder {
    explicit ViewRecorder(CView3D& view)
    {
        view.CView3DChanged.connect([this](CView3D*, enmPropertiesChangedThatCanBePassed kind) { kinds.push_back(kind); });
        view.NewMinimumViewValue.connect([this](double v) { minima.push_back(v); });
        view.NewMaximumViewValue.connect([this](double v) { maxima.push_back(v); });
        view.SetViewtoDefault.connect([this](CView3D* v) { defaults.push_back(v); });
    }
    std::vector<long> kinds;
    std::vector<double> minima, maxima;
    std::vector<CView3D*> defaults;
};

TEST(View, EachLetThatChangesAnnouncesItsKindOnce)
{
    struct Case {
        const char* name;
        std::function<void(CView3D&)> let;
        long kind;
    };
    const Case cases[] = {
        {"transparency by value", [](CView3D& v) { v.setbTransparencyDependsonValue(true); }, 0},
        {"map while moving", [](CView3D& v) { v.setbDrawGISMapWhenMoving(false); }, 1},
        {"blocks while moving", [](CView3D& v) { v.setbDrawCubesWhenMoving(false); }, 2},
        {"alpha", [](CView3D& v) { v.setAlpha_for_Transparency(0.4); }, 3},
        {"digits", [](CView3D& v) { v.setNumberDigitsforLabels(4); }, 4},
        {"axis ticks", [](CView3D& v) { v.AxesForCube().setAxisNumberTicks(2, 7); }, 4},
        {"north arrow", [](CView3D& v) { v.setbDrawNorthArrow(true); }, 5},
        {"orientation", [](CView3D& v) { v.OrientationOfObject().setZAngle_Degrees(3); }, 6},
        {"perspective", [](CView3D& v) { v.Perspective().setAspect(2); }, 7},
        {"rotation", [](CView3D& v) { v.Rotation().setXAngle_Degrees(10); }, 8},
        {"scaling", [](CView3D& v) { v.Scaling().Z().setValue(3); }, 9},
        {"translation", [](CView3D& v) { v.Translation().X().setdelta(5); }, 10},
        {"automatic far plane", [](CView3D& v) { v.setbAutoUpdateZFar(true); }, 11},
        {"isosurface", [](CView3D& v) { v.setbDrawIsoSurface(true); }, 12},
        {"fancy normals", [](CView3D& v) { v.setbUseFancyVertexNormalCalculation(true); }, 13},
        {"cull face", [](CView3D& v) { v.setbCullFace(false); }, 14},
        {"iso level", [](CView3D& v) { v.setdLevelToHitIfDrawingIsoSurface(2.5); }, 15},
        {"background", [](CView3D& v) { v.setBackgroundColor(0x123456); }, 16},
        {"lighting", [](CView3D& v) { v.LightingProperties().setIsLightingEnabled(true); }, 17},
        {"texture plane", [](CView3D& v) { v.setWhichPlaneToPasteTextureOn(2); }, 20},
        {"mirrors", [](CView3D& v) { v.setbShowMirrors(true); }, 22},
        {"clip plane", [](CView3D& v) { v.clipPlaneInfo().setPlane_c(1, -1); }, 23},
        {"point range", [](CView3D& v) { v.PointRange().setcurrentPointRangeOption(2); }, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CView3D view;
        ViewRecorder r(view);
        c.let(view);
        c.let(view); // the same value again changes nothing
        EXPECT_EQ(r.kinds, std::vector<long>{c.kind});
    }

    // Stored without a word.
    CView3D view;
    ViewRecorder r(view);
    view.setNumberTimesTextureWidthFitsinBoundingCube(3);
    view.setNumberTimesTextureHeightFitsinBoundingCube(3);
    view.setbZValuesShouldbeDisplayedNegativeofValue(true);
    view.LightingProperties().setFogColorByRGBA(enmRGBA_Red, 0.5f);
    view.Text3D()->setdFontScaleFactor(2);
    EXPECT_TRUE(r.kinds.empty());
}

TEST(View, MirrorReflectionsAnnounceEveryLet)
{
    CView3D view;
    ViewRecorder r(view);
    view.setNumberTimesMirrorsReflect(2);
    view.setNumberTimesMirrorsReflect(2);
    EXPECT_EQ(r.kinds, (std::vector<long>{21, 21}));
}

TEST(View, TheRangeToViewStaysInsideTheHostsRange)
{
    CView3D view;
    view.CreateViewOfView();
    view.SetMinandMaxValuetoViewQuietly(1, 9);
    ViewRecorder r(view);
    ViewRecorder inset(*view.ViewOfView());
    view.setMinimumValuetoView(-4);
    view.setMaximumValuetoView(5);
    view.setMaximumValuetoView(12);
    EXPECT_EQ(r.minima, std::vector<double>{1});
    EXPECT_EQ(r.maxima, (std::vector<double>{5, 9}));
    EXPECT_EQ(view.MinimumValuetoView(), 1);
    EXPECT_EQ(view.MaximumValuetoView(), 9);
    EXPECT_EQ(view.HostMinimumValuetoView(), 1);
    EXPECT_TRUE(r.kinds.empty());
    // The view of view follows and keeps to the same host range.
    EXPECT_EQ(inset.minima, std::vector<double>{1});
    EXPECT_EQ(view.ViewOfView()->MaximumValuetoView(), 9);
}

TEST(View, TheIsoLevelDrivesThePointFilterWhenSynchronised)
{
    CView3D view;
    view.setdLevelToHitIfDrawingIsoSurface(4.2);
    ViewRecorder r(view);
    view.setbSyncPointRangeWithIsosurfaceLevel(true);
    EXPECT_EQ(view.PointRange().currentPointRangeOption(), 1);
    EXPECT_EQ(view.PointRange().currentPointRangeAtLeast(), 4.2);
    EXPECT_EQ(r.kinds, std::vector<long>{24});
    view.setbSyncPointRangeWithIsosurfaceLevel(true); // nothing changed this time
    EXPECT_EQ(r.kinds, std::vector<long>{24});
    view.setdLevelToHitIfDrawingIsoSurface(5);
    EXPECT_EQ(view.PointRange().currentPointRangeAtLeast(), 5);
    EXPECT_EQ(r.kinds, (std::vector<long>{24, 24, 15}));
}

TEST(View, LabelsFormatAndDefaultRequest)
{
    CView3D view;
    EXPECT_EQ(view.NumberDigitsforLabels(), 3);
    EXPECT_EQ(view.NumberFormatForLabels(), "0.00E+0");
    view.setNumberDigitsforLabels(1);
    EXPECT_EQ(view.NumberFormatForLabels(), "0E+0");
    EXPECT_FALSE(view.bAutoUpdateZFar());
    ViewRecorder r(view);
    view.RequestDefaultView();
    EXPECT_EQ(r.defaults, std::vector<CView3D*>{&view});
}

TEST(PointRange, IncludesByItsOption)
{
    CPointRange range;
    range.setcurrentPointRangeAtLeast(2);
    range.setcurrentPointRangeAtMost(5);
    range.setcurrentPointRangeBetween_Lower(3);
    range.setcurrentPointRangeBetween_Upper(4);
    const struct {
        long option;
        double value;
        bool in;
    } cases[] = {{0, -1E+20, true}, {1, 2, true}, {1, 1.9, false}, {2, 5, true}, {2, 5.1, false},
                 {3, 3, true}, {3, 4, true}, {3, 4.01, false}};
    for (const auto& c : cases) {
        range.setcurrentPointRangeOption(c.option);
        EXPECT_EQ(range.includeValue(c.value), c.in) << c.option << " " << c.value;
    }
}

TEST(Lighting, PresetMaterialsAndWhichLetsAnnounce)
{
    const auto materials = CLighting::FillMaterialsComboBox();
    ASSERT_EQ(materials.size(), 19u);
    for (long i = 0; i < 19; ++i)
        EXPECT_EQ(materials[std::size_t(i)].second, i);
    EXPECT_EQ(materials.front().first, "Brass");

    CLighting l;
    EXPECT_EQ(l.getLightComponentRGBA(0, enmLightingComponent_Diffuse, enmRGBA_Red), 1);
    EXPECT_EQ(l.getLightComponentRGBA(3, enmLightingComponent_Diffuse, enmRGBA_Red), 0);
    EXPECT_EQ(l.lightSpotCutOff_0_to_180(7), 180);
    int events = 0;
    l.LightingPropertiesChanged.connect([&] { ++events; });
    l.setLightComponentRGBAForAllLights(enmLightingComponent_Ambient, enmRGBA_Green, 0.3f);
    l.setMaterialPropertyRGBA(enmMaterialProperty_Specular, enmRGBA_Blue, 0.7f);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(l.getLightComponentRGBA(5, enmLightingComponent_Ambient, enmRGBA_Green), 0.3f);
    l.setSpotCutOffForAllLights(45);
    l.setFogDensity_Exp_andExp2_Only(0.01f);
    l.setFogDensity_Exp_andExp2_Only(0.01f);
    l.setMaterialPropertyRGB(enmMaterialProperty_AmbientAndDiffuse, 0.1f, 0.2f, 0.3f);
    l.setCurrentSelectedmaterialIfbUsematerial(enmMaterial_Ruby);
    EXPECT_EQ(events, 4);
    EXPECT_EQ(l.getMaterialPropertyRGBA(enmMaterialProperty_Diffuse, enmRGBA_Blue), 0.3f);
    EXPECT_EQ(l.ComboIndexOfCurrentMaterial(), 15);
    EXPECT_EQ(QString::fromLatin1(PredefinedMaterialOf(l.ComboIndexOfCurrentMaterial()).name), "Ruby");
}

TEST(Axes, LaidOnTheCubeWithClosestMembersAndNamesAboveThePoints)
{
    clsAxesForCube axes;
    axes.SetThingsUpUsingClsCube(clsCube(0, 0, -10, 100, 50, 0), false);
    EXPECT_EQ(axes.getAxisMinimum(1), 0);
    EXPECT_EQ(axes.getAxisMaximum(2), 50);
    EXPECT_EQ(axes.getAxisMinimum(3), -10);
    EXPECT_EQ(axes.getAxisNumberTicks(1), 5);
    EXPECT_EQ(axes.getAxis(1, 1).TickValues(), (std::vector<double>{0, 25, 50, 75, 100}));
    // A hand-set range survives a new cube unless the view's range is asked for.
    axes.setAxisMaximum(1, 80);
    axes.SetThingsUpUsingClsCube(clsCube(0, 0, -10, 100, 50, 0), false);
    EXPECT_EQ(axes.getAxisMaximum(1), 80);
    axes.SetThingsUpUsingClsCube(clsCube(0, 0, -10, 100, 50, 0), true);
    EXPECT_EQ(axes.getAxisMaximum(1), 100);

    // A viewer high above the back of the grid sees the top back x edge closest.
    const cls3DPoint viewer(50, 500, 200);
    EXPECT_EQ(axes.ClosestMember(1, viewer), 3);
    auto drawn = axes.ChooseMembersToDraw(viewer);
    EXPECT_EQ(drawn[0], (std::array<bool, 4>{false, false, true, false}));

    // Leaving the closest-only choice keeps what was drawn last; including a member not drawn
    // last time leaves it too.
    axes.setbShowClosestAxesOnly(false);
    EXPECT_FALSE(axes.getAxis(1, 1).bDrawNumbers);
    EXPECT_TRUE(axes.getAxis(1, 3).bDrawNumbers);
    axes.setbShowClosestAxesOnly(true);
    axes.setAxisMemberInclude(2, 1, true);
    EXPECT_FALSE(axes.bShowClosestAxesOnly());

    SelectionNames names;
    axes.LoadSelectionNames(names);
    EXPECT_EQ(axes.getAxis(1, 1).SelectionName, 1L << 30);
    EXPECT_EQ(axes.GetMemberbyOpenGLName_ReturnNothingIfNotThere((1L << 30) + 5), &axes.getAxis(2, 2));
    EXPECT_EQ(axes.GetMemberbyOpenGLName_ReturnNothingIfNotThere(28002), nullptr);
    EXPECT_THROW(axes.getAxis(4, 1), std::out_of_range);
}

} // namespace

namespace {

TEST(Text3D, GlyphListsAreBuiltOncePerContextUnlessForced)
{
    viewer3d::clsText3DOpenGL text;
    EXPECT_EQ(text.ListBase(), 1000);
    EXPECT_EQ(text.Kind(), viewer3d::enmFont_Polygons);
    EXPECT_EQ(text.ExtrusionValueintheNegativeZDirection(), 0.1);
    EXPECT_EQ(text.dFontScaleFactor(), 1);
    EXPECT_TRUE(text.CreateDisplayListforUsetoDraw3DFonts(7, 1000, viewer3d::enmFont_Polygons, 0, 0.1));
    EXPECT_FALSE(text.CreateDisplayListforUsetoDraw3DFonts(7, 1000, viewer3d::enmFont_Polygons, 0, 0.1));
    EXPECT_TRUE(text.CreateDisplayListforUsetoDraw3DFonts(8, 2000, viewer3d::enmFont_Lines, 0.5, 0.2));
    EXPECT_EQ(text.ListBase(), 2000);
    EXPECT_EQ(text.BuiltForContext(), 8u);
    text.forceUpdateOfDisplayListsNextCall();
    EXPECT_TRUE(text.CreateDisplayListforUsetoDraw3DFonts(8, 2000, viewer3d::enmFont_Lines, 0.5, 0.2));
    EXPECT_FALSE(text.CreateDisplayListforUsetoDraw3DFonts(8, 2000, viewer3d::enmFont_Lines, 0.5, 0.2));
}

} // namespace
