#pragma once

namespace numerics {

// Tail area of the standard normal distribution: P(Z <= x), or P(Z > x) when upper is
// true. Exactly 1 (lower) above 7, exactly 0 beyond 18.66 in the far tail.
double normaltail(double x, bool upper);

// The lower tail clamped to 0 at or below -100 and to 1 at or above 100: the distribution
// function the quantile solvers invert.
double normalcdf(double x);

}  // namespace numerics
