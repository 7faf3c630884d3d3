/*
 * Turns probabilities estimated separately at increasing cut-offs into a usable distribution and
 * reads one number from it. PostProcessNode corrects the caller's cdf in place, closes it with 0
 * and 1 at the ends and treats it as a piecewise linear curve. It needs at least one cut-off and a
 * probability for each.
 */
#include "platform/gis/IndicatorDistribution.h"

#include <algorithm>
#include <vector>

namespace gis {

void CorrectOrderRelations(std::span<double> cdf)
{
    const std::size_t k = cdf.size();
    if (k == 0)
        return;
    // Both passes read the clamped input, and the mean of two non-decreasing runs cannot decrease:
    // 0.3, 0.2, 0.6 gives 0.3, 0.3, 0.6 up and 0.2, 0.2, 0.6 down, hence 0.25, 0.25, 0.6.
    std::vector<double> upward(k), downward(k);
    for (std::size_t i = 0; i < k; ++i)
        cdf[i] = std::clamp(cdf[i], 0.0, 1.0);
    upward[0] = cdf[0];
    for (std::size_t i = 1; i < k; ++i)
        upward[i] = std::max(upward[i - 1], cdf[i]);
    downward[k - 1] = cdf[k - 1];
    for (std::size_t i = k - 1; i-- > 0;)
        downward[i] = std::min(downward[i + 1], cdf[i]);
    for (std::size_t i = 0; i < k; ++i)
        cdf[i] = 0.5 * (upward[i] + downward[i]);
}

double PostProcessNode(std::span<double> cdf, std::span<const double> cutoffs, double minimum, double maximum,
                       PostOption option, double parameter)
{
    CorrectOrderRelations(cdf);
    const std::size_t k = cutoffs.size();
    // Class bounds z[0..k+1] and the distribution at them, F[0] = 0 and F[k+1] = 1.
    std::vector<double> z(k + 2), f(k + 2);
    // A cut-off outside the data's limits moves the end bound, so neither tail gets a negative
    // width.
    z[0] = std::min(minimum, cutoffs.front());
    z[k + 1] = std::max(maximum, cutoffs.back());
    f[0] = 0.0;
    f[k + 1] = 1.0;
    for (std::size_t i = 0; i < k; ++i) {
        z[i + 1] = cutoffs[i];
        f[i + 1] = cdf[i];
    }

    switch (option) {
    case PostOption::Mean: {
        double mean = 0.0;
        // Cut-offs 10 and 20 with 0.25 and 0.75, data from 0 to 40: 0.25 * 5 + 0.5 * 15 + 0.25 *
        // 30 = 16.25.
        for (std::size_t c = 1; c <= k + 1; ++c)
            mean += (f[c] - f[c - 1]) * 0.5 * (z[c - 1] + z[c]);
        return mean;
    }
    case PostOption::Exceedance: {
        const double t = parameter;
        if (t <= z[0])
            return 1.0;
        if (t >= z[k + 1])
            return 0.0;
        for (std::size_t c = 1; c <= k + 1; ++c) {
            // Equal cut-offs make a class without width; passing over it avoids a division by
            // zero.
            if (z[c - 1] <= t && t <= z[c] && z[c - 1] < z[c])
                return std::clamp(1.0 - (f[c - 1] + (f[c] - f[c - 1]) * (t - z[c - 1]) / (z[c] - z[c - 1])), 0.0, 1.0);
        }
        return 0.0;
    }
    case PostOption::Quantile: {
        const double p = parameter;
        if (p <= 0.0)
            return z[0];
        if (p >= 1.0)
            return z[k + 1];
        for (std::size_t c = 1; c <= k + 1; ++c) {
            const double share = f[c] - f[c - 1];
            // With the same figures, p = 0.5 falls in the second class: 10 + 0.25 / 0.5 * 10 = 15.
            if (f[c] >= p && share > 0.0)
                return z[c - 1] + (p - f[c - 1]) / share * (z[c] - z[c - 1]);
        }
        return z[k + 1];
    }
    }
    return 0.0;
}

}  // namespace gis
