#pragma once

#include <QString>
#include <QtGlobal>

// One nested structure of a correlation model. Every stored field is the unset value -999
// at creation; a structure whose StructureId is -999 is not used.
class clsBaseCorrelationModelParameters {
public:
    // Structure type codes of StructureId (-999: not used).
    enum Structure : qint32 { Spherical = 1, Exponential = 2, Gaussian = 3 };

    // The name the control panel and the exports show for a structure code: "Spherical",
    // "Exponential", "Gaussian", "Not Used" for -999; empty for other codes.
    static QString StructureName(qint32 structureId);

    // ZRange / MajorRange; -999 when either is unset or the division fails.
    double ZAnisotropy() const;
    // MinorRange / MajorRange; -999 when either is unset or the division fails.
    double Anisotropy() const;

    qint32 StructureId() const { return structureId_; }
    void setStructureId(qint32 v) { structureId_ = v; }
    double MajorRange() const { return majorRange_; }
    void setMajorRange(double v) { majorRange_ = v; }
    double MinorRange() const { return minorRange_; }
    void setMinorRange(double v) { minorRange_ = v; }
    double HorizontalAngle() const { return horizontalAngle_; }
    void setHorizontalAngle(double v) { horizontalAngle_ = v; }
    double ZRange() const { return zRange_; }
    void setZRange(double v) { zRange_ = v; }
    double Contribution() const { return contribution_; }
    void setContribution(double v) { contribution_ = v; }
    double RotationAboutMajorAxis() const { return rotation_; }
    void setRotationAboutMajorAxis(double v) { rotation_ = v; }
    double VerticalAngle() const { return verticalAngle_; }
    void setVerticalAngle(double v) { verticalAngle_ = v; }

private:
    qint32 structureId_ = -999;
    double majorRange_ = -999;
    double minorRange_ = -999;
    double horizontalAngle_ = -999;
    double zRange_ = -999;
    double contribution_ = -999;
    double rotation_ = -999;
    double verticalAngle_ = -999;
};
