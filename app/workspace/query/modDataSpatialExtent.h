#pragma once

#include "app/workspace/query/clsDataSpatialExtent.h"
#include "platform/runtime/Array1.h"

namespace modDataSpatialExtent {

// The extent of samples 1..n (n = the upper bound of the eastings) into extent. An axis whose
// samples all share one value v is widened to v -/+ 1 % of |v|, or to -0.01..0.01 (depth:
// 0..0.01) when v is 0. Depths count only when threeDimensionalFramework; otherwise the
// extent's depth members are not touched. threeDimensional is cleared when depths are not
// read or do not vary, and never set. Without samples: easting and northing -0.01..0.01,
// depth 0..0.01, threeDimensional false.
void ComputeDataSpatialExtent(const runtime::Array1<double>& eastings, const runtime::Array1<double>& northings,
                              const runtime::Array1<double>& depths, bool threeDimensionalFramework,
                              bool& threeDimensional, clsDataSpatialExtent& extent);

} // namespace modDataSpatialExtent
