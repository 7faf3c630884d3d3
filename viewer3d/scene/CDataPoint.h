#pragma once

// One data point of the scene: where it is, its value, whether the host counts it, its name
// and the selection name picking reports for it.

#include <QString>

namespace viewer3d {

class CDataPoint {
public:
    double X = 0, y = 0, Z = 0;
    double Value = 0;
    bool bInclude = true;
    QString PointName;
    QString GroupName;
    long SelectionName = 0;
};

} // namespace viewer3d
