#pragma once

// The overall easting and northing extent of the GIS layers the 2-D map shows. The layer
// control window's overlap warning and the workspace opening keep the program's GIS extent
// with it.

#include "app/picture/clsGISDraw.h"
#include "platform/runtime/Array1.h"

#include <memory>

namespace modGISLayerExtent {

// The start values of the bounds; a bound still at its start value means no visible layer
// gave it.
inline constexpr double kNoLargestBound = -1E+20;
inline constexpr double kNoSmallestBound = 1E+20;

// Widens the bounds, started at kNoLargestBound / kNoSmallestBound, over layers
// 1..numberOfLayers whose LayerOn is set (empty slots are passed over). Clears anyLayerShown
// when a bound kept its start value and leaves it alone otherwise; finished is False while
// it works and True at its end.
void DetermineExtentOfVisibleGISLayers(const long& numberOfLayers,
                                       const runtime::Array1<std::shared_ptr<clsGISDraw>>& layers,
                                       double& maximumEasting, double& minimumEasting, double& maximumNorthing,
                                       double& minimumNorthing, bool& anyLayerShown, bool& finished);

} // namespace modGISLayerExtent
