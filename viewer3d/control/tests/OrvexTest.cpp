#include "viewer3d/control/Orvex.h"
#include "viewer3d/control/OrvexPanels.h"
#include "viewer3d/control/OrvexPicture.h"
#include "viewer3d/control/frmOptions.h"
#include "viewer3d/control/tests/OrvexControlHost.h"

#include "viewer3d/Modules/clsGISStructurePrint.h"
#include "platform/draw/painter/PictureBoxWidget.h"
#include "platform/ui/ScriptedAnswererGuard.h"
#include "app/graphics/legendmanager/frmLegendManager.h"

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QThread>
#include <QLabel>
#include <QLineEdit>
#include <QOpenGLContext>
#include <QTest>

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <set>

#include <dlfcn.h>

using namespace viewer3d;
using namespace viewer3d::controltests;

namespace {

// The trace file of the program's folder, gone before and after a test.
struct TraceFile {
    explicit TraceFile(const Orvex& control) : path(control.TraceFilePath()) { QFile::remove(path); }
    ~TraceFile() { QFile::remove(path); }
    // The texts of its lines, after the two times.
    QStringList Texts() const
    {
        QStringList texts;
        for (const QString& line : Lines())
            texts << line.section(QLatin1Char('\t'), 2);
        return texts;
    }
    QStringList Lines() const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        lines.removeAll(QString());
        return lines;
    }
    QString path;
};

TEST(OrvexGrid, TheSetUpChecksItsArgumentsInOrderAndAFailureChangesNothing)
{
    struct Case {
        long nx, ny, nz;
        double dx, dy, dz;
        const char* detail;
    };
    const Case cases[] = {
        {5, 0, 5, 0, 1, 1, " Number of Y values must be positive"},
        {0, 5, 5, 1, 1, 1, " Number of X values must be positive"},
        {5, 5, -1, 1, 1, 1, " Number of Z values must be positive"},
        {5, 5, 5, 0, 0, 1, " xDelta must be nonzero"},
        {5, 5, 5, 1, 0, 0, " yDelta must be nonzero"},
        {5, 5, 5, 1, 1, 0, " zDelta must be nonzero"},
    };
    ControlHost h;
    for (const Case& c : cases) {
        const auto error = h.control.setupGrid(c.nx, c.ny, c.nz, 0, 0, 0, c.dx, c.dy, c.dz, 0, 1, false);
        ASSERT_TRUE(error) << c.detail;
        EXPECT_EQ(error->number, qint32(0x80040203u));
        EXPECT_EQ(error->source, "Orvex");
        EXPECT_EQ(error->description, QStringLiteral("Illegal grid setup parameter;") + c.detail);
    }
    EXPECT_EQ(h.control.getCThreeDGrid().BoundingCube(), nullptr);
    EXPECT_FALSE(h.control.bGridSetUp());
    EXPECT_TRUE(h.announced.isEmpty());

    // A negative step is a grid running the other way.
    EXPECT_FALSE(h.control.setupGrid(2, 2, 2, 0, 0, 0, -1, 1, 1, 0, 1, false));
    EXPECT_TRUE(h.control.bGridSetUp());
    EXPECT_FALSE(h.control.lblLoading()->isVisible());

    // The camera stays where the host left it unless the default view is asked for.
    CTranslation& t = h.control.getCView3D().Translation();
    t.Z().SetValueQuietly(-123);
    EXPECT_FALSE(h.control.setupGrid(3, 3, 3, 0, 0, 0, 1, 1, 1, 0, 1, false, false));
    EXPECT_EQ(t.Z().Value(), -123);
    EXPECT_FALSE(h.control.setupGrid(3, 3, 3, 0, 0, 0, 1, 1, 1, 0, 1, false, true));
    EXPECT_NE(t.Z().Value(), -123);
}

TEST(OrvexGrid, HandedArraysMustBeOneDimensionalAndFitTheGrid)
{
    ControlHost h;
    ASSERT_FALSE(h.control.setupGrid(5, 5, 5, 0, 0, 0, 1, 1, 1, 0, 1, false));
    const runtime::Array1<double> fitting(1, 125), oneBasedHundred(1, 100), zeroBased(0, 124), never;
    const runtime::Array1<bool> flags(1, 125), shortFlags(1, 7);
    struct Case {
        const char* what;
        std::function<std::optional<ControlError>()> pass;
        qint32 number;
        QString description;
    };
    const Case cases[] = {
        {"fitting", [&] { return h.control.PassValueArray(fitting); }, 0, {}},
        {"a hundred from 1", [&] { return h.control.PassValueArray(oneBasedHundred); }, qint32(0x80040202u),
         "Array is not consistent with the grid;Value array has upper bound of 100, expected 125"},
        {"from 0", [&] { return h.control.PassValueArray(zeroBased); }, qint32(0x80040202u),
         "Array is not consistent with the grid;Value array has upper bound of 124, expected 125"},
        {"two dimensions", [&] { return h.control.PassValueArray(OrvexArray<double>::Dimensioned(2, 125)); },
         qint32(0x80040201u),
         "Array has the wrong number of dimensions;Expected array of dimension 1, but passed Value array has 2 dimensions"},
        {"never dimensioned", [&] { return h.control.PassValueArray(never); }, qint32(0x80040201u),
         "Array has the wrong number of dimensions;Expected array of dimension 1, but passed Value array has 0 dimensions"},
        {"include before remediation",
         [&] { return h.control.PassArrays(fitting, shortFlags, oneBasedHundred); }, qint32(0x80040202u),
         "Array is not consistent with the grid;Include array has upper bound of 7, expected 125"},
        {"remediation", [&] { return h.control.PassArrays(fitting, flags, zeroBased); }, qint32(0x80040202u),
         "Array is not consistent with the grid;Remediation array has upper bound of 124, expected 125"},
        {"include dimensions",
         [&] { return h.control.PassValueAndIncludeArrays(fitting, OrvexArray<bool>::Dimensioned(3, 125)); },
         qint32(0x80040201u),
         "Array has the wrong number of dimensions;Expected array of dimension 1, but passed Include array has 3 dimensions"},
    };
    for (const Case& c : cases) {
        const auto error = c.pass();
        EXPECT_EQ(error ? error->number : 0, c.number) << c.what;
        if (error) {
            EXPECT_EQ(error->description, c.description) << c.what;
            EXPECT_EQ(error->source, "Orvex");
        }
    }
}

