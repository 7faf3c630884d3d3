#include "viewer3d/scene/CPerspective.h"
#include "viewer3d/scene/CRotation.h"
#include "viewer3d/scene/CTranslation.h"
#include "viewer3d/scene/Trackball.h"
#include "viewer3d/scene/UnProjectToEye.h"
#include "viewer3d/scene/cls3DPoint.h"
#include "viewer3d/scene/clsCube.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace viewer3d;

std::array<double, 3> Turn(const std::array<double, 16>& m, std::array<double, 3> v)
{
    return {m[0] * v[0] + m[4] * v[1] + m[8] * v[2], m[1] * v[0] + m[5] * v[1] + m[9] * v[2],
            m[2] * v[0] + m[6] * v[1] + m[10] * v[2]};
}

TEST(ScenePoint, WritesOutInScientificFormatAndSubtracts)
{
    EXPECT_EQ(cls3DPoint(1, 2, 3).strWriteOut(), "(1.00E+0, 2.00E+0, 3.00E+0)");
    EXPECT_EQ(cls3DPoint(-1250, 0.5, 0).strWriteOut(), "(-1.25E+3, 5.00E-1, 0.00E+0)");
    const cls3DPoint d = cls3DPoint(5, 7, 9).SubtractPointValues(cls3DPoint(1, 2, 3));
    EXPECT_EQ(d.x(), 4);
    EXPECT_EQ(d.yValue(), 5);
    EXPECT_EQ(d.z(), 6);
}

TEST(SceneValues, AnnounceOnlyChangesAndQuietSetsStaySilent)
{
    CValueandDiff v;
    int events = 0;
    v.ValuesModified.connect([&] { ++events; });
    EXPECT_FALSE(v.bValueHasBeenSet());
    v.setValue(0); // unchanged, but now set
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(v.bValueHasBeenSet());
    v.setdelta(2);
    v.IncrementByDelta();
    v.IncrementByDelta();
    v.DecrementByDelta();
    EXPECT_EQ(v.Value(), 2);
    EXPECT_EQ(events, 4);
    EXPECT_TRUE(v.SetValueQuietly(9));
    EXPECT_FALSE(v.SetValueQuietly(9));
    EXPECT_EQ(events, 4);

    CTranslation t;
    int changes = 0;
    t.ValuesChanged.connect([&] { ++changes; });
    t.y().setValue(1);
    EXPECT_EQ(changes, 1);
    const cls3DPoint by(1, 2, 3);
    t.TranslateByPoint(&by, true); // three coordinates, one event
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(t.y().Value(), 3);
    t.TranslateByPoint(&by, false);
    t.TranslateByPoint(nullptr, true);
    const cls3DPoint zero(0, 0, 0);
    t.TranslateByPoint(&zero, true);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(t.Z().Value(), 6);
}

TEST(SceneRotation, TrackballTurnsTheBallPointTowardsTheDrag)
{
    Quaternion q{9, 9, 9, 9};
    Trackball(q, 0.8, 0.3, -0.2, 0.3, -0.2);
    EXPECT_EQ(q, kIdentityQuaternion);

    // A drag to the right turns the point facing the viewer to the right.
    Trackball(q, 0.8, 0, 0, 0.2, 0);
    EXPECT_NEAR(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3], 1, 1e-12);
    const auto front = Turn(QuaternionMatrix(q), {0, 0, 1});
    EXPECT_GT(front[0], 0.1);
    EXPECT_NEAR(front[1], 0, 1e-12);
    // A drag upward turns it up.
    Trackball(q, 0.8, 0, 0, 0, 0.2);
    EXPECT_GT(Turn(QuaternionMatrix(q), {0, 0, 1})[1], 0.1);
}

TEST(SceneRotation, AnglesComposeOnTheObjectAndTheDefaultViewShowsTheTopUp)
{
    CRotation r;
    EXPECT_EQ(r.TrackballSize(), 0.8);
    int events = 0;
    r.ValuesChanged.connect([&] { ++events; });
    r.setXAngle_Degrees(55);
    r.setYAngle_Degrees(0);
    r.setZAngle_Degrees(-122.5);
    EXPECT_EQ(events, 2); // the y angle did not change
    std::array<double, 16> m{};
    r.GetRotationMatrix(m);
    // The grid's z axis points up the screen and towards the viewer.
    const auto up = Turn(m, {0, 0, 1});
    EXPECT_NEAR(up[0], 0, 1e-12);
    EXPECT_NEAR(up[1], std::sin(55 * std::numbers::pi / 180), 1e-12);
    EXPECT_NEAR(up[2], std::cos(55 * std::numbers::pi / 180), 1e-12);
    // Column-major: the translation slots stay empty, the last is 1.
    EXPECT_EQ(m[12], 0);
    EXPECT_EQ(m[15], 1);

    // The z turn came after the x turn but acts first, about the object's own vertical.
    const auto east = Turn(m, {1, 0, 0});
    EXPECT_NEAR(east[2], -std::sin(55 * std::numbers::pi / 180) * std::sin(122.5 * std::numbers::pi / 180), 1e-12);

    // The trackball turns in eye space: a turn about the eye's z after the angles.
    const Quaternion roll = AxisAngleQuaternion(0, 0, 1, std::numbers::pi / 2);
    r.AddQuaternion(roll);
    r.GetRotationMatrix(m);
    const auto rolled = Turn(m, {0, 0, 1});
    EXPECT_NEAR(rolled[0], -up[1], 1e-12);
    EXPECT_NEAR(rolled[1], up[0], 1e-12);
    EXPECT_EQ(events, 2);

    // Pitch and heading step the angles by their deltas.
    r.setXangleDelta_Degrees(2.5);
    r.setYAngleDelta_Degrees(5);
    r.incrementPitch();
    r.incrementHeading();
    EXPECT_EQ(r.XAngle(), 52.5);
    EXPECT_EQ(r.YAngle(), 5);
    r.resetQuaternionToDefault();
    r.GetRotationMatrix(m);
    EXPECT_EQ(Turn(m, {0, 0, 1})[2], 1);
    EXPECT_EQ(r.XAngle(), 0);
}

