/*
 * Holds the arithmetic shared by the pathway formulas. A failed step travels as not-a-number
 * through Quotient and WideQuotient until VariantResult::Of or VariantResult::Term turns it into a
 * result. RiskFromTerm and GoalFromTerm then turn a finished term into a risk or a goal, which
 * CorrectedRisk and CapGoal adjust.
 */
#include "humanhealth/pathways/modPathwayRules.h"

#include "humanhealth/pathways/PathwayCheck.h"

#include <cmath>
#include <limits>

namespace humanhealth {

VariantResult VariantResult::Of(double value)
{
    return std::isfinite(value) ? VariantResult(Kind::Number, value) : VariantResult();
}

VariantResult VariantResult::Term(double value)
{
    // A term that is not finite becomes the number 0, not a failure value. Used later as a
    // divisor, that 0 makes Quotient give not-a-number, so the failure shows up again there.
    return VariantResult(Kind::Number, std::isfinite(value) ? value : 0.0);
}

double Quotient(double numerator, double divisor)
{
    if (divisor == 0.0 || !std::isfinite(numerator) || !std::isfinite(divisor))
        return std::numeric_limits<double>::quiet_NaN();
    return numerator / divisor;
}

long double WideQuotient(long double numerator, long double divisor)
{
    const long double quotient = divisor != 0.0L ? numerator / divisor : std::numeric_limits<long double>::quiet_NaN();
    // Catches an overflow to infinity as well as a zero or negative quotient.
    return std::isfinite(quotient) && quotient > 0.0L ? quotient : std::numeric_limits<long double>::quiet_NaN();
}

long double WideIntakeTerm(bool cancer, const WideIntake& i)
{
    using Wide = long double;
    // Each factor is widened before it is multiplied, so the product is formed in long double.
    // With a body weight of 70 and a lifetime of 70, the chemical numerator is 70 x 70 x 365 =
    // 1,788,500.
    if (cancer)
        return WideQuotient(i.radionuclide ? 1.0L : Wide(i.bodyWeight) * Wide(i.lifeTime) * Wide(kDaysPerYear),
                            Wide(i.slopeFactor) * i.intake);
    if (i.radionuclide)
        return std::numeric_limits<Wide>::quiet_NaN();
    return WideQuotient(Wide(i.bodyWeight) * Wide(i.exposureDuration) * Wide(kDaysPerYear) * Wide(i.dose), i.intake);
}

VariantResult Min(const VariantResult& FirstNumber, const VariantResult& SecondNumber)
{
    if (!FirstNumber.IsAvailable() || !SecondNumber.IsAvailable())
        return VariantResult::NotAvailable();
    return FirstNumber.Value() <= SecondNumber.Value() ? FirstNumber : SecondNumber;
}

bool SubchronicDoseInForce(double exposureDuration, double subchronicDose)
{
    // A dose stored as no number (a text, an infinite number) is a value given wrong, not an
    // absent one: it stays in force, so that the results reading it are not computed and name it.
    const bool subchronicPresent =
        IsNotANumber(subchronicDose) || (!std::isnan(subchronicDose) && subchronicDose != 0.0);
    // With a subchronic dose present, 5 years takes it and 6 years does not. The negated
    // comparison makes a not-a-number duration count as short.
    return !(exposureDuration >= kSubchronicDurationLimit) && subchronicPresent;
}

double ReferenceDoseInForce(double exposureDuration, double chronicDose, double subchronicDose)
{
    return SubchronicDoseInForce(exposureDuration, subchronicDose) ? subchronicDose : chronicDose;
}

qint32 ResolveAge(qint32& alAge)
{
    if (alAge == 0)
        alAge = kAdultAge;
    return alAge;
}

VariantResult RiskFromTerm(double concentration, const VariantResult& term)
{
    if (!term.IsAvailable())
        return term;
    return VariantResult::Of(Quotient(concentration, term.Value()));
}

VariantResult CorrectedRisk(const VariantResult& uncorrectedRisk)
{
    // A risk of 0.02 becomes about 0.0198 and one of 2 about 0.865, so the result stays at or
    // below 1.
    if (uncorrectedRisk.IsNumber() && uncorrectedRisk.Value() > kHighRiskThreshold)
        return VariantResult::Of(1.0 - std::exp(-uncorrectedRisk.Value()));
    return uncorrectedRisk;
}

VariantResult GoalFromTerm(const VariantResult& term, double target)
{
    if (!term.IsAvailable())
        return term;
    if (!term.IsNumber() || !(term.Value() > 0.0))
        return VariantResult::Failed();
    return VariantResult::Of(term.Value() * target);
}

double UnitRiskPerMilligramPerCubicMetre(double unitRiskPerMicrogramPerCubicMetre)
{
    // A milligram holds 1000 micrograms, so 0.000002 per ug/m3 becomes 0.002 per mg/m3.
    return unitRiskPerMicrogramPerCubicMetre * kMicrogramsPerMilligram;
}

VariantResult CapGoal(const VariantResult& goal, double cap)
{
    if (!goal.IsNumber())
        return goal;
    return Min(goal, VariantResult::Of(cap));
}

} // namespace humanhealth
