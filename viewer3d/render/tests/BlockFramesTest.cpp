// The frames of a small plan and a small grid of several layers, drawn as the view draws its
// blocks (opaque and seen through, lit and unlit, under materials of their own, mirrored, from above, from
// below, from the side and turned), held to recorded pictures. A frame may differ from its
// recorded picture only where two drawings of the same surface legitimately part: on a block's
// edge, where one pixel's centre lies on the boundary between two faces and which of them covers
// it is the rasterizer's choice. Such a pixel takes the colour of a neighbouring pixel, so a pixel
// that matches none of its recorded 3 x 3 neighbourhood is a fault, and so is more than a thin
// seam of edge pixels.
//
// The opaque frames and those under a preset material (also one the light passes through, whose
// faces go in the order they always went) are the pictures of the drawing as it stood before it
// was made faster. The frames seen through were recorded again when their faces came to be laid
// in the grid's own order, far to near, instead of by the depths of their centres: where the two
// orders part (faces that overlap at an edge or a corner) the new order is the right blend, and
// two faces in one plane (the wall between two blocks, both drawn where nothing is culled) are
// now laid as the same two triangles, so that the nearer block's, laid after the farther's, is
// always the one the depth test hides, where a rounding decided it face by face before. The
// pictures of the depth-sorted drawing are kept in frames/centre-depth/ beside them.
//
// PLEXA_WRITE_BLOCK_FRAMES=<folder> writes the frames into that folder instead of comparing them.

#include "GLSceneFixture.h"

#include "viewer3d/render/ScenePainter.h"
#include "viewer3d/scene/PointGroups.h"
#include "viewer3d/scene/SelectionNames.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

#ifndef PLEXA_BLOCK_FRAMES_DIR
#error "the folder of the recorded frames is not given"
#endif

