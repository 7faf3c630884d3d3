#pragma once

#include <string>

namespace numerics {

// Numbers of the gridding output files, right-aligned in fixed-width fields. A magnitude
// from 1 up to (not including) 10^7, after rounding to the type's significant digits, is
// written in fixed notation; any other number, zero included, in exponent notation:
//   single: field of 16, 7 significant digits, 6 after the point, "E+dd"
//   double: field of 25, 16 significant digits, 15 after the point, "E+ddd"
// So 0.5 as a single is "5.000000E-01" and 3.25 as a double "3.250000000000000".
std::string singleField(float value);
std::string doubleField(double value);

}  // namespace numerics
