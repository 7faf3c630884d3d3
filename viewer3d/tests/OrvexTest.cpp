#include "viewer3d/Modules/clsGISStructurePrint.h"
#include "viewer3d/Orvex.h"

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
