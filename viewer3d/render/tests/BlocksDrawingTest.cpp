// How the blocks' kept geometry is sent: a plan's top and bottom as textured planes where the
// light lets a texture carry the blocks' colours, as faces otherwise; only the faces that can be
// seen; nothing kept after it is let go.

#include "GLSceneFixture.h"

#include "viewer3d/render/BlocksDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <malloc.h>
#ifdef __SANITIZE_ADDRESS__
// The sanitizer's runtime has it; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace blocksdrawing {

using namespace viewer3d;
using namespace viewer3d::testing;

TEST(BlocksDrawing, APlanSendsItsTopAndBottomAsTexturedPlanesWhereTheLightAllows)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    const struct {
        const char* what;
        long nz;
        std::function<void(HostedGrid&)> look;
        bool planes;
        qint64 faces;  // sent as faces
    } cases[] = {
        // 6 x 5 blocks: 22 side faces around the plan, and the top and bottom as planes.
        {"lit", 1, [](HostedGrid&) {}, true, 22},
        {"unlit", 1, [](HostedGrid& h) { h.view.LightingProperties().setIsLightingEnabled(false); }, true, 22},
        {"a material of its own", 1,
         [](HostedGrid& h) { h.view.LightingProperties().setbUsePredefinedMaterial(true); }, false, 22 + 60},
        {"the colour tracking the diffuse light only", 1,
         [](HostedGrid& h) { h.view.LightingProperties().setbTrackColorMaterial(enmMaterialProperty_Diffuse); },
         false, 22 + 60},
        {"an emission", 1,
         [](HostedGrid& h) {
             h.view.LightingProperties().setMaterialPropertyRGB(enmMaterialProperty_Emission, 0.1f, 0.1f, 0.1f);
         },
         false, 22 + 60},
        {"lights brighter than the texture's scale", 1,
         [](HostedGrid& h) {
             for (int light = 1; light < 8; ++light)
                 h.view.LightingProperties().setbLightIsEnabled(light, true);
             h.view.LightingProperties().setLightComponentRGBForAllLights(enmLightingComponent_Diffuse, 1, 1, 1);
         },
         false, 22 + 60},
        {"two layers", 2, [](HostedGrid&) {}, false, 2 * 22 + 60},
        // Seen through with nothing culled: the faces between the blocks of each row one by one (two
        // a block), each row's two side planes and the plan's two planes as textured faces.
        {"seen through by value", 1, [](HostedGrid& h) { h.view.setbTransparencyDependsonValue(true); }, true,
         2 * 30 + 2 * 5 + 2},
        {"seen through by value, a material of its own", 1,
         [](HostedGrid& h) {
             h.view.setbTransparencyDependsonValue(true);
             h.view.LightingProperties().setbUsePredefinedMaterial(true);
         },
         false, 6 * 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HostedGrid h(6, 5, c.nz);
        h.Fill([](const Vertex3& p) { return 1 + p.x; });
        h.Range(0, 10);
        h.view.LightingProperties().setIsLightingEnabled(true);
        c.look(h);
        h.Decide();
        BlocksDrawing drawing;
        PaintScene(target, h.view, h.grid.BoundingCube(), [&] { DrawGridScene(h.grid, h.view, false, drawing, false, false); });
        EXPECT_EQ(drawing.DrewPlanesAsTextures(), c.planes);
        EXPECT_EQ(drawing.FacesDrawn(), c.faces);
        drawing.Release();
        EXPECT_FALSE(drawing.PreparedFor(h.grid.Decided(false)));
    }
}

// Seen through by the block alpha, the faces turned away from the eye are culled: none of them is
// sent, so at most one face a block along each axis (and a plane a row or layer) goes.
TEST(BlocksDrawing, SeenThroughByTheAlphaOnlyTheFacesTurnedTowardsTheEyeAreSent)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    HostedGrid h(6, 5, 3);
    h.Fill([](const Vertex3& p) { return 1 + p.x; });
    h.Range(0, 10);
    h.grid.setBlockAlphaForTransparency(0.5);
    h.Decide();
    BlocksDrawing drawing;
    PaintScene(target, h.view, h.grid.BoundingCube(), [&] { DrawGridScene(h.grid, h.view, false, drawing, false, false); });
    EXPECT_TRUE(drawing.DrewPlanesAsTextures());
    EXPECT_GT(drawing.FacesDrawn(), 0);
    EXPECT_LE(drawing.FacesDrawn(), 90 + 15 + 3);
    EXPECT_LT(drawing.FacesDrawn(), 2 * 90 + 2 * 15 + 2 * 3) << "turned-away faces were sent";
}

