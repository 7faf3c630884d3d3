#pragma once

#include "humanhealth/pathways/IRiskFunction.h"

namespace humanhealth {

// Ingestion by a child and then an adult: an age-adjusted carcinogenic intake over both
// periods, and a child and an adult noncarcinogenic term (age 1 and 2), each period choosing
// its reference dose by its own duration. The classes differ only in the unit of what is
// eaten, which sets the factors that carry it into the concentration's unit. There is no
// single noncarcinogenic denominator.
class AgeAdjustedIngestionRisk : public IRiskFunction {
public:
    double AdultBodyWeight() const { return adultBodyWeight_; }
    void setAdultBodyWeight(double value) { adultBodyWeight_ = value; }
    double AdultExposureDuration() const { return adultExposureDuration_; }
    void setAdultExposureDuration(double value) { adultExposureDuration_ = value; }
    double AdultIngestionRate() const { return adultIngestionRate_; }
    void setAdultIngestionRate(double value) { adultIngestionRate_ = value; }
    double ChildBodyWeight() const { return childBodyWeight_; }
    void setChildBodyWeight(double value) { childBodyWeight_ = value; }
    double ChildExposureDuration() const { return childExposureDuration_; }
    void setChildExposureDuration(double value) { childExposureDuration_ = value; }
    double ChildIngestionRate() const { return childIngestionRate_; }
    void setChildIngestionRate(double value) { childIngestionRate_ = value; }
    double ExposureFrequency() const { return exposureFrequency_; }
    void setExposureFrequency(double value) { exposureFrequency_ = value; }
    double FractionIngested() const { return fractionIngested_; }
    void setFractionIngested(double value) { fractionIngested_ = value; }
    double LifeTime() const { return lifeTime_; }
    void setLifeTime(double value) { lifeTime_ = value; }
    double OralSlopeFactor() const { return oralSlopeFactor_; }
    void setOralSlopeFactor(double value) { oralSlopeFactor_ = value; }
    double OralReferenceDose() const { return oralReferenceDose_; }
    void setOralReferenceDose(double value) { oralReferenceDose_ = value; }
    double OralSubChronicReferenceDose() const { return oralSubChronicReferenceDose_; }
    void setOralSubChronicReferenceDose(double value) { oralSubChronicReferenceDose_ = value; }

    // SFo x chemical factor x EF x FI x (IRa x EDa / BWa + IRc x EDc / BWc) for a chemical;
    // SFo x radionuclide factor x EF x FI x (IRa x EDa + IRc x EDc) for a radionuclide.
    VariantResult CarcinogenicDenominatorTerm() const override;
    // LT x 365 / denominator for a chemical; 1 / denominator for a radionuclide.
    VariantResult CarcinogenicTerm() const override;

    bool SetParameterAttributes(StringArray2& asParameterAttributes) const override;
    bool SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const override;

    // A hazard reads the inputs of its own age; the cancer result reads both periods, except the
    // body weight of a period without intake.
    bool UsesInput(const QString& symbol, ResultKind kind, qint32 age) const override;

protected:
    // chemicalFactor: what carries an amount eaten into the unit of a chemical's
    // concentration (kg per unit eaten); radionuclideFactor: the same for an activity (g per
    // unit eaten); rateUnit: the unit of the ingestion rates in the documentation.
    AgeAdjustedIngestionRisk(const QString& defaultTitle, double chemicalFactor, double radionuclideFactor,
                             const QString& rateUnit)
        : IRiskFunction(defaultTitle), chemicalFactor_(chemicalFactor), radionuclideFactor_(radionuclideFactor),
          rateUnit_(rateUnit)
    {
    }

    bool HasAgeTerms() const override { return true; }
    // Age 2 the adult term, 1 the child term, any other age 0.
    VariantResult NoncarcinogenicTermForAge(qint32 age) const override;
    long double WideTermForAge(ResultKind kind, qint32 age) const override;

private:
    // (1 / RfD in force) x chemical factor x ED x EF x IR x FI of one period, the dose chosen by
    // that period's own duration; 0 for a radionuclide.
    double NoncarcinogenicDenominatorForPeriod(double exposureDuration, double ingestionRate) const;
    double NoncarcinogenicTermForPeriod(double bodyWeight, double exposureDuration, double ingestionRate) const;

    double chemicalFactor_;
    double radionuclideFactor_;
    QString rateUnit_;
    double adultBodyWeight_ = 0.0;
    double adultExposureDuration_ = 0.0;
    double adultIngestionRate_ = 0.0;
    double childBodyWeight_ = 0.0;
    double childExposureDuration_ = 0.0;
    double childIngestionRate_ = 0.0;
    double exposureFrequency_ = 0.0;
    double fractionIngested_ = 0.0;
    double lifeTime_ = 0.0;
    double oralSlopeFactor_ = 0.0;
    double oralReferenceDose_ = 0.0;
    double oralSubChronicReferenceDose_ = 0.0;
};

} // namespace humanhealth
