#include "viewer3d/render/modOpenGLState.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <GL/gl.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstring>

namespace {

using namespace viewer3d;

// A current compatibility context on an off-screen surface.
struct GLFixture {
    GLFixture()
    {
        surface.setFormat(SurfaceFormatFor(true));
        surface.create();
        context.setFormat(surface.format());
        ok = context.create() && context.makeCurrent(&surface);
        KeepDriverLoaded();
    }

    // The driver is unloaded with the last context, and what it keeps for the life of the
    // process would then be reported as leaked by no known library; kept loaded, the leak
    // checker of the sanitized build can name it.
    static void KeepDriverLoaded()
    {
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void*) {
                if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
                    (void)dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                return 0;
            },
            nullptr);
    }
    ~GLFixture() { context.doneCurrent(); }
    QOffscreenSurface surface;
    QOpenGLContext context;
    bool ok = false;
};

bool On(GLenum capability) { return glIsEnabled(capability) == GL_TRUE; }

TEST(OpenGLState, InitializeSetsViewportSwitchesAndFixedState)
{
    GLFixture gl;
    ASSERT_TRUE(gl.ok);
    struct Case {
        bool cull, blend, fog, depth, normalize, flat;
    };
    const Case cases[] = {{true, false, true, false, true, false}, {false, true, false, true, false, true}};
    for (const Case& c : cases) {
        // A stale matrix from an earlier paint is cleared.
        glMatrixMode(GL_PROJECTION);
        glTranslated(1, 2, 3);
        InitializeOpenGLState(120, 80, c.cull, c.blend, c.fog, c.depth, c.normalize, c.flat, 5, 7);
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[0], 7);
        EXPECT_EQ(viewport[1], 5);
        EXPECT_EQ(viewport[2], 120);
        EXPECT_EQ(viewport[3], 80);
        EXPECT_EQ(On(GL_CULL_FACE), c.cull);
        EXPECT_EQ(On(GL_BLEND), c.blend);
        EXPECT_EQ(On(GL_FOG), c.fog);
        EXPECT_EQ(On(GL_DEPTH_TEST), c.depth);
        EXPECT_EQ(On(GL_NORMALIZE), c.normalize);
        GLint value = 0;
        glGetIntegerv(GL_SHADE_MODEL, &value);
        EXPECT_EQ(value, c.flat ? GL_FLAT : GL_SMOOTH);
        glGetIntegerv(GL_MATRIX_MODE, &value);
        EXPECT_EQ(value, GL_MODELVIEW);
        GLdouble projection[16];
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        EXPECT_EQ(projection[12], 0.0);
        glGetIntegerv(GL_FRONT_FACE, &value);
        EXPECT_EQ(value, GL_CCW);
        glGetIntegerv(GL_FOG_MODE, &value);
        EXPECT_EQ(value, GL_EXP2);
        glGetIntegerv(GL_DEPTH_FUNC, &value);
        EXPECT_EQ(value, GL_LESS);
        GLint blend[2];
        glGetIntegerv(GL_BLEND_SRC, &blend[0]);
        glGetIntegerv(GL_BLEND_DST, &blend[1]);
        EXPECT_EQ(blend[0], GL_SRC_ALPHA);
        EXPECT_EQ(blend[1], GL_ONE_MINUS_SRC_ALPHA);
    }
}

TEST(OpenGLState, WindowAndPictureFormats)
{
    const QSurfaceFormat window = SurfaceFormatFor(false, 32);
    EXPECT_EQ(window.swapBehavior(), QSurfaceFormat::DoubleBuffer);
    EXPECT_EQ(window.depthBufferSize(), 16);
    EXPECT_EQ(window.stencilBufferSize(), 1);
    const QSurfaceFormat picture = SurfaceFormatFor(true, 8);
    EXPECT_EQ(picture.swapBehavior(), QSurfaceFormat::SingleBuffer);
    EXPECT_EQ(picture.stencilBufferSize(), 0);
    EXPECT_EQ(picture.redBufferSize() + picture.greenBufferSize() + picture.blueBufferSize(), 16);
}

} // namespace
