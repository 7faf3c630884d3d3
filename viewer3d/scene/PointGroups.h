#pragma once

// The data points of the scene in named groups (names compared without regard to letter
// case), kept in the order the groups were made. Every point gets a selection name of its own
// from the control's counter.

#include "platform/runtime/Array1.h"
#include "viewer3d/Modules/OrvexErrors.h"
#include "viewer3d/scene/PointGroup.h"
#include "viewer3d/scene/SelectionNames.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace viewer3d {

class PointGroups {
public:
    explicit PointGroups(std::shared_ptr<SelectionNames> names = std::make_shared<SelectionNames>())
        : m_names(std::move(names))
    {
    }

    // Adds a point to the named group, making the group when it is missing.
    std::shared_ptr<CDataPoint> addPoint(double X, double y, double Z, double Value, const QString& groupName,
                                         const QString& pointName = {});
    // Points from arrays of equal bounds; with bTreatZAsDepth the z values are depths below 0.
    // Arrays whose lower or upper bounds differ give an error and add nothing.
    std::optional<ControlError> addPoints(const runtime::Array1<double>& X, const runtime::Array1<double>& y,
                                          const runtime::Array1<double>& Z, const runtime::Array1<double>& Value,
                                          bool bTreatZAsDepth, const QString& groupName);
    std::optional<ControlError> addPointsSpecifyInclude(const runtime::Array1<double>& X,
                                                        const runtime::Array1<double>& y,
                                                        const runtime::Array1<double>& Z,
                                                        const runtime::Array1<double>& Value,
                                                        const runtime::Array1<bool>& bInclude, bool bTreatZAsDepth,
                                                        const QString& groupName);
    void deleteGroup(const QString& name);
    void clearGroups() { m_groups.clear(); }
    // The group of that name, or none.
    std::shared_ptr<PointGroup> getGroup(const QString& name) const;
    // A new empty group under the name, replacing one of that name.
    std::shared_ptr<PointGroup> createGroup(const QString& name);
    // Names 1..count in creation order; element 0 stays empty.
    void getGroupNames(runtime::Array1<QString>& names) const;
    long Count() const { return long(m_groups.size()); }
    const std::vector<std::shared_ptr<PointGroup>>& Groups() const { return m_groups; }
    void forceUpdateOfDisplayListNextPaint();

    // What every visible group shows, coloured over the range given; gridTopZ is where bore
    // lines start.
    std::vector<DrawnPoint> SpitOutOpenGLCodeForAllGroups(const CView3D& view, graphics::ColorLegend& legend,
                                                          double minimumValueToView, double maximumValueToView,
                                                          double gridTopZ);
    // The point carrying a selection name, or none.
    std::shared_ptr<CDataPoint> GetDataPointByOpenGLName(long name) const;
    // The next point is named 1 again.
    void ResetPointSelectionNames() { m_names->ResetPointSelectionNames(); }

private:
    std::shared_ptr<PointGroup> FindOrCreate(const QString& name);

    std::shared_ptr<SelectionNames> m_names;
    std::vector<std::shared_ptr<PointGroup>> m_groups;
};

} // namespace viewer3d
