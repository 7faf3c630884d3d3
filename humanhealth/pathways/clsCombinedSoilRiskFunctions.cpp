#include "humanhealth/pathways/clsCombinedSoilRiskFunctions.h"

#include "humanhealth/pathways/modPathwayRules.h"

namespace humanhealth {

VariantResult clsCombinedSoilRiskFunctions::CarcinogenicPRG(double adTargetRisk) const
{
    const VariantResult goal = GoalFromTerm(CarcinogenicTerm(), adTargetRisk);
    if (Radionuclide())
        return goal;
    // The cancer goal of a chemical takes the saturation cap the hazard goal and the inhalation
    // goals take: a soil concentration above saturation is no soil concentration.
    return CapGoal(CapAtLimit(goal, soilSaturationLimit_), kGoalCap);
}

VariantResult clsCombinedSoilRiskFunctions::NoncarcinogenicPRGForAge(double adTargetHealthIndex, qint32 age) const
{
    const VariantResult goal = GoalFromTerm(NoncarcinogenicTermForAge(age), adTargetHealthIndex);
    return CapGoal(CapAtLimit(goal, soilSaturationLimit_), kGoalCap);
}

} // namespace humanhealth