TEST(OrvexMembers, ErrorsLayersPointsAndCreationDefaults)
{
    ControlHost h;
    Orvex& c = h.control;
    EXPECT_EQ(Orvex::getErrorMessage(qint32(0x80040205u)), "");
    EXPECT_EQ(Orvex::getErrorMessage(qint32(0x80040203u)), "Illegal grid setup parameter");

    Orvex::Layer layer;
    const auto unsupported = c.addMapLayer(QStringLiteral("roads.dxf"), 1, layer);
    ASSERT_TRUE(unsupported);
    EXPECT_EQ(unsupported->number, qint32(0x80040205u));
    EXPECT_EQ(unsupported->description, "; No support for type = 1");
    EXPECT_EQ(layer, nullptr);
    const auto unread = c.addMapLayer(QStringLiteral("/nowhere/roads.dxf"), MAPFILE_TYPE_DXF, layer);
    ASSERT_TRUE(unread);
    EXPECT_EQ(unread->number, qint32(0x80040204u));
    EXPECT_EQ(c.getClsGISLayers().Count(), 0);

    // A layer held already comes back as it is, and is not listed twice.
    Orvex::Layer a = std::make_shared<clsGISStructurePrint>();
    EXPECT_EQ(c.AddGISLayer(a, "a"), a);
    EXPECT_EQ(c.AddGISLayer(a, "again"), a);
    EXPECT_EQ(c.getClsGISLayers().Count(), 1);
    EXPECT_EQ(c.getMapLayer("a"), a);
    EXPECT_EQ(c.getMapLayer("b"), nullptr);
    c.RemoveMapLayerIfThere("b");
    c.RemoveMapLayerIfThere("a");
    EXPECT_EQ(c.getClsGISLayers().Count(), 0);

    EXPECT_EQ(c.getPointGroup("wells"), nullptr);
    const auto group = c.createPointGroup("wells");
    EXPECT_EQ(c.getPointGroup("WELLS"), group);
    c.addPoint(1, 2, 3, 4, "wells", "MW-1", true);
    EXPECT_EQ(c.PointGroupsCollection().getGroup("wells")->PointCount(), 1);
    c.deletePointGroups();
    EXPECT_EQ(c.getPointGroup("wells"), nullptr);

    EXPECT_FALSE(c.bBoundingRectangleforGISHasBeenDefined());
    c.SetGISBoundingRectangle(0, 10, std::nullopt, 5);
    EXPECT_FALSE(c.bBoundingRectangleforGISHasBeenDefined());
    c.SetGISBoundingRectangle(std::nullopt, std::nullopt, 20, std::nullopt);
    EXPECT_TRUE(c.bBoundingRectangleforGISHasBeenDefined());

    EXPECT_EQ(c.Maintitle(), "Title");
    EXPECT_EQ(c.Subtitle(), "Subtitle");
    EXPECT_TRUE(c.bDrawKrigBlocks());
    EXPECT_FALSE(c.bDrawRemediationBlocks());
    EXPECT_TRUE(c.SceneIsMoving());
    EXPECT_TRUE(c.bCanDisplay3D()) << c.strCannotDisplay3D().toStdString();
    CView3D& inset = *c.getCView3D().ViewOfView();
    EXPECT_EQ(inset.Rotation().XAngle(), -90);
    EXPECT_EQ(inset.Rotation().YAngle(), 0);
    EXPECT_EQ(inset.Rotation().ZAngle(), -110);
    EXPECT_EQ(inset.Translation().Z().Value(), -10000);
    EXPECT_EQ(inset.Translation().X().Value(), 0);
    EXPECT_EQ(inset.Perspective().ZNear(), 2000);
    EXPECT_EQ(inset.Perspective().ZFar(), 200000);
    EXPECT_EQ(c.getCView3D().Perspective().ZNear(), 1000);
    EXPECT_EQ(c.getCView3D().Perspective().ZFar(), 100000);
}

TEST(OrvexMembers, TheCapabilityCheckWantsACompatibilityContextOfSixteenColourBits)
{
    struct Case {
        int major, minor;
        QSurfaceFormat::OpenGLContextProfile profile;
        int bits;
        bool can;
    };
    const Case cases[] = {
        {2, 1, QSurfaceFormat::NoProfile, 8, true},   {4, 5, QSurfaceFormat::CompatibilityProfile, 8, true},
        {4, 5, QSurfaceFormat::CoreProfile, 8, false}, {2, 0, QSurfaceFormat::NoProfile, 8, false},
        {2, 1, QSurfaceFormat::NoProfile, 5, false},
    };
    for (const Case& c : cases) {
        QSurfaceFormat f;
        f.setRenderableType(QSurfaceFormat::OpenGL);
        f.setVersion(c.major, c.minor);
        f.setProfile(c.profile);
        f.setRedBufferSize(c.bits);
        f.setGreenBufferSize(c.bits);
        f.setBlueBufferSize(c.bits);
        EXPECT_EQ(Orvex::CanDisplay3DWith(f), c.can) << c.major << "." << c.minor << " " << c.bits;
    }
}

TEST(OrvexTrace, NestedStepsAreIndentedTimedAndTheirEndsAnnounced)
{
    ControlHost h;
    TraceFile trace(h.control);
    h.control.setbLogMessagesToFile(true);
    h.control.LogEnter("A");
    h.control.LogEnter("B");
    h.control.LogLeaveAndAnnounce("B");
    h.control.LogLeaveAndAnnounce("A");
    EXPECT_EQ(trace.Texts(), QStringList({"\t1->A", "\t\t2->B", "\t\t2<-B", "\t1<-A"}));
    EXPECT_EQ(h.announced, QStringList({"B", "A"}));
    QStringList events;
    QObject::connect(&h.control, &Orvex::AnnounceMessage, [&](Orvex*, const QString& m) { events << m; });
    h.control.LogEnter("C");
    h.control.LogLeaveAndAnnounce("C");
    EXPECT_EQ(events, QStringList({"\tC"}));
    // The first line's two times are equal; every time has three decimals.
    const QStringList first = trace.Lines().front().split('\t');
    EXPECT_EQ(first[0], first[1]);
    EXPECT_EQ(first[0].section('.', 1).size(), 3);

    // A leave without its enter counts as level 1 and leaves the level at 0.
    h.control.LogLeaveAndAnnounce("X");
    EXPECT_EQ(trace.Texts().back(), "\t1<-X");
    EXPECT_EQ(h.control.TraceNestingLevel(), 0);

    // Off: no file, the ends still announced.
    QFile::remove(trace.path);
    h.control.setbLogMessagesToFile(false);
    events.clear();
    h.control.LogEnter("D");
    h.control.LogLeaveAndAnnounce("D");
    EXPECT_FALSE(QFile::exists(trace.path));
    EXPECT_EQ(events, QStringList({"\tD"}));
}

TEST(OrvexTrace, WhileTheGridIsSetUpTheStatusGrowsADotPerTraceLine)
{
    ControlHost h;
    TraceFile trace(h.control);
    h.control.setbLogMessagesToFile(true);
    QString status;
    int linesThen = 0;
    h.duringValues = [&] {
        status = h.control.lblLoading()->text();
        linesThen = int(trace.Lines().size());
        EXPECT_TRUE(h.control.lblLoading()->isVisibleTo(&h.control));
    };
    ASSERT_FALSE(h.SetUp(2));
    ASSERT_EQ(h.valueAsked, 1);
    // The lines after the one that came before "Loading..." was shown.
    const int dots = linesThen - 1;
    ASSERT_GT(dots, 3);
    EXPECT_EQ(status, QStringLiteral("Loading...") + QString(dots, QLatin1Char('.')));
    EXPECT_FALSE(h.control.lblLoading()->isVisibleTo(&h.control));
    EXPECT_TRUE(trace.Texts().contains("\t1->setupGrid_NoCubeCollection "));
    EXPECT_TRUE(h.announced.contains("RefreshMainPictureandView bUpdateTrianglesNoMatterWhat:=True"));
}

TEST(OrvexView, TheDefaultViewFitsTheGridAndTheAutomaticPlanesHoldIt)
{
    ControlHost h;
    ASSERT_FALSE(h.control.setupGrid(10, 20, 5, 0, 0, 0, 10, 10, 2, 0, 1, true));
    CView3D& view = h.control.getCView3D();
    // North up the screen, seen from the south thirty-five degrees off the vertical, the
    // extent's middle on the line of sight.
    EXPECT_EQ(view.Rotation().XAngle(), 35);
    EXPECT_EQ(view.Rotation().ZAngle(), -20);
    EXPECT_EQ(view.Translation().X().Value(), -50);
    EXPECT_EQ(view.Translation().y().Value(), -100);
    EXPECT_DOUBLE_EQ(view.Perspective().ZFar(), 2000);
    EXPECT_TRUE(view.bZValuesShouldbeDisplayedNegativeofValue());
    EXPECT_DOUBLE_EQ(view.dLevelToHitIfDrawingIsoSurface(), 0.5);
    const clsCube& cube = *h.control.getCThreeDGrid().BoundingCube();
    EXPECT_NEAR(cube.RadiusforBoundingSphereCenteredAtMidPoint_Scaled(1, 1, 1), 111.915146428, 1e-8);
    ScenePainter::AutoUpdateZFar(view, &h.control.getCThreeDGrid(), &h.control.getClsGISLayers());
    EXPECT_NEAR(view.Perspective().ZNear(), 730.70790, 1e-4);
    EXPECT_NEAR(view.Perspective().ZFar(), 1066.45334, 1e-4);
    // The inset follows the camera, ten times as deep.
    EXPECT_DOUBLE_EQ(view.ViewOfView()->Translation().Z().Value(), view.Translation().Z().Value());
    EXPECT_DOUBLE_EQ(view.ViewOfView()->Perspective().ZFar(), 20000);
}

