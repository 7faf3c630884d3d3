// Times whole frames of a block grid (100 x 100 x 20 unless told) under a turned camera, drawn into
// an off-screen framebuffer: opaque blocks, then blocks at alpha 0.5, then blocks seen through by
// their value. Prints milliseconds per frame, the best of a few frames, the faces and batches
// sent, and the renderer the context runs on.
//
//   blocks_frame_bench [nx ny nz]

#include "viewer3d/render/ScenePainter.h"
#include "viewer3d/render/modOpenGLState.h"
#include "viewer3d/scene/CHasArraysImpl.h"
#include "viewer3d/scene/CThreeDGrid.h"
#include "viewer3d/scene/CView3D.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace viewer3d;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QSurfaceFormat format = SurfaceFormatFor(false);
    format.setVersion(2, 1);
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    QOpenGLContext context;
    context.setFormat(format);
    if (!context.create() || !context.makeCurrent(&surface)) {
        std::fprintf(stderr, "no OpenGL context\n");
        return 1;
    }
    const long nx = argc > 3 ? std::atol(argv[1]) : 100, ny = argc > 3 ? std::atol(argv[2]) : 100,
               nz = argc > 3 ? std::atol(argv[3]) : 20;
    if (nx < 1 || ny < 1 || nz < 1) {
        std::fprintf(stderr, "usage: blocks_frame_bench [nx ny nz]\n");
        return 2;
    }
    constexpr int kSize = 800;
    QOpenGLFramebufferObject fbo(kSize, kSize, QOpenGLFramebufferObject::CombinedDepthStencil);
    fbo.bind();
    std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    CThreeDGrid grid;
    grid.SetupGridGeometry(nx, 0, 1, ny, 0, 1, nz, 0, 1, false);
    const long n = long(grid.Numberpoints());
    runtime::Array1<double> values(1, n), remediation(1, n);
    runtime::Array1<bool> includes(1, n);
    for (long k = 1; k <= nz; ++k)
        for (long j = 1; j <= ny; ++j)
            for (long i = 1; i <= nx; ++i)
                values(long(grid.NodeNumber(i, j, k))) =
                    std::sin(i * 100.0 / nx / 9.0) * std::cos(j * 100.0 / ny / 7.0) + k * 20.0 / nz / 10.0;
    std::fill(includes.begin(), includes.end(), true);
    CHasArraysImpl holder;
    holder.PassValueAndIncludeArraysRequested.connect([&] { holder.PassValueAndIncludeArrays(values, includes); });

    CView3D view;
    view.SetMinandMaxValuetoViewQuietly(-1, 3);
    const clsCube& cube = *grid.BoundingCube();
    view.Perspective().SetValuesQuietly(1.0, 22.5, 10, 1000);
    view.Translation().Z().SetValueQuietly(-(cube.LengthOfDiagonal() / std::tan(22.5 * 3.14159265358979 / 180 / 1.6)));
    view.Translation().X().SetValueQuietly(-(cube.LengthOfDiagonal_XY_Plane() / 2.5 + cube.xleft()));
    view.Translation().y().SetValueQuietly(-cube.yMidPoint());
    view.Rotation().setXAngle_Degrees(55);
    view.Rotation().setZAngle_Degrees(-122.5);

    ScenePainter painter;
    SceneToPaint scene;
    scene.view = &view;
    scene.grid = &grid;
    scene.holder = &holder;
    scene.sceneIsMoving = false;
    PaintRequest request;
    request.width = request.height = kSize;
    request.drawAxes = false;

    const struct {
        const char* what;
        double alpha;
        bool byValue;
    } looks[] = {{"opaque", 1.0, false}, {"alpha 0.5", 0.5, false}, {"by value", 1.0, true}};
    for (const auto& look : looks) {
        view.setAlpha_for_Transparency(look.alpha);
        view.setbTransparencyDependsonValue(look.byValue);
        double best = 1e300;
        for (int frame = 0; frame < 3; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            painter.PaintMainPicture(scene, request);
            glFinish();
            best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::printf("%-10s %lld blocks: %9.1f ms per frame, %lld faces in %d batches\n", look.what,
                    (long long)grid.Decided(false).ShownCount(), best, (long long)painter.Blocks(0).FacesDrawn(),
                    painter.Blocks(0).BatchesDrawn());
    }
    return 0;
}
