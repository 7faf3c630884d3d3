#pragma once

#include <cstdint>
#include <optional>

// The Student t quantile and the distribution function beneath it (Owen's method for the
// non-central t with integer degrees of freedom).
namespace sevrin {

inline constexpr double kOutOfRange = -99999.0;
// The term table of tcdf holds M0 to M1000, which serves 1 to 1002 degrees of freedom.
inline constexpr std::int32_t kMaxDegreesOfFreedom = 1002;

// x with |tcdf(x, delta, df) - q| <= tolerance, found by false position from a bracket
// walked out from 1 in steps of 2; kOutOfRange for q outside (0, 1), df outside
// 1..kMaxDegreesOfFreedom, or where tcdf has no value.
double tquantile(double q, double delta, std::int32_t df, double tolerance, std::int32_t limit);

// P(T <= t) for the non-central t with df degrees of freedom and non-centrality delta;
// empty for df outside 1..kMaxDegreesOfFreedom and where Owen's T has no value (its
// large-a expansion at h = 0).
std::optional<double> tcdf(double t, double delta, std::int32_t df);

// Standard normal density, 0 for |x| >= 100.
double normaldensity(double x);

// Owen's T(h, a) with h = h1 / h2 and a = a1 / a2; empty where the large-a expansion
// would divide by a*h = 0.
std::optional<double> owent(double h1, double h2, double a1, double a2);

// Owen's T(h, a) by Algorithm AS 76, in single precision.
double owentquad(double h, double a);

}  // namespace sevrin
