#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/interpolation/GridRunData.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "platform/runtime/Array1.h"

#include <QtGlobal>

// The one entry for estimating a contaminant on its block grid.
namespace modInterpolationDispatch {

// Runs the driver of grid.ChosenInterpolationScheme (trail "\ProduceRawContourMap"):
// 5 natural neighbour, 4 indicator kriging (with the post-processing option and
// parameter), 3 ordinary kriging (with the model keyed "OK"; none gives the writer's
// missing-object fault), 2 inverse distance, 1 nearest neighbour. Estimates (and, for
// ordinary kriging, variances) are filled; another code runs nothing and leaves them.
// success is the driver's: false after a failure (recorded in the trail) and when no
// included block could be estimated with messages on; true when no driver runs. The gridding
// watch that lives starts its clock here.
void ProduceRawContourMap(const clsGeospatialParameters& grid, const runtime::Array1<bool>& included,
                          const colBasicCorrelationModels& models, const clsIndicatorCutoffs& cutoffs, bool logNormal,
                          qint32 postProcessingOption, double postProcessingParameter, bool writeDataFile,
                          bool showMessages, const SampleSet& samples, GridRunResult& result, clsErrorReport& report);

}  // namespace modInterpolationDispatch
