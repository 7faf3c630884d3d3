#pragma once

#include "humanhealth/pathways/EquationImage.h"
#include "humanhealth/pathways/IRiskFunction.h"

#include <QList>

namespace humanhealth {

// Skin contact with surface water or groundwater: one object per water medium and land use.
// Chemicals only: a radionuclide has no dermal model here, so every term, risk and goal is 0.
// The noncarcinogenic terms answer the failure value, not the number 0, when they fail.
class clsWaterDermalRisk : public IRiskFunction {
public:
    // Turns m2 x cm/hr x hr into litres.
    static constexpr double kDermalUnitFactor = 10.0;

    clsWaterDermalRisk() : IRiskFunction(QStringLiteral("Dermal Contact")) {}

    double ExposureDuration() const { return exposureDuration_; }
    void setExposureDuration(double value) { exposureDuration_ = value; }
    double ExposureFrequency() const { return exposureFrequency_; }
    void setExposureFrequency(double value) { exposureFrequency_ = value; }
    double ExposureTime() const { return exposureTime_; }
    void setExposureTime(double value) { exposureTime_ = value; }
    double PermeabilityConstant() const { return permeabilityConstant_; }
    void setPermeabilityConstant(double value) { permeabilityConstant_ = value; }
    double SurfaceArea() const { return surfaceArea_; }
    void setSurfaceArea(double value) { surfaceArea_ = value; }
    double DermalSubchronicReferenceDose() const { return dermalSubchronicReferenceDose_; }
    void setDermalSubchronicReferenceDose(double value) { dermalSubchronicReferenceDose_ = value; }
    double DermalReferenceDose() const { return dermalReferenceDose_; }
    void setDermalReferenceDose(double value) { dermalReferenceDose_ = value; }
    double DermalSlopeFactor() const { return dermalSlopeFactor_; }
    void setDermalSlopeFactor(double value) { dermalSlopeFactor_ = value; }
    double LifeTime() const { return lifeTime_; }
    void setLifeTime(double value) { lifeTime_ = value; }
    double BodyWeight() const { return bodyWeight_; }
    void setBodyWeight(double value) { bodyWeight_ = value; }

    // SFad x SA x Kp x ET x EF x ED x 10 for a chemical, 0 for a radionuclide.
    VariantResult CarcinogenicDenominatorTerm() const override;
    // BW x LT x 365 / denominator.
    VariantResult CarcinogenicTerm() const override;
    // SA x Kp x ET x EF x ED x 10 / reference dose in force; the failure value for a radionuclide.
    VariantResult NonCarcinogenicDenominatorTerm() const override;

    bool SetParameterAttributes(StringArray2& asParameterAttributes) const override;
    bool SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const override;
    // One picture whatever the contaminant's kind.
    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();

protected:
    long double WideTermForAge(ResultKind kind, qint32 age) const override;
    // Dermal absorption is modelled for chemicals only.
    bool ModelsTheContaminant() const override { return !Radionuclide(); }
    // BW x ED x 365 / noncarcinogenic denominator, or the failure value.
    VariantResult NoncarcinogenicTermForAge(qint32 age) const override;

private:
    double DermalContactFactor() const;

    double bodyWeight_ = 0.0;
    double lifeTime_ = 0.0;
    double dermalSlopeFactor_ = 0.0;
    double dermalReferenceDose_ = 0.0;
    double dermalSubchronicReferenceDose_ = 0.0;
    double surfaceArea_ = 0.0;
    double permeabilityConstant_ = 0.0;
    double exposureTime_ = 0.0;
    double exposureFrequency_ = 0.0;
    double exposureDuration_ = 0.0;
};

} // namespace humanhealth
