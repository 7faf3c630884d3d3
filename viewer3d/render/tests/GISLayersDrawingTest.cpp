#include "GLSceneFixture.h"

#include "app/picture/clsGISDraw.h"
#include "viewer3d/Modules/clsGISStructurePrint.h"
#include "viewer3d/clsGISStructurePrints.h"
#include "viewer3d/render/GISLayersDrawing.h"
#include "viewer3d/tests/GISLayerFixture.h"

#include "platform/com/ComRegistry.h"
#include "platform/testsupport/TempFolder.h"

#include <QFile>

#include <GL/glu.h>
#include <gtest/gtest.h>

namespace {

using namespace viewer3d;
using namespace viewer3d::testing;

constexpr long kRed = 0x0000FF;
constexpr long kGreen = 0x00FF00;

// A camera straight above a 10 x 10 square, the layer's lines across its middle.
class GISLayersDrawingTest : public ::testing::Test {
protected:
    GISLayersDrawingTest()
    {
        QFile file(folder.path() + "/cross.dxf");
        file.open(QIODevice::WriteOnly);
        file.write(LinesDrawing({{2, 5, 8, 5}, {5, 2, 5, 8}}));
        path = file.fileName();
        view.Perspective().SetValuesQuietly(1, 22.5, 1, 100);
        view.Translation().X().SetValueQuietly(-5);
        view.Translation().y().SetValueQuietly(-5);
        view.Translation().Z().SetValueQuietly(-40);
    }
    // The picture, and where (3.5, 5, z) and (5, 6.5, z) land in it.
    QImage Paint(const std::function<void()>& draw, double z, QPoint (&on)[2])
    {
        PaintScene(target, view, &cube, [&] {
            draw();
            GLdouble model[16], projection[16];
            GLint viewport[4];
            glGetDoublev(GL_MODELVIEW_MATRIX, model);
            glGetDoublev(GL_PROJECTION_MATRIX, projection);
            glGetIntegerv(GL_VIEWPORT, viewport);
            const double points[2][2] = {{3.5, 5}, {5, 6.5}};
            for (int i = 0; i < 2; ++i) {
                GLdouble wx, wy, wz;
                gluProject(points[i][0], points[i][1], z, model, projection, viewport, &wx, &wy, &wz);
                on[i] = QPoint(int(wx), target.size - 1 - int(wy));
            }
        });
        return target.Image();
    }
    // Whether both points show the colour, within a pixel.
    static bool Shows(const QImage& image, const QPoint (&on)[2], long colour)
    {
        for (const QPoint& p : on) {
            bool found = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    found = found || SameColour(image.pixelColor(p + QPoint(dx, dy)), int(colour & 0xFF),
                                                int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF), 2);
            if (!found)
                return false;
        }
        return true;
    }

    com::ScopedRegistration registration{graphics::kGISStructurePrintClassId, GISStructurePrintFactory()};
    testsupport::TempFolder folder;
    QString path;
    GLTarget target;
    CView3D view;
    clsCube cube{0, 0, 0, 10, 10, 10};
    GISLayersDrawing drawing;
};

TEST_F(GISLayersDrawingTest, ALayersLinesAtItsHeightInItsColour)
{
    ASSERT_TRUE(target.ok);
    auto own = std::make_shared<viewer3d::clsGISStructurePrint>();
    auto program = std::make_shared<clsGISDraw>();
    struct Case {
        const char* name;
        std::shared_ptr<graphics::clsGISStructurePrint> layer;
    };
    const Case cases[] = {{"viewer's layer", own}, {"program's layer", clsGISDraw::AsGISStructurePrint(program)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsGISStructurePrints layers;
        layers.Add(c.layer, "cross");
        c.layer->setDXFFile(path);
        c.layer->setZ(5);
        c.layer->setLayerColor(kRed);
        QPoint on[2];
        // Unread, the layer draws nothing.
        QImage image = Paint([&] { drawing.WriteOpenGLforONLayers(layers, false, 0); }, 5, on);
        EXPECT_FALSE(Shows(image, on, kRed));

        c.layer->Translate();
        image = Paint([&] { drawing.WriteOpenGLforONLayers(layers, false, 0); }, 5, on);
        Keep(image, QStringLiteral("gis-layer"));
        EXPECT_TRUE(Shows(image, on, kRed));
        EXPECT_FALSE(c.layer->SceneDrawingStale());
        // Drawn at 5, the lines do not lie where lines at 0 would.
        QPoint atZero[2];
        Paint([] {}, 0, atZero);
        EXPECT_NE(atZero[0], on[0]);

        // The override colour.
        image = Paint([&] { drawing.WriteOpenGLforONLayers(layers, true, kGreen); }, 5, on);
        EXPECT_TRUE(Shows(image, on, kGreen));

        // Switched off, the layer is not drawn.
        c.layer->setLayerOn(false);
        image = Paint([&] { drawing.WriteOpenGLforONLayers(layers, false, 0); }, 5, on);
        EXPECT_FALSE(Shows(image, on, kRed));
        c.layer->setLayerOn(true);
    }
}

TEST_F(GISLayersDrawingTest, AChangedLayerIsBuiltAgainOnceInEveryContext)
{
    ASSERT_TRUE(target.ok);
    viewer3d::clsGISStructurePrint layer;
    layer.setDXFFile(path);
    layer.Translate();
    layer.setZ(5);
    layer.setLayerColor(kRed);
    QPoint on[2];
    Paint([&] { drawing.WriteOpenGL(layer, false); }, 5, on);
    Paint([&] { drawing.WriteOpenGL(layer, false); }, 5, on);
    EXPECT_EQ(drawing.ListsBuilt(), 1);

    layer.setLayerColor(kGreen);
    EXPECT_TRUE(layer.SceneDrawingStale());
    const QImage image = Paint([&] { drawing.WriteOpenGL(layer, false); }, 5, on);
    EXPECT_EQ(drawing.ListsBuilt(), 2);
    EXPECT_FALSE(layer.SceneDrawingStale());
    EXPECT_TRUE(Shows(image, on, kGreen));

    // Raised to 8, the lines move.
    layer.setZ(8);
    const QImage raised = Paint([&] { drawing.WriteOpenGL(layer, false); }, 8, on);
    EXPECT_EQ(drawing.ListsBuilt(), 3);
    EXPECT_TRUE(Shows(raised, on, kGreen));

    GLTarget another;
    ASSERT_TRUE(another.ok);
    drawing.WriteOpenGL(layer, false);
    EXPECT_EQ(drawing.ListsBuilt(), 4);
}

} // namespace
