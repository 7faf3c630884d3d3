#pragma once

// An axis-aligned box of the scene: the grid's bounding cube.

#include "viewer3d/scene/cls3DPoint.h"

namespace viewer3d {

class clsCube {
public:
    clsCube() = default;
    // Any two opposite corners.
    clsCube(double x1, double y1, double z1, double x2, double y2, double z2);

    cls3DPoint CenterPoint() const { return cls3DPoint(xMidPoint(), yMidPoint(), zMidPoint()); }
    double xMidPoint() const { return (m_xMin + m_xMax) / 2; }
    double yMidPoint() const { return (m_yMin + m_yMax) / 2; }
    double zMidPoint() const { return (m_zMin + m_zMax) / 2; }
    double xleft() const { return m_xMin; }
    double xRight() const { return m_xMax; }
    double ytop() const { return m_yMax; }
    double yBottom() const { return m_yMin; }
    double zBottom() const { return m_zMin; }
    double zTop() const { return m_zMax; }

    double LengthOfDiagonal() const;
    double LengthOfDiagonal_XY_Plane() const;
    // The root of the summed squares of the half extents, each times its factor.
    double RadiusforBoundingSphereCenteredAtMidPoint_Scaled(double sx, double sy, double sz) const;
    // The largest of root 3 times each half extent.
    double RadiusforBoundingSphereCenteredAtMidPoint() const;

private:
    double m_xMin = 0, m_yMin = 0, m_zMin = 0, m_xMax = 0, m_yMax = 0, m_zMax = 0;
};

} // namespace viewer3d
