#pragma once

namespace graphics {

// One placement fraction per view: the three map views and x-y graphs.
struct clsGraphicalViews {
    double XYView = 0;       // easting-northing map
    double XZView = 0;       // easting-depth map
    double YZView = 0;       // northing-depth map
    double GeneralGraph = 0; // x-y graphs

    bool operator==(const clsGraphicalViews&) const = default;
};

} // namespace graphics
