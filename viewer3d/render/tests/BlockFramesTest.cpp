// The frames of a small plan and a small grid of several layers, drawn as the view draws its
// blocks (opaque and seen through, lit and unlit, from above, from below and turned), held to
// pictures recorded from the drawing as it stood before it was made faster. A frame may differ
// from its recorded picture only where two drawings of the same surface legitimately part: on a
// block's edge, where one pixel's centre lies on the boundary between two faces and which of
// them covers it is the rasterizer's choice. Such a pixel takes the colour of a neighbouring
// pixel, so a pixel that matches none of its recorded 3 x 3 neighbourhood is a fault, and so is
// more than a thin seam of edge pixels.
//
// PLEXA_WRITE_BLOCK_FRAMES=<folder> writes the frames into that folder instead of comparing them.

#include "GLSceneFixture.h"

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
enum class Look { Opaque, OpaqueUnlit, SeeThrough, SeeThroughByValue, Remediation, Material, Fog, TwoLights, Shine };
enum class Camera { Above, Below, Turned };

struct Frame {
    const char* name;
    long nx, ny, nz;
    Look look;
    Camera camera;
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
    }
}

QImage Draw(GLTarget& target, const Frame& f)
{
    HostedGrid h(f.nx, f.ny, f.nz);
    FillField(h);
    Aim(h, f.camera);
    h.view.setBackgroundColor(kBackground);
    CLighting& light = h.view.LightingProperties();
    light.setIsLightingEnabled(f.look != Look::OpaqueUnlit);
    switch (f.look) {
    case Look::Material:
        light.setbUsePredefinedMaterial(true);
        light.setCurrentSelectedmaterialIfbUsematerial(enmPredefinedMaterial(3));
        break;
    case Look::Fog:
        light.setbFogEnabled(true);
        light.setenmFogModel(enmFogKind_Exponential);
        light.setFogDensity_Exp_andExp2_Only(0.01f);
        light.setFogColor_SendRGB(0.5f, 0.5f, 0.6f);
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
    h.grid.setBlockAlphaForTransparency(f.look == Look::SeeThrough ? 0.5 : 1.0);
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

TEST(BlockFrames, EveryFrameIsThePictureRecordedBeforeTheDrawingWasMadeFaster)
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
        const QImage recorded = QImage(RecordedPath(f.name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(recorded.isNull()) << qPrintable(RecordedPath(f.name));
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
}

}  // namespace blockframes