// gluPerspective's matrix, inverted by elimination.
std::array<double, 16> InvertColumnMajor(const std::array<double, 16>& m)
{
    double a[4][8] = {};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            a[r][c] = m[c * 4 + r];
        a[r][4 + r] = 1;
    }
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::abs(a[r][c]) > std::abs(a[pivot][c]))
                pivot = r;
        std::swap(a[c], a[pivot]);
        const double p = a[c][c];
        for (double& x : a[c])
            x /= p;
        for (int r = 0; r < 4; ++r)
            if (r != c) {
                const double f = a[r][c];
                for (int k = 0; k < 8; ++k)
                    a[r][k] -= f * a[c][k];
            }
    }
    std::array<double, 16> inv{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            inv[c * 4 + r] = a[r][4 + c];
    return inv;
}

TEST(SceneUnProject, AgreesWithTheInverseOfThePerspective)
{
    CPerspective p;
    p.SetValuesQuietly(1.6, 22.5, 12.5, 1250);
    const double fov = 22.5 * std::numbers::pi / 180, f = 1 / std::tan(fov / 2);
    const double n = 12.5, fa = 1250;
    const std::array<double, 16> glu{f / 1.6, 0, 0, 0, 0, f, 0, 0, 0, 0, (fa + n) / (n - fa), -1,
                                     0, 0, 2 * fa * n / (n - fa), 0};
    const auto inverse = InvertColumnMajor(glu);
    const int width = 640, height = 400;
    struct Pixel {
        long x, y;
        double depth;
    };
    for (const Pixel px : {Pixel{0, 0, 0}, Pixel{320, 200, 0.5}, Pixel{639, 399, 0.99}, Pixel{17, 301, 0.25}}) {
        const double wx = 2.0 * px.x / width - 1, wy = 2.0 * (height - px.y - 1) / height - 1, wz = 2 * px.depth - 1;
        double e[4];
        for (int r = 0; r < 4; ++r)
            e[r] = inverse[r] * wx + inverse[4 + r] * wy + inverse[8 + r] * wz + inverse[12 + r];
        const cls3DPoint got = UnProjectToEye(p, width, height, px.x, px.y, px.depth);
        EXPECT_NEAR(got.x(), e[0] / e[3], 1e-9);
        EXPECT_NEAR(got.yValue(), e[1] / e[3], 1e-9);
        EXPECT_NEAR(got.z(), e[2] / e[3], 1e-9);
    }
    // Depth 0 lies on the near plane.
    EXPECT_NEAR(UnProjectToEye(p, width, height, 5, 5, 0).z(), -12.5, 1e-9);
}

TEST(ScenePerspective, ALetThatChangesUpdatesTheFrustumAndAnnounces)
{
    CPerspective p;
    int events = 0;
    p.ValuesChanged.connect([&] { ++events; });
    p.setZFar(500);
    p.setZFar(500);
    p.setFieldofView(90);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(p.Frustrum().ZFar(), 500);
    EXPECT_NEAR(p.Frustrum().FarCorners()[2].y, 500, 1e-9); // tan 45 degrees
    p.SetValuesQuietly(2, 90, 1, 10);
    EXPECT_EQ(events, 2);
    EXPECT_NEAR(p.Frustrum().NearCorners()[2].x, 2, 1e-12);
    EXPECT_EQ(p.Frustrum().NearCorners()[2].z, -1);
}

TEST(SceneCube, MeasuresItsExtent)
{
    const clsCube c(4, 10, -3, 0, 7, 1); // any two opposite corners
    EXPECT_EQ(c.xleft(), 0);
    EXPECT_EQ(c.xRight(), 4);
    EXPECT_EQ(c.ytop(), 10);
    EXPECT_EQ(c.yBottom(), 7);
    EXPECT_EQ(c.zMidPoint(), -1);
    EXPECT_DOUBLE_EQ(c.LengthOfDiagonal(), std::sqrt(16.0 + 9 + 16));
    EXPECT_DOUBLE_EQ(c.LengthOfDiagonal_XY_Plane(), 5);
    EXPECT_DOUBLE_EQ(c.RadiusforBoundingSphereCenteredAtMidPoint_Scaled(1, 2, 0.5), std::sqrt(4.0 + 9 + 1));
    EXPECT_DOUBLE_EQ(c.RadiusforBoundingSphereCenteredAtMidPoint(), std::sqrt(3.0) * 2);
    EXPECT_EQ(c.CenterPoint().yValue(), 8.5);
}

} // namespace