namespace blockframes {

using namespace viewer3d;
using namespace viewer3d::testing;

constexpr long kBackground = 40 + (30 << 8) + (20 << 16);

// Lit as the view is once it is first shown, unlit, seen through (by the block alpha or by value),
// the remediation blocks; and lit otherwise: a material of its own, fog, a second light, a shine.
enum class Look {
    Opaque,
    OpaqueUnlit,
    SeeThrough,
    SeeThroughByValue,
    Remediation,
    Material,
    Fog,
    TwoLights,
    Shine,
    // A preset the light passes through (its alpha below 1), and one it does not.
    Emerald,
    Copper,
    // Seen through by the block alpha under a material of its own, which a texture cannot carry;
    // in a fog thick enough to show on the small grid, and under two lights brighter than a
    // texture's scale: each block's faces one by one, as the texture cannot carry them either.
    SeeThroughMaterial,
    SeeThroughFog,
    SeeThroughTwoLights
};
enum class Camera { Above, Below, Turned, Side };

struct Frame {
    const char* name;
    long nx, ny, nz;
    Look look;
    Camera camera;
    // Below 0 the grid is mirrored in z: a face turned towards the eye shows clockwise.
    double scaleZ = 1;
};

const Frame kFrames[] = {
    {"plan-opaque-above", 12, 9, 1, Look::Opaque, Camera::Above},
    {"plan-opaque-below", 12, 9, 1, Look::Opaque, Camera::Below},
    {"plan-opaque-turned", 12, 9, 1, Look::Opaque, Camera::Turned},
    {"plan-unlit-turned", 12, 9, 1, Look::OpaqueUnlit, Camera::Turned},
    {"plan-seethrough-above", 12, 9, 1, Look::SeeThrough, Camera::Above},
    {"plan-seethrough-turned", 12, 9, 1, Look::SeeThrough, Camera::Turned},
    {"plan-byvalue-below", 12, 9, 1, Look::SeeThroughByValue, Camera::Below},
    {"plan-remediation-turned", 12, 9, 1, Look::Remediation, Camera::Turned},
    {"plan-material-turned", 12, 9, 1, Look::Material, Camera::Turned},
    {"plan-fog-above", 12, 9, 1, Look::Fog, Camera::Above},
    {"plan-twolights-turned", 12, 9, 1, Look::TwoLights, Camera::Turned},
    {"plan-shine-above", 12, 9, 1, Look::Shine, Camera::Above},
    {"grid-opaque-above", 8, 6, 4, Look::Opaque, Camera::Above},
    {"grid-opaque-below", 8, 6, 4, Look::Opaque, Camera::Below},
    {"grid-opaque-turned", 8, 6, 4, Look::Opaque, Camera::Turned},
    {"grid-unlit-below", 8, 6, 4, Look::OpaqueUnlit, Camera::Below},
    {"grid-seethrough-above", 8, 6, 4, Look::SeeThrough, Camera::Above},
    {"grid-seethrough-turned", 8, 6, 4, Look::SeeThrough, Camera::Turned},
    {"grid-byvalue-turned", 8, 6, 4, Look::SeeThroughByValue, Camera::Turned},
    {"plan-seethrough-below", 12, 9, 1, Look::SeeThrough, Camera::Below},
    {"plan-byvalue-above", 12, 9, 1, Look::SeeThroughByValue, Camera::Above},
    {"plan-byvalue-turned", 12, 9, 1, Look::SeeThroughByValue, Camera::Turned},
    {"plan-seethrough-side", 12, 9, 1, Look::SeeThrough, Camera::Side},
    {"grid-seethrough-below", 8, 6, 4, Look::SeeThrough, Camera::Below},
    {"grid-seethrough-side", 8, 6, 4, Look::SeeThrough, Camera::Side},
    {"grid-byvalue-above", 8, 6, 4, Look::SeeThroughByValue, Camera::Above},
    {"grid-byvalue-below", 8, 6, 4, Look::SeeThroughByValue, Camera::Below},
    {"grid-byvalue-side", 8, 6, 4, Look::SeeThroughByValue, Camera::Side},
    {"grid-emerald-above", 8, 6, 4, Look::Emerald, Camera::Above},
    {"grid-emerald-side", 8, 6, 4, Look::Emerald, Camera::Side},
    {"grid-emerald-turned", 8, 6, 4, Look::Emerald, Camera::Turned},
    {"grid-copper-above", 8, 6, 4, Look::Copper, Camera::Above},
    {"grid-copper-side", 8, 6, 4, Look::Copper, Camera::Side},
    {"grid-seethrough-material-turned", 8, 6, 4, Look::SeeThroughMaterial, Camera::Turned},
    // Seen through by the block alpha, back faces culled, mirrored: the faces culled and those
    // drawn are the other way round.
    {"grid-seethrough-mirrored-turned", 8, 6, 4, Look::SeeThrough, Camera::Turned, -1},
    {"grid-seethrough-mirrored-side", 8, 6, 4, Look::SeeThrough, Camera::Side, -2},
    {"plan-seethrough-mirrored-below", 12, 9, 1, Look::SeeThrough, Camera::Below, -1},
    {"plan-seethrough-fog-side", 12, 9, 1, Look::SeeThroughFog, Camera::Side},
    {"grid-seethrough-fog-turned", 8, 6, 4, Look::SeeThroughFog, Camera::Turned},
    {"grid-seethrough-twolights-turned", 8, 6, 4, Look::SeeThroughTwoLights, Camera::Turned},
};

// A field over the grid with blocks outside the range to view, blocks without a value and blocks
// the host leaves out, each in a few places.
void FillField(HostedGrid& h)
{
    h.Fill([](const Vertex3& c) { return 10 + 6 * std::sin(c.x * 0.7) + 4 * std::cos(c.y * 0.9) + 2 * c.z; });
    long node = 0;
    for (double& v : h.values) {
        ++node;
        if (node % 17 == 5)
            v = CThreeDGrid::kMissing;
        else if (node % 23 == 7)
            v = 100;  // above the range to view
        else if (node % 29 == 3)
            v = -100;  // below it
    }
    node = 0;
    for (bool& in : h.includes)
        in = ++node % 19 != 11;
    h.Range(2, 22);
}

void Aim(HostedGrid& h, Camera camera)
{
    const clsCube& cube = *h.grid.BoundingCube();
    DefaultCamera(h.view, cube);
    // The camera over the grid's centre, far enough for the whole grid to show.
    h.view.Translation().X().SetValueQuietly(-cube.xMidPoint());
    h.view.Translation().y().SetValueQuietly(-cube.yMidPoint());
    h.view.Translation().Z().SetValueQuietly(-3.2 * cube.LengthOfDiagonal() - cube.zMidPoint());
    CRotation& turn = h.view.Rotation();
    turn.resetQuaternionToDefault();
    switch (camera) {
    case Camera::Above:
        turn.setXAngle_Degrees(0);
        break;
    case Camera::Below:
        turn.setXAngle_Degrees(180);
        break;
    case Camera::Turned:
        turn.setXAngle_Degrees(-55);
        turn.setYAngle_Degrees(15);
        turn.setZAngle_Degrees(-30);
        break;
    case Camera::Side:
        // Nearly level, so that the side faces of every layer fill most of the frame.
        turn.setXAngle_Degrees(-78);
        turn.setZAngle_Degrees(-35);
        break;
    }
}

QImage Draw(GLTarget& target, const Frame& f)
{
    HostedGrid h(f.nx, f.ny, f.nz);
    FillField(h);
    Aim(h, f.camera);
    h.view.Scaling().Z().SetValueQuietly(f.scaleZ);
    h.view.setBackgroundColor(kBackground);
    CLighting& light = h.view.LightingProperties();
    light.setIsLightingEnabled(f.look != Look::OpaqueUnlit);
    switch (f.look) {
    case Look::SeeThroughMaterial:
    case Look::Material:
        light.setbUsePredefinedMaterial(true);
        light.setCurrentSelectedmaterialIfbUsematerial(enmPredefinedMaterial(3));
        break;
    case Look::Emerald:
        light.setbUsePredefinedMaterial(true);
        light.setCurrentSelectedmaterialIfbUsematerial(enmMaterial_Emerald);
        break;
    case Look::Copper:
        light.setbUsePredefinedMaterial(true);
        light.setCurrentSelectedmaterialIfbUsematerial(enmMaterial_Copper);
        break;
    case Look::Fog:
        light.setbFogEnabled(true);
        light.setenmFogModel(enmFogKind_Exponential);
        light.setFogDensity_Exp_andExp2_Only(0.01f);
        light.setFogColor_SendRGB(0.5f, 0.5f, 0.6f);
        break;
    case Look::SeeThroughFog:
        light.setbFogEnabled(true);
        light.setenmFogModel(enmFogKind_Exponential);
        light.setFogDensity_Exp_andExp2_Only(0.15f);
        light.setFogColor_SendRGB(0.5f, 0.5f, 0.6f);
        break;
    case Look::SeeThroughTwoLights:
        light.setbLightIsEnabled(1, true);
        light.setLightComponentRGBForAllLights(enmLightingComponent_Diffuse, 1.8f, 0.7f, 0.5f);
        light.setLightComponentRGBForAllLights(enmLightingComponent_Ambient, 0.3f, 0.2f, 0.2f);
        break;
    case Look::TwoLights:
        light.setbLightIsEnabled(1, true);
        light.setLightComponentRGBForAllLights(enmLightingComponent_Diffuse, 0.9f, 0.8f, 0.7f);
        light.setLightComponentRGBForAllLights(enmLightingComponent_Ambient, 0.2f, 0.2f, 0.2f);
        break;
    case Look::Shine:
        light.setMaterialPropertyRGB(enmMaterialProperty_Specular, 0.6f, 0.6f, 0.6f);
        light.setbEnableMaterialShininess(true);
        light.setmaterialShininess_1_to_128_ShiniestIs128(8);
        break;
    default:
        break;
    }
    h.view.setbTransparencyDependsonValue(f.look == Look::SeeThroughByValue);
    const bool seenThrough = f.look == Look::SeeThrough || f.look == Look::SeeThroughMaterial
                             || f.look == Look::SeeThroughFog || f.look == Look::SeeThroughTwoLights;
    h.grid.setBlockAlphaForTransparency(seenThrough ? 0.5 : 1.0);
    // The blocks to remediate: those above the middle of the range.
    for (long i = h.values.LBound(); i <= h.values.UBound(); ++i)
        h.remediation(i) = h.values(i) > 12 && h.values(i) < 50 ? 1 : 0;
    if (f.look == Look::Remediation)
        h.Decide(true, 100 + (100 << 8) + (100 << 16));
    else
        h.Decide();
    return h.Paint(target);
}

QString RecordedPath(const char* name)
{
    return QDir(QStringLiteral(PLEXA_BLOCK_FRAMES_DIR)).filePath(QString::fromLatin1(name) + ".png");
}

bool Near(const QColor& a, const QColor& b)
{
    return SameColour(a, b.red(), b.green(), b.blue(), 1);
}

// A frame may part from its recorded picture on the edges of faces only: every pixel matches
// one of its recorded 3 x 3 neighbourhood, and those that match only a neighbour are a seam.
void ExpectRecordedPicture(const QImage& frame, const char* name)
{
    const QImage recorded = QImage(RecordedPath(name)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(recorded.isNull()) << qPrintable(RecordedPath(name));
    ASSERT_EQ(recorded.size(), frame.size());
    int edge = 0, wrong = 0, shown = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QColor now = frame.pixelColor(x, y);
            shown += recorded.pixelColor(x, y) != recorded.pixelColor(0, 0);
            if (Near(now, recorded.pixelColor(x, y)))
                continue;
            bool neighbour = false;
            for (int dy = -1; dy <= 1 && !neighbour; ++dy)
                for (int dx = -1; dx <= 1 && !neighbour; ++dx) {
                    const int u = x + dx, v = y + dy;
                    neighbour = u >= 0 && v >= 0 && u < frame.width() && v < frame.height()
                                && Near(now, recorded.pixelColor(u, v));
                }
            ++(neighbour ? edge : wrong);
        }
    EXPECT_GT(shown, 2000) << "the recorded frame shows little of the grid";
    EXPECT_EQ(wrong, 0);
    // A seam along some edges, never a face.
    EXPECT_LE(edge, shown / 50) << edge << " of " << shown << " pixels differ on an edge";
}

TEST(BlockFrames, EveryFrameIsItsRecordedPicture)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    const QString writeTo = qEnvironmentVariable("PLEXA_WRITE_BLOCK_FRAMES");
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(f.name);
        const QImage frame = Draw(target, f);
        if (!writeTo.isEmpty()) {
            frame.save(QDir(writeTo).filePath(QString::fromLatin1(f.name) + ".png"));
            continue;
        }
        Keep(frame, QString::fromLatin1("frame-") + f.name);
        ExpectRecordedPicture(frame, f.name);
    }
}