// ---------------------------------------------------------------------------------------------
// Painted on the display

TEST(OrvexPaint, AHostAnsweringWithConstantValuesSeesTheBlocks)
{
    ControlHost h;
    h.Show();
    EXPECT_TRUE(h.control.bFirstShowDone());
    ASSERT_FALSE(h.SetUp(2));
    EXPECT_GE(h.valueAndIncludeAsked, 1);
    for (const auto& answer : h.answers)
        EXPECT_FALSE(answer) << answer->description.toStdString();
    EXPECT_TRUE(h.control.bFirstPaintDone());
    // The frame drawn inside the set-up, as it stands.
    const int asked = h.valueAndIncludeAsked;
    const QImage picture = h.Picture();
    Keep(picture, "orvex-moving");
    EXPECT_EQ(h.valueAndIncludeAsked, asked);
    EXPECT_EQ(picture.size(), h.control.pbxToDrawOn()->PixelSize());
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    EXPECT_NE(centre, QColor(Qt::black)) << "the background";
    EXPECT_EQ(picture.pixelColor(1, picture.height() - 2), QColor(Qt::black));
}

// The first show chooses the isosurface: a blob's surface at the middle of the value range is
// built from the values the host hands over and drawn in the middle of the picture.
TEST(OrvexPaint, TheIsosurfaceOfTheFirstShowIsBuiltFromTheHostsValues)
{
    ControlHost h;
    h.control.resize(240, 200);
    h.control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.control));
    EXPECT_TRUE(h.control.getCView3D().bDrawIsoSurface());
    const long n = 6;
    h.values = runtime::Array1<double>(1, n * n * n);
    h.includes = runtime::Array1<bool>(1, n * n * n);
    for (long k = 1; k <= n; ++k)
        for (long j = 1; j <= n; ++j)
            for (long i = 1; i <= n; ++i) {
                const double dx = i - 3.5, dy = j - 3.5, dz = k - 3.5;
                h.values(i + (j - 1) * n + (k - 1) * n * n) = 10 - 2 * std::sqrt(dx * dx + dy * dy + dz * dz);
            }
    for (bool& in : h.includes)
        in = true;
    ASSERT_FALSE(h.control.setupGrid(n, n, n, 0, 0, 0, 1, 1, 1, 0, 10, false));
    EXPECT_EQ(h.valueAsked, 1) << "the triangles are built once, at the set-up";
    EXPECT_TRUE(h.control.getCThreeDGrid().ShowsIsosurface());
    EXPECT_FALSE(h.control.getCThreeDGrid().IsosurfaceTriangles().empty());
    const QImage picture = h.Picture();
    Keep(picture, "orvex-isosurface");
    EXPECT_NE(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::black));
    h.control.Refresh();
    EXPECT_EQ(h.valueAsked, 1) << "a plain repaint keeps the triangles";
}

TEST(OrvexPaint, TheStillPictureHasThePicturesSizeAndTheMainTitle)
{
    ControlHost h;
    h.Show();
    ASSERT_FALSE(h.SetUp(2));
    h.control.setMaintitle(QStringLiteral("Benzene plume"));
    h.control.setSceneIsMoving(false);
    h.control.Refresh();
    OrvexPicture& pbx = *h.control.pbxToDrawOn();
    EXPECT_TRUE(pbx.AutoRedraw());
    const QImage still = pbx.Picture();
    Keep(still, "orvex-still");
    Keep(h.control.grab().toImage(), "orvex-control");
    ASSERT_EQ(still.size(), pbx.PixelSize());
    const QColor centre = still.pixelColor(still.width() / 2, still.height() / 2);
    EXPECT_NE(centre, QColor(Qt::black));
    // The title's white letters on black at the top.
    const QRect title = h.control.txtMainTitle()->geometry().translated(-pbx.pos());
    const auto whiteIn = [&title](const QImage& image) {
        int white = 0;
        for (int y = std::max(0, title.top()); y <= std::min(image.height() - 1, title.bottom()); ++y)
            for (int x = std::max(0, title.left()); x <= std::min(image.width() - 1, title.right()); ++x)
                white += image.pixelColor(x, y).lightness() > 200;
        return white;
    };
    EXPECT_GT(whiteIn(still), 20);
    // The widget shows the kept picture, title and all; the moving frame has none.
    EXPECT_NEAR(whiteIn(h.Picture()), whiteIn(still), whiteIn(still) / 10);

    // The next moving paint draws straight into the widget again.
    h.control.setSceneIsMoving(true);
    h.control.Refresh();
    EXPECT_FALSE(pbx.AutoRedraw());
}

// A control never shown has no context of its picture's: its still picture is drawn in one made
// for that paint.
TEST(OrvexPaint, AControlNeverShownStillGivesItsStillPicture)
{
    ControlHost h;
    h.control.resize(160, 120);
    h.control.setAllowShowBasicOptionsFrame(false);
    ASSERT_FALSE(h.SetUp(2));
    h.control.getCView3D().setbDrawIsoSurface(false);
    EXPECT_EQ(h.control.pbxToDrawOn()->context(), nullptr);
    h.control.setSceneIsMoving(false);
    const int asked = h.valueAndIncludeAsked;
    h.control.Refresh();
    EXPECT_EQ(h.valueAndIncludeAsked, asked + 1);
    const QImage still = h.control.pbxToDrawOn()->Picture();
    Keep(still, "orvex-never-shown");
    // The picture lies under the toolbar.
    const int top = h.control.ToolbarBottom();
    ASSERT_EQ(still.size(), QSize(160, 120 - top));
    EXPECT_NE(still.pixelColor(80, (120 - top) / 2), QColor(Qt::black));
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr) << "none is left current";

}

