#pragma once

#include "humanhealth/pathways/EquationImage.h"
#include "humanhealth/pathways/IRiskFunction.h"

#include <QList>

namespace humanhealth {

// Breathing what surface water or groundwater releases into the air: one object per water
// medium and land use. Uses the air-concentration form (no body weight); a chemical has an
// inhalation term only when it is volatile.
class clsWaterInhalationRisk : public IRiskFunction {
public:
    // The fixed share of a water concentration that reaches the air (L/m3).
    static constexpr double kWaterToAirFactor = 0.5;

    clsWaterInhalationRisk() : IRiskFunction(QStringLiteral("Inhalation")) {}

    // A chemical that is not volatile is not evaluated by this pathway.
    PathwayCheck Check(ResultKind kind, qint32 age = 0, ResultUse use = ResultUse::Risk) const override;
    // The inhalation rate is read by the radionuclide form alone.
    bool UsesInput(const QString& symbol, ResultKind kind, qint32 age) const override;

    bool Volatile() const { return volatile_; }
    void setVolatile(bool value) { volatile_ = value; }
    double RadionuclideInhalationExposureFactor() const { return radionuclideInhalationExposureFactor_; }
    void setRadionuclideInhalationExposureFactor(double adRadionuclideInhalationExposureFactor)
    {
        radionuclideInhalationExposureFactor_ = adRadionuclideInhalationExposureFactor;
    }
    double InhalationRate() const { return inhalationRate_; }
    void setInhalationRate(double value) { inhalationRate_ = value; }
    double ExposureDuration() const { return exposureDuration_; }
    void setExposureDuration(double value) { exposureDuration_ = value; }
    double ExposureFrequency() const { return exposureFrequency_; }
    void setExposureFrequency(double value) { exposureFrequency_ = value; }
    double InhalationSubChronicReferenceDose() const { return inhalationSubChronicReferenceDose_; }
    void setInhalationSubChronicReferenceDose(double value) { inhalationSubChronicReferenceDose_ = value; }
    double InhalationReferenceDose() const { return inhalationReferenceDose_; }
    void setInhalationReferenceDose(double value) { inhalationReferenceDose_ = value; }
    double InhalationSlopeFactor() const { return inhalationSlopeFactor_; }
    void setInhalationSlopeFactor(double value) { inhalationSlopeFactor_ = value; }
    double LifeTime() const { return lifeTime_; }
    void setLifeTime(double value) { lifeTime_ = value; }

    // Radionuclide: SFi x EF x ED x RIEF x IR / 24; volatile chemical: 0.5 x SFi x EF x ED;
    // other chemicals 0.
    VariantResult CarcinogenicDenominatorTerm() const override;
    // LT x 365 / denominator for a chemical, 1 / denominator for a radionuclide.
    VariantResult CarcinogenicTerm() const override;
    // 0.5 x EF x ED / reference concentration in force for a volatile chemical, else 0.
    VariantResult NonCarcinogenicDenominatorTerm() const override;

    bool SetParameterAttributes(StringArray2& asParameterAttributes) const override;
    bool SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const override;
    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();

protected:
    long double WideTermForAge(ResultKind kind, qint32 age) const override;
    // ED x 365 / noncarcinogenic denominator.
    VariantResult NoncarcinogenicTermForAge(qint32 age) const override;

private:
    double radionuclideInhalationExposureFactor_ = 0.0;
    double lifeTime_ = 0.0;
    double inhalationSlopeFactor_ = 0.0;
    double inhalationReferenceDose_ = 0.0;
    double inhalationSubChronicReferenceDose_ = 0.0;
    double exposureFrequency_ = 0.0;
    double exposureDuration_ = 0.0;
    double inhalationRate_ = 0.0;
    bool volatile_ = false;
};

} // namespace humanhealth
