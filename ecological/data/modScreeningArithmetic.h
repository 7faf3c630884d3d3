#pragma once

// The small numeric routines the whole ecological component shares: the ratio of a
// concentration (or dose) to a benchmark (or toxicity reference value), the yes/no screen of a
// concentration against a benchmark, the rounding of a value for display, the range checks of
// the four site constants, and the minimum and maximum of two numbers. None touches a
// database; the cases the user should know of are told through modEcoMessages on every call
// that meets them.

#include "ecological/data/modEntryChecks.h"

#include <QtGlobal>

namespace modScreeningArithmetic {

// concentration / benchmark when both are above 0; 9999 with the divide-by-zero message for a
// positive concentration against a benchmark of 0; 0 with the negative-concentration message
// for a negative concentration; 0 silently otherwise.
double CalculateScreeningRatio(double benchmark, double concentration);

// True when the concentration is at least the benchmark and above 0; a concentration of 0 at
// least the benchmark is True with its message; otherwise False.
bool ScreenConcentration(double benchmark, double concentration);

// Four decimal places for 0.0001 <= |x| < 1000, four significant digits otherwise.
double RoundForDisplay(double value);

// What a site constant takes when it is out of range or not entered.
inline constexpr double kDefaultHardness = 100;
inline constexpr double kDefaultOrganicCarbon = 0.01;
inline constexpr double kDefaultPH = 7.8;
inline constexpr qint32 kDefaultWaterType = 0;

// The organic carbon fraction of soil or sediment the physical-parameter editor keeps: 0.0001 to
// 0.3.
modEntryChecks::ValueRange OrganicCarbonRange();

// The value when it lies in its range, else the range's message and the default.
double ValidateHardness(double hardness);              // 25 to 400, default 100
double ValidateOrganicCarbon(double fraction);         // 0.0001 to 0.3, default 0.01
double ValidatePH(double pH);                          // 0.01 to 14, default 7.8
qint32 ValidateWaterType(qint32 waterType);            // 0 or 1, default 0

double MinOfDoubles(double a, double b);
double MaxOfDoubles(double a, double b);
qint32 MinOfLongs(qint32 a, qint32 b);
qint32 MaxOfLongs(qint32 a, qint32 b);

}  // namespace modScreeningArithmetic
