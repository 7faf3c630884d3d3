#include "viewer3d/scene/CClippingPlaneInfo.h"

namespace viewer3d {

namespace {

bool ValidPlane(int plane) { return plane >= 0 && plane < CClippingPlaneInfo::kPlanes; }

} // namespace

void CClippingPlaneInfo::setClipPlaneEnabled(int plane, bool value)
{
    if (!ValidPlane(plane) || m_enabled[plane] == value)
        return;
    m_enabled[plane] = value;
    ValuesChanged();
}

bool CClippingPlaneInfo::clipPlaneEnabled(int plane) const { return ValidPlane(plane) && m_enabled[plane]; }

void CClippingPlaneInfo::SetCoefficient(int plane, int which, double value)
{
    if (!ValidPlane(plane) || m_plane[plane][which] == value)
        return;
    m_plane[plane][which] = value;
    ValuesChanged();
}

double CClippingPlaneInfo::Coefficient(int plane, int which) const
{
    return ValidPlane(plane) ? m_plane[plane][which] : 0.0;
}

} // namespace viewer3d
