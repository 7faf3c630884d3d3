#include "viewer3d/scene/CPerspective.h"

#include <cmath>
#include <numbers>

namespace viewer3d {

CPerspective::CPerspective() { m_frustum.SetValues(m_fov, m_aspect, m_near, m_far); }

void CPerspective::Set(double& field, double value)
{
    if (field == value)
        return;
    field = value;
    m_frustum.SetValues(m_fov, m_aspect, m_near, m_far);
    ValuesChanged();
}

void CPerspective::SetValuesQuietly(double aspect, double fieldOfView, double zNear, double zFar)
{
    m_aspect = aspect;
    m_fov = fieldOfView;
    m_near = zNear;
    m_far = zFar;
    m_frustum.SetValues(m_fov, m_aspect, m_near, m_far);
}

std::array<double, 16> CPerspective::ProjectionMatrix() const
{
    const double f = 1.0 / std::tan(m_fov * std::numbers::pi / 360.0);
    std::array<double, 16> m{};
    m[0] = f / m_aspect;
    m[5] = f;
    m[10] = (m_far + m_near) / (m_near - m_far);
    m[11] = -1;
    m[14] = 2 * m_far * m_near / (m_near - m_far);
    return m;
}

} // namespace viewer3d
