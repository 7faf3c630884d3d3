#pragma once

// The viewer's colour legend in its picture: the same two drawings as the program's maps,
// labelled for the range and in the font and number format its map structure holds.

#include "app/picture/ColorLegend.h"
#include "app/picture/clsMapStructure.h"

namespace viewer3d::modViewerLegend {

// Draws the legend of its style (continuous or categorical) into the structure's legend
// picture, labels included; nothing for another style or without a picture.
void DrawColorLegend(const graphics::clsMapStructure& legendDescription, graphics::ColorLegend& legend);

} // namespace viewer3d::modViewerLegend
