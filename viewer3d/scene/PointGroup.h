#pragma once

// A named group of data points. Each group keeps its own copy of the main view's point filter;
// when it is drawn it brings the copy up to date and, when that changed the filter or its
// drawing options changed, chooses again which points it shows.

#include "app/picture/ColorLegend.h"
#include "viewer3d/scene/CPointRange.h"
#include "viewer3d/scene/IPointGroup.h"

#include <QObject>

#include <memory>
#include <vector>

namespace viewer3d {

class CView3D;

// A point as a paint shows it.
struct DrawnPoint {
    std::shared_ptr<CDataPoint> point;
    long colour = 0;
    double alpha = 1;
};

class PointGroup : public IPointGroup {
public:
    static constexpr long kDefaultPointSize = 5;

    explicit PointGroup(QString name) : m_name(std::move(name)) {}

    QString GroupName() const override { return m_name; }
    long PointCount() const override { return long(m_points.size()); }
    std::shared_ptr<CDataPoint> Point(long index) const override;
    // Stored only: a hidden group is not drawn.
    bool GroupVisible() const override { return m_visible; }
    void setGroupVisible(bool value) override { m_visible = value; }
    long PointSize_Pixels() const override { return m_pointSize; }
    void setPointSize_Pixels(long value) override { m_pointSize = value; }
    bool getDrawBoreline() const { return m_boreline; }
    void setDrawBoreline(bool value) { SetOption(m_boreline, value); }
    bool getTransparencyBasedOnValue() const { return m_transparencyByValue; }
    void setTransparencyBasedOnValue(bool value) { SetOption(m_transparencyByValue, value); }

    QObject* ParentControl() const { return m_parent; }
    void setParentControl(QObject* value) { m_parent = value; }

    void Append(std::shared_ptr<CDataPoint> point);
    const std::vector<std::shared_ptr<CDataPoint>>& Points() const { return m_points; }
    void forceUpdateOfDisplayListNextPaint() { m_stale = true; }
    bool DrawingStale() const { return m_stale; }
    // Counts the times the shown points were chosen again, so a drawing kept from an earlier
    // choice can tell it is out of date.
    long DrawnVersion() const { return m_drawnVersion; }

    // The points this group shows for the view, coloured over the range given; nothing for a
    // hidden group. The choice is made again only when the filter or an option changed.
    const std::vector<DrawnPoint>& PointsToDraw(const CView3D& view, graphics::ColorLegend& legend, double minimum,
                                                double maximum);

private:
    void SetOption(bool& field, bool value)
    {
        if (field == value)
            return;
        field = value;
        m_stale = true;
    }

    QString m_name;
    std::vector<std::shared_ptr<CDataPoint>> m_points;
    bool m_visible = true;
    long m_pointSize = kDefaultPointSize;
    bool m_boreline = false;
    bool m_transparencyByValue = false;
    QObject* m_parent = nullptr;
    CPointRange m_filter;
    bool m_stale = true;
    std::vector<DrawnPoint> m_drawn;
    double m_drawnMinimum = 0, m_drawnMaximum = 0;
    long m_drawnVersion = 0;
};

} // namespace viewer3d
