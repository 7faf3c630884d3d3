#include "viewer3d/scene/PointGroup.h"

#include "viewer3d/Modules/modColorUtilities.h"
#include "viewer3d/scene/CView3D.h"

#include <stdexcept>

namespace viewer3d {

std::shared_ptr<CDataPoint> PointGroup::Point(long index) const
{
    if (index < 1 || index > PointCount())
        throw std::out_of_range("Subscript out of range");
    return m_points[std::size_t(index - 1)];
}

void PointGroup::Append(std::shared_ptr<CDataPoint> point)
{
    point->GroupName = m_name;
    m_points.push_back(std::move(point));
    m_stale = true;
}

const std::vector<DrawnPoint>& PointGroup::PointsToDraw(const CView3D& view, graphics::ColorLegend& legend,
                                                        double minimum, double maximum)
{
    static const std::vector<DrawnPoint> kNone;
    if (!m_visible)
        return kNone;
    const bool filterChanged = m_filter.CopyFrom(view.PointRange());
    if (!filterChanged && !m_stale && minimum == m_drawnMinimum && maximum == m_drawnMaximum)
        return m_drawn;
    m_drawn.clear();
    for (const auto& p : m_points) {
        if (!m_filter.includeValue(p->Value))
            continue;
        const double alpha =
            m_transparencyByValue ? modColorUtilities::ScaleValueToBand(p->Value, minimum, maximum) : 1.0;
        m_drawn.push_back(DrawnPoint{p, legend.InterpretColorLegend(p->Value, minimum, maximum), alpha});
    }
    m_drawnMinimum = minimum;
    m_drawnMaximum = maximum;
    m_stale = false;
    ++m_drawnVersion;
    return m_drawn;
}

} // namespace viewer3d
