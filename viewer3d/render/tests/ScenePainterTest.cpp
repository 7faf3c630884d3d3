#include "GLSceneFixture.h"

#include "viewer3d/Modules/clsGISStructurePrint.h"
#include "viewer3d/clsGISStructurePrints.h"
#include "viewer3d/render/ScenePainter.h"
#include "viewer3d/scene/PointGroups.h"

#include <gtest/gtest.h>

namespace {

using namespace viewer3d;
using namespace viewer3d::testing;

int CountNear(const QImage& image, const QColor& c)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += SameColour(image.pixelColor(x, y), c.red(), c.green(), c.blue(), 2);
    return n;
}

// A grid of value 3 with one point of value 9 at its centre, on the line of sight.
struct PaintedScene {
    PaintedScene() : h(4, 4, 4)
    {
        h.Fill([](const Vertex3&) { return 3.0; });
        h.Range(0, 10);
        h.view.Translation().X().SetValueQuietly(-2);
        h.view.Translation().y().SetValueQuietly(-2);
        h.view.AxesForCube().SetThingsUpUsingClsCube(*h.grid.BoundingCube(), true);
        point = points.addPoint(2, 2, 2, 9, "wells");
        points.getGroup("wells")->setPointSize_Pixels(9);
        h.holder.PassValueAndIncludeArraysRequested.connect([this] { ++requests; });
        scene.view = &h.view;
        scene.grid = &h.grid;
        scene.holder = &h.holder;
        scene.points = &points;
        scene.layers = &layers;
        scene.names = &names;
    }
    QImage Paint(GLTarget& target, PaintRequest request = {})
    {
        request.width = request.height = target.size;
        painter.PaintMainPicture(scene, request);
        glFinish();
        return target.Image();
    }
    HostedGrid h;
    PointGroups points;
    clsGISStructurePrints layers;
    SelectionNames names;
    std::shared_ptr<CDataPoint> point;
    SceneToPaint scene;
    ScenePainter painter;
    int requests = 0;
};

TEST(ScenePainter, AMovingSceneLeavesOutPointsAndBlocksUnlessAsked)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    PaintedScene s;
    const QColor block = s.h.LegendColour(3);
    struct Case {
        bool moving, cubesWhenMoving, redrawAll;
        bool blocks;
    };
    const Case cases[] = {{false, false, false, true},
                          {true, true, false, true},
                          {true, false, false, false},
                          {true, false, true, true}};
    for (const Case& c : cases) {
        s.scene.sceneIsMoving = c.moving;
        s.scene.redrawAll = c.redrawAll;
        s.h.view.setbDrawCubesWhenMoving(c.cubesWhenMoving);
        // As after the host's Refresh: the arrays are asked for again where blocks are drawn.
        s.h.grid.ArraysChanged();
        s.requests = 0;
        const QImage image = s.Paint(target);
        EXPECT_EQ(s.requests, c.blocks ? 1 : 0);
        EXPECT_EQ(CountNear(image, block) > 1000, c.blocks);
        // The frame and the axes are always there.
        EXPECT_GT(CountNear(image, Qt::black), 50);
        if (!c.moving)
            Keep(image, "painted-scene");
    }
}

// What a paint decided and built is drawn again by every paint that does not change it; a change
// of the host's arrays, of the range to view, of the legend or of the alpha decides again.
TEST(ScenePainter, BlocksAreDecidedAndBuiltOnceAndDrawnAgainUntilSomethingThatDecidesThemChanges)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    PaintedScene s;
    s.scene.sceneIsMoving = false;
    s.Paint(target);
    ASSERT_EQ(s.requests, 1);
    const BlocksDrawing& built = s.painter.Blocks(0);
    ASSERT_EQ(built.Builds(), 1);
    const struct {
        const char* what;
        std::function<void()> change;
        bool decided;
    } cases[] = {
        {"a turn", [&] { s.h.view.Rotation().setZAngle_Degrees(40); }, false},
        {"a zoom", [&] { s.h.view.Translation().Z().SetValueQuietly(s.h.view.Translation().Z().Value() * 0.8); }, false},
        {"a scale", [&] { s.h.view.Scaling().Z().SetValueQuietly(2); }, false},
        {"the host's arrays", [&] { s.h.grid.ArraysChanged(); }, true},
        {"the range to view", [&] { s.h.view.setMaximumValuetoView(8); }, true},
        {"the legend", [&] { s.h.holder.setColorLegend(s.h.holder.DefaultCategoricalLegend()); }, true},
        {"the alpha", [&] { s.h.view.setAlpha_for_Transparency(0.5); }, true},
        {"back to opaque", [&] { s.h.view.setAlpha_for_Transparency(1); }, true},
        {"the point of view only", [&] { s.h.view.Rotation().setXAngle_Degrees(20); }, false},
    };
    long builds = built.Builds();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        s.requests = 0;
        s.Paint(target);
        EXPECT_EQ(s.requests, c.decided ? 1 : 0);
        EXPECT_EQ(built.Builds(), builds + (c.decided ? 1 : 0));
        builds = built.Builds();
    }
}

