#pragma once

// The map-structure builders: each fills a freshly made clsMapStructure with everything the
// renderer needs for one map picture, lays out the window's colour-legend box, and copies the
// picture's axis titles and number formats into the picture properties. They draw nothing.
//
// Return: true when the structure is built; false when the surface has no area to draw on
// (a minimised window), the structure then holds only its identity, surfaces and legend and
// the caller draws nothing.
//
// Failure: a failing step up to and including the sizing of the legend box throws (a
// RuntimeFault or another std::exception) and leaves the structure part-filled: no legend
// matching the key and none keyed "Default Continuous", no title set or axis-format set
// under the code, a failing helper. The caller (the drawing dispatcher) catches it and shows
// the null picture. On screen each later step (plot size, legend frame, the copies into the
// picture properties) is skipped alone when it fails; on the printer they throw as well.
//
// The printed legend is laid out by the screen rule on the printed window (the box 0.7 of
// its height, its left and top at the fractions of the picture where the screen box sits,
// 0.7 and 0.15 when the screen box has never been laid out), so a map printed before any
// screen drawing still has its legend.

#include "app/graphics/DrawingContext.h"
#include "app/picture/clsMapStructure.h"
#include "app/graphics/modGraphicFunctionsLibrary.h"

namespace modMapStructureBuilders {

// Gridded results: 8, 9, 10, 14, 17, 33 and the Bayesian and prior maps 23 to 31 (for these
// the caller sets the context's Grid to the professional-judgement grid). Reads Grid,
// ResultValues, ResultIncluded, the three layer indices, CleanupGoal, BlocksToClean and
// VolumeToClean besides the common context.
bool BuildResultMapStructure(graphics::clsMapStructure& map, long pictureContent, graphics::DrawingContext& context);

// The block grid (7): outlines of the displayed slice of the grid over the posted samples.
bool BuildGridMapStructure(graphics::clsMapStructure& map, graphics::DrawingContext& context);

// Sample pictures: 1, 13, 18, 19, 20 and 32. Reads the data levels and their displayed
// indices and DataScreenValue instead of the grid.
bool BuildDataMapStructure(graphics::clsMapStructure& map, long pictureContent, graphics::DrawingContext& context);

// The two pictures of the professional-judgement entry window: its own picture properties,
// legend, window and picture boxes; titles always the concentration-based ones.
struct JudgementPicture {
    const clsDataSpatialExtent* Extent = nullptr;
    clsPictureProperties* Picture = nullptr;
    const clsGeospatialParameters* Grid = nullptr;  // the professional-judgement grid
    const runtime::Array1<std::shared_ptr<clsGISDraw>>* GISLayers = nullptr;
    std::shared_ptr<graphics::clsLegend> Legend;
    const modGraphicFunctionsLibrary::ValueGrid3* Values = nullptr;  // (column)(row)(layer)
    long* Layer = nullptr;  // the displayed layer, in and out
    bool ThreeDimensional = false;
    const graphics::colTitles* Titles = nullptr;
    const graphics::colAxisFormats* AxisFormats = nullptr;
    const graphics::TitleKeywordSource* Keywords = nullptr;
    long EcologicalDecisionBasis = 0;
    runtime::ProgressSink* StatusBar = nullptr;
    graphics::MapWindowHost* Window = nullptr;  // the entry window
    draw::Surface* Surface = nullptr;
};

// Picture 15: the painted probabilities, coloured over 0 to 1.
bool BuildJudgementProbabilityMapStructure(graphics::clsMapStructure& map, const JudgementPicture& picture);
// Picture 16: the painted uncertainties, coloured over every painted cell of every layer.
bool BuildJudgementUncertaintyMapStructure(graphics::clsMapStructure& map, const JudgementPicture& picture);

} // namespace modMapStructureBuilders
