#pragma once

// The contents of the four graph pictures: the variogram with its correlation model (5), the
// cost-benefit curve (12), the data histogram (2) and the result histogram (6). The builders
// fill the graph structure given from the program state and leave the evaluated model and the
// histogram classes in the state, where the exports read them again. They have no error trap:
// a missing variography set or model, a missing array or a zero range of an exponential or
// gaussian structure reaches the caller.

#include "app/picture/MapWindowHost.h"
#include "app/picture/clsGraphStructure.h"
#include "platform/draw/DrawSurface.h"
#include "platform/runtime/Array1.h"

#include <array>

class clsBasicCorrelationModel;
class clsPictureProperties;

namespace runtime {
class ProgressSink;
}

namespace modGraphContents {

// Number of points of an evaluated correlation model.
inline constexpr long kModelPoints = 21;

using ModelValueTable = std::array<std::array<double, 11>, 31>;  // (point 0..30, line 0..10)

// The graph of State().PictureContent in the structure: lines, title and axis-format sets of
// the code, expanded titles and formats, scale, the reference circle, surface, window, source
// box and paper style. Empties the status bar's last panel first and hides the window's
// colour legend; tells the picture properties the graph's number formats and axis titles.
void BuildGraphContent(graphics::clsGraphStructure& graph, draw::Surface* surface, clsPictureProperties& picture,
                       draw::Surface* sourcePictureBox, graphics::MapWindowHost* form, runtime::ProgressSink* statusBar);

// Plot window over every point of every line, 71.4 % of the scale in each direction (histograms
// start at 0); a single x or y widens by 0.01, a graph without points spans 0..1. Hands the
// scale to the window, any failure there ignored.
void ComputeGraphScale(graphics::clsGraphStructure& graph, graphics::MapWindowHost* form);

void BuildVariogramModelGraph(graphics::clsGraphStructure& graph);
void BuildCostBenefitGraph(graphics::clsGraphStructure& graph);
void BuildDataHistogram(graphics::clsGraphStructure& graph);
void BuildResultHistogram(graphics::clsGraphStructure& graph);

// classes equal classes from the smallest to the largest included value (the no-value marker
// -1E+20 left out); class 1 stays empty, class b holds position(b-1) <= v < position(b), the
// last also every copy of the maximum, so the classes hold every included value with a value
// and blocks of the marker change no count. Returns false, with positions and counts emptied and
// the width 0, when there is nothing to bin: no value included, every included value the
// marker, or fewer than one class.
bool ComputeHistogramBins(const runtime::Array1<double>& values, const runtime::Array1<bool>& included,
                          runtime::Array1<double>& positions, runtime::Array1<long>& counts, double& width,
                          long classes);

// n lags over 0..maximumDistance into lagDistances(1..n), and for lines 1 (major ranges) and
// 2 (minor ranges) up to numberOfLines the model's nugget plus its used structures, each
// through the variogram kriging uses.
void EvaluateCorrelationModel(const clsBasicCorrelationModel& model, double maximumDistance, long n,
                              ModelValueTable& modelValues, runtime::Array1<double>& lagDistances, long numberOfLines);

} // namespace modGraphContents
