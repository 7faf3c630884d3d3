#pragma once

// The virtual trackball: a drag across the view turns the scene as if a ball of the given
// radius under the view were rolled by the pointer. Quaternions are (x, y, z, w), the scalar
// part last; positions are normalised to -1..+1 across the view, y upward.

#include <array>

namespace viewer3d {

using Quaternion = std::array<double, 4>;

inline constexpr Quaternion kIdentityQuaternion{0, 0, 0, 1};

// The turn carrying the ball's point under (x1, y1) to the point under (x2, y2); the identity
// for equal positions.
void Trackball(Quaternion& q, double trackballSize, double x1, double y1, double x2, double y2);

// a then b: the product a * b (b is applied first to a vector).
Quaternion MultiplyQuaternions(const Quaternion& a, const Quaternion& b);
Quaternion NormalizedQuaternion(const Quaternion& q);
// The turn by an angle in radians about an axis (need not be of unit length).
Quaternion AxisAngleQuaternion(double ax, double ay, double az, double angle);
// The 4x4 turn matrix of a unit quaternion, column-major.
std::array<double, 16> QuaternionMatrix(const Quaternion& q);

} // namespace viewer3d
