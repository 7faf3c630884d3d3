#pragma once

#include "humanhealth/pathways/EquationImage.h"
#include "humanhealth/pathways/IRiskFunction.h"

namespace humanhealth {

// Dermal contact with soil or sediment, chemicals only: the soil on the skin per day is the
// surface area (m2) times the adherence factor (mg/cm2), 0.01 turning their product into kg,
// of which the absorption factor passes into the body.
class clsSoilDermalRisk : public IRiskFunction {
public:
    clsSoilDermalRisk();

    double BodyWeight() const { return bodyWeight_; }
    void setBodyWeight(double value) { bodyWeight_ = value; }
    double ExposureDuration() const { return exposureDuration_; }
    void setExposureDuration(double value) { exposureDuration_ = value; }
    double ExposureFrequency() const { return exposureFrequency_; }
    void setExposureFrequency(double value) { exposureFrequency_ = value; }
    double LifeTime() const { return lifeTime_; }
    void setLifeTime(double value) { lifeTime_ = value; }
    double SurfaceArea() const { return surfaceArea_; }
    void setSurfaceArea(double value) { surfaceArea_ = value; }
    double AdherenceFactor() const { return adherenceFactor_; }
    void setAdherenceFactor(double value) { adherenceFactor_ = value; }
    double DermalSlopeFactor() const { return dermalSlopeFactor_; }
    void setDermalSlopeFactor(double value) { dermalSlopeFactor_ = value; }
    double DermalReferenceDose() const { return dermalReferenceDose_; }
    void setDermalReferenceDose(double value) { dermalReferenceDose_ = value; }
    double DermalSubchronicReferenceDose() const { return dermalSubchronicReferenceDose_; }
    void setDermalSubchronicReferenceDose(double value) { dermalSubchronicReferenceDose_ = value; }
    double AbsorptionFactor() const { return absorptionFactor_; }
    void setAbsorptionFactor(double value) { absorptionFactor_ = value; }

    // The failure value for a radionuclide.
    VariantResult CarcinogenicDenominatorTerm() const override;
    VariantResult CarcinogenicTerm() const override;
    VariantResult NonCarcinogenicDenominatorTerm() const override;
    bool SetParameterAttributes(StringArray2& asParameterAttributes) const override;
    bool SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const override;
    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();

protected:
    long double WideTermForAge(ResultKind kind, qint32 age) const override;
    // Dermal absorption is modelled for chemicals only.
    bool ModelsTheContaminant() const override { return !Radionuclide(); }
    VariantResult NoncarcinogenicTermForAge(qint32 age) const override;

private:
    // kg of soil per day from the skin area and the adherence, before absorption.
    double DailySkinSoil() const;

    double bodyWeight_ = 0.0;
    double exposureDuration_ = 0.0;
    double exposureFrequency_ = 0.0;
    double lifeTime_ = 0.0;
    double surfaceArea_ = 0.0;
    double adherenceFactor_ = 0.0;
    double dermalSlopeFactor_ = 0.0;
    double dermalReferenceDose_ = 0.0;
    double dermalSubchronicReferenceDose_ = 0.0;
    double absorptionFactor_ = 0.0;
};

} // namespace humanhealth
