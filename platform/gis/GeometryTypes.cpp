/*
 * Builds the rotation and scaling matrix that turns an offset into ellipsoid axes, so that
 * anisotropic distance becomes plain length.
 */
#include "platform/gis/GeometryTypes.h"

#include <algorithm>
#include <cmath>

namespace gis {

namespace {

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;
// Keeps the inverse scales finite: a ratio of 0 gives a factor of 1e6 instead of a division by
// zero.
constexpr double kSmallestRatio = 1e-6;

}  // namespace

AxisMatrix BuildAxisMatrix(double azimuth, double dip, double rotation, double horizontalRatio,
                           double verticalRatio)
{
    // Turns a clockwise angle from north into a counterclockwise one from the x axis: azimuth 90
    // gives 0, azimuth 300 gives 150.
    const double alpha = ((azimuth >= 0.0 && azimuth < 270.0) ? 90.0 - azimuth : 450.0 - azimuth) * kDegreesToRadians;
    const double beta = -dip * kDegreesToRadians;
    const double theta = rotation * kDegreesToRadians;
    const double sina = std::sin(alpha), cosa = std::cos(alpha);
    const double sinb = std::sin(beta), cosb = std::cos(beta);
    const double sint = std::sin(theta), cost = std::cos(theta);
    // A ratio of 0.5 gives 2, so 10 units along that minor axis measure 20.
    const double h = 1.0 / std::max(horizontalRatio, kSmallestRatio);
    const double v = 1.0 / std::max(verticalRatio, kSmallestRatio);
    AxisMatrix m{};
    m[0] = {cosb * cosa, cosb * sina, -sinb};
    m[1] = {h * (-cost * sina + sint * sinb * cosa), h * (cost * cosa + sint * sinb * sina), h * (sint * cosb)};
    m[2] = {v * (sint * sina + cost * sinb * cosa), v * (-sint * cosa + cost * sinb * sina), v * (cost * cosb)};
    return m;
}

}  // namespace gis
