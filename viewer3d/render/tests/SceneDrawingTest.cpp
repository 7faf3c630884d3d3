#include "GLSceneFixture.h"

#include "viewer3d/scene/clsFrustrum.h"

#include <QDir>

#include "platform/testsupport/TempFolder.h"
#include "viewer3d/scene/clsImageTexture.h"

#include <GL/glu.h>

#include <gtest/gtest.h>

namespace {

using namespace viewer3d;
using namespace viewer3d::testing;

constexpr long kBackground = 10 + (20 << 8) + (30 << 16);

// The pixels of a picture that are not the background.
int Covered(const QImage& image, const QColor& background)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) != background;
    return n;
}

int CountColour(const QImage& image, const QColor& colour, int tolerance = 2)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += SameColour(image.pixelColor(x, y), colour.red(), colour.green(), colour.blue(), tolerance);
    return n;
}

TEST(SceneDrawing, TheCapabilityCheckWantsACompatibilityContextWithDepthAndStencil)
{
    struct Case {
        int major, minor;
        QSurfaceFormat::OpenGLContextProfile profile;
        int colourPerChannel, depth, stencil;
        bool can;
    };
    const Case cases[] = {
        {2, 1, QSurfaceFormat::CompatibilityProfile, 8, 16, 1, true},
        {4, 5, QSurfaceFormat::CompatibilityProfile, 8, 24, 8, true},
        {4, 5, QSurfaceFormat::CoreProfile, 8, 24, 8, false},
        {2, 0, QSurfaceFormat::NoProfile, 8, 16, 1, false},
        {2, 1, QSurfaceFormat::NoProfile, 5, 16, 1, false}, // 15 colour bits
        {3, 0, QSurfaceFormat::NoProfile, 8, 8, 1, false},
        {3, 0, QSurfaceFormat::NoProfile, 8, 16, 0, false},
    };
    for (const Case& c : cases) {
        QSurfaceFormat f;
        f.setRenderableType(QSurfaceFormat::OpenGL);
        f.setVersion(c.major, c.minor);
        f.setProfile(c.profile);
        f.setRedBufferSize(c.colourPerChannel);
        f.setGreenBufferSize(c.colourPerChannel);
        f.setBlueBufferSize(c.colourPerChannel);
        f.setDepthBufferSize(c.depth);
        f.setStencilBufferSize(c.stencil);
        EXPECT_EQ(SetupPixelFormat(f), c.can) << c.major << "." << c.minor << " " << c.colourPerChannel;
    }
    GLTarget target;
    ASSERT_TRUE(target.ok);
    EXPECT_TRUE(SetupPixelFormat(target.context->format()));
}

TEST(SceneDrawing, ConstantBlocksShowTheLegendColourOnTheBackground)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    HostedGrid h(2, 2, 2);
    h.Fill([](const Vertex3&) { return 3.0; });
    h.Range(1, 4);
    h.view.setBackgroundColor(kBackground);
    h.Decide();
    const QImage image = h.Paint(target);
    Keep(image, "constant-blocks");
    const QColor legend = h.LegendColour(3);
    EXPECT_TRUE(SameColour(image.pixelColor(100, 100), legend.red(), legend.green(), legend.blue()))
        << image.pixelColor(100, 100).name().toStdString();
    EXPECT_TRUE(SameColour(image.pixelColor(2, 2), 10, 20, 30, 0)) << image.pixelColor(2, 2).name().toStdString();
}

// The default view looks down on the grid with z up the screen: the top layer's colour lies
// above the bottom layer's, and the top face of the grid is seen.
TEST(SceneDrawing, TheDefaultViewShowsTheGridsTopWithZUpTheScreen)
{
    GLTarget target(300);
    ASSERT_TRUE(target.ok);
    HostedGrid h(4, 4, 3);
    h.Fill([](const Vertex3& c) { return c.z < 1 ? 1.0 : c.z < 2 ? 2.0 : 3.0; });
    h.Range(1, 3);
    h.Decide();
    const QImage image = h.Paint(target, [&] {
        SpitOutOpenGLCode_WireFrame(*h.grid.BoundingCube(), nullptr, false, false, 1, false, false, false, 0x000000);
    });
    Keep(image, "default-view");

    const QColor top = h.LegendColour(3), bottom = h.LegendColour(1);
    int topRow = -1, bottomRow = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (SameColour(c, top.red(), top.green(), top.blue(), 2) && topRow < 0)
                topRow = y;
            if (SameColour(c, bottom.red(), bottom.green(), bottom.blue(), 2))
                bottomRow = y;
        }
    ASSERT_GE(topRow, 0);
    ASSERT_GE(bottomRow, 0);
    EXPECT_LT(topRow, bottomRow); // image rows run downwards
    // Looking down, the top layer covers far more of the picture than the sides of the bottom one.
    EXPECT_GT(CountColour(image, top), 2 * CountColour(image, bottom));

    // The turn itself: the grid's z axis points up the screen and towards the camera.
    std::array<double, 16> m{};
    h.view.Rotation().GetRotationMatrix(m);
    EXPECT_GT(m[9], 0.5);  // eye y of the z axis
    EXPECT_GT(m[10], 0.3); // eye z of the z axis
}

