#pragma once

// The fixed OpenGL state every paint of the 3-D view starts from, and the pixel formats of
// the window the view is painted into and of the picture a still paint draws.

#include <QSurfaceFormat>

namespace viewer3d {

// Sets the viewport, loads identities into the projection and model-view matrices (ending in
// model-view mode), makes counter-clockwise faces the front ones and switches culling of
// back faces (only for a flag that is exactly true), fog, blending, depth test and the
// normalisation of normals on or off; fog is exponential squared from 200 to 4000 with
// density 0.001, blending by source alpha, depth test "less" with clear depth 1, shading
// flat or smooth. Needs a current context.
void InitializeOpenGLState(int width, int height, bool cullBackFaces, bool blending, bool fog, bool depthTest,
                           bool normalize, bool flatShading, int viewportY = 0, int viewportX = 0);

// The format of the window the view is painted into (double-buffered, 16-bit depth, 1-bit
// stencil) or, with forPicture, of a still picture (single-buffered, no stencil); the colour
// depth is the display's, 16 bits where it has 8 or fewer.
QSurfaceFormat SurfaceFormatFor(bool forPicture, int displayColorDepth = 24);

} // namespace viewer3d