TEST(OrvexPaint, WhatRepaintsAndWhatIsHeldBack)
{
    // Without a grid nothing happens, and the pointer is left alone.
    {
        ControlHost bare;
        bare.Show();
        bare.control.setCursor(Qt::CrossCursor);
        bare.control.RefreshMainPicture(true, false);
        EXPECT_EQ(bare.control.cursor().shape(), Qt::CrossCursor);
        EXPECT_EQ(bare.Announced("DONE in RefreshMainPicture"), 0);
    }
    ControlHost h;
    h.Show();
    // Before the first full paint a resize of the host repaints nothing.
    h.control.repaintAfterResize();
    EXPECT_EQ(h.Announced("In repaintAfterResize: DONE Arranging controls"), 0);
    // A paint asked for while the grid is set up is dropped.
    const int shown = h.Announced("Done Painting in pbxToDrawOn_Paint");
    h.duringValues = [&] { h.control.pbxToDrawOn_Paint(); };
    ASSERT_FALSE(h.SetUp(2));
    EXPECT_EQ(h.Announced("Done Painting in pbxToDrawOn_Paint"), shown);
    h.duringValues = nullptr;

    h.control.repaintAfterResize();
    EXPECT_EQ(h.Announced("In repaintAfterResize: DONE Calling pbxToDrawOn_Paint"), 1);

    // The first full paint set the default view; later paints keep the camera.
    CRotation& turn = h.control.getCView3D().Rotation();
    EXPECT_EQ(turn.XAngle(), 35);
    turn.setXAngle_Degrees(10);
    h.control.Refresh();
    EXPECT_EQ(turn.XAngle(), 10);

    // A switch set to its own value paints nothing; a change paints once.
    const int paints = h.Announced("Done Painting in pbxToDrawOn_Paint");
    h.control.setbDrawKrigBlocks(true);
    EXPECT_EQ(h.Announced("Done Painting in pbxToDrawOn_Paint"), paints);
    h.control.setbDrawRemediationBlocks(true);
    EXPECT_EQ(h.Announced("Done Painting in pbxToDrawOn_Paint"), paints + 1);
    EXPECT_GE(h.allAsked, 1);
    h.control.setbDrawRemediationBlocks(false);

    // Axis titles compare with case.
    const int refreshes = h.Announced("DONE in RefreshMainPicture");
    h.control.setXAxisTitle("Easting");
    h.control.setXAxisTitle("Easting");
    EXPECT_EQ(h.Announced("DONE in RefreshMainPicture"), refreshes + 1);
    h.control.setXAxisTitle("EASTING");
    EXPECT_EQ(h.Announced("DONE in RefreshMainPicture"), refreshes + 2);
    EXPECT_EQ(h.control.getCView3D().AxesForCube().XAxisTitle, "EASTING");

    // Blocks are not asked for while they are switched off, nor while moving without cubes.
    const int asked = h.valueAndIncludeAsked;
    h.control.setblocksAndIsosurfaceEnabled(false);
    h.control.Refresh();
    EXPECT_EQ(h.valueAndIncludeAsked, asked);
    h.control.setblocksAndIsosurfaceEnabled(true);
    EXPECT_EQ(h.valueAndIncludeAsked, asked + 1);
    h.control.getCView3D().setbDrawCubesWhenMoving(false);
    h.control.Refresh();
    EXPECT_EQ(h.valueAndIncludeAsked, asked + 1);
    h.control.redrawAll_IgnoreIfSceneIsMovingOrNot();
    EXPECT_EQ(h.valueAndIncludeAsked, asked + 2) << "everything, whatever the movement";
    h.control.getCView3D().setbDrawCubesWhenMoving(true);

    // Too few colours: the message in place of the picture, which comes back with enough.
    h.control.CheckDisplayColourDepth(15);
    EXPECT_TRUE(h.control.pbxToDrawOn()->isHidden());
    EXPECT_EQ(h.control.lblIncorrectResolution()->text(),
              "Cannot display 3D.  Display resolution must be at least 16 bit true color, but current value is 15 bit.");
    EXPECT_TRUE(h.control.lblIncorrectResolution()->isVisible());
    h.control.Refresh();
    EXPECT_FALSE(h.control.pbxToDrawOn()->isHidden()) << "this display has " << h.control.pbxToDrawOn()->depth();
    EXPECT_FALSE(h.control.lblIncorrectResolution()->isVisible());

    // A paint asked for inside a running paint handler is dropped too (the host asked for its
    // arrays anew).
    const int handled = h.Announced("Done Painting in pbxToDrawOn_Paint");
    h.control.getCThreeDGrid().ArraysChanged();
    int inner = 0;
    h.duringBlocks = [&] {
        if (inner++ == 0)
            h.control.pbxToDrawOn_Paint();
    };
    h.control.redrawAll_IgnoreIfSceneIsMovingOrNot();
    h.duringBlocks = nullptr;
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(h.Announced("Done Painting in pbxToDrawOn_Paint"), handled + 1);

    // The colours of the children stay as they are.
    const QPalette before = h.control.txtMainTitle()->palette();
    h.control.setBackgroundColorForControls(0x00FF00);
    EXPECT_EQ(h.control.txtMainTitle()->palette(), before);
}

// A refresh asked for inside a running one is refused, a second one too, and the running one
// keeps its guard until it ends; the next refresh runs again.
TEST(OrvexPaint, NestedRefreshesAreRefusedAndTheGuardsComeBack)
{
    ControlHost h;
    h.Show();
    ASSERT_FALSE(h.SetUp(2));
    int nested = 0;
    h.duringBlocks = [&] {
        if (nested++ > 0)
            return;
        h.control.RefreshMainPicture(true, false);
        h.control.RefreshMainPicture(true, false);
    };
    h.control.setCursor(Qt::CrossCursor);
    const int asked = h.valueAndIncludeAsked;
    h.control.Refresh();
    EXPECT_EQ(h.Announced("LEAVING RefreshMainPicture because bCurrentlyDrawingMainPicture=true"), 2);
    EXPECT_EQ(h.valueAndIncludeAsked, asked + 1);
    EXPECT_EQ(h.control.cursor().shape(), Qt::CrossCursor);
    h.duringBlocks = nullptr;
    h.control.Refresh();
    EXPECT_EQ(h.valueAndIncludeAsked, asked + 2);
    EXPECT_EQ(h.Announced("LEAVING RefreshMainPicture because bCurrentlyDrawingMainPicture=true"), 2);
}

// The window paints the picture from the frame it keeps: uncovering it draws no scene again. A
// picture of another size asks the control for one frame, after the window's paint.
TEST(OrvexPaint, TheWindowShowsTheKeptFrameAndAsksForOneOnlyAtANewSize)
{
    ControlHost h;
    h.Show();
    ASSERT_FALSE(h.SetUp(2));
    QCoreApplication::processEvents();
    OrvexPicture& pbx = *h.control.pbxToDrawOn();
    const QImage drawn = h.Picture();
    const QPoint centre = pbx.rect().center();
    ASSERT_NE(drawn.pixelColor(centre), QColor(Qt::black));
    const int paints = h.Announced("Done Painting in pbxToDrawOn_Paint");

    QLabel cover(QStringLiteral("over the scene"), &h.control);
    cover.setAutoFillBackground(true);
    cover.setGeometry(pbx.geometry());
    cover.show();
    cover.raise();
    QCoreApplication::processEvents();
    cover.hide();
    pbx.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(h.Announced("Done Painting in pbxToDrawOn_Paint"), paints);
    EXPECT_EQ(h.control.grab().toImage().pixel(pbx.mapTo(&h.control, centre)), drawn.pixel(centre));

    pbx.resize(pbx.width() / 2, pbx.height() / 2);
    pbx.repaint();
    EXPECT_EQ(h.Announced("Done Painting in pbxToDrawOn_Paint"), paints) << "not inside the window's paint";
    QCoreApplication::processEvents();
    EXPECT_EQ(h.Announced("Done Painting in pbxToDrawOn_Paint"), paints + 1);
    EXPECT_EQ(h.Picture().size(), pbx.PixelSize());
    pbx.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(h.Announced("Done Painting in pbxToDrawOn_Paint"), paints + 1);
}

// A host whose answer fails in the middle of a still paint leaves the paint half drawn, and
// neither a guard nor the pointer nor the drawing state behind.
TEST(OrvexPaint, AFailingAnswerLeavesNothingBehind)
{
    ControlHost h;
    h.Show();
    ASSERT_FALSE(h.SetUp(2));
    const QImage whole = h.Picture();
    h.control.setSceneIsMoving(false);
    h.duringBlocks = [] { throw std::runtime_error("the host lost its arrays"); };
    h.control.setCursor(Qt::CrossCursor);
    h.control.Refresh();
    EXPECT_EQ(h.control.cursor().shape(), Qt::CrossCursor);
    h.duringBlocks = nullptr;
    // The still paint drew in the picture's context: its stacks are at their base again.
    h.control.pbxToDrawOn()->makeCurrent();
    GLint modelView = 0, attributes = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelView);
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &attributes);
    EXPECT_EQ(modelView, 1);
    EXPECT_EQ(attributes, 0);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    h.control.pbxToDrawOn()->doneCurrent();

    const int asked = h.valueAndIncludeAsked;
    h.control.setSceneIsMoving(true);
    h.control.Refresh();
    EXPECT_EQ(h.valueAndIncludeAsked, asked + 1);
    EXPECT_EQ(h.Picture(), whole) << "the next paint draws as before";
}