// Faces between neighbouring blocks are left out, but a missing block opens the top of the
// block below.
TEST(SceneDrawing, AMissingBlockShowsWhatLiesBehindIt)
{
    GLTarget target(300);
    ASSERT_TRUE(target.ok);
    HostedGrid h(4, 4, 3);
    h.Fill([](const Vertex3& c) { return c.z < 1 ? 1.0 : c.z < 2 ? 2.0 : 3.0; });
    h.Range(1, 3);
    h.includes(long(h.grid.NodeNumber(2, 2, 3))) = false;
    h.Decide();
    // Straight down on the grid.
    h.view.Rotation().resetQuaternionToDefault();
    h.view.Translation().X().SetValueQuietly(-2);
    h.view.Translation().y().SetValueQuietly(-2);
    QPoint hole;
    const QImage image = h.Paint(target, [&] {
        GLdouble model[16], projection[16], wx, wy, wz;
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        // The middle of the hole's floor: the top of the block below.
        gluProject(1.5, 1.5, 2, model, projection, viewport, &wx, &wy, &wz);
        hole = QPoint(int(wx), target.size - 1 - int(wy));
    });
    Keep(image, "hole-in-top-layer");
    const QColor middle = h.LegendColour(2);
    EXPECT_TRUE(SameColour(image.pixelColor(hole), middle.red(), middle.green(), middle.blue(), 2))
        << image.pixelColor(hole).name().toStdString();
}

TEST(SceneDrawing, RemediationBlocksOnlyWhereTheRemediationValueIsNotZero)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    HostedGrid h(2, 2, 2);
    h.Fill([](const Vertex3&) { return 3.0; });
    h.Range(1, 4);
    // Only the upper four nodes are to be remediated.
    h.Fill([](const Vertex3& c) { return c.z > 1 ? 3.0 : 3.0; });
    for (long k = 1; k <= 2; ++k)
        for (long j = 1; j <= 2; ++j)
            for (long i = 1; i <= 2; ++i)
                h.remediation(long(h.grid.NodeNumber(i, j, k))) = k == 2 ? 1 : 0;
    const long grey = 100 + (100 << 8) + (100 << 16);
    h.Decide(true, grey);
    const QImage image = h.Paint(target);
    Keep(image, "remediation-blocks");
    EXPECT_GT(CountColour(image, QColor(100, 100, 100), 0), 500);
    EXPECT_EQ(CountColour(image, h.LegendColour(3)), 0);

    // The lower half alone covers less of the picture than the whole grid would.
    HostedGrid all(2, 2, 2);
    all.Fill([](const Vertex3&) { return 3.0; });
    for (double& r : all.remediation)
        r = 1;
    all.Decide(true, grey);
    const QImage whole = all.Paint(target);
    EXPECT_GT(CountColour(whole, QColor(100, 100, 100), 0), CountColour(image, QColor(100, 100, 100), 0) + 500);
}

// Half-transparent blocks blend the same whatever order the grid lists them in: drawn back to
// front.
TEST(SceneDrawing, TransparentBlocksAreDrawnBackToFront)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    QImage pictures[2];
    for (int depth = 0; depth < 2; ++depth) {
        // Upwards the grid lists its lower layer first; as depths it lists the upper layer first.
        HostedGrid h(3, 3, 2, depth == 1);
        h.Fill([depth](const Vertex3& c) { return (c.z > (depth ? -1 : 1)) ? 2.0 : 1.0; });
        h.Range(1, 2);
        // The depth grid stands two lower: the camera comes down with it.
        if (depth == 1)
            h.view.Translation().Z().SetValueQuietly(h.view.Translation().Z().Value() + 2);
        h.grid.setBlockAlphaForTransparency(0.5);
        h.Decide();
        ASSERT_EQ(h.grid.Decided(false).ShownCount(), 18);
        EXPECT_EQ(h.grid.NodeCentre(1, 1, 1).z > h.grid.NodeCentre(3, 3, 2).z, depth == 1);
        pictures[depth] = h.Paint(target);
    }
    Keep(pictures[1], "transparent-blocks");
    int differing = 0;
    for (int y = 0; y < target.size; ++y)
        for (int x = 0; x < target.size; ++x) {
            const QColor a = pictures[0].pixelColor(x, y), b = pictures[1].pixelColor(x, y);
            differing += !SameColour(a, b.red(), b.green(), b.blue(), 3);
        }
    EXPECT_LT(differing, 20);
}

