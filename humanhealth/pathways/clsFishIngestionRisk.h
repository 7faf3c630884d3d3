/*
 * Declares the fish pathway as a set of plain inputs and const calculations over them. Setters
 * only store, and nothing is cached, so inputs may be set in any order and each term reflects the
 * values held at the time of the call. The radionuclide flag comes from the base class.
 */
#pragma once

#include "humanhealth/pathways/EquationImage.h"
#include "humanhealth/pathways/IRiskFunction.h"

namespace humanhealth {

// Eating fish that bioaccumulate the contaminant from the water: the water concentration times
// the bioaccumulation factor is the fish concentration.
class clsFishIngestionRisk : public IRiskFunction {
public:
    clsFishIngestionRisk();

    double BodyWeight() const { return bodyWeight_; }
    void setBodyWeight(double value) { bodyWeight_ = value; }
    double LifeTime() const { return lifeTime_; }
    void setLifeTime(double value) { lifeTime_ = value; }
    double ExposureDuration() const { return exposureDuration_; }
    // The duration can also change which reference dose the hazard term uses, so a new value may
    // make that term jump.
    void setExposureDuration(double value) { exposureDuration_ = value; }
    double FishExposureFrequency() const { return fishExposureFrequency_; }
    void setFishExposureFrequency(double adFishExposureFrequency) { fishExposureFrequency_ = adFishExposureFrequency; }
    double FishIngestionRate() const { return fishIngestionRate_; }
    void setFishIngestionRate(double adFishIngestionRate) { fishIngestionRate_ = adFishIngestionRate; }
    double FractionIngested() const { return fractionIngested_; }
    // Stored without a range check, as a fraction: a quarter is 0.25, and 25 would make the intake
    // a hundred times too large.
    void setFractionIngested(double adFractionIngested) { fractionIngested_ = adFractionIngested; }
    double BioaccumulationFactor() const { return bioaccumulationFactor_; }
    void setBioaccumulationFactor(double adBioaccumulationFactor) { bioaccumulationFactor_ = adBioaccumulationFactor; }
    double OralSlopeFactor() const { return oralSlopeFactor_; }
    // For a radionuclide this is risk per unit of activity, for a chemical the factor applied to a
    // dose per body weight; the setter does not convert between them.
    void setOralSlopeFactor(double value) { oralSlopeFactor_ = value; }
    double OralReferenceDose() const { return oralReferenceDose_; }
    void setOralReferenceDose(double value) { oralReferenceDose_ = value; }
    double SubChronicOralReferenceDose() const { return subChronicOralReferenceDose_; }
    void setSubChronicOralReferenceDose(double value) { subChronicOralReferenceDose_ = value; }

    VariantResult CarcinogenicDenominatorTerm() const override;
    VariantResult CarcinogenicTerm() const override;
    VariantResult NonCarcinogenicDenominatorTerm() const override;
    bool SetParameterAttributes(StringArray2& asParameterAttributes) const override;
    bool SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const override;
    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();

protected:
    // Returns the term without the passage through VariantResult::Term, so no finite check
    // replaces the result with 0 here.
    long double WideTermForAge(ResultKind kind, qint32 age) const override;
    VariantResult NoncarcinogenicTermForAge(qint32 age) const override;

private:
    // Fish concentration per unit water concentration times the fish eaten over the exposure.
    double FishIntake() const;

    // Inputs start at 0, which makes the intake and both denominators 0 or not computable until
    // the owner has set them.
    double bodyWeight_ = 0.0;
    double lifeTime_ = 0.0;
    double exposureDuration_ = 0.0;
    double fishExposureFrequency_ = 0.0;
    double fishIngestionRate_ = 0.0;
    double fractionIngested_ = 0.0;
    double bioaccumulationFactor_ = 0.0;
    double oralSlopeFactor_ = 0.0;
    double oralReferenceDose_ = 0.0;
    double subChronicOralReferenceDose_ = 0.0;
};

} // namespace humanhealth