// A grid of thin layers scaled twenty times in z, lit, with samples posted on its top, is one
// picture whatever the context drew before it: a frame seen through, a drawing that left the
// current normal tilted (as the last triangle of an isosurface leaves it), a material of its own
// with an emission before a preset. A context made anew (as the view makes one after blocks seen
// through) draws the same picture as one that drew all that.
TEST(BlockFrames, AZScaledGridIsItsRecordedPictureWhateverTheContextDrewBefore)
{
    enum class History { None, SeeThrough, TiltedNormal, Emission };
    const struct {
        const char* what;
        const char* recorded;
        bool preset;
        History history;
    } cases[] = {
        {"in a context made anew", "grid-zscaled-points", false, History::None},
        {"after a frame seen through", "grid-zscaled-points", false, History::SeeThrough},
        {"after a drawing that left its normal tilted", "grid-zscaled-points", false, History::TiltedNormal},
        {"a preset in a context made anew", "grid-zscaled-copper", true, History::None},
        {"a preset after a material that gave off light", "grid-zscaled-copper", true, History::Emission},
    };
    const QString writeTo = qEnvironmentVariable("PLEXA_WRITE_BLOCK_FRAMES");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GLTarget target;
        ASSERT_TRUE(target.ok);
        HostedGrid h(8, 6, 4);
        h.grid.SetupGridGeometry(8, 0, 1, 6, 0, 1, 4, 0, 0.1, false);
        FillField(h);
        Aim(h, Camera::Turned);
        h.view.Scaling().Z().SetValueQuietly(20);
        h.view.Translation().Z().SetValueQuietly(1.4 * h.view.Translation().Z().Value());
        h.view.setBackgroundColor(kBackground);
        CLighting& light = h.view.LightingProperties();
        light.setIsLightingEnabled(true);
        PointGroups points;
        for (int k = 0; k < 12; ++k)
            points.addPoint(0.5 + (k * 5) % 8, 0.5 + (k * 7) % 6, 0.5, 3 + 1.5 * k, "wells");
        points.getGroup("wells")->setPointSize_Pixels(7);
        SelectionNames names;
        SceneToPaint scene;
        scene.view = &h.view;
        scene.grid = &h.grid;
        scene.holder = &h.holder;
        scene.points = &points;
        scene.names = &names;
        scene.sceneIsMoving = false;
        ScenePainter painter;
        PaintRequest request;
        request.width = request.height = target.size;
        request.drawAxes = false;
        const auto paint = [&] {
            painter.PaintMainPicture(scene, request);
            glFinish();
            return target.Image();
        };
        switch (c.history) {
        case History::None:
            break;
        case History::SeeThrough:
            paint();
            h.view.setAlpha_for_Transparency(0.5);
            paint();
            ASSERT_FALSE(h.grid.Decided(false).Opaque());
            h.view.setAlpha_for_Transparency(1);
            break;
        case History::TiltedNormal:
            paint();
            glNormal3f(0.6f, 0, -0.8f);
            break;
        case History::Emission:
            light.setMaterialPropertyRGB(enmMaterialProperty_Emission, 0.4f, 0.4f, 0.4f);
            paint();
            break;
        }
        if (c.preset) {
            light.setbUsePredefinedMaterial(true);
            light.setCurrentSelectedmaterialIfbUsematerial(enmMaterial_Copper);
        }
        const QImage frame = paint();
        if (!writeTo.isEmpty()) {
            if (c.history == History::None)
                frame.save(QDir(writeTo).filePath(QString::fromLatin1(c.recorded) + ".png"));
            continue;
        }
        Keep(frame, QString::fromLatin1("frame-") + c.what);
        ExpectRecordedPicture(frame, c.recorded);
    }
}

}  // namespace blockframes