TEST(SceneDrawing, TheFrustumDrawsItsSidesAndArrowWithCullingRestored)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    InitializeOpenGLState(target.size, target.size, true, true, false, true, true, true);
    ClearToBackground(0xFFFFFF);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-12, 12, -12, 12, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Seen from the side: the line of sight runs left to right across the picture.
    glRotated(90, 0, 1, 0);
    clsFrustrum f;
    f.SetValues(45, 1, 1, 10);
    WriteOut_OpenGL_WITHGLBEGIN(f, true, true, true);
    glFinish();
    const QImage image = target.Image();
    Keep(image, "frustum");
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_GT(Covered(image, Qt::white), 1000);
    // The black border is drawn.
    EXPECT_GT(CountColour(image, Qt::black), 20);
}

} // namespace

namespace {

using namespace viewer3d;
using namespace viewer3d::testing;

// A blob of high values is seen from outside; a flat level across the grid is an open sheet
// and is seen from either side, although the scene culls back faces (the blocks are closed).
TEST(IsosurfaceDrawing, AClosedSurfaceAndAnOpenSheetAreBothSeen)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    HostedGrid blob(6, 6, 6);
    blob.Fill([](const Vertex3& c) {
        const double dx = c.x - 3, dy = c.y - 3, dz = c.z - 3;
        return 3 - std::sqrt(dx * dx + dy * dy + dz * dz);
    });
    blob.Range(-3, 3);
    blob.view.setbDrawIsoSurface(true);
    blob.view.setdLevelToHitIfDrawingIsoSurface(1.5);
    blob.Decide();
    ASSERT_TRUE(blob.grid.ShowsIsosurface());
    ASSERT_FALSE(blob.grid.IsosurfaceTriangles().empty());
    const QImage image = blob.Paint(target);
    Keep(image, "isosurface-blob");
    const QColor level = blob.LegendColour(1.5);
    EXPECT_TRUE(SameColour(image.pixelColor(100, 100), level.red(), level.green(), level.blue(), 2))
        << image.pixelColor(100, 100).name().toStdString();
    EXPECT_TRUE(SameColour(image.pixelColor(2, 2), 255, 255, 255, 0));

    // A level across the grid, values rising downwards (-1) or upwards (1): the camera looks
    // down on its lower or its higher side.
    for (const double sign : {-1.0, 1.0}) {
        HostedGrid flat(6, 6, 6);
        flat.Fill([&](const Vertex3& p) { return sign * p.z; });
        flat.Range(-6, 6);
        flat.view.setbDrawIsoSurface(true);
        flat.view.setdLevelToHitIfDrawingIsoSurface(sign * 3);
        flat.Decide();
        const QImage level = flat.Paint(target);
        const QColor centre = level.pixelColor(100, 100);
        EXPECT_FALSE(SameColour(centre, 255, 255, 255, 0)) << sign;
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << "the blocks keep their culling";
        // Lit from either side, not left dark: the level's own colour.
        const QColor own = flat.LegendColour(sign * 3);
        EXPECT_TRUE(SameColour(centre, own.red(), own.green(), own.blue(), 2))
            << centre.name().toStdString() << " " << own.name().toStdString();
    }
}

} // namespace

