#pragma once

#include "numerics/common/NumericsExport.h"

// Standard normal distribution function: *result = P(Z <= *x). Every argument is passed
// by reference; x is only read.
extern "C" NUMERICS_EXPORT void normal(const double* x, double* result);
