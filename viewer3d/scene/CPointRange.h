#pragma once

// Which data points are shown: all (option 0), those at least a bound (1), at most a bound
// (2), or between two bounds (3).

#include "viewer3d/scene/SceneEvent.h"

namespace viewer3d {

class CPointRange {
public:
    long currentPointRangeOption() const { return m_option; }
    void setcurrentPointRangeOption(long value) { Set(m_option, value); }
    double currentPointRangeAtLeast() const { return m_atLeast; }
    void setcurrentPointRangeAtLeast(double value) { Set(m_atLeast, value); }
    double currentPointRangeAtMost() const { return m_atMost; }
    void setcurrentPointRangeAtMost(double value) { Set(m_atMost, value); }
    double currentPointRangeBetween_Lower() const { return m_lower; }
    void setcurrentPointRangeBetween_Lower(double value) { Set(m_lower, value); }
    double currentPointRangeBetween_Upper() const { return m_upper; }
    void setcurrentPointRangeBetween_Upper(double value) { Set(m_upper, value); }

    bool includeValue(double value) const;
    // Option 1 with this bound, without an event; true when either changed.
    bool setPointRangeAtLeast_ReturnsTrueIfChanged(double bound);

    // Copies option and bounds without an event; true when anything changed.
    bool CopyFrom(const CPointRange& other);

    SceneEvent<> ValuesChanged;

private:
    template <class T>
    void Set(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        ValuesChanged();
    }

    long m_option = 0;
    double m_atLeast = 0, m_atMost = 0, m_lower = 0, m_upper = 0;
};

} // namespace viewer3d
