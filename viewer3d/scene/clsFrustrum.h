#pragma once

// The viewing volume of a perspective camera in eye space: the camera at the origin looking
// down -z, the near and far rectangles at distances ZNear and ZFar. Corners run
// counter-clockwise seen from the camera: bottom-left, bottom-right, top-right, top-left.

#include <array>

namespace viewer3d {

struct EyePoint {
    double x = 0, y = 0, z = 0;
};

class clsFrustrum {
public:
    void SetValues(double fieldOfViewDegrees, double aspect, double zNear, double zFar);

    double FieldofView() const { return m_fov; }
    double Aspect() const { return m_aspect; }
    double ZNear() const { return m_near; }
    double ZFar() const { return m_far; }

    std::array<EyePoint, 4> NearCorners() const { return Corners(m_near); }
    std::array<EyePoint, 4> FarCorners() const { return Corners(m_far); }
    // Half the height of the viewing volume at a distance from the camera.
    double HalfHeightAt(double distance) const;

private:
    std::array<EyePoint, 4> Corners(double distance) const;

    double m_fov = 0, m_aspect = 0, m_near = 0, m_far = 0;
};

} // namespace viewer3d
