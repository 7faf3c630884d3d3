#include "numerics/varrow/InverseDistanceEstimate.h"

#include <cmath>

namespace varrow {

double EstimateInverseDistanceAtNode(const std::vector<SelectedDatum>& selected, const RotationMatrix& matrix,
                                     float radius, double power)
{
    for (const SelectedDatum& datum : selected) {
        if (datum.dx == 0.0f && datum.dy == 0.0f && datum.dz == 0.0f)
            return datum.value;
    }

    double weightSum = 0.0;
    double estimate = 0.0;
    for (const SelectedDatum& datum : selected) {
        const float d2 = AnisotropicSquaredDistance(datum.dx, datum.dy, datum.dz, 0.0f, 0.0f, 0.0f, matrix);
        const float d = std::sqrt(d2);
        // Rounding can put a datum the search found on the radius just beyond it here.
        if (d > radius)
            continue;
        // The square of a single-precision number is exact in double precision, so for
        // the usual power of 2 the product is what pow returns, without its cost.
        const double wide = static_cast<double>(d);
        const float w = static_cast<float>(power == 2.0 ? wide * wide : std::pow(wide, power));
        weightSum += 1.0 / static_cast<double>(w);
        estimate += (1.0 / static_cast<double>(w)) * static_cast<double>(datum.value);
    }
    return weightSum > 0.0 ? estimate / weightSum : kNoEstimate;
}

}  // namespace varrow
