#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gis {

using Point = std::array<double, 3>;

// Rows: the major axis, then the horizontal and vertical minor axes, the minor rows scaled
// by the inverse of their ratio, so |M·d| measures an offset in units along the major axis.
using AxisMatrix = std::array<Point, 3>;

// Builds the matrix of an ellipsoid given by the azimuth of its major axis (degrees
// clockwise from north), its dip (positive toward larger z), the rotation about the major
// axis and the two ratios minor/major and vertical/major.
AxisMatrix BuildAxisMatrix(double azimuth, double dip, double rotation, double horizontalRatio,
                           double verticalRatio);

inline Point Apply(const AxisMatrix& m, const Point& p)
{
    return {m[0][0] * p[0] + m[0][1] * p[1] + m[0][2] * p[2], m[1][0] * p[0] + m[1][1] * p[1] + m[1][2] * p[2],
            m[2][0] * p[0] + m[2][1] * p[1] + m[2][2] * p[2]};
}

inline double SquaredDistance(const Point& a, const Point& b)
{
    const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return dx * dx + dy * dy + dz * dz;
}

// The data of one run, in file order.
struct DataSet {
    std::vector<Point> position;
    std::vector<double> value;
    std::size_t size() const { return value.size(); }
};

}  // namespace gis
