#pragma once

// The lists of the exposure model: soil concentrations C(1..n) in, one result per
// concentration out.

#include "platform/runtime/Array1.h"

namespace ecological {

using Concentrations = runtime::Array1<double>;

// n: the upper bound of the soil concentrations (0 for a list without elements).
inline long ConcentrationCount(const Concentrations& soil)
{
    return soil.IsAllocated() ? soil.UBound() : 0;
}

// Grows a caller's result list to cover 1..n, keeping what it holds.
inline void CoverUpTo(Concentrations& results, long n)
{
    if (!results.IsAllocated())
        results.ReDim(1, n);
    else if (results.UBound() < n)
        results.ReDimPreserve(n);
}

// Sets results 1..n to 0.
inline void ZeroUpTo(Concentrations& results, long n)
{
    CoverUpTo(results, n);
    for (long i = 1; i <= n; ++i)
        results(i) = 0.0;
}

// A list of n zeros.
inline Concentrations Zeros(long n)
{
    return Concentrations(1, n);
}

}  // namespace ecological
