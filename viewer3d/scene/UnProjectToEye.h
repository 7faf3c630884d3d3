#pragma once

// The eye-space point under a pixel of the view, from the view's own projection and the size
// of its viewport, so that the answer never depends on which drawing context happens to be
// current.

#include "viewer3d/scene/CPerspective.h"
#include "viewer3d/scene/cls3DPoint.h"

namespace viewer3d {

// Pixel (x, y) counted from the viewport's top-left corner; depth 0 on the near plane, 1 on
// the far plane. The model-view matrix is the identity.
cls3DPoint UnProjectToEye(const CPerspective& perspective, int viewportWidth, int viewportHeight, long pixelX,
                          long pixelY, double windowDepth);

} // namespace viewer3d
