/*
 * Turns arrays of sample coordinates into the box that encloses them and clears the
 * three-dimensional flag when the depths give no third dimension. Each axis passes through Range
 * and then Widened, so samples that share one coordinate still get an axis with some width.
 */
#include "app/workspace/query/modDataSpatialExtent.h"

#include <cmath>
#include <utility>

namespace modDataSpatialExtent {

namespace {

// Starts from element 1 because element 0 holds no sample; n must be at least 1, which the early
// return in ComputeDataSpatialExtent ensures.
std::pair<double, double> Range(const runtime::Array1<double>& values, long n)
{
    double low = values(1);
    double high = values(1);
    for (long i = 2; i <= n; ++i) {
        if (values(i) < low)
            low = values(i);
        if (values(i) > high)
            high = values(i);
    }
    return {low, high};
}

// A range of one value v becomes v -/+ 1 % of |v|; at 0 it becomes zeroLow..0.01.
std::pair<double, double> Widened(std::pair<double, double> range, double zeroLow)
{
    if (range.first != range.second)
        return range;
    const double v = range.first;
    if (v == 0)
        return {zeroLow, 0.01};
    // The margin uses |v| so that low stays below high for negative values: -200 gives -202..-198.
    return {v - 0.01 * std::fabs(v), v + 0.01 * std::fabs(v)};
}

} // namespace

void ComputeDataSpatialExtent(const runtime::Array1<double>& eastings, const runtime::Array1<double>& northings,
                              const runtime::Array1<double>& depths, bool threeDimensionalFramework,
                              bool& threeDimensional, clsDataSpatialExtent& extent)
{
    const long n = eastings.IsAllocated() ? eastings.UBound() : 0;
    if (n < 1) {
        extent.setEastingMinimum(-0.01);
        extent.setEastingMaximum(0.01);
        extent.setNorthingMinimum(-0.01);
        extent.setNorthingMaximum(0.01);
        extent.setVerticalMinimum(0);
        extent.setVerticalMaximum(0.01);
        threeDimensional = false;
        return;
    }
    const auto easting = Widened(Range(eastings, n), -0.01);
    const auto northing = Widened(Range(northings, n), -0.01);
    std::pair<double, double> depth;
    if (threeDimensionalFramework) {
        depth = Range(depths, n);
        // Tested on the raw range, before the widening below: afterwards the two ends differ and
        // flat data could no longer be recognised.
        if (depth.first == depth.second)
            threeDimensional = false;
    } else {
        threeDimensional = false;
    }
    extent.setEastingMinimum(easting.first);
    extent.setEastingMaximum(easting.second);
    extent.setNorthingMinimum(northing.first);
    extent.setNorthingMaximum(northing.second);
    if (threeDimensionalFramework) {
        depth = Widened(depth, 0);
        extent.setVerticalMinimum(depth.first);
        extent.setVerticalMaximum(depth.second);
    }
}

} // namespace modDataSpatialExtent
