#pragma once

// Three clipping planes a*x + b*y + c*z + d = 0, each switched on or off.

#include "viewer3d/scene/SceneEvent.h"

#include <array>

namespace viewer3d {

class CClippingPlaneInfo {
public:
    static constexpr int kPlanes = 3;

    // Planes 0..2; another plane number does nothing and reads false or 0.
    void setClipPlaneEnabled(int plane, bool value);
    bool clipPlaneEnabled(int plane) const;
    void setPlane_a(int plane, double value) { SetCoefficient(plane, 0, value); }
    void setPlane_b(int plane, double value) { SetCoefficient(plane, 1, value); }
    void setPlane_c(int plane, double value) { SetCoefficient(plane, 2, value); }
    void setPlane_d(int plane, double value) { SetCoefficient(plane, 3, value); }
    double getPlane_a(int plane) const { return Coefficient(plane, 0); }
    double getPlane_b(int plane) const { return Coefficient(plane, 1); }
    double getPlane_c(int plane) const { return Coefficient(plane, 2); }
    double getPlane_d(int plane) const { return Coefficient(plane, 3); }

    SceneEvent<> ValuesChanged;

private:
    void SetCoefficient(int plane, int which, double value);
    double Coefficient(int plane, int which) const;

    std::array<bool, kPlanes> m_enabled{false, false, false};
    std::array<std::array<double, 4>, kPlanes> m_plane{};
};

} // namespace viewer3d
