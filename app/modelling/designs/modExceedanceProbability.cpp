/*
 * Standardises the level against a block's estimate and variance and returns the upper tail of the
 * normal distribution.
 */
#include "app/modelling/designs/modExceedanceProbability.h"

#include "app/modelling/parameters/modModeling.h"
#include "numerics/corvash/corvash.h"

#include <cmath>

namespace modExceedanceProbability {

double StandardNormal(double z)
{
    double p = 0;
    normal(&z, &p);
    return p;
}

double ProbabilityOfExceeding(double m, double v, double level, bool logNormal)
{
    if (!logNormal)
        return 1 - StandardNormal((level - m) / std::sqrt(v));
    // The logarithm below needs a positive level; written as a negation, the test catches NaN as
    // well.
    if (!(level > 0))
        return 1;
    double mu = 0, sigma2 = 0;
    modModeling::CalculateLognormalParameters(m, v, mu, sigma2);
    return 1 - StandardNormal((std::log(level) - mu) / std::sqrt(sigma2));
}

}  // namespace modExceedanceProbability
