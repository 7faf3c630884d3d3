#include "viewer3d/Modules/clsCStopWatch.h"

#include <algorithm>

namespace viewer3d {

qint64 clsCStopWatch::Elapsed() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start).count();
}

qint64 clsCStopWatch::MinimumResolution() const
{
    using Tick = std::chrono::steady_clock::duration;
    return std::max<qint64>(1, std::chrono::duration_cast<std::chrono::milliseconds>(Tick(1)).count());
}

} // namespace viewer3d
