#pragma once

#include "humanhealth/pathways/EquationImage.h"
#include "humanhealth/pathways/IRiskFunction.h"

#include <QList>

namespace humanhealth {

// Drinking surface water or groundwater: one object per water medium and land use.
// Concentrations are in mg/L for a chemical and in activity per litre for a radionuclide (the
// unit of the slope factor).
class clsWaterIngestionRisk : public IRiskFunction {
public:
    clsWaterIngestionRisk() : IRiskFunction(QStringLiteral("Ingestion")) {}

    double BodyWeight() const { return bodyWeight_; }
    void setBodyWeight(double value) { bodyWeight_ = value; }
    double LifeTime() const { return lifeTime_; }
    void setLifeTime(double value) { lifeTime_ = value; }
    double OralSlopeFactor() const { return oralSlopeFactor_; }
    void setOralSlopeFactor(double value) { oralSlopeFactor_ = value; }
    double WaterIngestionRate() const { return waterIngestionRate_; }
    void setWaterIngestionRate(double value) { waterIngestionRate_ = value; }
    double ExposureFrequency() const { return exposureFrequency_; }
    void setExposureFrequency(double value) { exposureFrequency_ = value; }
    double ExposureDuration() const { return exposureDuration_; }
    void setExposureDuration(double value) { exposureDuration_ = value; }
    double SubChronicOralReferenceDose() const { return subChronicOralReferenceDose_; }
    void setSubChronicOralReferenceDose(double value) { subChronicOralReferenceDose_ = value; }
    double OralReferenceDose() const { return oralReferenceDose_; }
    void setOralReferenceDose(double value) { oralReferenceDose_ = value; }

    // SFo x IR x EF x ED, chemicals and radionuclides alike.
    VariantResult CarcinogenicDenominatorTerm() const override;
    // BW x LT x 365 / denominator for a chemical, 1 / denominator for a radionuclide.
    VariantResult CarcinogenicTerm() const override;
    // IR x EF x ED / reference dose in force; 0 for a radionuclide.
    VariantResult NonCarcinogenicDenominatorTerm() const override;

    bool SetParameterAttributes(StringArray2& asParameterAttributes) const override;
    bool SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const override;
    QString IntakeEquation() const override;

    // The intake pictures this class names.
    static QList<EquationImage> EquationImages();

protected:
    long double WideTermForAge(ResultKind kind, qint32 age) const override;
    // BW x ED x 365 / noncarcinogenic denominator.
    VariantResult NoncarcinogenicTermForAge(qint32 age) const override;

private:
    double bodyWeight_ = 0.0;
    double lifeTime_ = 0.0;
    double oralSlopeFactor_ = 0.0;
    double waterIngestionRate_ = 0.0;
    double exposureFrequency_ = 0.0;
    double exposureDuration_ = 0.0;
    double subChronicOralReferenceDose_ = 0.0;
    double oralReferenceDose_ = 0.0;
};

} // namespace humanhealth
