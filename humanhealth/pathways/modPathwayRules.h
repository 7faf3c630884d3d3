#pragma once

// The rules every pathway formula follows: the failure rule, the reference dose in force,
// the age argument, the high-risk correction, the goal cap and Min.

#include "humanhealth/pathways/VariantResult.h"

#include <QtGlobal>

namespace humanhealth {

inline constexpr double kDaysPerYear = 365.0;
// Goals never exceed this many concentration units (radionuclide cancer goals excepted).
inline constexpr double kGoalCap = 1000000.0;
// Above this cancer risk the linear value is replaced by 1 - exp(-risk).
inline constexpr double kHighRiskThreshold = 0.01;
// An exposure shorter than this many years uses the subchronic reference dose when there is one.
// Kept as the model has it, although subchronic doses are usually meant for exposures of weeks
// to a few years: a child's five-year period switches to the (higher) subchronic dose.
inline constexpr double kSubchronicDurationLimit = 6.0;
inline constexpr qint32 kChildAge = 1;
inline constexpr qint32 kAdultAge = 2;

// numerator / divisor, or not-a-number when the divisor is 0 or an operand is not finite, so a
// failed step stays failed through the rest of a formula (1 / infinity would read 0 otherwise).
// A member turns a not-a-number outcome into its failure result (VariantResult::Of or ::Term).
double Quotient(double numerator, double divisor);

// numerator / divisor in a long double, whose range is far wider than a double's: the number when
// it is positive and finite, else not-a-number. For the wide forms of the terms.
long double WideQuotient(long double numerator, long double divisor);
// The wide term of a pathway whose intake per unit concentration (intake, the toxicity value
// apart) is divided by the receptor: the cancer term (1 for a radionuclide, else BW x LT x 365)
// over slope factor x intake, the hazard term BW x ED x 365 x dose over the intake (none for a
// radionuclide).
struct WideIntake {
    bool radionuclide;
    long double intake;
    double slopeFactor;
    double dose;
    double bodyWeight;
    double lifeTime;
    double exposureDuration;
};
long double WideIntakeTerm(bool cancer, const WideIntake& intake);

// The smaller of two numbers, the first when they are equal. A failure value compares as 0 and
// comes back as the failure value when it is the smaller; "not available" in either gives
// "not available".
VariantResult Min(const VariantResult& FirstNumber, const VariantResult& SecondNumber);

// The subchronic dose when the exposure lasts less than six years and a subchronic dose exists
// (present and not 0, or stored as no number: IsNotANumber), else the chronic one. A duration
// that cannot be compared counts as short.
double ReferenceDoseInForce(double exposureDuration, double chronicDose, double subchronicDose);
// Whether ReferenceDoseInForce takes the subchronic dose.
bool SubchronicDoseInForce(double exposureDuration, double subchronicDose);

// An age of 0 (also what an omitted age reads) means adult: 2 is stored into the caller's
// variable. Returns the age to use: 1 child, 2 adult, anything else no term.
qint32 ResolveAge(qint32& alAge);

// concentration / term: the failure value when the term is 0 or failed, "not available" when
// the term is.
VariantResult RiskFromTerm(double concentration, const VariantResult& term);
// The high-risk correction of a linear cancer risk: 1 - exp(-r) when r is computed and greater
// than 0.01, else r as it is (failure and "not available" included).
VariantResult CorrectedRisk(const VariantResult& uncorrectedRisk);
// term x target; the failure value when the term failed or is not above 0 (a goal of 0 would
// read as "any concentration is a risk"); "not available" when the term is.
VariantResult GoalFromTerm(const VariantResult& term, double target);
// Min(goal, cap) when the goal is a number; otherwise the goal as it is.
VariantResult CapGoal(const VariantResult& goal, double cap);

// Inhalation unit risks are kept per ug/m3, as published and as the toxicological table and its
// editor label them, while the air concentrations of the formulas are in mg/m3: the one place
// where the one is turned into the other (risk per mg/m3).
inline constexpr double kMicrogramsPerMilligram = 1000.0;
double UnitRiskPerMilligramPerCubicMetre(double unitRiskPerMicrogramPerCubicMetre);

} // namespace humanhealth
