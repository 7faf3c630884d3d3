#pragma once

#include "numerics/common/NumericsExport.h"

#include <cstdint>

// Upper-tail quantile of Student's t distribution: returns t with P(T <= t) = 1 - *p for
// *df degrees of freedom. Every argument is passed by reference and *p is overwritten
// with 1 - p before anything else, also when the result is out of range.
// Returns -99999 when 1 - p lies outside (0, 1), when df lies outside 1..1002, or when the
// distribution function cannot be evaluated where the search leads.
extern "C" NUMERICS_EXPORT double tvalue(double* p, std::int32_t* df);
