#pragma once

#include <QString>

// One point of a judgemental design placed by the user on the plan map. Key is the index of
// the point's shape on the map, as text, and its key in the design's collection.
class clsUserSample {
public:
    double Northing = 0;
    double Easting = 0;
    QString Key;
    double Depth = 0;  // 0 for two-dimensional data
};
