#include "viewer3d/Orvex.h"

#include "viewer3d/Modules/clsGISStructurePrint.h"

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

Orvex::Orvex(QObject* parent) : QObject(parent) {}

void Orvex::CheckFits(long count, long upper) const
{
    if (count == 0)
        throw graphics::ComponentFault(ERR_ARRAY_NOT_ONE_DIMENSIONAL, "Orvex", "The array must be one-dimensional.");
    if (upper != m_gridPoints)
        throw graphics::ComponentFault(ERR_ARRAY_UPPER_BOUND, "Orvex",
                                       "The array's upper bound must equal the number of grid points.");
}

void Orvex::PassArrays(const runtime::Array1<double>& ValueArray_1D, const runtime::Array1<bool>& bIncludeArray_1D,
                       const runtime::Array1<double>& RemediationArray_1D_NotUsedIfbRemediationIsFalse)
{
    CheckFits(ValueArray_1D.Count(), ValueArray_1D.UBound());
    CheckFits(bIncludeArray_1D.Count(), bIncludeArray_1D.UBound());
    CheckFits(RemediationArray_1D_NotUsedIfbRemediationIsFalse.Count(),
              RemediationArray_1D_NotUsedIfbRemediationIsFalse.UBound());
    m_values = ValueArray_1D;
    m_includes = bIncludeArray_1D;
    m_remediation = RemediationArray_1D_NotUsedIfbRemediationIsFalse;
}

void Orvex::PassValueAndIncludeArrays(const runtime::Array1<double>& ValueArray_1D,
                                      const runtime::Array1<bool>& bIncludeArray_1D)
{
    CheckFits(ValueArray_1D.Count(), ValueArray_1D.UBound());
    CheckFits(bIncludeArray_1D.Count(), bIncludeArray_1D.UBound());
    m_values = ValueArray_1D;
    m_includes = bIncludeArray_1D;
}

void Orvex::PassValueArray(const runtime::Array1<double>& ValueArray_1D)
{
    CheckFits(ValueArray_1D.Count(), ValueArray_1D.UBound());
    m_values = ValueArray_1D;
}

clsGISStructurePrints::Layer Orvex::AddGISLayer(clsGISStructurePrints::Layer& clsGIS, const QString& Key,
                                                bool bReDrawImmediatelY)
{
    if (!clsGIS || getClsGISLayers().Holds(clsGIS.get()))
        return {};
    getClsGISLayers().Add(clsGIS, Key);
    clsGIS->setKeyforClsGISStructurePrintsIAmIn(Key);
    if (bReDrawImmediatelY)
        emit RepaintRequested();
    return clsGIS;
}

clsGISStructurePrints& Orvex::getClsGISLayers()
{
    if (!m_layers)
        m_layers = std::make_unique<clsGISStructurePrints>();
    return *m_layers;
}

} // namespace viewer3d
