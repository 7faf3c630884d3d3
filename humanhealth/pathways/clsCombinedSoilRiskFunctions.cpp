#include "humanhealth/pathways/clsCombinedSoilRiskFunctions.h"

#include "humanhealth/pathways/modPathwayRules.h"

namespace humanhealth {

VariantResult clsCombinedSoilRiskFunctions::CarcinogenicPRG(double adTargetRisk) const
{
    const VariantResult goal = GoalOrWide(CarcinogenicTerm(), adTargetRisk, ResultKind::Cancer, 0, !Radionuclide());
    if (Radionuclide())
        return goal;
    // The cancer goal of a chemical takes the saturation cap the hazard goal and the inhalation
    // goals take: a soil concentration above saturation is no soil concentration.
    return CapGoal(CapAtLimit(goal, soilSaturationLimit_), kGoalCap);
}

PathwayCheck clsCombinedSoilRiskFunctions::Check(ResultKind kind, qint32 age, ResultUse use) const
{
    PathwayCheck check = CombinedPathwayTotal::Check(kind, age, use);
    const bool capped = !(kind == ResultKind::Cancer && Radionuclide());
    const bool noNumber = IsNotANumber(soilSaturationLimit_);
    if (use != ResultUse::Goal || !capped || !(soilSaturationLimit_ < 0.0 || noNumber)
        || check.state != PathwayState::Computed)
        return check;
    // A limit stored as no number is no cap to leave out: the goal it would cap is not computed.
    check.state = noNumber ? PathwayState::NotComputed : PathwayState::Refused;
    check.parts.clear();
    check.inputs = {{QStringLiteral("Soil Saturation Limit"), QStringLiteral("CSAT"), soilSaturationLimit_, true}};
    return check;
}

VariantResult clsCombinedSoilRiskFunctions::NoncarcinogenicPRGForAge(double adTargetHealthIndex, qint32 age) const
{
    const VariantResult goal = GoalOrWide(NoncarcinogenicTermForAge(age), adTargetHealthIndex, ResultKind::Hazard, age, true);
    return CapGoal(CapAtLimit(goal, soilSaturationLimit_), kGoalCap);
}

} // namespace humanhealth
