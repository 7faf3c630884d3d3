#pragma once

// A turn of the scene: three angles in degrees with their steps, and the quaternion they and
// the trackball build. Setting an angle turns the scene by the difference about that axis of
// the object (q := q * q_axis); the trackball turns it in eye space (q := q_track * q). The
// object turns against the angles, as a camera turning by them would see it: a positive x
// angle tips the object's z axis up the screen, so the default view (55, 0, -122.5) looks
// down on the grid with its top up.

#include "viewer3d/scene/SceneEvent.h"
#include "viewer3d/scene/Trackball.h"

#include <array>

namespace viewer3d {

class CRotation {
public:
    CRotation() = default;
    CRotation(const CRotation&) = delete;
    CRotation& operator=(const CRotation&) = delete;

    void setXAngle_Degrees(double value) { SetAngle(0, value); }
    void setYAngle_Degrees(double value) { SetAngle(1, value); }
    void setZAngle_Degrees(double value) { SetAngle(2, value); }
    void getXAngle_Degrees(double& value) const { value = m_angle[0]; }
    void getYAngle_Degrees(double& value) const { value = m_angle[1]; }
    void getZAngle_Degrees(double& value) const { value = m_angle[2]; }
    double XAngle() const { return m_angle[0]; }
    double YAngle() const { return m_angle[1]; }
    double ZAngle() const { return m_angle[2]; }

    void setXangleDelta_Degrees(double value) { SetDelta(0, value); }
    void setYAngleDelta_Degrees(double value) { SetDelta(1, value); }
    void setZAngleDelta_Degrees(double value) { SetDelta(2, value); }
    double getXangleDelta_Degrees() const { return m_delta[0]; }
    double getYAngleDelta_Degrees() const { return m_delta[1]; }
    double getZAngleDelta_Degrees() const { return m_delta[2]; }

    void incrementXAngle_Degrees() { SetAngle(0, m_angle[0] + m_delta[0]); }
    void decrementXAngle_Degrees() { SetAngle(0, m_angle[0] - m_delta[0]); }
    void incrementYAngle_Degrees() { SetAngle(1, m_angle[1] + m_delta[1]); }
    void decrementYAngle_Degrees() { SetAngle(1, m_angle[1] - m_delta[1]); }
    void incrementZAngle_Degrees() { SetAngle(2, m_angle[2] + m_delta[2]); }
    void decrementZAngle_Degrees() { SetAngle(2, m_angle[2] - m_delta[2]); }
    void incrementRoll() { incrementZAngle_Degrees(); }
    void decrementRoll() { decrementZAngle_Degrees(); }
    void incrementPitch() { decrementXAngle_Degrees(); }
    void decrementPitch() { incrementXAngle_Degrees(); }
    void incrementHeading() { incrementYAngle_Degrees(); }
    void decrementHeading() { decrementYAngle_Degrees(); }

    // The identity turn, angles 0; no event.
    void resetQuaternionToDefault();
    // The turn as a 4x4 matrix, column-major.
    void GetRotationMatrix(std::array<double, 16>& matrix) const;
    double TrackballSize() const { return m_trackballSize; }
    void setTrackballSize(double value) { m_trackballSize = value; }
    // Composes a turn given in eye space with the current one; no event.
    void AddQuaternion(const Quaternion& q);
    const Quaternion& CurrentQuaternion() const { return m_q; }

    SceneEvent<> ValuesChanged;

private:
    void SetAngle(int axis, double value);
    void SetDelta(int axis, double value);

    std::array<double, 3> m_angle{0, 0, 0};
    std::array<double, 3> m_delta{0, 0, 0};
    Quaternion m_q = kIdentityQuaternion;
    double m_trackballSize = 0.8;
};

} // namespace viewer3d
