#include "GLSceneFixture.h"

#include "viewer3d/render/PointsDrawing.h"
#include "viewer3d/scene/PointGroups.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

namespace {

using namespace viewer3d;
using namespace viewer3d::testing;

// Where a model point lands in the picture (rows counted from the top), under the matrices in
// force.
QPoint WindowOf(double x, double y, double z, int size)
{
    GLdouble model[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble wx = 0, wy = 0, wz = 0;
    gluProject(x, y, z, model, projection, viewport, &wx, &wy, &wz);
    return QPoint(int(std::lround(wx)), size - 1 - int(std::lround(wy)));
}

// A 4 x 4 x 4 grid's scene with its centre in the middle of the picture, and points in it.
struct PointScene {
    PointScene() : h(4, 4, 4)
    {
        h.Range(0, 10);
        // The cube's centre on the line of sight.
        h.view.Translation().X().SetValueQuietly(-2);
        h.view.Translation().y().SetValueQuietly(-2);
    }
    QImage Paint(GLTarget& target, const std::function<void()>& more = {}, const PickRegion* pick = nullptr)
    {
        PaintScene(
            target, h.view, h.grid.BoundingCube(),
            [&] {
                drawing.SpitOutOpenGLCodeForAllGroups(groups, h.view, *h.holder.ColorLegend(), 0, 10, h.grid.zMax());
                if (more)
                    more();
            },
            pick);
        return target.Image();
    }
    HostedGrid h;
    PointGroups groups;
    PointsDrawing drawing;
};

TEST(PointsDrawing, PointsAndBorelinesInTheirLegendColourAtTheirPlaces)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    PointScene s;
    s.groups.addPoint(2, 2, 2, 9, "wells");
    s.groups.addPoint(0.5, 3.5, 1, 1, "wells");
    auto group = s.groups.getGroup("wells");
    group->setPointSize_Pixels(7);
    group->setDrawBoreline(true);
    QPoint centre, low, lowBore;
    const QImage image = s.Paint(target, [&] {
        centre = WindowOf(2, 2, 2, target.size);
        low = WindowOf(0.5, 3.5, 1, target.size);
        lowBore = WindowOf(0.5, 3.5, 2.5, target.size); // halfway up to the top at 4
    });
    Keep(image, "points");
    EXPECT_LE((centre - QPoint(100, 100)).manhattanLength(), 1);
    const QColor high = s.h.LegendColour(9), small = s.h.LegendColour(1);
    for (const auto& [at, colour] : {std::pair{centre, high}, std::pair{low, small}, std::pair{lowBore, small}})
        EXPECT_TRUE(SameColour(image.pixelColor(at), colour.red(), colour.green(), colour.blue(), 2))
            << at.x() << "," << at.y() << " " << image.pixelColor(at).name().toStdString();
    // The point is 7 pixels wide: 3 beside its centre still shows it, 5 beside does not.
    EXPECT_TRUE(SameColour(image.pixelColor(centre + QPoint(3, 0)), high.red(), high.green(), high.blue(), 2));
    EXPECT_TRUE(SameColour(image.pixelColor(centre + QPoint(5, 0)), 255, 255, 255, 0));

    // Hidden, the group draws nothing.
    group->setGroupVisible(false);
    const QImage hidden = s.Paint(target);
    EXPECT_TRUE(SameColour(hidden.pixelColor(centre), 255, 255, 255, 0));
}

TEST(PointsDrawing, AGroupsArraysAreBuiltOnceForEveryContextUntilItsPointsAreChosenAgain)
{
    PointScene s;
    s.groups.addPoint(2, 2, 2, 9, "a");
    s.groups.addPoint(1, 1, 1, 3, "b");
    {
        GLTarget target;
        ASSERT_TRUE(target.ok);
        s.Paint(target);
        EXPECT_EQ(s.drawing.ListsBuilt(), 2);
        s.Paint(target);
        EXPECT_EQ(s.drawing.ListsBuilt(), 2);
        s.groups.getGroup("a")->forceUpdateOfDisplayListNextPaint();
        s.Paint(target);
        EXPECT_EQ(s.drawing.ListsBuilt(), 3);
        // The filter changes: both groups choose again.
        s.h.view.PointRange().setcurrentPointRangeOption(1);
        s.h.view.PointRange().setcurrentPointRangeAtLeast(5);
        const QImage filtered = s.Paint(target);
        EXPECT_EQ(s.drawing.ListsBuilt(), 5);
    }
    // Another context draws from the same arrays.
    GLTarget another;
    ASSERT_TRUE(another.ok);
    s.Paint(another);
    EXPECT_EQ(s.drawing.ListsBuilt(), 5);
    s.drawing.Release();
    s.Paint(another);
    EXPECT_EQ(s.drawing.ListsBuilt(), 7);
}

TEST(PointsDrawing, PickingNamesThePointUnderThePickBox)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    PointScene s;
    auto first = s.groups.addPoint(2, 2, 2, 9, "wells");
    auto other = s.groups.addPoint(0.5, 0.5, 0.5, 4, "wells");
    EXPECT_EQ(first->SelectionName, 2);
    struct Case {
        double x, y;
        long name;
    };
    QPoint otherAt;
    s.Paint(target, [&] { otherAt = WindowOf(0.5, 0.5, 0.5, target.size); });
    // Window y counts up from the bottom.
    const Case cases[] = {{100, 100, 2},
                          {double(otherAt.x()), double(target.size - 1 - otherAt.y()), other->SelectionName},
                          {10, 190, 0}};
    for (const Case& c : cases) {
        SelectionPick pick;
        pick.Begin();
        const PickRegion region{c.x, c.y, 10};
        s.Paint(target, {}, &region);
        const long name = pick.End();
        EXPECT_EQ(name, c.name) << c.x << "," << c.y;
        if (name) {
            EXPECT_EQ(s.groups.GetDataPointByOpenGLName(name), c.name == 2 ? first : other);
        }
    }
}

} // namespace
