#include "viewer3d/scene/CPointRange.h"

namespace viewer3d {

bool CPointRange::includeValue(double value) const
{
    switch (m_option) {
    case 0:
        return true;
    case 1:
        return value >= m_atLeast;
    case 2:
        return value <= m_atMost;
    case 3:
        return m_lower <= value && value <= m_upper;
    default:
        return false;
    }
}

bool CPointRange::setPointRangeAtLeast_ReturnsTrueIfChanged(double bound)
{
    const bool changed = m_option != 1 || m_atLeast != bound;
    m_option = 1;
    m_atLeast = bound;
    return changed;
}

bool CPointRange::CopyFrom(const CPointRange& other)
{
    const bool changed = m_option != other.m_option || m_atLeast != other.m_atLeast || m_atMost != other.m_atMost
                         || m_lower != other.m_lower || m_upper != other.m_upper;
    m_option = other.m_option;
    m_atLeast = other.m_atLeast;
    m_atMost = other.m_atMost;
    m_lower = other.m_lower;
    m_upper = other.m_upper;
    return changed;
}

} // namespace viewer3d
