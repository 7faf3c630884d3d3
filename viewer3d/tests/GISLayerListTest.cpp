#include "viewer3d/Modules/clsGISStructurePrint.h"
#include "viewer3d/clsGISStructurePrints.h"
#include "viewer3d/tests/GISLayerFixture.h"

#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace viewer3d;

namespace {

TEST(GISLayerList, RemovesALayerObjectOnlyWhenHeld)
{
    clsGISStructurePrints layers;
    clsGISStructurePrints::Layer a = std::make_shared<viewer3d::clsGISStructurePrint>();
    clsGISStructurePrints::Layer b = std::make_shared<viewer3d::clsGISStructurePrint>();
    layers.Add(a, "a");
    layers.Add(b, "b");
    EXPECT_TRUE(layers.Holds(a.get()));
    layers.RemoveGISLayerIfThere(a.get());
    layers.RemoveGISLayerIfThere(a.get());
    ASSERT_EQ(layers.Count(), 1);
    EXPECT_EQ(layers.Item(1), b);
    EXPECT_FALSE(layers.Holds(a.get()));
}

TEST(GISLayerList, LayerHeightsExtentsAndRebuildsForTheScene)
{
    testsupport::TempFolder folder;
    clsGISStructurePrints layers;
    EXPECT_EQ(layers.MaximumLayerZ(), 0);
    EXPECT_EQ(layers.MaximumDistanceToLayerCorners(cls3DPoint(), 1, 1, 1), 0);

    auto read = std::make_shared<viewer3d::clsGISStructurePrint>();
    read->setDXFFile(folder.write("roads.dxf", viewer3d::testing::LinesDrawing({{0, 0, 30, 40}})));
    read->Translate();
    read->setZ(-2);
    auto unread = std::make_shared<viewer3d::clsGISStructurePrint>();
    unread->setZ(7);
    layers.Add(read, "roads");
    layers.Add(unread, "rivers");
    EXPECT_EQ(layers.MaximumLayerZ(), 7);
    EXPECT_EQ(layers.MinimumLayerZ(), -2);
    // Only the read layer has corners: the farthest, (30, 40, -2) scaled, from the origin.
    EXPECT_DOUBLE_EQ(layers.MaximumDistanceToLayerCorners(cls3DPoint(0, 0, 0), 1, 1, 0), 50);
    EXPECT_DOUBLE_EQ(layers.MaximumDistanceToLayerCorners(cls3DPoint(0, 0, 0), 2, 2, 0), 100);

    read->setSceneDrawingStale(false);
    layers.forceUpdateOfDisplayListNextPaint();
    EXPECT_TRUE(read->SceneDrawingStale());
    EXPECT_EQ(layers.Item("roads"), read);
    EXPECT_THROW(layers.Item("lakes"), std::exception);
    layers.Remove("roads");
    layers.Remove(1);
    EXPECT_EQ(layers.Count(), 0);
}

} // namespace
