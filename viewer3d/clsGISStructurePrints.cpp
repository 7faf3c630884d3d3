#include "viewer3d/clsGISStructurePrints.h"

#include <algorithm>
#include <cmath>

namespace viewer3d {

bool clsGISStructurePrints::Holds(const graphics::clsGISStructurePrint* layer) const
{
    for (const Layer& held : m_layers)
        if (held.get() == layer)
            return true;
    return false;
}

void clsGISStructurePrints::RemoveGISLayerIfThere(const graphics::clsGISStructurePrint* clsGIS)
{
    for (int i = 1; i <= m_layers.Count(); ++i)
        if (m_layers.Item(i).get() == clsGIS) {
            m_layers.Remove(i);
            return;
        }
}

void clsGISStructurePrints::forceUpdateOfDisplayListNextPaint()
{
    for (const Layer& layer : m_layers)
        layer->setSceneDrawingStale(true);
}

double clsGISStructurePrints::MaximumLayerZ() const
{
    if (m_layers.Count() == 0)
        return 0;
    double z = m_layers.Item(1)->Z();
    for (const Layer& layer : m_layers)
        z = std::max(z, layer->Z());
    return z;
}

double clsGISStructurePrints::MinimumLayerZ() const
{
    if (m_layers.Count() == 0)
        return 0;
    double z = m_layers.Item(1)->Z();
    for (const Layer& layer : m_layers)
        z = std::min(z, layer->Z());
    return z;
}

double clsGISStructurePrints::MaximumDistanceToLayerCorners(const cls3DPoint& from, double sx, double sy,
                                                            double sz) const
{
    double farthest = 0;
    for (const Layer& layer : m_layers) {
        if (!layer->Translated())
            continue;
        for (double x : {layer->MinX(), layer->MaxX()})
            for (double y : {layer->MinY(), layer->MaxY()}) {
                const double dx = x * sx - from.x(), dy = y * sy - from.yValue(), dz = layer->Z() * sz - from.z();
                farthest = std::max(farthest, std::sqrt(dx * dx + dy * dy + dz * dz));
            }
    }
    return farthest;
}

} // namespace viewer3d
