#pragma once

// An off-screen framebuffer in a compatibility context, a scene of one grid under a view set
// to the default camera, and the pixels read back.

#include "viewer3d/render/BlocksDrawing.h"
#include "viewer3d/render/SceneDrawing.h"
#include "viewer3d/render/modOpenGLState.h"
#include "viewer3d/scene/CHasArraysImpl.h"
#include "viewer3d/scene/CThreeDGrid.h"
#include "viewer3d/scene/CView3D.h"

#include <QColor>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>
#include <GL/glu.h>
#include <dlfcn.h>
#include <link.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace viewer3d::testing {

// The driver is unloaded with the last context, and what it keeps for the life of the process
// would then be reported as leaked by no known library; kept loaded, the leak checker of the
// sanitized build can name it.
inline void KeepGLDriverLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
                (void)dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

inline QSurfaceFormat CompatibilityFormat()
{
    QSurfaceFormat format = SurfaceFormatFor(false);
    format.setVersion(2, 1);
    format.setSamples(0);
    return format;
}

struct GLTarget {
    explicit GLTarget(int size = 200) : size(size)
    {
        surface.setFormat(CompatibilityFormat());
        surface.create();
        context = std::make_unique<QOpenGLContext>();
        context->setFormat(surface.format());
        ok = context->create() && context->makeCurrent(&surface);
        KeepGLDriverLoaded();
        if (!ok)
            return;
        fbo = std::make_unique<QOpenGLFramebufferObject>(size, size, QOpenGLFramebufferObject::CombinedDepthStencil);
        ok = fbo->bind();
    }
    ~GLTarget()
    {
        if (context && context->makeCurrent(&surface)) {
            fbo.reset();
            context->doneCurrent();
        }
    }
    QImage Image() const { return fbo->toImage().convertToFormat(QImage::Format_RGB32); }
    QColor Pixel(const QImage& image, int x, int y) const { return image.pixelColor(x, y); }

    int size;
    QOffscreenSurface surface;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    bool ok = false;
};

// A camera looking down on a grid at an angle: the field of view 22.5 degrees, the far plane ten
// times the wider side, the camera about four diagonals away, turned (55, 0, -122.5).
inline void DefaultCamera(CView3D& view, const clsCube& cube)
{
    const double dx = std::abs(cube.xleft() - cube.xRight()), dy = std::abs(cube.ytop() - cube.yBottom());
    const double zFar = 10 * std::max(dx, dy);
    view.Perspective().SetValuesQuietly(1.0, 22.5, zFar / 100, zFar);
    view.Translation().Z().SetValueQuietly(-(cube.LengthOfDiagonal() / std::tan(22.5 * 3.14159265358979 / 180 / 1.6)));
    view.Translation().X().SetValueQuietly(-(cube.LengthOfDiagonal_XY_Plane() / 2.5 + cube.xleft()));
    view.Translation().y().SetValueQuietly(-cube.yMidPoint());
    view.Rotation().resetQuaternionToDefault();
    view.Rotation().setXAngle_Degrees(55);
    view.Rotation().setYAngle_Degrees(0);
    view.Rotation().setZAngle_Degrees(-122.5);
}

// A scene as the paint draws it: the fixed state, the background, the projection and the
// turned model-view, then what the caller draws.
inline void PaintScene(GLTarget& target, CView3D& view, const clsCube* cube, const std::function<void()>& draw,
                       const PickRegion* pick = nullptr)
{
    InitializeOpenGLState(target.size, target.size, !view.bTransparencyDependsonValue(), true, false, true, true, true);
    glEnable(GL_POLYGON_OFFSET_FILL);
    ClearToBackground(view.BackgroundColor());
    LoadViewProjection(view, pick);
    PushViewModelView(view, cube);
    draw();
    PopViewModelView();
    MakeFrameOpaque();
    glFinish();
}

// Keeps the picture under the name in the folder PLEXA_KEEP_SCREENSHOTS names, when set.
inline void Keep(const QImage& image, const QString& name)
{
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        image.save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/" + name + ".png");
}

// Where a model point lands in the picture under the matrices in force.
inline QPoint PixelOf(const Vertex3& p, int size)
{
    GLdouble model[16], projection[16], wx, wy, wz;
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    gluProject(p.x, p.y, p.z, model, projection, viewport, &wx, &wy, &wz);
    return QPoint(int(wx), size - 1 - int(wy));
}

inline bool SameColour(const QColor& c, int r, int g, int b, int tolerance = 1)
{
    return std::abs(c.red() - r) <= tolerance && std::abs(c.green() - g) <= tolerance
           && std::abs(c.blue() - b) <= tolerance;
}

} // namespace viewer3d::testing

namespace viewer3d::testing {

// A grid whose host answers the holder with arrays the test fills, and a view of it.
struct HostedGrid {
    // nx x ny x nz unit blocks from the origin.
    HostedGrid(long nx, long ny, long nz, bool zIsDepth = false)
    {
        grid.SetupGridGeometry(nx, 0, 1, ny, 0, 1, nz, 0, 1, zIsDepth);
        const long n = long(grid.Numberpoints());
        values = runtime::Array1<double>(1, n);
        remediation = runtime::Array1<double>(1, n);
        includes = runtime::Array1<bool>(1, n);
        for (bool& in : includes)
            in = true;
        holder.PassValueAndIncludeArraysRequested.connect([this] { holder.PassValueAndIncludeArrays(values, includes); });
        holder.PassArraysRequested.connect([this] { holder.PassArrays(values, includes, remediation); });
        holder.PassValueArrayRequested.connect([this] { holder.PassValueArray(values); });
        DefaultCamera(view, *grid.BoundingCube());
    }
    // Every node's value from its position.
    void Fill(const std::function<double(const Vertex3&)>& f)
    {
        for (long k = 1; k <= grid.numberZValues(); ++k)
            for (long j = 1; j <= grid.numberYValues(); ++j)
                for (long i = 1; i <= grid.numberXValues(); ++i)
                    values(long(grid.NodeNumber(i, j, k))) = f(grid.NodeCentre(i, j, k));
    }
    void Range(double minimum, double maximum) { view.SetMinandMaxValuetoViewQuietly(minimum, maximum); }
    // What the paint asks the holder for: value blocks, or remediation blocks in that colour.
    void Decide(bool remediationBlocks = false, long colour = -1)
    {
        holder.SpitOutOpenGLCode(&grid, 100, 100, &view, remediationBlocks, colour, 8448);
        decidedRemediation = remediationBlocks;
    }
    // What was decided last, drawn through geometry built for this drawing alone.
    void DrawDecided(bool selectionMode = false)
    {
        BlocksDrawing drawing;
        DrawGridScene(grid, view, selectionMode, drawing, decidedRemediation, grid.ShowsIsosurface());
    }
    QColor LegendColour(double value)
    {
        const long c = holder.ColorLegend()->InterpretColorLegend(value, view.HostMinimumValuetoView(),
                                                                  view.HostMaximumValuetoView());
        return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    }
    // What was decided, drawn with what `before` sets up first and what `more` draws after.
    QImage Paint(GLTarget& target, const std::function<void()>& more = {}, const std::function<void()>& before = {})
    {
        PaintScene(target, view, grid.BoundingCube(), [&] {
            if (before)
                before();
            DrawDecided();
            if (more)
                more();
        });
        return target.Image();
    }

    CThreeDGrid grid;
    CView3D view;
    CHasArraysImpl holder;
    runtime::Array1<double> values, remediation;
    runtime::Array1<bool> includes;
    bool decidedRemediation = false;
};

} // namespace viewer3d::testing
