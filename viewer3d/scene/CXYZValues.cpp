#include "viewer3d/scene/CXYZValues.h"

namespace viewer3d {

CXYZValues::CXYZValues(double initial) : m_x(initial), m_y(initial), m_z(initial)
{
    for (CValueandDiff* part : {&m_x, &m_y, &m_z})
        part->ValuesModified.connect([this] { ValuesChanged(); });
}

void CXYZValues::CopyQuietly(const CXYZValues& other)
{
    m_x.SetValueQuietly(other.m_x.Value());
    m_y.SetValueQuietly(other.m_y.Value());
    m_z.SetValueQuietly(other.m_z.Value());
}

} // namespace viewer3d
