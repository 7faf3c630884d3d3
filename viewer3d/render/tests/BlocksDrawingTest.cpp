// How the blocks' kept geometry is sent: a plan's top and bottom as textured planes where the
// light lets a texture carry the blocks' colours, as faces otherwise; only the faces that can be
// seen; nothing kept after it is let go.

#include "GLSceneFixture.h"

#include "viewer3d/render/BlocksDrawing.h"

#include <gtest/gtest.h>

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
        {"seen through", 1, [](HostedGrid& h) { h.grid.setBlockAlphaForTransparency(0.5); }, false, 6 * 30},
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
