#include "viewer3d/Modules/modViewerLegend.h"

#include "app/picture/modLegendEngines.h"

namespace viewer3d::modViewerLegend {

void DrawColorLegend(const graphics::clsMapStructure& legendDescription, graphics::ColorLegend& legend)
{
    draw::Surface* box = legendDescription.ColorLegendPictureBox;
    if (!box)
        return;
    if (legend.Style() == graphics::LS_CONTINUOUS)
        graphics::ContinuousLegendEngine(legendDescription, legend, *box, true);
    else if (legend.Style() == graphics::LS_CATEGORICAL)
        graphics::CategoricalLegendEngine(legendDescription, legend, *box, true);
}

} // namespace viewer3d::modViewerLegend
