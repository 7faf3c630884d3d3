#pragma once

// The view's scale factors along x, y and z (1 each at creation).

#include "viewer3d/scene/CXYZValues.h"

namespace viewer3d {

class CScaling : public CXYZValues {
public:
    CScaling() : CXYZValues(1) {}

    double CurrentMaximumScaleDimension() const { return m_maximumDimension; }
    void setCurrentMaximumScaleDimension(double value) { m_maximumDimension = value; }

private:
    double m_maximumDimension = 0;
};

} // namespace viewer3d
