#pragma once

// One drawn axis: an edge of the bounding cube parallel to x, y or z, its value range, its
// ticks and which of its numbers it draws. A member that draws its numbers is drawn.

#include "viewer3d/scene/cls3DPoint.h"

#include <vector>

namespace viewer3d {

class clsaxis {
public:
    static constexpr long kDefaultTicks = 5;

    // The edge from start to end, the values at its two ends.
    void Lay(const cls3DPoint& start, const cls3DPoint& end, double minimum, double maximum);
    const cls3DPoint& StartPoint() const { return m_start; }
    const cls3DPoint& EndPoint() const { return m_end; }
    cls3DPoint MidPoint() const;

    double Minimum() const { return m_minimum; }
    void setMinimum(double value) { m_minimum = value; }
    double Maximum() const { return m_maximum; }
    void setMaximum(double value) { m_maximum = value; }
    long NumberTicks() const { return m_ticks; }
    void setNumberTicks(long value) { m_ticks = value; }
    // The tick values from the minimum to the maximum, evenly spaced; one tick gives the
    // minimum, none nothing.
    std::vector<double> TickValues() const;

    bool bDrawNumbers = true;
    bool bNumbersDrawnLastTime = true;
    bool bIncludeNumberAtZMin = true;
    bool bIncludeNumberAtZMax = true;
    long SelectionName = 0;

private:
    cls3DPoint m_start, m_end;
    double m_minimum = 0, m_maximum = 0;
    long m_ticks = kDefaultTicks;
};

} // namespace viewer3d
