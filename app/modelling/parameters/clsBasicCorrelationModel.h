#pragma once

#include "app/modelling/parameters/clsBaseCorrelationModelParameters.h"

#include <QString>

// The correlation model of one cut-off slot: its cut-off key ("OK" for ordinary kriging, a
// cut-off value as text, or the placeholder "-1E+20" of a free slot), the nugget, the 3-D
// flag and two nested structures that live as long as the model.
class clsBasicCorrelationModel {
public:
    bool ThreeDimensionalModel() const { return threeDimensional_; }
    void setThreeDimensionalModel(bool v) { threeDimensional_ = v; }

    // True when the nugget is set, at least one structure is used and every used structure
    // has every parameter the model needs.
    bool CompleteModelParameters() const;

    double Nugget() const { return nugget_; }
    void setNugget(double v) { nugget_ = v; }

    const QString& lsCutoffKey() const { return cutoffKey_; }
    void setlsCutoffKey(const QString& v) { cutoffKey_ = v; }

    clsBaseCorrelationModelParameters& SecondModel() { return second_; }
    const clsBaseCorrelationModelParameters& SecondModel() const { return second_; }
    clsBaseCorrelationModelParameters& FirstModel() { return first_; }
    const clsBaseCorrelationModelParameters& FirstModel() const { return first_; }

private:
    bool StructureIsComplete(const clsBaseCorrelationModelParameters& structure) const;

    bool threeDimensional_ = false;
    double nugget_ = -999;
    QString cutoffKey_;
    clsBaseCorrelationModelParameters second_;
    clsBaseCorrelationModelParameters first_;
};
