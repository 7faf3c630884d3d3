#pragma once

#include "numerics/common/NumericsExport.h"

// Standard normal quantile: *result = z with P(Z <= z) = *p, or -99999 when *p lies
// outside the open interval (0, 1). Every argument is passed by reference; p is only read.
extern "C" NUMERICS_EXPORT void normalinv(const double* p, double* result);
