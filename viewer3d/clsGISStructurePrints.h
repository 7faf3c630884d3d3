#pragma once

// The 3-D viewer's list of GIS layers, each under its key: the same layer objects the 2-D map
// draws, seen through their interface, and what the scene needs of them.

#include "app/picture/clsGISStructurePrint.h"
#include "platform/runtime/KeyedCollection.h"
#include "viewer3d/scene/cls3DPoint.h"

#include <QString>

#include <memory>

namespace viewer3d {

// The viewer's GIS layers, each under its key.
class clsGISStructurePrints {
public:
    using Layer = std::shared_ptr<graphics::clsGISStructurePrint>;

    void Add(const Layer& layer, const QString& key) { m_layers.Add(key, layer); }
    bool Holds(const graphics::clsGISStructurePrint* layer) const;
    // Removes the layer object when the collection holds it; nothing otherwise.
    void RemoveGISLayerIfThere(const graphics::clsGISStructurePrint* clsGIS);
    long Count() const { return m_layers.Count(); }
    const Layer& Item(int position) const { return m_layers.Item(position); }
    // A key the collection does not hold fails with the collection's error.
    const Layer& Item(const QString& key) const { return m_layers.Item(key); }
    void Remove(int position) { m_layers.Remove(position); }
    void Remove(const QString& key) { m_layers.Remove(key); }
    // Every layer's 3-D drawing is built again at the next paint.
    void forceUpdateOfDisplayListNextPaint();
    // The heights the layers are drawn at, unscaled; 0 without layers.
    double MaximumLayerZ() const;
    double MinimumLayerZ() const;
    // The farthest corner of any read layer's extent (at the layer's height) from a point,
    // the layer scaled by the factors; 0 without a read layer.
    double MaximumDistanceToLayerCorners(const cls3DPoint& from, double sx, double sy, double sz) const;

private:
    runtime::KeyedCollection<graphics::clsGISStructurePrint> m_layers;
};

} // namespace viewer3d
