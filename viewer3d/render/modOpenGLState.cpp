#include "viewer3d/render/modOpenGLState.h"

#include <GL/gl.h>

namespace viewer3d {

namespace {

void Switch(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

} // namespace

void InitializeOpenGLState(int width, int height, bool cullBackFaces, bool blending, bool fog, bool depthTest,
                           bool normalize, bool flatShading, int viewportY, int viewportX)
{
    glViewport(viewportX, viewportY, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    Switch(GL_CULL_FACE, cullBackFaces);
    Switch(GL_FOG, fog);
    Switch(GL_BLEND, blending);
    Switch(GL_DEPTH_TEST, depthTest);
    Switch(GL_NORMALIZE, normalize);

    glFogi(GL_FOG_MODE, GL_EXP2);
    glFogf(GL_FOG_START, 200.0f);
    glFogf(GL_FOG_END, 4000.0f);
    glFogf(GL_FOG_DENSITY, 0.001f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LESS);
    glClearDepth(1.0);
    glShadeModel(flatShading ? GL_FLAT : GL_SMOOTH);
}

QSurfaceFormat SurfaceFormatFor(bool forPicture, int displayColorDepth)
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    const int bits = displayColorDepth <= 8 ? 16 : displayColorDepth;
    const int perChannel = bits >= 24 ? 8 : bits == 16 ? 5 : bits / 3;
    format.setRedBufferSize(perChannel);
    format.setGreenBufferSize(bits == 16 ? 6 : perChannel);
    format.setBlueBufferSize(perChannel);
    format.setDepthBufferSize(16);
    if (forPicture) {
        format.setSwapBehavior(QSurfaceFormat::SingleBuffer);
        format.setStencilBufferSize(0);
    } else {
        format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
        format.setStencilBufferSize(1);
    }
    return format;
}

} // namespace viewer3d
