#pragma once

// A group of data points as the host sees it.

#include "viewer3d/scene/CDataPoint.h"

#include <QString>

#include <memory>

namespace viewer3d {

class IPointGroup {
public:
    virtual ~IPointGroup() = default;
    virtual QString GroupName() const = 0;
    virtual long PointCount() const = 0;
    // Points 1..PointCount.
    virtual std::shared_ptr<CDataPoint> Point(long index) const = 0;
    virtual bool GroupVisible() const = 0;
    virtual void setGroupVisible(bool value) = 0;
    virtual long PointSize_Pixels() const = 0;
    virtual void setPointSize_Pixels(long value) = 0;
};

} // namespace viewer3d