namespace {

// 150 x 150 x 8 blocks seen through by value: the faces of more than two batches.
struct ManyBlocks {
    ManyBlocks() : h(150, 150, 8)
    {
        h.Fill([](const Vertex3& p) { return 1 + 0.04 * p.x + 0.5 * p.z; });
        h.Range(0, 10);
        h.view.setbTransparencyDependsonValue(true);
        h.Decide();
    }
    QImage Draw(GLTarget& target, BlocksDrawing& drawing, const FrameStep& step, bool* whole = nullptr)
    {
        PaintScene(target, h.view, h.grid.BoundingCube(), [&] {
            const bool drawn = DrawGridScene(h.grid, h.view, false, drawing, false, false, step);
            if (whole)
                *whole = drawn;
        });
        return target.Image();
    }
    HostedGrid h;
};

// The heap's bytes in use; under the address sanitizer its own allocator's, which malloc's
// figures do not see.
double MallocInUseMiB()
{
#ifdef __SANITIZE_ADDRESS__
    return double(__sanitizer_get_current_allocated_bytes()) / double(1 << 20);
#else
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / double(1 << 20);
#endif
}

}  // namespace

// A frame of many blocks seen through asks its step between batches: told to stop, it stops and
// says so; a step that draws elsewhere meanwhile changes nothing of the frame; a step in which the
// drawing is let go ends the frame without reading what went.
TEST(BlocksDrawing, AFrameSeenThroughAsksItsStepBetweenBatches)
{
    GLTarget target, elsewhere;
    ASSERT_TRUE(target.ok && elsewhere.ok);
    target.context->makeCurrent(&target.surface);
    target.fbo->bind();
    ManyBlocks many;
    BlocksDrawing drawing;
    int steps = 0;
    bool whole = false;
    const QImage straight = many.Draw(target, drawing, {}, &whole);
    ASSERT_TRUE(whole);
    const qint64 faces = drawing.FacesDrawn();
    ASSERT_GT(drawing.BatchesDrawn(), 2);
    EXPECT_EQ(many.Draw(target, drawing, [&] { return ++steps, true; }, &whole), straight);
    EXPECT_TRUE(whole);
    EXPECT_EQ(steps, drawing.BatchesDrawn() - 1) << "a step between every two batches";

    // Given up at its first step: one batch went, and the frame is not whole.
    steps = 0;
    many.Draw(target, drawing, [&] { return ++steps, false; }, &whole);
    EXPECT_FALSE(whole);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(drawing.BatchesDrawn(), 1);
    EXPECT_LT(drawing.FacesDrawn(), faces);

    // Another context drawn in at every step: the frame is the same.
    const QImage meanwhile = many.Draw(target, drawing, [&] {
        elsewhere.context->makeCurrent(&elsewhere.surface);
        elsewhere.fbo->bind();
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return true;
    });
    EXPECT_EQ(meanwhile, straight);

    // Let go in a step that says go on: the frame ends there, and the next builds again.
    many.Draw(target, drawing, [&] { return drawing.Release(), true; }, &whole);
    EXPECT_FALSE(whole);
    EXPECT_EQ(many.Draw(target, drawing, {}, &whole), straight);
    EXPECT_TRUE(whole);
}

// What blocks seen through keep between frames (two batches' room, some 10 MiB, and the
// texture) goes when the drawing is let go and when the blocks are opaque again. Measured as what
// each step gives back once the driver has drawn all it was sent (its threads let go of a batch's
// room when they are through with it): the driver keeps room of its own for as long as its
// context lives.
TEST(BlocksDrawing, WhatBlocksSeenThroughKeepGoesWithThem)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    ManyBlocks many;
    BlocksDrawing drawing;
    many.Draw(target, drawing, {});
    glFinish();
    malloc_trim(0);
    const double seenThrough = MallocInUseMiB();
    drawing.Release();
    malloc_trim(0);
    EXPECT_GT(seenThrough - MallocInUseMiB(), 8) << "let go, the drawing keeps its batches";

    many.Draw(target, drawing, {});
    many.h.view.setbTransparencyDependsonValue(false);
    many.h.Decide();
    many.Draw(target, drawing, {});
    glFinish();
    malloc_trim(0);
    const double opaque = MallocInUseMiB();
    drawing.Release();
    malloc_trim(0);
    // Opaque again, the drawing holds the faces of the grid's outside alone: 2 x (150 x 150 + 2 x
    // 150 x 8 x 2) quads of 64 bytes, under 4 MiB, where the two batches would add some 10 MiB.
    // Taken as what letting go gives back, so that what the driver's threads still hold of the
    // frame before does not count.
    EXPECT_LT(opaque - MallocInUseMiB(), 4 + 3) << "opaque again, the drawing keeps its batches";
}

