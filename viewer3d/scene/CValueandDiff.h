#pragma once

// One coordinate of a point, scaling or translation, with the step the navigation keys move it
// by.

#include "viewer3d/scene/SceneEvent.h"

namespace viewer3d {

class CValueandDiff {
public:
    CValueandDiff() = default;
    explicit CValueandDiff(double value) : m_value(value) {}
    // The event does not travel with a copy.
    CValueandDiff(const CValueandDiff& other) : m_value(other.m_value), m_delta(other.m_delta), m_set(other.m_set) {}
    CValueandDiff& operator=(const CValueandDiff& other)
    {
        m_value = other.m_value;
        m_delta = other.m_delta;
        m_set = other.m_set;
        return *this;
    }

    double Value() const { return m_value; }
    // A differing value is stored, marked as set, and announced.
    void setValue(double value);
    double delta() const { return m_delta; }
    void setdelta(double value);
    void IncrementByDelta() { setValue(m_value + m_delta); }
    void DecrementByDelta() { setValue(m_value - m_delta); }
    // Stores the value without an event; true when it changed.
    bool SetValueQuietly(double value);
    bool bValueHasBeenSet() const { return m_set; }

    SceneEvent<> ValuesModified;

private:
    double m_value = 0;
    double m_delta = 0;
    bool m_set = false;
};

} // namespace viewer3d
