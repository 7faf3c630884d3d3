#include "viewer3d/Modules/clsGISStructurePrint.h"
#include "viewer3d/Orvex.h"
#include "viewer3d/tests/GISLayerFixture.h"

#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace viewer3d;

namespace {

runtime::Array1<double> Values(long n) { return runtime::Array1<double>(1, n); }
runtime::Array1<bool> Flags(long n) { return runtime::Array1<bool>(1, n); }

qint32 FaultOf(const std::function<void()>& pass)
{
    try {
        pass();
    } catch (const graphics::ComponentFault& fault) {
        return fault.number();
    }
    return 0;
}

TEST(Orvex, ArraysMustFitTheGridOrNothingIsKept)
{
    Orvex viewer;
    viewer.setGridPointCount(3);
    struct Case {
        const char* what;
        std::function<void()> pass;
        qint32 fault;
    } cases[] = {
        {"fitting", [&] { viewer.PassArrays(Values(3), Flags(3), Values(3)); }, 0},
        {"no elements", [&] { viewer.PassValueArray(runtime::Array1<double>()); }, ERR_ARRAY_NOT_ONE_DIMENSIONAL},
        {"values too short", [&] { viewer.PassValueArray(Values(2)); }, ERR_ARRAY_UPPER_BOUND},
        {"flags too long", [&] { viewer.PassValueAndIncludeArrays(Values(3), Flags(4)); }, ERR_ARRAY_UPPER_BOUND},
        {"remediation too short", [&] { viewer.PassArrays(Values(3), Flags(3), Values(1)); }, ERR_ARRAY_UPPER_BOUND},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaultOf(c.pass), c.fault) << c.what;
    EXPECT_EQ(viewer.Values().UBound(), 3) << "what was refused changed nothing";
    EXPECT_EQ(viewer.Remediation().UBound(), 3);
}

TEST(Orvex, OneLayerListWithoutDuplicates)
{
    Orvex viewer;
    clsGISStructurePrints::Layer a = std::make_shared<viewer3d::clsGISStructurePrint>();
    clsGISStructurePrints::Layer b = std::make_shared<viewer3d::clsGISStructurePrint>();
    EXPECT_EQ(viewer.AddGISLayer(a, "a", false), a);
    EXPECT_EQ(a->KeyforClsGISStructurePrintsIAmIn(), "a");
    EXPECT_EQ(viewer.AddGISLayer(a, "a2", false), nullptr) << "that very object is already listed";
    int repaints = 0;
    QObject::connect(&viewer, &Orvex::RepaintRequested, [&] { ++repaints; });
    viewer.AddGISLayer(b, "b", true);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(viewer.getClsGISLayers().Count(), 2);
    viewer.getClsGISLayers().RemoveGISLayerIfThere(a.get());
    viewer.getClsGISLayers().RemoveGISLayerIfThere(a.get());
    ASSERT_EQ(viewer.getClsGISLayers().Count(), 1);
    EXPECT_EQ(viewer.getClsGISLayers().Item(1), b);
}

} // namespace

namespace {

TEST(Orvex, LayerHeightsExtentsAndRebuildsForTheScene)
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
