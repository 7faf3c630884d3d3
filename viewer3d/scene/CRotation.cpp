#include "viewer3d/scene/CRotation.h"

#include <numbers>

namespace viewer3d {

void CRotation::SetAngle(int axis, double value)
{
    if (value == m_angle[axis])
        return;
    const double difference = value - m_angle[axis];
    m_angle[axis] = value;
    double a[3] = {0, 0, 0};
    a[axis] = 1;
    // The object turns against the angle: a camera that pitches up sees the top tilt down.
    const Quaternion turn = AxisAngleQuaternion(a[0], a[1], a[2], -difference * std::numbers::pi / 180.0);
    m_q = NormalizedQuaternion(MultiplyQuaternions(m_q, turn));
    ValuesChanged();
}

void CRotation::SetDelta(int axis, double value)
{
    if (value == m_delta[axis])
        return;
    m_delta[axis] = value;
    ValuesChanged();
}

void CRotation::resetQuaternionToDefault()
{
    m_q = kIdentityQuaternion;
    m_angle = {0, 0, 0};
}

void CRotation::GetRotationMatrix(std::array<double, 16>& matrix) const { matrix = QuaternionMatrix(m_q); }

void CRotation::AddQuaternion(const Quaternion& q) { m_q = NormalizedQuaternion(MultiplyQuaternions(q, m_q)); }

} // namespace viewer3d
