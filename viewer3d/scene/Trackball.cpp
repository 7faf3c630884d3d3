#include "viewer3d/scene/Trackball.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace viewer3d {

namespace {

// The ball near the centre, a hyperbolic sheet further out, so that a drag off the ball still
// turns the scene smoothly.
double ProjectToSphere(double r, double x, double y)
{
    const double d = std::sqrt(x * x + y * y);
    if (d < r * std::numbers::sqrt2 / 2)
        return std::sqrt(r * r - d * d);
    const double t = r / std::numbers::sqrt2;
    return t * t / d;
}

} // namespace

Quaternion AxisAngleQuaternion(double ax, double ay, double az, double angle)
{
    const double length = std::sqrt(ax * ax + ay * ay + az * az);
    if (length == 0)
        return kIdentityQuaternion;
    const double s = std::sin(angle / 2) / length;
    return {ax * s, ay * s, az * s, std::cos(angle / 2)};
}

Quaternion MultiplyQuaternions(const Quaternion& a, const Quaternion& b)
{
    return {a[3] * b[0] + a[0] * b[3] + a[1] * b[2] - a[2] * b[1],
            a[3] * b[1] - a[0] * b[2] + a[1] * b[3] + a[2] * b[0],
            a[3] * b[2] + a[0] * b[1] - a[1] * b[0] + a[2] * b[3],
            a[3] * b[3] - a[0] * b[0] - a[1] * b[1] - a[2] * b[2]};
}

Quaternion NormalizedQuaternion(const Quaternion& q)
{
    const double n = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    if (n == 0)
        return kIdentityQuaternion;
    return {q[0] / n, q[1] / n, q[2] / n, q[3] / n};
}

std::array<double, 16> QuaternionMatrix(const Quaternion& q)
{
    const double x = q[0], y = q[1], z = q[2], w = q[3];
    // Row-major r[row][col] of the turn, stored column by column.
    const double r[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
                            {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
                            {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}};
    std::array<double, 16> m{};
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            m[col * 4 + row] = r[row][col];
    m[15] = 1;
    return m;
}

void Trackball(Quaternion& q, double trackballSize, double x1, double y1, double x2, double y2)
{
    if (x1 == x2 && y1 == y2) {
        q = kIdentityQuaternion;
        return;
    }
    const double p1[3] = {x1, y1, ProjectToSphere(trackballSize, x1, y1)};
    const double p2[3] = {x2, y2, ProjectToSphere(trackballSize, x2, y2)};
    // The axis carries p1 towards p2.
    const double axis[3] = {p1[1] * p2[2] - p1[2] * p2[1], p1[2] * p2[0] - p1[0] * p2[2],
                            p1[0] * p2[1] - p1[1] * p2[0]};
    const double d[3] = {p1[0] - p2[0], p1[1] - p2[1], p1[2] - p2[2]};
    double t = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) / (2.0 * trackballSize);
    t = std::clamp(t, -1.0, 1.0);
    q = AxisAngleQuaternion(axis[0], axis[1], axis[2], 2.0 * std::asin(t));
}

} // namespace viewer3d
