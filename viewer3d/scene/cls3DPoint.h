#pragma once

// A point of the scene; each coordinate is a CValueandDiff.

#include "viewer3d/scene/CValueandDiff.h"

#include <QString>

namespace viewer3d {

class cls3DPoint {
public:
    cls3DPoint() = default;
    cls3DPoint(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}

    CValueandDiff& X() { return m_x; }
    CValueandDiff& y() { return m_y; }
    CValueandDiff& Z() { return m_z; }
    const CValueandDiff& X() const { return m_x; }
    const CValueandDiff& y() const { return m_y; }
    const CValueandDiff& Z() const { return m_z; }

    double x() const { return m_x.Value(); }
    double yValue() const { return m_y.Value(); }
    double z() const { return m_z.Value(); }

    // This point minus the other.
    cls3DPoint SubtractPointValues(const cls3DPoint& other) const;
    // "(x, y, z)", each coordinate formatted "0.00E+0".
    QString strWriteOut() const;

private:
    CValueandDiff m_x, m_y, m_z;
};

} // namespace viewer3d
