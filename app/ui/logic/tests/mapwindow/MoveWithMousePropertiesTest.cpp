/*
 * Checks the object that holds a mouse-driven rotation: its angle, its axis, its centre point and
 * the transforms it emits for them. A recording sink stands in for OpenGL and keeps the calls in
 * order. Each test sets properties first, asks for the transforms and then reads back what the
 * sink received.
 */
#include "app/ui/logic/mapwindow/clsMoveWithMouseProperties.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct RecordingTransforms : uilogic::OpenGLTransformSink {
    struct Call {
        char kind;
        double a, x, y, z;
    };
    std::vector<Call> calls;
    void Translated(double x, double y, double z) override { calls.push_back({'T', 0, x, y, z}); }
    void Rotated(double angle, double x, double y, double z) override { calls.push_back({'R', angle, x, y, z}); }
};

struct Coordinate {
    double v;
    double Value() const { return v; }
};
// setCenterPointFromPoint reads a point through these accessors, so their mixed case has to stay
// as it is.
struct ViewerPoint {
    Coordinate x, yy, z;
    Coordinate X() const { return x; }
    Coordinate y() const { return yy; }
    Coordinate Z() const { return z; }
};

} // namespace

TEST(MoveWithMouseProperties, ANewObjectReadsZeroAndEmitsNothingWhenDisabled)
{
    clsMoveWithMouseProperties p;
    for (double value : {p.AngleOfRotation_Degrees(), p.angleofRotation_Radians(), p.getVectorForAxisOfRotation_X(),
                         p.getVectorForAxisOfRotation_Y(), p.getVectorForAxisOfRotation_Z(), p.getCenterPoint_X(),
                         p.getCenterPoint_Y(), p.getCenterPoint_Z()})
        EXPECT_EQ(value, 0);
    // With a non-zero angle, silence can only come from the disabled flag.
    p.setAngleofRotation_Radians(1);
    RecordingTransforms sink;
    p.spitOutOpenGLForRotation(false, sink);
    EXPECT_TRUE(sink.calls.empty());
}

TEST(MoveWithMouseProperties, TurnsAboutTheCentreWithItsOwnPi)
{
    clsMoveWithMouseProperties p;
    p.setAngleofRotation_Radians(3.14159);
    p.setCenterPointFromPoint(ViewerPoint{{1}, {2}, {3}});
    p.setVectorForAxisOfRotation(0, 0, 1);
    p.setVectorForAxisOfRotation_X(0.5);
    EXPECT_DOUBLE_EQ(p.AngleOfRotation_Degrees(), 180);

    RecordingTransforms sink;
    p.spitOutOpenGLForRotation(true, sink);
    ASSERT_EQ(sink.calls.size(), 3u);
    EXPECT_EQ(sink.calls[0].kind, 'T');
    EXPECT_EQ(sink.calls[0].x, 1);
    EXPECT_EQ(sink.calls[0].z, 3);
    EXPECT_EQ(sink.calls[1].kind, 'R');
    // The getter turns 3.14159 into 180, but the emitted angle is a little larger, so the two use
    // different values of pi. A factor of 180 / 3.14 gives 180.091, within the tolerance; 180.000
    // would fail.
    EXPECT_NEAR(sink.calls[1].a, 180.09, 0.005);
    EXPECT_EQ(sink.calls[1].x, 0.5);
    EXPECT_EQ(sink.calls[1].z, 1);
    EXPECT_EQ(sink.calls[2].kind, 'T');
    EXPECT_EQ(sink.calls[2].x, -1);
    EXPECT_EQ(sink.calls[2].y, -2);
}
