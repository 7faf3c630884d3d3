#pragma once

// Three coordinates that change together: the base of a view's scaling and translation. A
// change of any coordinate's value or step is announced as ValuesChanged.

#include "viewer3d/scene/CValueandDiff.h"
#include "viewer3d/scene/SceneEvent.h"

namespace viewer3d {

class CXYZValues {
public:
    explicit CXYZValues(double initial = 0);
    CXYZValues(const CXYZValues&) = delete;
    CXYZValues& operator=(const CXYZValues&) = delete;
    virtual ~CXYZValues() = default;

    CValueandDiff& X() { return m_x; }
    CValueandDiff& y() { return m_y; }
    CValueandDiff& Z() { return m_z; }
    const CValueandDiff& X() const { return m_x; }
    const CValueandDiff& y() const { return m_y; }
    const CValueandDiff& Z() const { return m_z; }

    // Copies the values and steps of the other without events.
    void CopyQuietly(const CXYZValues& other);

    SceneEvent<> ValuesChanged;

private:
    CValueandDiff m_x, m_y, m_z;
};

} // namespace viewer3d