namespace blockorder {

using namespace viewer3d;
using namespace viewer3d::testing;
using blockframes::Aim;
using blockframes::Camera;

// Blocks seen through are laid far to near: every face after all that lie behind it. Then a depth
// test that lets a fragment through only where it is no farther than what the pixel holds rejects
// nothing, and the frame is the frame drawn with no depth test at all; a face laid after a nearer
// one would be rejected there and blended here. The blocks shown are those of a three-dimensional
// checkerboard, which meet at their edges only: two faces in one plane would each be in front of
// the other by a rounding, whatever the order. (Sorted by the depths of their centres, as the
// faces were before, some grids from above and below differ in two or three pixels a thousand.)
TEST(BlocksSeenThrough, EveryFaceIsLaidAfterAllThatLieBehindIt)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    const struct {
        const char* what;
        long nx, ny, nz;
        Camera camera;
        bool byValue;
        double scaleZ;
    } cases[] = {
        {"a plan turned, by value", 12, 9, 1, Camera::Turned, true, 1},
        {"a plan from the side, by value", 12, 9, 1, Camera::Side, true, 1},
        {"a grid from above, by value", 8, 6, 4, Camera::Above, true, 1},
        {"a grid from below, by value", 8, 6, 4, Camera::Below, true, 1},
        {"a grid turned, by value", 8, 6, 4, Camera::Turned, true, 1},
        {"a grid from the side, by value", 8, 6, 4, Camera::Side, true, 1},
        {"a grid from the side, by the alpha", 8, 6, 4, Camera::Side, false, 1},
        {"a grid mirrored in z, by value", 8, 6, 4, Camera::Turned, true, -1},
        {"a tall grid turned, by value", 5, 4, 9, Camera::Turned, true, 3},
        {"blocks eight times as tall, from the side, by value", 8, 6, 4, Camera::Side, true, 8},
        {"blocks eight times as tall, turned, by the alpha", 8, 6, 4, Camera::Turned, false, 8},
        {"flat blocks from the side, by value", 8, 6, 4, Camera::Side, true, 0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HostedGrid h(c.nx, c.ny, c.nz);
        h.Fill([](const Vertex3& p) { return 10 + 6 * std::sin(p.x * 0.7) + 4 * std::cos(p.y * 0.9) + 2 * p.z; });
        h.Range(2, 22);
        for (long k = 1; k <= c.nz; ++k)
            for (long j = 1; j <= c.ny; ++j)
                for (long i = 1; i <= c.nx; ++i)
                    h.includes(long(h.grid.NodeNumber(i, j, k))) = (i + j + k) % 2 == 0;
        Aim(h, c.camera);
        h.view.Scaling().Z().SetValueQuietly(c.scaleZ);
        h.view.setbTransparencyDependsonValue(c.byValue);
        h.grid.setBlockAlphaForTransparency(c.byValue ? 1.0 : 0.5);
        h.Decide();
        QImage frames[2];
        for (int test = 0; test < 2; ++test)
            frames[test] = h.Paint(target, {}, [test] { glDepthFunc(test ? GLenum(GL_ALWAYS) : GLenum(GL_LEQUAL)); });
        Keep(frames[0], QStringLiteral("order-") + c.what);
        int differ = 0, shown = 0;
        for (int y = 0; y < frames[0].height(); ++y)
            for (int x = 0; x < frames[0].width(); ++x) {
                differ += frames[0].pixel(x, y) != frames[1].pixel(x, y);
                shown += frames[0].pixel(x, y) != frames[0].pixel(0, 0);
            }
        EXPECT_GT(shown, 1000);
        // A pixel on the edge where two faces meet may take the fragment of the one behind by a
        // rounding of its depth: one in a thousand at most. A face laid out of its order
        // differs over all of it that overlaps another.
        EXPECT_LE(differ, shown / 1000) << differ << " of " << shown << " pixels differ";
    }
}

}  // namespace blockorder