// A key pressed on the display, sent through the X server's test extension as a user would, so
// that it waits in the program's connection like real input.
bool PressKeyOnTheDisplay(unsigned long keysym)
{
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    if (!x11 || !xtst)
        return false;
    using OpenDisplay = void* (*)(const char*);
    using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
    using FakeKey = int (*)(void*, unsigned, int, unsigned long);
    using Flush = int (*)(void*);
    auto open = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
    auto code = reinterpret_cast<KeysymToKeycode>(dlsym(x11, "XKeysymToKeycode"));
    auto flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
    auto close = reinterpret_cast<Flush>(dlsym(x11, "XCloseDisplay"));
    auto fake = reinterpret_cast<FakeKey>(dlsym(xtst, "XTestFakeKeyEvent"));
    void* display = open && code && flush && close && fake ? open(nullptr) : nullptr;
    if (!display)
        return false;
    const unsigned key = code(display, keysym);
    fake(display, key, 1, 0);
    fake(display, key, 0, 0);
    flush(display);
    close(display);
    return true;
}

// The status text lets the window's own events run while the grid is set up, but a key or a
// click waits until the set-up is over.
TEST(OrvexTrace, TheStatusHoldsUserInputBackWhileTheGridIsSetUp)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X display";
    ControlHost h;
    h.Show();
    // Other suites' windows on the same display may take the activation back: ask again.
    bool active = false;
    for (int attempt = 0; attempt < 10 && !active; ++attempt) {
        h.control.raise();
        h.control.activateWindow();
        active = QTest::qWaitForWindowActive(&h.control, 1000);
    }
    h.control.pbxToDrawOn()->setFocus();
    ASSERT_TRUE(active);
    struct KeyCounter : QObject {
        int keys = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            keys += event->type() == QEvent::KeyPress;
            return false;
        }
    } counter;
    h.control.pbxToDrawOn()->installEventFilter(&counter);
    if (!PressKeyOnTheDisplay(0x61))
        GTEST_SKIP() << "no test extension on the display";
    // Time for the server to pass the key on, without taking it.
    QThread::msleep(200);
    int keysDuringSetUp = -1;
    h.duringValues = [&] { keysDuringSetUp = counter.keys; };
    ASSERT_FALSE(h.SetUp(2));
    EXPECT_EQ(keysDuringSetUp, 0);
    QTRY_COMPARE(counter.keys, 1);
}

// The pixels where two pictures differ, and their middle.
QPoint MiddleOfChange(const QImage& before, const QImage& after, int& changed)
{
    QPoint sum;
    changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                sum += QPoint(x, y);
                ++changed;
            }
    return changed ? sum / changed : QPoint();
}

TEST(OrvexPick, APickNamesTheDataPointOrTheAxisUnderIt)
{
    ControlHost h;
    h.Show();
    ASSERT_FALSE(h.SetUp(4));
    // The grid's blocks aside, a point stands alone.
    h.control.setbDrawKrigBlocks(false);
    const QImage bare = h.Picture();
    h.control.addPoint(2, 2, 4, 5, "wells", "MW-1");
    int changed = 0;
    const QPoint at = MiddleOfChange(bare, h.Picture(), changed);
    ASSERT_GT(changed, 0);
    std::shared_ptr<CDataPoint> picked;
    QObject::connect(&h.control, &Orvex::dataPointPicked, [&](std::shared_ptr<CDataPoint> p) { picked = p; });
    EXPECT_FALSE(h.control.SeeIfDataPointPicked(at.x(), at.y()));
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked, h.control.getPointGroup("wells") ? std::static_pointer_cast<PointGroup>(
                                                             h.control.getPointGroup("wells"))->Points().front()
                                                       : nullptr);
    picked.reset();
    h.control.SeeIfDataPointPicked(2, 2);
    EXPECT_EQ(picked, nullptr) << "nothing in the corner";
    EXPECT_FALSE(h.control.SeeIfAxisPicked(at.x(), at.y())) << "a point is no axis";

    // The axes in a colour of their own stand out from the rest of the picture.
    h.control.deletePointGroups();
    h.control.Refresh();
    const QImage before = h.Picture();
    h.control.getCView3D().AxesForCube().SetColorPassLongColor(0x0000FF);
    h.control.Refresh();
    const QImage red = h.Picture();
    QPoint onAxis;
    for (int y = 0; y < before.height() && onAxis.isNull(); ++y)
        for (int x = 0; x < before.width() && onAxis.isNull(); ++x)
            if (before.pixel(x, y) != red.pixel(x, y))
                onAxis = QPoint(x, y);
    ASSERT_FALSE(onAxis.isNull());
    clsAxesForCube& axes = h.control.getCView3D().AxesForCube();
    ASSERT_TRUE(axes.bShowClosestAxesOnly());
    std::vector<clsaxis*> drawn;
    for (int a = 1; a <= 3; ++a)
        for (int m = 1; m <= 4; ++m)
            if (axes.getAxis(a, m).bNumbersDrawnLastTime)
                drawn.push_back(&axes.getAxis(a, m));
    ASSERT_EQ(drawn.size(), 3u) << "the closest member of each axis";
    ASSERT_TRUE(h.control.SeeIfAxisPicked(onAxis.x(), onAxis.y()));
    EXPECT_FALSE(axes.bShowClosestAxesOnly());
    // The picked member's numbers are off; the other two drawn members keep theirs.
    int off = 0;
    for (clsaxis* member : drawn)
        off += !member->bDrawNumbers && !member->bNumbersDrawnLastTime;
    EXPECT_EQ(off, 1);
}

// Where no OpenGL context can be made (Qt's offscreen platform, run by its own CTest entry) the
// control has no picture, says why, and its window shows and paints without it.
TEST(OrvexWithoutOpenGL, TheMessageTakesThePicturesPlace)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "runs on the offscreen platform";
    QWidget window;
    window.resize(300, 240);
    auto* control = new Orvex(&window);
    control->resize(300, 240);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(control->bCanDisplay3D());
    EXPECT_EQ(control->strCannotDisplay3D(),
              "Cannot display 3D. An OpenGL 2.1 compatibility context is not available.");
    EXPECT_EQ(control->pbxToDrawOn(), nullptr);
    runtime::Array1<double> values(1, 8);
    runtime::Array1<bool> includes(1, 8);
    QObject::connect(control, &Orvex::NeedValueAndIncludeArrays,
                     [&] { (void)control->PassValueAndIncludeArrays(values, includes); });
    EXPECT_FALSE(control->setupGrid(2, 2, 2, 0, 0, 0, 1, 1, 1, 0, 1, false));
    control->setSceneIsMoving(false);
    control->Refresh();
    QCoreApplication::processEvents();
    EXPECT_TRUE(control->lblIncorrectResolution()->isVisible());
    EXPECT_EQ(control->lblIncorrectResolution()->text(), control->strCannotDisplay3D());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Keys and mouse

namespace {

// The default view of a 10 x 20 x 5 grid of 10 x 10 x 2 blocks, z as depth.
struct NavigationHost : ControlHost {
    NavigationHost()
    {
        EXPECT_FALSE(control.setupGrid(10, 20, 5, 0, 0, 0, 10, 10, 2, 0, 1, true));
        CRotation& o = control.getCView3D().OrientationOfObject();
        o.setXangleDelta_Degrees(5);
        o.setYAngleDelta_Degrees(5);
        o.setZAngleDelta_Degrees(5);
    }
    CView3D& View() { return control.getCView3D(); }
};

} // namespace

