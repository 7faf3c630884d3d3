#pragma once

// The pictures that are x-y graphs: the data and result histograms (2, 6), the variography
// graph (5) and the cost-benefit graph (12). Each fills the graph structure for the current
// code (modGraphContents) and draws it with the graph plotter, always in 2-D: the map window
// shows its picture box and hides the 3-D view. On the printer the plotter sets the page
// orientation, clears nothing and ends the document once.
//
// Results: true when the whole graph was drawn; false when the plotter reported a failure of
// its own. A failure of the contents (no variography set or model for the slot, a missing
// array) is thrown to the caller, the drawing dispatcher.

#include "app/graphics/DrawingContext.h"
#include "app/picture/clsGraphStructure.h"

#include <memory>

namespace graphics {

bool ShowHistogramPicture(clsGraphStructure& graph, DrawingContext& context, draw::Surface* sourcePictureBox = nullptr);
bool ShowVariographyPicture(clsGraphStructure& graph, DrawingContext& context,
                            draw::Surface* sourcePictureBox = nullptr);
bool ShowCostBenefitPicture(clsGraphStructure& graph, DrawingContext& context,
                            draw::Surface* sourcePictureBox = nullptr);

// Whether a picture-content code is drawn as a graph (2, 5, 6, 12).
bool IsGraphPicture(long code);

// The graph structure of the last graph drawing, held until the next replaces it; null
// before the first. NewCurrentGraphStructure makes a fresh one the current one.
std::shared_ptr<clsGraphStructure> CurrentGraphStructure();
std::shared_ptr<clsGraphStructure> NewCurrentGraphStructure();

// The graph of `code` (2, 6, 5 or 12) in `graph`; false for any other code or when the
// plotter reported a failure.
bool DrawGraphOfCode(long code, clsGraphStructure& graph, DrawingContext& context,
                     draw::Surface* sourcePictureBox = nullptr);

} // namespace graphics
