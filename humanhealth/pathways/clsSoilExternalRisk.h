#pragma once

#include "humanhealth/pathways/EquationImage.h"
#include "humanhealth/pathways/IRiskFunction.h"

namespace humanhealth {

// External gamma exposure to radionuclides in soil or sediment: risk per year of exposure per
// unit activity (pCi/g), reduced by shielding and scaled by the time spent exposed. No
// noncarcinogenic model (those members answer "not available") and goals are never capped.
class clsSoilExternalRisk : public IRiskFunction {
public:
    clsSoilExternalRisk();

    double ExposureDuration() const { return exposureDuration_; }
    void setExposureDuration(double value) { exposureDuration_ = value; }
    double ExposureFrequency() const { return exposureFrequency_; }
    void setExposureFrequency(double value) { exposureFrequency_ = value; }
    double GammaShieldingFactor() const { return gammaShieldingFactor_; }
    void setGammaShieldingFactor(double value) { gammaShieldingFactor_ = value; }
    double GammaExposureFactor() const { return gammaExposureFactor_; }
    void setGammaExposureFactor(double value) { gammaExposureFactor_ = value; }
    double ExternalSlopeFactor() const { return externalSlopeFactor_; }
    void setExternalSlopeFactor(double value) { externalSlopeFactor_ = value; }

    // The failure value for a chemical.
    VariantResult CarcinogenicDenominatorTerm() const override;
    VariantResult CarcinogenicTerm() const override;
    VariantResult CarcinogenicPRG(double adTargetRisk) const override;
    bool SetParameterAttributes(StringArray2& asParameterAttributes) const override;
    bool SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const override;
    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();

protected:
    long double WideTermForAge(ResultKind kind, qint32 age) const override;
    // External gamma exposure is modelled for radionuclides only.
    bool ModelsTheContaminant() const override { return Radionuclide(); }

private:
    double exposureDuration_ = 0.0;
    double exposureFrequency_ = 0.0;
    double gammaShieldingFactor_ = 0.0;
    double gammaExposureFactor_ = 0.0;
    double externalSlopeFactor_ = 0.0;
};

} // namespace humanhealth