namespace {

using namespace viewer3d;
using namespace viewer3d::testing;

// A grid of three layers valued 1, 2 and 3 from the bottom.
HostedGrid* Layered(HostedGrid& h)
{
    h.Fill([](const Vertex3& c) { return c.z < 1 ? 1.0 : c.z < 2 ? 2.0 : 3.0; });
    h.Range(1, 3);
    return &h;
}

TEST(SceneLighting, AClipPlaneRemovesTheBlocksBelowItsHeight)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    HostedGrid h(4, 4, 3);
    Layered(h);
    h.Decide();
    const QColor bottom = h.LegendColour(1), middle = h.LegendColour(2);
    const QImage whole = h.Paint(target);
    ASSERT_GT(CountColour(whole, bottom), 100);
    // Keeps a x + b y + c z + d >= 0: z >= 1.
    h.view.clipPlaneInfo().setPlane_c(0, 1);
    h.view.clipPlaneInfo().setPlane_d(0, -1);
    h.view.clipPlaneInfo().setClipPlaneEnabled(0, true);
    const QImage clipped = h.Paint(target, [&] {
        // Drawn after the blocks, the frame is not clipped.
        SpitOutOpenGLCode_WireFrame(*h.grid.BoundingCube(), nullptr, false, false, 1, false, false, false, 0x000000);
    });
    Keep(clipped, "clipped-blocks");
    EXPECT_EQ(CountColour(clipped, bottom), 0);
    EXPECT_GT(CountColour(clipped, middle), 100);
    // The frame's lower edges, below the plane, still show.
    const QImage frameOnly = [&] {
        PaintScene(target, h.view, h.grid.BoundingCube(), [&] {
            SpitOutOpenGLCode_WireFrame(*h.grid.BoundingCube(), nullptr, false, false, 1, false, false, false, 0x000000);
        });
        return target.Image();
    }();
    int lowFrame = 0;
    for (int y = 0; y < target.size; ++y)
        for (int x = 0; x < target.size; ++x)
            lowFrame += frameOnly.pixelColor(x, y) == Qt::black && clipped.pixelColor(x, y) == Qt::black;
    EXPECT_GT(lowFrame, CountColour(frameOnly, Qt::black) / 2);
    EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE0));
}

TEST(SceneLighting, LightMaterialAndFogChangeWhatTheBlocksShow)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    HostedGrid h(2, 2, 2);
    h.Fill([](const Vertex3&) { return 3.0; });
    h.Range(1, 4);
    h.Decide();
    const QColor legend = h.LegendColour(3);
    CLighting& light = h.view.LightingProperties();

    // Lit, the faces turned differently to the light differ in brightness, in the legend's hue.
    light.setIsLightingEnabled(true);
    const QImage lit = h.Paint(target);
    Keep(lit, "lit-blocks");
    QSet<QRgb> shades;
    for (int y = 0; y < target.size; ++y)
        for (int x = 0; x < target.size; ++x)
            if (lit.pixel(x, y) != qRgb(255, 255, 255))
                shades.insert(lit.pixel(x, y));
    EXPECT_GE(shades.size(), 2);
    EXPECT_FALSE(SameColour(lit.pixelColor(100, 100), legend.red(), legend.green(), legend.blue(), 2));

    // With every light off, only the scene's ambient light is left: darker everywhere.
    light.setbLightIsEnabled(0, false);
    const QImage dark = h.Paint(target);
    EXPECT_LT(dark.pixelColor(100, 100).value(), lit.pixelColor(100, 100).value());
    light.setbLightIsEnabled(0, true);

    // A preset material paints over the legend's colour: emerald is green.
    light.setbUsePredefinedMaterial(true);
    light.setCurrentSelectedmaterialIfbUsematerial(enmMaterial_Emerald);
    const QImage emerald = h.Paint(target);
    const QColor e = emerald.pixelColor(100, 100);
    EXPECT_GT(e.green(), e.red());
    EXPECT_GT(e.green(), e.blue());
    light.setbUsePredefinedMaterial(false);
    light.setIsLightingEnabled(false);

    // Thick fog hides the blocks in its colour; the lighting leaves fog switched off again.
    light.setbFogEnabled(true);
    light.setFogDensity_Exp_andExp2_Only(1);
    light.setFogColor_SendRGB(0, 0, 1);
    const QImage fog = h.Paint(target);
    EXPECT_TRUE(SameColour(fog.pixelColor(100, 100), 0, 0, 255, 2)) << fog.pixelColor(100, 100).name().toStdString();
    EXPECT_FALSE(glIsEnabled(GL_FOG));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}

} // namespace

