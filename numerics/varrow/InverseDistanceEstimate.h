#pragma once

#include "numerics/varrow/SuperBlockSearch.h"

#include <vector>

namespace varrow {

// The estimate written for a node the inverse-distance weights could not estimate.
inline constexpr double kNoEstimate = -999.0;

// The node's estimate from the data its search selected (nearest first): the value of a
// datum exactly at the node, otherwise the mean weighted by 1 / d^power with d the
// anisotropic distance; kNoEstimate when no selected datum lies within the radius.
double EstimateInverseDistanceAtNode(const std::vector<SelectedDatum>& selected, const RotationMatrix& matrix,
                                     float radius, double power);

}  // namespace varrow
