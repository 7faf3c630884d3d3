#pragma once

// A box in site coordinates: the smallest and largest easting, northing and vertical
// coordinate (depth) of a set of samples or of a professional-judgement grid definition.
// Only stores the six numbers, all 0 at creation; the callers keep them ordered.
class clsDataSpatialExtent {
public:
    double VerticalMinimum() const { return verticalMinimum_; }
    void setVerticalMinimum(double v) { verticalMinimum_ = v; }
    double VerticalMaximum() const { return verticalMaximum_; }
    void setVerticalMaximum(double v) { verticalMaximum_ = v; }
    double NorthingMaximum() const { return northingMaximum_; }
    void setNorthingMaximum(double v) { northingMaximum_ = v; }
    double NorthingMinimum() const { return northingMinimum_; }
    void setNorthingMinimum(double v) { northingMinimum_ = v; }
    double EastingMinimum() const { return eastingMinimum_; }
    void setEastingMinimum(double v) { eastingMinimum_ = v; }
    double EastingMaximum() const { return eastingMaximum_; }
    void setEastingMaximum(double v) { eastingMaximum_ = v; }

private:
    double verticalMinimum_ = 0;
    double verticalMaximum_ = 0;
    double northingMaximum_ = 0;
    double northingMinimum_ = 0;
    double eastingMinimum_ = 0;
    double eastingMaximum_ = 0;
};
