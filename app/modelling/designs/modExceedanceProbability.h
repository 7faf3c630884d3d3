#pragma once

// The one probability of exceeding a level that the cost curve and the uncertainty design
// both give a kriged block, so that a block has one answer wherever it is asked.
namespace modExceedanceProbability {

// For a block with estimate m and kriging variance v above 0: 1 - Phi(z) with z = (level -
// m) / sqrt(v), or under logNormal z = (ln level - mu) / sqrt(sigma2) from the log-normal
// parameters (mu, sigma2) of the moments m and v; a level not above 0 is exceeded with
// certainty under logNormal. Faults of the log-normal parameters (m not above 0) are
// raised.
double ProbabilityOfExceeding(double m, double v, double level, bool logNormal);

// Phi(z) from the normal distribution library.
double StandardNormal(double z);

}  // namespace modExceedanceProbability
