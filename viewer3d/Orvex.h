#pragma once

// The 3-D viewer control as its host sees it: the settings the host gives it, the block
// arrays it asks the host for while it builds or repaints its grid, and its one list of GIS
// layers, which the 2-D map draws too.

#include "app/picture/clsGISStructurePrint.h"
#include "viewer3d/Modules/OrvexErrors.h"
#include "viewer3d/scene/cls3DPoint.h"
#include "platform/draw/DrawSurface.h"
#include "platform/runtime/Array1.h"
#include "platform/runtime/KeyedCollection.h"

#include <QObject>
#include <QString>

#include <memory>

namespace viewer3d {

// The viewer's errors for arrays that do not fit its grid.
constexpr qint32 ERR_ARRAY_NOT_ONE_DIMENSIONAL = ERR_ARRAY_HAS_WRONG_DIMENSIONS;
constexpr qint32 ERR_ARRAY_UPPER_BOUND = ERR_ARRAYS_NOT_CONSISTENT_WITH_GRID;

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

class Orvex : public QObject {
    Q_OBJECT
public:
    explicit Orvex(QObject* parent = nullptr);

    bool bLetUserEditLegend() const { return m_letUserEditLegend; }
    void setbLetUserEditLegend(bool value) { m_letUserEditLegend = value; }
    QString Subtitle() const { return m_subtitle; }
    void setSubtitle(const QString& value) { m_subtitle = value; }
    bool bShowLabelsTab() const { return m_showLabelsTab; }
    void setbShowLabelsTab(bool value) { m_showLabelsTab = value; }

    // The number of points of the block grid the arrays must fit.
    long GridPointCount() const { return m_gridPoints; }
    void setGridPointCount(long value) { m_gridPoints = value; }

    // Hand the host's arrays to the grid. An array without elements or whose upper bound is
    // not the grid's number of points raises a graphics::ComponentFault and keeps nothing.
    void PassArrays(const runtime::Array1<double>& ValueArray_1D, const runtime::Array1<bool>& bIncludeArray_1D,
                    const runtime::Array1<double>& RemediationArray_1D_NotUsedIfbRemediationIsFalse);
    void PassValueAndIncludeArrays(const runtime::Array1<double>& ValueArray_1D,
                                   const runtime::Array1<bool>& bIncludeArray_1D);
    void PassValueArray(const runtime::Array1<double>& ValueArray_1D);

    const runtime::Array1<double>& Values() const { return m_values; }
    const runtime::Array1<bool>& Includes() const { return m_includes; }
    const runtime::Array1<double>& Remediation() const { return m_remediation; }

    // Asks the host for the arrays, as the grid's set-up and paint do.
    void RequestArrays() { emit NeedArrays(); }
    void RequestValueAndIncludeArrays() { emit NeedValueAndIncludeArrays(); }
    void RequestValueArray() { emit NeedValueArray(); }

    // Adds the layer under the key and returns it; nothing when that very object is listed.
    clsGISStructurePrints::Layer AddGISLayer(clsGISStructurePrints::Layer& clsGIS, const QString& Key,
                                             bool bReDrawImmediatelY = false);
    clsGISStructurePrints& getClsGISLayers();

    // The surface the 3-D view is rendered into; not owned.
    draw::Surface* pbxToDrawOn() const { return m_drawOn; }
    void setPbxToDrawOn(draw::Surface* value) { m_drawOn = value; }

signals:
    void NeedArrays();
    void NeedValueAndIncludeArrays();
    void NeedValueArray();
    // The view wants painting again (a layer added with an immediate redraw).
    void RepaintRequested();

private:
    void CheckFits(long count, long upper) const;

    bool m_letUserEditLegend = true;
    QString m_subtitle;
    bool m_showLabelsTab = true;
    long m_gridPoints = 0;
    runtime::Array1<double> m_values;
    runtime::Array1<bool> m_includes;
    runtime::Array1<double> m_remediation;
    std::unique_ptr<clsGISStructurePrints> m_layers;
    draw::Surface* m_drawOn = nullptr;
};

} // namespace viewer3d
