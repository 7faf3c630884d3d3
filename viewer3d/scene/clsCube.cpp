#include "viewer3d/scene/clsCube.h"

#include <algorithm>
#include <cmath>

namespace viewer3d {

clsCube::clsCube(double x1, double y1, double z1, double x2, double y2, double z2)
    : m_xMin(std::min(x1, x2)), m_yMin(std::min(y1, y2)), m_zMin(std::min(z1, z2)), m_xMax(std::max(x1, x2)),
      m_yMax(std::max(y1, y2)), m_zMax(std::max(z1, z2))
{
}

double clsCube::LengthOfDiagonal() const
{
    return std::sqrt(std::pow(m_xMax - m_xMin, 2) + std::pow(m_yMax - m_yMin, 2) + std::pow(m_zMax - m_zMin, 2));
}

double clsCube::LengthOfDiagonal_XY_Plane() const { return std::hypot(m_xMax - m_xMin, m_yMax - m_yMin); }

double clsCube::RadiusforBoundingSphereCenteredAtMidPoint_Scaled(double sx, double sy, double sz) const
{
    const double hx = (m_xMax - m_xMin) / 2 * sx, hy = (m_yMax - m_yMin) / 2 * sy, hz = (m_zMax - m_zMin) / 2 * sz;
    return std::sqrt(hx * hx + hy * hy + hz * hz);
}

double clsCube::RadiusforBoundingSphereCenteredAtMidPoint() const
{
    const double root3 = std::sqrt(3.0);
    return std::max({root3 * (m_xMax - m_xMin) / 2, root3 * (m_yMax - m_yMin) / 2, root3 * (m_zMax - m_zMin) / 2});
}

} // namespace viewer3d
