#pragma once

// What the options window asks of the control that owns the view it shows: the five titles,
// the point groups, the legend's number format and a full repaint. The window finds the control
// as the view's owning control; a view without one (or owned by something else) has no titles or
// groups to edit.

#include "viewer3d/scene/PointGroups.h"

#include <QString>

namespace viewer3d {

class OptionsHost {
public:
    virtual ~OptionsHost() = default;

    // A let shows the title and reloads the options window from the main view.
    virtual QString Maintitle() const = 0;
    virtual void setMaintitle(const QString& value) = 0;
    virtual QString Subtitle() const = 0;
    virtual void setSubtitle(const QString& value) = 0;
    // A let of a new text hands it to the axes and repaints; the same text is ignored.
    virtual QString XAxisTitle() const = 0;
    virtual void setXAxisTitle(const QString& value) = 0;
    virtual QString YAxisTitle() const = 0;
    virtual void setYAxisTitle(const QString& value) = 0;
    virtual QString ZAxisTitle() const = 0;
    virtual void setZAxisTitle(const QString& value) = 0;

    // The number format the control's legend labels its values in.
    virtual QString LegendNumberFormat() const = 0;

    virtual PointGroups& PointGroupsCollection() = 0;
    virtual void Refresh() = 0;
};

} // namespace viewer3d