namespace {

using namespace viewer3d;
using namespace viewer3d::testing;

// The cube's filled top face takes the picture of its texture, modulated by white.
TEST(CubeFrame, TheFilledFaceCarriesTheTexturePicture)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    testsupport::TempFolder folder;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor(0, 200, 0));
    const QString file = folder.path() + "/texture.png";
    ASSERT_TRUE(picture.save(file));
    clsImageTexture texture;
    texture.setPictureFile(file);

    HostedGrid h(2, 2, 2);
    h.view.Rotation().resetQuaternionToDefault();
    h.view.Translation().X().SetValueQuietly(-1);
    h.view.Translation().y().SetValueQuietly(-1);
    const auto paint = [&](bool useTexture) {
        PaintScene(target, h.view, h.grid.BoundingCube(), [&] {
            SpitOutOpenGLCode_WireFrame(*h.grid.BoundingCube(), &texture, useTexture, true, 1, false, false, false, 0x000000);
        });
        return target.Image();
    };
    const QImage plain = paint(false), textured = paint(true);
    Keep(textured, "textured-face");
    EXPECT_TRUE(SameColour(plain.pixelColor(100, 100), 255, 255, 255, 0));
    EXPECT_TRUE(SameColour(textured.pixelColor(100, 100), 0, 200, 0, 2))
        << textured.pixelColor(100, 100).name().toStdString();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

} // namespace

namespace {

using namespace viewer3d;
using namespace viewer3d::testing;

// Lit, a blob shaded smoothly from the field's gradients shows many more shades than one shaded
// flat, triangle by triangle.
TEST(IsosurfaceDrawing, SmoothNormalsAndShadingShadeTheSurfaceEvenly)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    int shades[2] = {0, 0};
    for (int smooth = 0; smooth < 2; ++smooth) {
        HostedGrid blob(8, 8, 8);
        blob.Fill([](const Vertex3& c) {
            const double dx = c.x - 4, dy = c.y - 4, dz = c.z - 4;
            return 4 - std::sqrt(dx * dx + dy * dy + dz * dz);
        });
        blob.Range(-4, 4);
        blob.view.setbDrawIsoSurface(true);
        blob.view.setbUseFancyVertexNormalCalculation(smooth == 1);
        blob.view.setdLevelToHitIfDrawingIsoSurface(1.5);
        blob.view.LightingProperties().setIsLightingEnabled(true);
        blob.view.LightingProperties().setenmShadingModel(smooth ? enmShadingModel_Smooth : enmShadingModel_Flat);
        blob.Decide();
        const QImage image = blob.Paint(target);
        Keep(image, smooth ? "isosurface-smooth" : "isosurface-flat");
        // Lit, the surface keeps the hue of its level's colour, also in the second drawing of
        // the context.
        const QColor level = blob.LegendColour(1.5), centre = image.pixelColor(100, 100);
        EXPECT_LE(std::abs(centre.hsvHue() - level.hsvHue()), 10) << centre.name().toStdString();
        EXPECT_GT(centre.hsvSaturation(), 128);
        QSet<QRgb> colours;
        for (int y = 0; y < target.size; ++y)
            for (int x = 0; x < target.size; ++x)
                colours.insert(image.pixel(x, y));
        shades[smooth] = int(colours.size());
    }
    EXPECT_GT(shades[1], 2 * shades[0]);
}

} // namespace