// Ten frames seen through, the view turned before each, each given up midway as a newer view
// gives it up, none waited for: what the driver holds of the batches set up and not yet drawn
// stays a few batches whatever is left queued, where it grew with every frame given up. The
// rasterizer is kept behind by faces that each cover much of a large picture.
TEST(BlocksDrawing, TenChangingFramesSeenThroughHoldAFewBatchesOfTheDriversRoom)
{
    GLTarget target(2048);
    ASSERT_TRUE(target.ok);
    ManyBlocks many;
    BlocksDrawing drawing;
    CView3D& view = many.h.view;
    // Near the grid, looking along it: every face spans much of the picture.
    view.Translation().Z().SetValueQuietly(view.Translation().Z().Value() / 12);
    const auto frame = [&](double turn, int batches) {
        view.Rotation().setZAngle_Degrees(turn);
        InitializeOpenGLState(target.size, target.size, false, true, false, true, true, true);
        ClearToBackground(view.BackgroundColor());
        LoadViewProjection(view, nullptr);
        PushViewModelView(view, many.h.grid.BoundingCube());
        int steps = 0;
        DrawGridScene(many.h.grid, view, false, drawing, false, false, [&] { return ++steps < batches; });
        PopViewModelView();
    };
    frame(0, 1000);
    glFinish();
    malloc_trim(0);
    const double whole = MallocInUseMiB();
    double most = whole;
    for (int k = 1; k <= 10; ++k) {
        frame(7.0 * k, 30);
        most = std::max(most, MallocInUseMiB());
    }
    glFinish();
    // The driver holds some 2 MiB of a batch of these faces; ten frames of thirty batches each
    // left queued came to a hundred.
    EXPECT_LT(most - whole, 24) << most - whole << " MiB above a whole frame";
}

// Opaque blocks under a preset material the light passes through go face by face in the grid's
// order, laid a batch at a time: the frame asks its step between batches, keeps nothing per face
// (the faces of a plan of 400 x 400 blocks would take some 50 MiB), and what it keeps goes with
// the material. Measured as what letting the drawing go gives back: the driver keeps room of its
// own for as long as its context lives.
TEST(BlocksDrawing, OpaqueBlocksUnderAMaterialSeenThroughAreLaidABatchAtATime)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    HostedGrid h(400, 400, 1);
    h.Fill([](const Vertex3& p) { return 1 + 0.02 * p.x; });
    h.Range(0, 10);
    h.Decide();
    CLighting& light = h.view.LightingProperties();
    light.setIsLightingEnabled(true);
    BlocksDrawing drawing;
    int steps = 0;
    const auto draw = [&] {
        steps = 0;
        PaintScene(target, h.view, h.grid.BoundingCube(), [&] {
            DrawGridScene(h.grid, h.view, false, drawing, false, false, [&] { return ++steps, true; });
        });
    };
    const auto kept = [&] {
        malloc_trim(0);
        const double before = MallocInUseMiB();
        drawing.Release();
        malloc_trim(0);
        return before - MallocInUseMiB();
    };
    light.setbUsePredefinedMaterial(true);
    light.setCurrentSelectedmaterialIfbUsematerial(enmMaterial_Emerald);
    draw();
    EXPECT_GE(drawing.FacesDrawn(), 2 * 400 * 400);
    ASSERT_GT(drawing.BatchesDrawn(), 2);
    EXPECT_EQ(steps, drawing.BatchesDrawn() - 1) << "a step between every two batches";
    EXPECT_LT(kept(), 16) << "the faces are kept";

    draw();
    light.setbUsePredefinedMaterial(false);
    draw();
    EXPECT_LT(kept(), 4) << "what the material took stays after it";
}

// Between two shown blocks no face is sent; beside a block that does not show, one is.
TEST(BlocksDrawing, OnlyTheFacesBesideAnEmptyOrOutsideNeighbourAreSent)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    HostedGrid h(3, 3, 3);
    h.Fill([](const Vertex3&) { return 5; });
    h.Range(0, 10);
    h.values(long(h.grid.NodeNumber(2, 2, 2))) = CThreeDGrid::kMissing;
    h.Decide();
    BlocksDrawing drawing;
    PaintScene(target, h.view, h.grid.BoundingCube(), [&] { DrawGridScene(h.grid, h.view, false, drawing, false, false); });
    // The cube's 54 outer faces and the 6 around the hole in its middle.
    EXPECT_EQ(drawing.FacesDrawn(), 54 + 6);
    EXPECT_FALSE(drawing.DrewPlanesAsTextures());
}

}  // namespace blocksdrawing
