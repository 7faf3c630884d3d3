#pragma once

#include "humanhealth/pathways/EquationImage.h"
#include "humanhealth/pathways/IRiskFunction.h"

namespace humanhealth {

// Inhalation of soil or sediment as dust and, for volatile chemicals, as vapour: a soil-to-air
// factor from the volatilization and particulate emission factors turns the soil
// concentration into an air concentration. Goals are capped at the soil saturation limit.
class clsSoilInhalationRisk : public IRiskFunction {
public:
    clsSoilInhalationRisk();

    double ExposureDuration() const { return exposureDuration_; }
    void setExposureDuration(double value) { exposureDuration_ = value; }
    double ExposureFrequency() const { return exposureFrequency_; }
    void setExposureFrequency(double value) { exposureFrequency_ = value; }
    double InhalationRate() const { return inhalationRate_; }
    void setInhalationRate(double value) { inhalationRate_ = value; }
    double LifeTime() const { return lifeTime_; }
    void setLifeTime(double value) { lifeTime_ = value; }
    double ParticulateEmissionFactor() const { return particulateEmissionFactor_; }
    void setParticulateEmissionFactor(double value) { particulateEmissionFactor_ = value; }
    double VolatilizationFactor() const { return volatilizationFactor_; }
    void setVolatilizationFactor(double value) { volatilizationFactor_ = value; }
    // A radionuclide's inhalation slope factor or a chemical's inhalation unit risk.
    double InhalationSlopeFactor() const { return inhalationSlopeFactor_; }
    void setInhalationSlopeFactor(double value) { inhalationSlopeFactor_ = value; }
    double InhalationReferenceDose() const { return inhalationReferenceDose_; }
    void setInhalationReferenceDose(double value) { inhalationReferenceDose_ = value; }
    double InhalationSubChronicReferenceDose() const { return inhalationSubChronicReferenceDose_; }
    void setInhalationSubChronicReferenceDose(double value) { inhalationSubChronicReferenceDose_ = value; }
    double SoilSaturationLimit() const { return soilSaturationLimit_; }
    void setSoilSaturationLimit(double value) { soilSaturationLimit_ = value; }
    bool Volatile() const { return volatile_; }
    void setVolatile(bool value) { volatile_ = value; }

    VariantResult CarcinogenicDenominatorTerm() const override;
    VariantResult CarcinogenicTerm() const override;
    VariantResult NonCarcinogenicDenominatorTerm() const override;
    VariantResult CarcinogenicPRG(double adTargetRisk) const override;
    bool SetParameterAttributes(StringArray2& asParameterAttributes) const override;
    bool SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const override;
    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();

    // The soil-to-air factor (kg/m3) of the carcinogenic and of the noncarcinogenic formulas.
    double CarcinogenicSoilToAirFactor() const;
    double NoncarcinogenicSoilToAirFactor() const;

    // No inhalation rate for a chemical; of the volatilization and particulate emission factors
    // those the kind's soil-to-air factor reads for this contaminant.
    bool UsesInput(const QString& symbol, ResultKind kind, qint32 age) const override;

protected:
    // A volatile chemical's volatilization factor of 0 is no value.
    bool ZeroIsNoValue(const QString& symbol) const override;
    VariantResult NoncarcinogenicTermForAge(qint32 age) const override;
    VariantResult NoncarcinogenicPRGForAge(double adTargetHealthIndex, qint32 age) const override;
    long double WideTermForAge(ResultKind kind, qint32 age) const override;

private:
    // The routes a soil-to-air factor reads: vapour (VF) and dust (PEF). Both routes are the
    // carcinogenic factor's, and the noncarcinogenic one's for a volatile chemical.
    struct Routes {
        bool vapour;
        bool dust;
    };
    Routes RoutesRead(bool bothRoutes) const;
    // The vapour's share in the air (1/VF); not-a-number when it cannot be known.
    double VapourShare() const;
    double SoilToAirFactor(bool bothRoutes) const;
    // The saturation cap, then the 1E+6 cap, on a computed goal.
    VariantResult CapAtSaturation(const VariantResult& goal) const;

    double exposureDuration_ = 0.0;
    double exposureFrequency_ = 0.0;
    double inhalationRate_ = 0.0;
    double lifeTime_ = 0.0;
    double particulateEmissionFactor_ = 0.0;
    double volatilizationFactor_ = 0.0;
    double inhalationSlopeFactor_ = 0.0;
    double inhalationReferenceDose_ = 0.0;
    double inhalationSubChronicReferenceDose_ = 0.0;
    double soilSaturationLimit_ = 0.0;
    bool volatile_ = false;
};

} // namespace humanhealth