namespace {

using namespace viewer3d;
using namespace viewer3d::testing;

// The grid's picture, red on its left half and blue on its right, lies on the blocks across
// the view's texture plane, as often as the view asks, in the paste mode of the request.
TEST(BlockTexture, ThePictureLiesOnTheChosenPlaneInThePasteMode)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    testsupport::TempFolder folder;
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, QColor(255, 0, 0));
    picture.setPixelColor(1, 0, QColor(0, 0, 255));
    const QString file = folder.path() + "/halves.png";
    ASSERT_TRUE(picture.save(file));

    struct Case {
        long plane;
        double repeats;
        long howToPaste;
        Vertex3 a, b; // two points of the top face
        QColor atA, atB;
    };
    const QColor red(255, 0, 0), blue(0, 0, 255);
    const Case cases[] = {
        {0, 1, 7681 /* GL_REPLACE */, {0.5, 1.5, 2}, {1.5, 0.5, 2}, red, blue},
        {2, 1, 7681, {0.5, 1.5, 2}, {1.5, 0.5, 2}, blue, red},
        {0, 2, 8449 /* GL_DECAL */, {0.25, 1, 2}, {1.25, 1, 2}, red, red},
        {0, 2, 8449, {0.75, 1, 2}, {1.75, 1, 2}, blue, blue},
    };
    for (const Case& c : cases) {
        HostedGrid h(2, 2, 2);
        h.Fill([](const Vertex3&) { return 3.0; });
        h.Range(1, 4);
        auto texture = std::make_shared<clsImageTexture>();
        texture->setPictureFile(file);
        h.grid.setImageTexture(texture);
        h.view.setWhichPlaneToPasteTextureOn(c.plane);
        h.view.setNumberTimesTextureWidthFitsinBoundingCube(c.repeats);
        h.holder.SpitOutOpenGLCode(&h.grid, 100, 100, &h.view, false, -1, c.howToPaste);
        h.view.Rotation().resetQuaternionToDefault();
        h.view.Translation().X().SetValueQuietly(-1);
        h.view.Translation().y().SetValueQuietly(-1);
        QPoint a, b;
        const QImage image = h.Paint(target, [&] {
            a = PixelOf(c.a, target.size);
            b = PixelOf(c.b, target.size);
        });
        Keep(image, QString("textured-blocks-%1").arg(c.plane));
        const QColor pa = image.pixelColor(a), pb = image.pixelColor(b);
        EXPECT_TRUE(SameColour(pa, c.atA.red(), c.atA.green(), c.atA.blue(), 12))
            << c.plane << " " << c.repeats << " " << pa.name().toStdString();
        EXPECT_TRUE(SameColour(pb, c.atB.red(), c.atB.green(), c.atB.blue(), 12))
            << c.plane << " " << c.repeats << " " << pb.name().toStdString();
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
    }

    // Modulated, the legend's colour keeps only the picture's red there; without a readable
    // picture the blocks keep the legend's colour.
    for (const QString& name : {file, folder.path() + "/missing.png"}) {
        HostedGrid h(2, 2, 2);
        h.Fill([](const Vertex3&) { return 3.0; });
        h.Range(1, 4);
        auto texture = std::make_shared<clsImageTexture>();
        texture->setPictureFile(name);
        h.grid.setImageTexture(texture);
        h.Decide();
        h.view.Rotation().resetQuaternionToDefault();
        h.view.Translation().X().SetValueQuietly(-1);
        h.view.Translation().y().SetValueQuietly(-1);
        QPoint a;
        const QImage image = h.Paint(target, [&] { a = PixelOf({0.5, 1, 2}, target.size); });
        const QColor legend = h.LegendColour(3), p = image.pixelColor(a);
        if (name == file)
            EXPECT_TRUE(SameColour(p, legend.red(), 0, 0, 3)) << p.name().toStdString();
        else
            EXPECT_TRUE(SameColour(p, legend.red(), legend.green(), legend.blue(), 2)) << p.name().toStdString();
    }
}

// A see-through blob blends its far side under its near side whichever way it is turned: the
// triangles are drawn back to front.
TEST(IsosurfaceDrawing, ASeeThroughSurfaceBlendsItsFarSideUnderItsNearSide)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    for (double turn : {0.0, 180.0}) {
        HostedGrid blob(6, 6, 6);
        blob.Fill([](const Vertex3& c) {
            const double dx = c.x - 3, dy = c.y - 3, dz = c.z - 3;
            return 3 - std::sqrt(dx * dx + dy * dy + dz * dz);
        });
        blob.Range(-3, 3);
        blob.view.setbDrawIsoSurface(true);
        blob.view.setdLevelToHitIfDrawingIsoSurface(1.5);
        blob.view.setbTransparencyDependsonValue(true);
        blob.Decide();
        const double alpha = blob.grid.IsosurfaceAlpha();
        ASSERT_GT(alpha, 0.05);
        ASSERT_LT(alpha, 0.95);
        blob.view.Rotation().resetQuaternionToDefault();
        blob.view.Rotation().setXAngle_Degrees(turn);
        blob.view.Translation().X().SetValueQuietly(-3);
        blob.view.Translation().y().SetValueQuietly(-3);
        const QImage image = blob.Paint(target);
        Keep(image, QString("see-through-blob-%1").arg(int(turn)));
        const QColor level = blob.LegendColour(1.5);
        // Two layers over white.
        const auto twice = [&](int c) { return int(std::lround(c * alpha + (c * alpha + 255 * (1 - alpha)) * (1 - alpha))); };
        const QColor centre = image.pixelColor(100, 100);
        EXPECT_TRUE(SameColour(centre, twice(level.red()), twice(level.green()), twice(level.blue()), 4))
            << turn << " " << centre.name().toStdString() << " alpha " << alpha << " level "
            << level.name().toStdString();
    }
}

} // namespace