TEST(OrvexKeys, ArrowKeysStepTheCameraByTheirTable)
{
    using Read = double (*)(CView3D&);
    const Read zAngle = [](CView3D& v) { return v.Rotation().ZAngle(); };
    const Read xAngle = [](CView3D& v) { return v.Rotation().XAngle(); };
    const Read yAngle = [](CView3D& v) { return v.Rotation().YAngle(); };
    const Read depth = [](CView3D& v) { return v.Translation().Z().Value(); };
    const Read across = [](CView3D& v) { return v.Translation().X().Value(); };
    const Read along = [](CView3D& v) { return v.Translation().y().Value(); };
    const Read heading = [](CView3D& v) { return v.OrientationOfObject().YAngle(); };
    const Read roll = [](CView3D& v) { return v.OrientationOfObject().ZAngle(); };
    const Read pitch = [](CView3D& v) { return v.OrientationOfObject().XAngle(); };
    const double turn = 2.5;
    const double orientationStep = 5;
    const struct {
        int key;
        int shift;
        Read read;
        double change;
    } cases[] = {
        {Qt::Key_Left, 0, zAngle, -turn},
        {Qt::Key_Right, 0, zAngle, turn},
        {Qt::Key_Up, 0, xAngle, -turn},
        {Qt::Key_Down, 0, xAngle, turn},
        {Qt::Key_Left, 1, yAngle, -turn},
        {Qt::Key_Right, 1 | 4, yAngle, turn},
        {Qt::Key_Up, 1, depth, 20},
        {Qt::Key_Up, 1 | 4, depth, 20},
        {Qt::Key_Down, 1, depth, -20},
        {Qt::Key_Right, 2, across, 5},
        {Qt::Key_Right, 2 | 4, across, 5},
        {Qt::Key_Left, 2, across, -5},
        {Qt::Key_Up, 2, along, 10},
        {Qt::Key_Down, 2, along, -10},
        {Qt::Key_Left, 4, heading, -orientationStep},
        {Qt::Key_Right, 4, roll, orientationStep},
        {Qt::Key_Up, 4, pitch, -orientationStep},
        {Qt::Key_Down, 4, pitch, orientationStep},
        {Qt::Key_Left, 1 | 2, zAngle, 0},
        {Qt::Key_Up, 1 | 2, depth, 0},
    };
    for (const auto& c : cases) {
        NavigationHost h;
        h.control.setSceneIsMoving(false);
        const double before = c.read(h.View());
        h.control.pbxToDrawOn_KeyDown(c.key, c.shift);
        SCOPED_TRACE(testing::Message() << "key " << c.key << " shift " << c.shift);
        EXPECT_NEAR(c.read(h.View()) - before, c.change, 1e-9);
        EXPECT_EQ(h.control.SceneIsMoving(), c.shift != (1 | 2)) << "Shift with Ctrl does nothing";
    }
}

TEST(OrvexKeys, LettersAreTheirOwnKeysAndTheLevelMovesOnlyWithTheIsosurface)
{
    NavigationHost h;
    CView3D& view = h.View();
    view.SetMinandMaxValuetoViewQuietly(0, 10);
    ASSERT_TRUE(view.bDrawIsoSurface()) << "the first show chooses the isosurface";
    const double level = view.dLevelToHitIfDrawingIsoSurface();
    const double step = (view.HostMaximumValuetoView() - view.HostMinimumValuetoView()) / 100;
    ASSERT_GT(step, 0);
    QWidget* picture = h.control.pbxToDrawOn();
    ASSERT_NE(picture, nullptr);
    // Keys that once shared the letters' codes leave everything alone.
    for (Qt::Key key : {Qt::Key_F6, Qt::Key_F7})
        QTest::keyClick(picture, key);
    QTest::keyClick(picture, Qt::Key_4, Qt::KeypadModifier);
    QTest::keyClick(picture, Qt::Key_2, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(view.dLevelToHitIfDrawingIsoSurface(), level);
    EXPECT_EQ(view.BackgroundColor(), 0);
    QTest::keyClick(picture, Qt::Key_U);
    EXPECT_NEAR(view.dLevelToHitIfDrawingIsoSurface(), level + step, 1e-12);
    QTest::keyClick(picture, Qt::Key_D);
    QTest::keyClick(picture, Qt::Key_D);
    EXPECT_NEAR(view.dLevelToHitIfDrawingIsoSurface(), level - step, 1e-12);
    // With blocks "U" and "D" are ordinary keys.
    view.setbDrawIsoSurface(false);
    QTest::keyClick(picture, Qt::Key_U);
    EXPECT_NEAR(view.dLevelToHitIfDrawingIsoSurface(), level - step, 1e-12);
    // "L" switches the lighting.
    const bool lit = h.control.bUseLighting();
    QTest::keyClick(picture, Qt::Key_L);
    EXPECT_NE(h.control.bUseLighting(), lit);
    // "R" puts the camera back where the scene opened, without asking.
    QTest::keyClick(picture, Qt::Key_Left);
    QTest::keyClick(picture, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(picture, Qt::Key_Up, Qt::ShiftModifier);
    view.Scaling().Z().setValue(3);
    ui::ScriptedAnswererGuard answers;
    QTest::keyClick(picture, Qt::Key_R);
    EXPECT_TRUE(answers->Questions().empty());
    EXPECT_EQ(view.Rotation().ZAngle(), -20);
    EXPECT_EQ(view.Translation().y().Value(), -100);
    EXPECT_EQ(view.Scaling().Z().Value(), 1);
    const clsCube& cube = *h.control.getCThreeDGrid().BoundingCube();
    EXPECT_DOUBLE_EQ(view.Translation().Z().Value(),
                     -(cube.LengthOfDiagonal() / std::tan(22.5 * 3.14159265358979 / 180 / 1.6)));
}

TEST(OrvexKeys, TheLevelStaysWithinTheHostsRange)
{
    NavigationHost h;
    CView3D& view = h.View();
    view.SetMinandMaxValuetoViewQuietly(0, 10);
    view.setdLevelToHitIfDrawingIsoSurface(view.HostMaximumValuetoView());
    h.control.BumpIsoLevel(true);
    EXPECT_DOUBLE_EQ(view.dLevelToHitIfDrawingIsoSurface(), view.HostMaximumValuetoView());
}

TEST(OrvexMouse, ALeftDragTurnsARightDragShiftsByTheNearPlane)
{
    NavigationHost h;
    CView3D& view = h.View();
    const Quaternion start = view.Rotation().CurrentQuaternion();
    // A drag whose steps repeat one point turns nothing, and each step repaints.
    h.control.pbxToDrawOn_MouseDown(1, 0, 50, 40);
    h.announced.clear();
    h.control.pbxToDrawOn_MouseMove(1, 0, 50, 40);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(view.Rotation().CurrentQuaternion()[std::size_t(i)], start[std::size_t(i)], 1e-12);
    EXPECT_EQ(h.Announced("DONE updating quaternion CView3D in MouseMove"), 1);
    EXPECT_EQ(h.Announced("DONE calling pbxToDrawOn_Paint directly in MouseMove"), 1);
    EXPECT_EQ(h.Announced("DONE LeftButtonDown MOUSEMOVE"), 1);
    // A real step turns, whatever key is held.
    h.control.pbxToDrawOn_MouseMove(1, 1 | 2, 80, 40);
    EXPECT_GT(std::abs(view.Rotation().CurrentQuaternion()[2] - start[2])
                  + std::abs(view.Rotation().CurrentQuaternion()[1] - start[1])
                  + std::abs(view.Rotation().CurrentQuaternion()[0] - start[0]),
              1e-3);

    // No button, the middle one or both leave the scene alone.
    const double x = view.Translation().X().Value();
    for (int buttons : {0, 4, 3})
        h.control.pbxToDrawOn_MouseMove(buttons, 0, 10, 10);
    EXPECT_EQ(view.Translation().X().Value(), x);

    // Across the whole picture: the width of the near plane, at any distance, also right after a
    // still picture, which leaves no drawing context current.
    // Fixed clipping planes (the options window turns the automatic ones on when it loads), so
    // that the near plane read before the drag is the one the drag measures by.
    view.setbAutoUpdateZFar(false);
    const int width = h.control.pbxToDrawOn()->width();
    for (double distance : {1.0, 3.0}) {
        if (distance > 1) {
            h.control.setSceneIsMoving(false);
            h.control.Refresh();
            ASSERT_FALSE(h.control.pbxToDrawOn()->Picture().isNull());
            ASSERT_EQ(QOpenGLContext::currentContext(), nullptr);
        }
        view.Translation().Z().SetValueQuietly(view.Translation().Z().Value() * distance);
        const double before = view.Translation().X().Value();
        const CPerspective& p = view.Perspective();
        const double nearWidth = 2 * p.ZNear() * std::tan(p.FieldofView() * M_PI / 360) * p.Aspect();
        h.control.pbxToDrawOn_MouseDown(2, 0, 0, 30);
        h.announced.clear();
        h.control.pbxToDrawOn_MouseMove(2, 0, width, 30);
        EXPECT_NEAR(view.Translation().X().Value() - before, nearWidth, nearWidth * 1e-9);
        // The shift vector first, the end of the paint's call last; the paint's own between.
        ASSERT_GE(h.announced.size(), 2);
        EXPECT_TRUE(h.announced.first().startsWith("(") && h.announced.first().contains("E+"))
            << h.announced.first().toStdString();
        EXPECT_EQ(h.announced.last(), "DONE calling pbxToDrawOn_Paint directly in MouseMove");
    }
}

TEST(OrvexPick, ADenseClusterUnderThePointerStillNamesAPoint)
{
    ControlHost h;
    h.Show();
    ASSERT_FALSE(h.SetUp(4));
    h.control.setbDrawKrigBlocks(false);
    const QImage bare = h.Picture();
    // Far more points on one spot than a fixed buffer of 64 values has room for.
    for (int i = 0; i < 200; ++i)
        h.control.addPoint(2, 2, 4, 5, "cluster", QString("P%1").arg(i), true);
    h.control.Refresh();
    int changed = 0;
    const QPoint at = MiddleOfChange(bare, h.Picture(), changed);
    ASSERT_GT(changed, 0);
    std::shared_ptr<CDataPoint> picked;
    QObject::connect(&h.control, &Orvex::dataPointPicked, [&](std::shared_ptr<CDataPoint> p) { picked = p; });
    h.control.pbxToDrawOn_MouseDown(2, 0, at.x(), at.y());
    EXPECT_NE(picked, nullptr);
    // The middle button picks nothing.
    picked.reset();
    h.control.pbxToDrawOn_MouseDown(4, 0, at.x(), at.y());
    EXPECT_EQ(picked, nullptr);
}

TEST(OrvexInset, TheInsetIsPaintedOnlyWhileShownAndDrawsTheMainCamera)
{
    ControlHost h;
    h.control.resize(420, 350);
    h.control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.control));
    ASSERT_FALSE(h.SetUp(3));
    OrvexPicture* inset = h.control.pbxYouAreHere();
    ASSERT_NE(inset, nullptr);
    EXPECT_TRUE(inset->isHidden());
    h.announced.clear();
    h.control.Refresh();
    EXPECT_EQ(h.Announced("DONE PaintViewOfView"), 0) << "a hidden inset is not painted";

    // "V" is a developer's key: for a user it does nothing.
    QTest::keyClick(h.control.pbxToDrawOn(), Qt::Key_V);
    EXPECT_TRUE(inset->isHidden());
    // In a developer's run it shows the inset in the top-left corner, a 3.5th of the control
    // each way.
    DevelopmentRun developer;
    QTest::keyClick(h.control.pbxToDrawOn(), Qt::Key_V);
    ASSERT_FALSE(inset->isHidden());
    EXPECT_EQ(inset->geometry(), QRect(0, 0, int(420 / 3.5), int(350 / 3.5)));
    h.announced.clear();
    h.control.Refresh();
    EXPECT_EQ(h.Announced("DONE PaintViewOfView"), 1);
    const QImage picture = inset->grabFramebuffer();
    Keep(picture, "orvex-inset");
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 2u) << "the background, the frustum and the cube";
    QTest::keyClick(h.control.pbxToDrawOn(), Qt::Key_V);
    EXPECT_TRUE(inset->isHidden());
}