// The frame and the axes stand out on whatever background: white on black or dark blue, black
// on white or the middle grey; axes given a colour of their own keep it.
TEST(ScenePainter, TheFrameAndTheAxesReadOnTheBackground)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    PaintedScene s;
    s.scene.sceneIsMoving = false;
    s.scene.points = nullptr;
    PaintRequest request;
    request.drawBlocks = false;
    const struct {
        QColor background, readable;
    } cases[] = {{Qt::black, Qt::white},
                 {QColor(0, 0, 128), Qt::white},
                 {Qt::white, Qt::black},
                 {QColor(128, 128, 128), Qt::black}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background.name().toStdString());
        s.h.view.setBackgroundColor(c.background.red() + 256L * c.background.green() + 65536L * c.background.blue());
        const QImage image = s.Paint(target, request);
        if (c.background == Qt::black)
            Keep(image, "frame-on-black");
        EXPECT_GT(CountNear(image, c.readable), 100);
        EXPECT_GT(CountNear(image, c.background), target.size * target.size / 2);
    }
    s.h.view.AxesForCube().SetColorPassLongColor(0x0000FF);
    s.h.view.setBackgroundColor(0);
    const QImage chosen = s.Paint(target, request);
    EXPECT_GT(CountNear(chosen, Qt::red), 20) << "the axes in their own colour";
    EXPECT_GT(CountNear(chosen, Qt::white), 20) << "the frame still white";
}

TEST(ScenePainter, APickAtThePointFindsItsNameWithoutAskingForBlocks)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    PaintedScene s;
    s.scene.sceneIsMoving = false;
    SelectionPick pick;
    pick.Begin();
    PaintRequest request;
    request.picking = true;
    request.pickX = request.pickY = target.size / 2.0;
    request.pickSize = 10;
    request.drawBlocks = false;
    request.drawAxes = false;
    s.Paint(target, request);
    EXPECT_EQ(pick.End(), 2);
    EXPECT_EQ(s.requests, 0);
    EXPECT_EQ(s.points.GetDataPointByOpenGLName(2), s.point);
}

TEST(ScenePainter, AutomaticPlanesHoldTheCubeAndTheLayers)
{
    CView3D view;
    CThreeDGrid grid;
    grid.SetupGridGeometry(10, 0, 1, 10, 0, 1, 10, 0, 1, false);
    view.Translation().Z().SetValueQuietly(-50);
    ScenePainter::AutoUpdateZFar(view, &grid, nullptr);
    const double r = std::sqrt(75.0);
    EXPECT_DOUBLE_EQ(view.Perspective().ZFar(), 45 + 1.5 * r);
    EXPECT_DOUBLE_EQ(view.Perspective().ZNear(), 45 - 1.5 * r);

    // Layers at 20 and -3: the far plane reaches the farther one.
    clsGISStructurePrints layers;
    for (double z : {20.0, -3.0}) {
        auto layer = std::make_shared<viewer3d::clsGISStructurePrint>();
        layer->setZ(z);
        layers.Add(layer, QString::number(z));
    }
    ScenePainter::AutoUpdateZFar(view, &grid, &layers);
    EXPECT_DOUBLE_EQ(view.Perspective().ZFar(), 45 + 15);
    EXPECT_DOUBLE_EQ(view.Perspective().ZNear(), 45 - 15);

    // The camera inside the cube: the near plane would lie behind it.
    view.Translation().Z().SetValueQuietly(-5);
    ScenePainter::AutoUpdateZFar(view, &grid, nullptr);
    EXPECT_EQ(view.Perspective().ZNear(), 1);
}

} // namespace
