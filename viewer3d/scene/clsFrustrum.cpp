#include "viewer3d/scene/clsFrustrum.h"

#include <cmath>
#include <numbers>

namespace viewer3d {

void clsFrustrum::SetValues(double fieldOfViewDegrees, double aspect, double zNear, double zFar)
{
    m_fov = fieldOfViewDegrees;
    m_aspect = aspect;
    m_near = zNear;
    m_far = zFar;
}

double clsFrustrum::HalfHeightAt(double distance) const
{
    return distance * std::tan(m_fov * std::numbers::pi / 360.0);
}

std::array<EyePoint, 4> clsFrustrum::Corners(double distance) const
{
    const double h = HalfHeightAt(distance);
    const double w = h * m_aspect;
    return {EyePoint{-w, -h, -distance}, EyePoint{w, -h, -distance}, EyePoint{w, h, -distance},
            EyePoint{-w, h, -distance}};
}

} // namespace viewer3d