TEST(OrvexInset, TheInsetsPlanesHoldTheScaledGrid)
{
    NavigationHost h;
    CView3D& inset = *h.View().ViewOfView();
    inset.setbAutoUpdateZFar(true);
    const CThreeDGrid& grid = h.control.getCThreeDGrid();
    const double r = grid.BoundingCube()->RadiusforBoundingSphereCenteredAtMidPoint();
    const struct {
        double t;
        double nearAfter;
    } cases[] = {{1.25 * r - 0.5, 1}, {1.25 * r, 0}, {1.25 * r + 7, 7}};
    for (const auto& c : cases) {
        inset.Translation().Z().SetValueQuietly(-c.t);
        ScenePainter::AutoUpdateViewOfViewPlanes(inset, &grid);
        EXPECT_NEAR(inset.Perspective().ZNear(), c.nearAfter, 1e-9) << c.t;
    }
    // A scene scaled up three times: the far plane moves out to the scaled grid.
    inset.Scaling().setCurrentMaximumScaleDimension(3);
    inset.Perspective().setZFar(10);
    inset.Translation().Z().SetValueQuietly(-1000);
    ScenePainter::AutoUpdateViewOfViewPlanes(inset, &grid);
    EXPECT_NEAR(inset.Perspective().ZFar(), 1000 + 3 * r, 1e-9);
}

TEST(OrvexLayout, TheSceneTakesWhatTheBasicOptionsLeaveAndTheTitlesFollowItsWidth)
{
    // A scene width of -1: what the column of the basic options leaves.
    const struct {
        int width, height;
        bool basicOptions;
        QRect scene;
    } cases[] = {
        {500, 300, true, QRect(0, 0, -1, 300)},
        {500, 300, false, QRect(0, 0, 500, 300)},
        {100, 300, true, QRect(0, 0, 10, 300)},
    };
    for (auto c : cases) {
        ControlHost h;
        // Under the toolbar.
        const int top = h.control.ToolbarBottom();
        c.scene.adjust(0, top, 0, 0);
        h.control.resize(c.width, c.height);
        h.control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.control));
        ASSERT_FALSE(h.SetUp(2));
        h.control.setAllowShowBasicOptionsFrame(c.basicOptions);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " basic " << c.basicOptions);
        // The column is as wide as it is made, or as its value-range boxes need.
        const int column = h.control.Panels().frameBasicControls->width();
        if (c.basicOptions) {
            EXPECT_GE(column, Orvex::kBasicPanelWidth);
        }
        if (c.scene.width() < 0)
            c.scene.setWidth(c.width - column);
        EXPECT_EQ(h.control.pbxToDrawOn()->geometry(), c.scene);
        // The legend box at the scene's right, as wide as the column.
        EXPECT_EQ(h.control.pbxLegend()->isHidden(), !c.basicOptions);
        if (c.basicOptions)
            EXPECT_EQ(h.control.pbxLegend()->geometry().left(), c.scene.right() + 1);
        const QLineEdit* title = h.control.txtMainTitle();
        EXPECT_EQ(title->geometry().top(), top + std::lround(0.05 * c.scene.width()));
        EXPECT_NEAR(title->geometry().center().x(), c.scene.center().x(), 1) << "centred";
        EXPECT_GT(h.control.txtSubTitle()->geometry().top(), title->geometry().top());
    }
}

