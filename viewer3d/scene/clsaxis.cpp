#include "viewer3d/scene/clsaxis.h"

namespace viewer3d {

void clsaxis::Lay(const cls3DPoint& start, const cls3DPoint& end, double minimum, double maximum)
{
    m_start = start;
    m_end = end;
    m_minimum = minimum;
    m_maximum = maximum;
}

cls3DPoint clsaxis::MidPoint() const
{
    return cls3DPoint((m_start.x() + m_end.x()) / 2, (m_start.yValue() + m_end.yValue()) / 2,
                      (m_start.z() + m_end.z()) / 2);
}

std::vector<double> clsaxis::TickValues() const
{
    std::vector<double> ticks;
    if (m_ticks <= 0)
        return ticks;
    if (m_ticks == 1)
        return {m_minimum};
    for (long i = 0; i < m_ticks; ++i)
        ticks.push_back(m_minimum + (m_maximum - m_minimum) * double(i) / double(m_ticks - 1));
    return ticks;
}

} // namespace viewer3d
