#pragma once

// The stop watch of the viewer's trace log, on the monotonic clock: it never wraps and never
// jumps with the wall clock.

#include <QtGlobal>

#include <chrono>

namespace viewer3d {

class clsCStopWatch {
public:
    clsCStopWatch() { Reset(); }
    // Milliseconds since creation or the last Reset.
    qint64 Elapsed() const;
    double Elapsed_Seconds() const { return double(Elapsed()) / 1000.0; }
    // The clock's tick, in whole milliseconds (at least 1).
    qint64 MinimumResolution() const;
    qint64 MaximumResolution() const { return MinimumResolution(); }
    void Reset() { m_start = std::chrono::steady_clock::now(); }

private:
    std::chrono::steady_clock::time_point m_start;
};

} // namespace viewer3d
