#include "viewer3d/scene/UnProjectToEye.h"

namespace viewer3d {

cls3DPoint UnProjectToEye(const CPerspective& perspective, int viewportWidth, int viewportHeight, long pixelX,
                          long pixelY, double windowDepth)
{
    const std::array<double, 16> p = perspective.ProjectionMatrix();
    // Window to normalised device coordinates; window y counts up from the bottom row.
    const double windowY = double(viewportHeight) - double(pixelY) - 1.0;
    const double nx = 2.0 * double(pixelX) / double(viewportWidth) - 1.0;
    const double ny = 2.0 * windowY / double(viewportHeight) - 1.0;
    const double nz = 2.0 * windowDepth - 1.0;
    // The perspective matrix inverted in closed form: x' = a x / -z, y' = b y / -z,
    // z' = (c z + d) / -z with a = p[0], b = p[5], c = p[10], d = p[14].
    const double a = p[0], b = p[5], c = p[10], d = p[14];
    const double z = -d / (nz + c);
    const double w = -z;
    return cls3DPoint(nx * w / a, ny * w / b, z);
}

} // namespace viewer3d
