#include "viewer3d/scene/CView3D.h"
#include "viewer3d/scene/PointGroups.h"

#include "app/picture/ViewerColorLegend.h"

#include <gtest/gtest.h>

namespace {

using namespace viewer3d;

runtime::Array1<double> Values(long lower, std::initializer_list<double> values)
{
    runtime::Array1<double> a(lower, lower + long(values.size()) - 1);
    long i = lower;
    for (double v : values)
        a(i++) = v;
    return a;
}

TEST(PointGroups, ArraysOfDifferentBoundsAreRefusedWithTheGroupsError)
{
    struct Case {
        const char* name;
        runtime::Array1<double> z;
        const char* bound;
    };
    const Case cases[] = {
        {"lower", Values(0, {1, 2, 3}), "lower"},
        {"upper", Values(1, {1, 2, 3, 4}), "upper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointGroups groups;
        const auto x = Values(1, {1, 2, 3});
        const auto error = groups.addPoints(x, x, c.z, x, false, "Soil");
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, ERR_INCONSISTENT_ARRAY_DIMENSIONS);
        EXPECT_EQ(error->source, "PointGroup");
        EXPECT_EQ(error->description,
                  QStringLiteral(";x,y,z,value and bInclude arrays do not all have the same %1 bound").arg(c.bound));
        EXPECT_EQ(groups.Count(), 0);
    }
    // The include array is held to the same bounds.
    PointGroups groups;
    const auto x = Values(1, {1, 2});
    runtime::Array1<bool> include(1, 3);
    EXPECT_TRUE(groups.addPointsSpecifyInclude(x, x, x, x, include, false, "Soil"));
}

TEST(PointGroups, PointsGetNamesOfTheirOwnAndDepthsBecomeNegative)
{
    PointGroups groups;
    const auto x = Values(0, {1, 2, 3});
    ASSERT_FALSE(groups.addPoints(x, x, Values(0, {5, 6, 7}), Values(0, {10, 20, 30}), true, "Soil"));
    const auto single = groups.addPoint(9, 9, 9, 99, "soil", "MW-1"); // the same group, by any case
    ASSERT_EQ(groups.Count(), 1);
    const auto soil = groups.getGroup("SOIL");
    ASSERT_EQ(soil->PointCount(), 4);
    EXPECT_EQ(soil->Point(1)->Z, -5);
    EXPECT_EQ(soil->Point(1)->SelectionName, 2);
    EXPECT_EQ(single->SelectionName, 5);
    EXPECT_EQ(single->PointName, "MW-1");
    EXPECT_EQ(groups.GetDataPointByOpenGLName(4), soil->Point(3));
    EXPECT_EQ(groups.GetDataPointByOpenGLName(1), nullptr);

    // Names never run out: the thirty-thousandth point still has a name of its own.
    PointGroups many;
    std::shared_ptr<CDataPoint> last;
    for (int i = 0; i < 30000; ++i)
        last = many.addPoint(i, 0, 0, i, "Water");
    EXPECT_EQ(last->SelectionName, 30001);
    EXPECT_EQ(many.GetDataPointByOpenGLName(30001), last);
    EXPECT_LT(last->SelectionName, SelectionNames::kFirstObjectName);
    many.ResetPointSelectionNames();
    EXPECT_EQ(many.addPoint(0, 0, 0, 0, "Water")->SelectionName, 1);
}

TEST(PointGroups, GroupsInCreationOrderReplacedAndDeleted)
{
    PointGroups groups;
    groups.addPoint(0, 0, 0, 1, "A");
    groups.addPoint(0, 0, 0, 1, "B");
    groups.createGroup("a"); // replaces A, keeps its place
    runtime::Array1<QString> names;
    groups.getGroupNames(names);
    EXPECT_EQ(names.LBound(), 0);
    EXPECT_EQ(names.UBound(), 2);
    EXPECT_EQ(names(1), "a");
    EXPECT_EQ(names(2), "B");
    EXPECT_EQ(groups.getGroup("A")->PointCount(), 0);
    groups.deleteGroup("b");
    EXPECT_EQ(groups.getGroup("B"), nullptr);
    groups.clearGroups();
    EXPECT_EQ(groups.Count(), 0);
}

TEST(PointGroups, EachGroupShowsThePointsItsFilterCopyPasses)
{
    PointGroups groups;
    for (double v : {1.0, 3.0, 5.0, 7.0})
        groups.addPoint(v, 0, 0, v, "Soil");
    groups.addPoint(0, 0, 0, 6, "Hidden");
    groups.getGroup("Hidden")->setGroupVisible(false);
    CView3D view;
    graphics::ViewerColorLegend legend;
    EXPECT_EQ(groups.SpitOutOpenGLCodeForAllGroups(view, legend, 0, 10, 0).size(), 4u);

    view.setdLevelToHitIfDrawingIsoSurface(4);
    view.setbSyncPointRangeWithIsosurfaceLevel(true);
    auto drawn = groups.SpitOutOpenGLCodeForAllGroups(view, legend, 0, 10, 0);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].point->Value, 5);
    EXPECT_EQ(drawn[0].colour, legend.InterpretColorLegend(5, 0, 10));
    EXPECT_EQ(drawn[0].alpha, 1);

    auto soil = groups.getGroup("Soil");
    soil->setTransparencyBasedOnValue(true);
    EXPECT_TRUE(soil->DrawingStale());
    drawn = groups.SpitOutOpenGLCodeForAllGroups(view, legend, 0, 10, 0);
    EXPECT_DOUBLE_EQ(drawn[1].alpha, 0.1 + 0.8 * 0.7);
    EXPECT_FALSE(soil->DrawingStale());
    EXPECT_EQ(soil->PointSize_Pixels(), 5);
}

} // namespace
