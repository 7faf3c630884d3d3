#pragma once

#include "app/graphics/legendmanager/frmLegendManager.h"

#include <functional>

// The program's configuration of the legend manager: it edits the workspace's legends, Apply
// gives the picture kind shown the legend and redraws the picture, Delete hands the deleted
// legend's picture kinds the first legend (redrawing the picture shown when it was one of
// them), and the band is drawn by the map renderer. `redraw` draws the current picture again.
namespace modLegendManagerHost {

LegendManagerSettings ProgramSettings(std::function<void()> redraw);

} // namespace modLegendManagerHost
