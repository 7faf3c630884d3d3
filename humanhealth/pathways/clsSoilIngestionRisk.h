/*
 * Holds the inputs for soil ingestion and declares the calculations made from them. The setters
 * store values unchecked and nothing is cached, so each term reflects the inputs at the moment of
 * the call and setters may run in any order before it. Callers reach the hazard side through the
 * age hook, which hands over to the private adult and child helpers.
 */
#pragma once

#include "humanhealth/pathways/EquationImage.h"
#include "humanhealth/pathways/IRiskFunction.h"

namespace humanhealth {

// Incidental ingestion of soil or sediment. The carcinogenic intake adds a child and an adult
// period; the noncarcinogenic terms are one per age, chosen by the age argument. Chemical
// concentrations are in mg/kg (ingestion rates in mg/day, 1E-6 kg per mg), radionuclide
// concentrations in activity per gram (1E-3 g per mg).
class clsSoilIngestionRisk : public IRiskFunction {
public:
    clsSoilIngestionRisk();

    double AdultBodyWeight() const { return adultBodyWeight_; }
    void setAdultBodyWeight(double value) { adultBodyWeight_ = value; }
    double AdultExposureDuration() const { return adultExposureDuration_; }
    void setAdultExposureDuration(double value) { adultExposureDuration_ = value; }
    // In mg/day; the conversion to kg or g happens inside the terms, so a rate already converted
    // would be scaled twice.
    double AdultIngestionRate() const { return adultIngestionRate_; }
    void setAdultIngestionRate(double value) { adultIngestionRate_ = value; }
    double ChildBodyWeight() const { return childBodyWeight_; }
    void setChildBodyWeight(double value) { childBodyWeight_ = value; }
    // Counted in addition to the adult duration in the cancer sum, so the adult value should not
    // already contain the childhood years.
    double ChildExposureDuration() const { return childExposureDuration_; }
    void setChildExposureDuration(double value) { childExposureDuration_ = value; }
    double ChildIngestionRate() const { return childIngestionRate_; }
    void setChildIngestionRate(double value) { childIngestionRate_ = value; }
    // Days per year, applied to both the adult and the child period.
    double ExposureFrequency() const { return exposureFrequency_; }
    void setExposureFrequency(double value) { exposureFrequency_ = value; }
    double FractionIngested() const { return fractionIngested_; }
    void setFractionIngested(double value) { fractionIngested_ = value; }
    double LifeTime() const { return lifeTime_; }
    // Read by the chemical cancer term only, as its averaging time.
    void setLifeTime(double value) { lifeTime_ = value; }
    double OralSlopeFactor() const { return oralSlopeFactor_; }
    void setOralSlopeFactor(double value) { oralSlopeFactor_ = value; }
    double OralReferenceDose() const { return oralReferenceDose_; }
    void setOralReferenceDose(double value) { oralReferenceDose_ = value; }
    // Replaces the chronic dose for an age whose own exposure duration is short.
    double OralSubChronicReferenceDose() const { return oralSubChronicReferenceDose_; }
    void setOralSubChronicReferenceDose(double value) { oralSubChronicReferenceDose_ = value; }

    VariantResult CarcinogenicDenominatorTerm() const override;
    VariantResult CarcinogenicTerm() const override;
    bool SetParameterAttributes(StringArray2& asParameterAttributes) const override;
    bool SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const override;
    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();

protected:
    // Tells the base class that the hazard result depends on the age argument.
    bool HasAgeTerms() const override { return true; }
    VariantResult NoncarcinogenicTermForAge(qint32 age) const override;

private:
    // Each helper pair must use the same duration in numerator and denominator, or the duration no
    // longer cancels.
    double AdultNonCarcinogenicDenominatorTerm() const;
    double ChildNoncarcinogenicDenominatorTerm() const;
    double AdultNoncarcinogenicTerm() const;
    double ChildNoncarcinogenicTerm() const;

    // Zero means not yet set; body weights are divisors in the chemical cancer sum and need real
    // values first.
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
