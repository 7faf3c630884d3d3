#pragma once

// The camera's perspective: field of view in degrees (vertical), aspect (width over height)
// and the near and far planes. A let that changes a value updates the frustum and announces
// the change.

#include "viewer3d/scene/SceneEvent.h"
#include "viewer3d/scene/clsFrustrum.h"

#include <array>

namespace viewer3d {

class CPerspective {
public:
    CPerspective();
    CPerspective(const CPerspective&) = delete;
    CPerspective& operator=(const CPerspective&) = delete;

    double FieldofView() const { return m_fov; }
    void setFieldofView(double value) { Set(m_fov, value); }
    double Aspect() const { return m_aspect; }
    void setAspect(double value) { Set(m_aspect, value); }
    double ZNear() const { return m_near; }
    void setZNear(double value) { Set(m_near, value); }
    double ZFar() const { return m_far; }
    void setZFar(double value) { Set(m_far, value); }
    // All four at once, without an event.
    void SetValuesQuietly(double aspect, double fieldOfView, double zNear, double zFar);

    const clsFrustrum& Frustrum() const { return m_frustum; }

    // The projection of these values, column-major as the fixed pipeline takes matrices.
    std::array<double, 16> ProjectionMatrix() const;

    SceneEvent<> ValuesChanged;

private:
    void Set(double& field, double value);

    double m_fov = 22.5;
    double m_aspect = 1;
    double m_near = 1;
    double m_far = 1000;
    clsFrustrum m_frustum;
};

} // namespace viewer3d
