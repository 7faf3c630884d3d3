#pragma once

#include <span>

namespace gis {

// Makes kriged cumulative probabilities at increasing cut-offs a valid distribution:
// each is clamped to [0, 1], then replaced by the mean of an upward pass (running
// maximum) and a downward pass (running minimum).
void CorrectOrderRelations(std::span<double> cdf);

// What post-processing gives for a node.
enum class PostOption { Mean = 1, Exceedance = 2, Quantile = 3 };

// One node's value from its distribution `cdf` at `cutoffs`, linear within every class
// and in both tails, the tails bounded by `minimum` and `maximum` of the data:
// the mean; the probability of exceeding `parameter`; or the value at probability
// `parameter`. `cdf` is corrected first, so any values in it will do.
double PostProcessNode(std::span<double> cdf, std::span<const double> cutoffs, double minimum, double maximum,
                       PostOption option, double parameter);

}  // namespace gis
