#include "numerics/quvela/quvela.h"

#include "numerics/common/NormalTail.h"

#include <cmath>

namespace {

constexpr double kOutOfRange = -99999.0;

// The solver's step and tolerance are single-precision constants widened to double; the
// quantiles callers compare against were produced with exactly these values, so the
// walk points and the stopping test must not use the exact decimals.
constexpr double kWalkStart = 1.0;
constexpr double kWalkStep = static_cast<double>(0.1f);
constexpr double kTolerance = static_cast<double>(1e-5f);
constexpr int kStepLimit = 200;

double normalquantile(double p)
{
    if (p <= 0.0 || p >= 1.0)
        return kOutOfRange;
    const auto f = [p](double x) { return numerics::normalcdf(x) - p; };

    // Bracket the root from 1 outward; normalcdf is exactly 0 below -18.66 and exactly 1
    // above 7, so both walks end for every p inside (0, 1).
    double a = kWalkStart;
    double fa = f(a);
    while (fa >= 0.0) {
        a -= kWalkStep;
        fa = f(a);
    }
    double b = kWalkStart;
    double fb = f(b);
    while (fb <= 0.0) {
        b += kWalkStep;
        fb = f(b);
    }

    // Plain secant steps: the older point is dropped whatever its sign. When the solver
    // cannot go on (equal function values, or the step limit) the latest point is the
    // best estimate it has.
    for (int k = 2; k <= kStepLimit; ++k) {
        if (fb == fa)
            return b;
        const double c = b - fb * (b - a) / (fb - fa);
        if (std::fabs(c - b) <= kTolerance)
            return c;
        a = b;
        fa = fb;
        b = c;
        fb = f(c);
    }
    return b;
}

}  // namespace

extern "C" void normalinv(const double* p, double* result)
{
    if (p == nullptr || result == nullptr)
        return;
    *result = normalquantile(*p);
}
