#pragma once

#include <QString>
#include <QtGlobal>

// Everything that places one contaminant's estimate grid in space and tells an
// interpolation routine how to search for data. A plain record: it stores whatever it is
// given; the control panel checks the entries before storing them. A new object holds 0
// everywhere (scheme 0 = none chosen yet).
//
// Block i (counted from 1) along x is centred at XBegin + (i - 0.5) * XSize; the grid covers
// XBegin to XBegin + NumberOfX * XSize, and likewise along y and z.
class clsGeospatialParameters {
public:
    // Interpolation scheme codes of ChosenInterpolationScheme.
    enum Scheme : qint32 {
        NearestNeighbor = 1,
        InverseDistance = 2,
        OrdinaryKriging = 3,
        IndicatorKriging = 4,
        NaturalNeighbor = 5,
    };

    // The name exports, titles and reports show for a scheme code; empty for other codes.
    static QString SchemeDisplayName(qint32 scheme);

    qint32 Octant() const { return octant_; }
    void setOctant(qint32 v) { octant_ = v; }
    qint32 ChosenInterpolationScheme() const { return scheme_; }
    void setChosenInterpolationScheme(qint32 v) { scheme_ = v; }
    double InverseDistancePower() const { return power_; }
    void setInverseDistancePower(double v) { power_ = v; }

    // Vertical radius over major radius; 1 when the division fails or gives 0.
    double VerticalSearchAnisotropy() const;
    // Minor radius over major radius; 1 when the division fails or gives 0.
    double HorizontalSearchAnisotropy() const;

    double RotationAngleAboutMajorAxis() const { return rotation_; }
    void setRotationAngleAboutMajorAxis(double v) { rotation_ = v; }
    double MajorAxisVerticalSearchAngle() const { return dip_; }
    void setMajorAxisVerticalSearchAngle(double v) { dip_ = v; }
    double MajorAxisHorizontalSearchAngle() const { return azimuth_; }
    void setMajorAxisHorizontalSearchAngle(double v) { azimuth_ = v; }
    double VerticalSearchRadius() const { return verticalRadius_; }
    void setVerticalSearchRadius(double v) { verticalRadius_ = v; }
    double SearchRadiusAlongMinorAxis() const { return minorRadius_; }
    void setSearchRadiusAlongMinorAxis(double v) { minorRadius_ = v; }
    double SearchRadiusAlongMajorAxis() const { return majorRadius_; }
    void setSearchRadiusAlongMajorAxis(double v) { majorRadius_ = v; }

    qint32 MinimumData() const { return minimumData_; }
    void setMinimumData(qint32 v) { minimumData_ = v; }
    qint32 MaximumData() const { return maximumData_; }
    void setMaximumData(qint32 v) { maximumData_ = v; }

    qint32 NumberOfX() const { return nx_; }
    void setNumberOfX(qint32 v) { nx_ = v; }
    qint32 NumberOfY() const { return ny_; }
    void setNumberOfY(qint32 v) { ny_ = v; }
    qint32 NumberOfZ() const { return nz_; }
    void setNumberOfZ(qint32 v) { nz_ = v; }

    double XBegin() const { return xBegin_; }
    void setXBegin(double v) { xBegin_ = v; }
    double yBegin() const { return yBegin_; }
    void setyBegin(double v) { yBegin_ = v; }
    double ZBegin() const { return zBegin_; }
    void setZBegin(double v) { zBegin_ = v; }

    double XSize() const { return xSize_; }
    void setXSize(double v) { xSize_ = v; }
    double ZSize() const { return zSize_; }
    void setZSize(double v) { zSize_ = v; }
    double YSize() const { return ySize_; }
    void setYSize(double v) { ySize_ = v; }

private:
    qint32 octant_ = 0;
    qint32 scheme_ = 0;
    double power_ = 0;
    double rotation_ = 0;
    double dip_ = 0;
    double azimuth_ = 0;
    double verticalRadius_ = 0;
    double minorRadius_ = 0;
    double majorRadius_ = 0;
    qint32 minimumData_ = 0;
    qint32 maximumData_ = 0;
    qint32 nx_ = 0;
    qint32 ny_ = 0;
    qint32 nz_ = 0;
    double xBegin_ = 0;
    double yBegin_ = 0;
    double zBegin_ = 0;
    double xSize_ = 0;
    double zSize_ = 0;
    double ySize_ = 0;
};