TEST(OrvexLayout, TheLegendStartsATenthDownOrUnderItsLabelAndNothingIsArrangedBeforeAGrid)
{
    ControlHost h;
    h.control.resize(520, 300);
    h.control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.control));
    const QRect before = h.control.pbxToDrawOn()->geometry();
    h.control.arrangeControls();
    EXPECT_EQ(h.control.lblLoading()->text(), "Nothing Loaded");
    EXPECT_EQ(h.control.pbxToDrawOn()->geometry(), before);

    ASSERT_FALSE(h.SetUp(2));
    h.control.setLegendTypeToDefault();
    const graphics::clsMapStructure& legend = h.control.LegendMapStructure();
    const double boxHeight = h.control.pbxLegend()->height();
    // The box's scale runs upward from 0 at its top edge.
    EXPECT_LT(legend.LegendTop, -0.1 * boxHeight) << "lowered by the label";
    h.control.setbLetUserEditLegend(false);
    EXPECT_DOUBLE_EQ(legend.LegendTop, -0.1 * boxHeight);
    EXPECT_DOUBLE_EQ(legend.LegendHeight, -0.8 * boxHeight);
    EXPECT_TRUE(h.control.findChild<QLabel*>("lblEditLegend")->isHidden());
    // The legend is drawn: its box holds more than its background.
    const QImage drawn = h.control.pbxLegend()->grab().toImage();
    Keep(drawn, "orvex-legend");
    std::set<QRgb> colours;
    for (int y = 0; y < drawn.height(); ++y)
        colours.insert(drawn.pixel(drawn.width() / 8, y));
    EXPECT_GT(colours.size(), 3u);
}

TEST(OrvexLegend, AClickOnTheLegendOpensTheControlsManagerWhoseApplyColoursTheScene)
{
    ControlHost h;
    h.control.resize(520, 300);
    h.control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.control));
    ASSERT_FALSE(h.SetUp(2));
    frmLegendManager* manager = h.control.LegendManager();
    ASSERT_NE(manager, nullptr) << "made at the first show while the user may edit";
    EXPECT_TRUE(manager->isHidden());
    QTest::mouseClick(h.control.pbxLegend(), Qt::LeftButton);
    EXPECT_TRUE(manager->isVisible());

    // "Apply" with the categorical default: the control's legend becomes that one.
    const auto before = h.control.cLegend();
    manager->findChild<QComboBox*>("cmbLegends")->setCurrentText("Default Categorical");
    manager->cmbLegends_Click();
    manager->Command2_Click();
    ASSERT_NE(h.control.cLegend(), before);
    EXPECT_EQ(h.control.cLegend()->Style(), graphics::LS_CATEGORICAL);

    // No more editing: the manager goes, and a click opens nothing.
    h.control.setbLetUserEditLegend(false);
    EXPECT_TRUE(manager->isHidden());
    QTest::mouseClick(h.control.pbxLegend(), Qt::LeftButton);
    EXPECT_TRUE(manager->isHidden());
}

// The default legend brings an open manager back to its first entry; a hidden one is replaced
// by a new manager over the same legends, which opens on the default.
TEST(OrvexLegend, TheDefaultLegendResetsAnOpenManagerAndReplacesAHiddenOne)
{
    ControlHost h;
    h.Show();
    ASSERT_FALSE(h.SetUp(2));
    QTest::mouseClick(h.control.pbxLegend(), Qt::LeftButton);
    frmLegendManager* open = h.control.LegendManager();
    ASSERT_TRUE(open && open->isVisible());
    auto* list = open->findChild<QComboBox*>("cmbLegends");
    list->setCurrentText("Default Categorical");
    open->cmbLegends_Click();
    open->Command2_Click();
    ASSERT_EQ(h.control.cLegend()->Style(), graphics::LS_CATEGORICAL);

    h.control.setLegendTypeToDefault();
    EXPECT_EQ(h.control.cLegend()->Style(), graphics::LS_CONTINUOUS);
    EXPECT_EQ(h.control.LegendManager(), open);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(list->currentText(), "Default Continuous");

    list->setCurrentText("Default Categorical");
    open->cmbLegends_Click();
    open->hide();
    graphics::colLegends* legends = &h.control.EditableLegends();
    h.control.setLegendTypeToDefault();
    frmLegendManager* fresh = h.control.LegendManager();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, open);
    EXPECT_TRUE(fresh->isHidden());
    EXPECT_EQ(&h.control.EditableLegends(), legends);
    QTest::mouseClick(h.control.pbxLegend(), Qt::LeftButton);
    ASSERT_TRUE(fresh->isVisible());
    EXPECT_EQ(fresh->findChild<QComboBox*>("cmbLegends")->currentText(), "Default Continuous");
}

// The options window's entry for the number of mirror reflections shows, with its label, only
// while the host allows it; what the user types there reaches the view.
TEST(OrvexOptions, TheMirrorCountEntryShowsOnlyWhileAllowed)
{
    ControlHost h;
    h.Show();
    ASSERT_FALSE(h.SetUp(2));
    frmOptions& options = *h.control.OptionsDialog();
    EXPECT_FALSE(h.control.bAllowSettingNumberMirrorReflections());
    h.control.ShowOptionsDialog(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
    QLineEdit* count = options.txtControl(options.idxTxtNumberMirrorReflections);
    EXPECT_TRUE(count->isHidden());
    EXPECT_TRUE(options.lblNumberOfMirrors()->isHidden());

    h.control.setbAllowSettingNumberMirrorReflections(true);
    EXPECT_TRUE(h.control.bAllowSettingNumberMirrorReflections());
    EXPECT_FALSE(count->isHidden());
    EXPECT_FALSE(options.lblNumberOfMirrors()->isHidden());
    EXPECT_EQ(options.lblNumberOfMirrors()->text(), "Number of times to reflect in mirror(s)");
    EXPECT_GE(count->y(), options.lblNumberOfMirrors()->geometry().bottom()) << "under its label";
    count->setText("3");
    QTest::keyClick(count, Qt::Key_Return);
    EXPECT_EQ(h.control.getCView3D().NumberTimesMirrorsReflect(), 3);

    h.control.setbAllowSettingNumberMirrorReflections(false);
    EXPECT_FALSE(h.control.bAllowSettingNumberMirrorReflections());
    EXPECT_TRUE(count->isHidden());
    EXPECT_TRUE(options.lblNumberOfMirrors()->isHidden());
}

// Where the options window stands: beside the scene on the side with room, else over the
// screen's right edge, never above the screen's top.
TEST(OrvexOptions, TheWindowStandsBesideTheSceneOnTheScreen)
{
    const QRect screen(0, 0, 1600, 1200);
    const QSize window(690, 580);
    const struct {
        QRect view;
        QPoint expected;
    } cases[] = {
        {QRect(10, 100, 700, 500), QPoint(710, 100)},   // room at the right
        {QRect(800, 100, 700, 500), QPoint(110, 100)},  // room at the left only
        {QRect(300, 100, 1000, 500), QPoint(910, 100)}, // no room either side: at the screen's edge
        {QRect(10, -50, 700, 500), QPoint(710, 0)},     // a view above the screen's top
        {QRect(10, 900, 700, 500), QPoint(710, 620)},   // a view low on the screen
    };
    for (const auto& c : cases)
        EXPECT_EQ(Orvex::OptionsPlaceBeside(c.view, window, screen), c.expected) << c.view.x() << "," << c.view.y();
}

TEST(OrvexMode, AnIsosurfaceNeedsTwoLevelsEachWayAndAThinGridShowsItsBlocks)
{
    ControlHost h;
    ASSERT_FALSE(h.control.setupGrid(1, 5, 1, 0, 0, 0, 1, 1, 1, 0, 10, false));
    CView3D& view = h.control.getCView3D();
    EXPECT_FALSE(view.bDrawIsoSurface()) << "the first show keeps a thin grid on its blocks";
    {
        ui::ScriptedAnswererGuard answers;
        answers->AnswerMessage(ui::MsgResult::Ok,
                               "It is not possible to do isosurfaces because there are not enough x levels (1), and "
                               "not enough z levels (1). There must be at least two levels in each direction.");
        h.control.setModeDrawIsosurface(true);
    }
    EXPECT_FALSE(view.bDrawIsoSurface());

    ASSERT_FALSE(h.control.setupGrid(3, 3, 3, 0, 0, 0, 1, 1, 1, 0, 10, false));
    h.control.setModeDrawIsosurface(true);
    EXPECT_TRUE(view.bDrawIsoSurface());
    h.control.setModeDrawIsosurface(false);
    EXPECT_FALSE(view.bDrawIsoSurface());
}
