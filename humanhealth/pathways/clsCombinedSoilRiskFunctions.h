#pragma once

#include "humanhealth/pathways/CombinedPathwayTotal.h"

namespace humanhealth {

// The "All" pathway of soil or sediment under one land use. Chemical goals are capped at the
// contaminant's soil saturation limit (when greater than 0), beyond which more contaminant does
// not dissolve into the soil, and then at 1E+6; a radionuclide's cancer goal is not capped.
class clsCombinedSoilRiskFunctions : public CombinedPathwayTotal {
public:
    // mg/kg; 0 or less means none.
    double SoilSaturationLimit() const { return soilSaturationLimit_; }
    void setSoilSaturationLimit(double adSoilSaturationLimit) { soilSaturationLimit_ = adSoilSaturationLimit; }

    VariantResult CarcinogenicPRG(double adTargetRisk) const override;
    // A goal that takes the cap also judges the limit: a negative one is refused and one stored
    // as no number makes the goal not computed, each named, as the inhalation pathway's goals
    // do, whichever components are included.
    PathwayCheck Check(ResultKind kind, qint32 age = 0, ResultUse use = ResultUse::Risk) const override;

protected:
    VariantResult NoncarcinogenicPRGForAge(double adTargetHealthIndex, qint32 age) const override;

private:
    double soilSaturationLimit_ = 0.0;
};

} // namespace humanhealth
