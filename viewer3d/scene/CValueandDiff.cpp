#include "viewer3d/scene/CValueandDiff.h"

namespace viewer3d {

void CValueandDiff::setValue(double value)
{
    m_set = true;
    if (value == m_value)
        return;
    m_value = value;
    ValuesModified();
}

void CValueandDiff::setdelta(double value)
{
    if (value == m_delta)
        return;
    m_delta = value;
    ValuesModified();
}

bool CValueandDiff::SetValueQuietly(double value)
{
    m_set = true;
    const bool changed = value != m_value;
    m_value = value;
    return changed;
}

} // namespace viewer3d
