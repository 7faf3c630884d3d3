#pragma once

#include "humanhealth/pathways/IRiskFunction.h"

namespace humanhealth {

// The diet side of a food pathway eaten by one receptor (beef, vegetables): a concentration in
// the food turned into intake, hazard and risk. One such object serves every medium and land
// use of a collection; the medium-specific food objects divide its terms by their transfer.
class DietRiskFunction : public IRiskFunction {
public:
    double BodyWeight() const { return bodyWeight_; }
    void setBodyWeight(double value) { bodyWeight_ = value; }
    double LifeTime() const { return lifeTime_; }
    void setLifeTime(double value) { lifeTime_ = value; }
    double ExposureDuration() const { return exposureDuration_; }
    void setExposureDuration(double value) { exposureDuration_ = value; }
    double ExposureFrequency() const { return exposureFrequency_; }
    void setExposureFrequency(double value) { exposureFrequency_ = value; }
    double FractionIngested() const { return fractionIngested_; }
    void setFractionIngested(double adFractionIngested) { fractionIngested_ = adFractionIngested; }
    double OralSlopeFactor() const { return oralSlopeFactor_; }
    void setOralSlopeFactor(double value) { oralSlopeFactor_ = value; }
    double OralReferenceDose() const { return oralReferenceDose_; }
    void setOralReferenceDose(double adOralReferenceDose) { oralReferenceDose_ = adOralReferenceDose; }
    double SubChronicOralReferenceDose() const { return subChronicOralReferenceDose_; }
    void setSubChronicOralReferenceDose(double adSubChronicOralReferenceDose)
    {
        subChronicOralReferenceDose_ = adSubChronicOralReferenceDose;
    }

    // SFo x IR x FI x EF x ED; a radionuclide's slope factor is per unit of activity and the
    // food is weighed in kg, so its product carries 1000 (g per kg).
    VariantResult CarcinogenicDenominatorTerm() const override;
    // BW x LT x 365 / denominator for a chemical; 1 / denominator for a radionuclide.
    VariantResult CarcinogenicTerm() const override;
    // (1 / RfD in force) x IR x FI x EF x ED; 0 for a radionuclide.
    VariantResult NonCarcinogenicDenominatorTerm() const override;

    bool SetParameterAttributes(StringArray2& asParameterAttributes) const override;
    bool SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const override;

protected:
    long double WideTermForAge(ResultKind kind, qint32 age) const override;
    explicit DietRiskFunction(const QString& defaultTitle) : IRiskFunction(defaultTitle) {}

    // Kilograms of the food eaten per day; each food names it after itself.
    double IngestionRate() const { return ingestionRate_; }
    void SetIngestionRate(double value) { ingestionRate_ = value; }

    // BW x ED x 365 / the noncarcinogenic denominator; there are no child and adult terms.
    VariantResult NoncarcinogenicTermForAge(qint32 age) const override;

private:
    double bodyWeight_ = 0.0;
    double lifeTime_ = 0.0;
    double oralSlopeFactor_ = 0.0;
    double ingestionRate_ = 0.0;
    double fractionIngested_ = 0.0;
    double exposureFrequency_ = 0.0;
    double exposureDuration_ = 0.0;
    double subChronicOralReferenceDose_ = 0.0;
    double oralReferenceDose_ = 0.0;
};

} // namespace humanhealth
