#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/interpolation/GridRunData.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "app/modelling/interpolation/modInterpolationTiles.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

// Interpolation scheme 4: indicator kriging, one run of the routine per tile ("ik3d.par"
// in, "ik3d.out" kept under the tile's own name), then the post-processing of every tile
// into one value per block (modInterpolationPostIK).
namespace modInterpolationIndicatorKriging {

// cdf becomes 1..count: CDF(k) = (number of values 1..n with value <= cut-off k) / n.
// Values without elements (n = 0) with at least one cut-off raise the division fault.
void CalculateEmpiricalCDFAtCutoffs(qint32 count, const runtime::Array1<double>& cutoffs,
                                    const runtime::Array1<double>& values, runtime::Array1<double>& cdf);

// Grids the samples (trail "\IndicatorKrigingMethod"): the CDF at the cut-offs, "temp.dat"
// when writeDataFile is set, the tiles (grids of 90 layers or more are refused like the
// other tiled schemes), then PostIKAnalysis with the option and parameter into results,
// then the count of unestimated blocks. The tile counts are passed back for callers that
// post-process the same tiles again. success is true after a run that estimated
// something, false after a failure and when no included block could be estimated with
// messages on.
void IndicatorKrigingMethod(const clsGeospatialParameters& grid, const runtime::Array1<bool>& included,
                            const colBasicCorrelationModels& models, const clsIndicatorCutoffs& cutoffs,
                            qint32 postProcessingOption, double postProcessingParameter, bool writeDataFile,
                            bool showMessages, const SampleSet& samples, GridRunResult& result, qint32& tileSize,
                            qint32& remX, qint32& remY, qint32& tilesX, qint32& tilesY, clsErrorReport& report);

// One tile (trail "\CalculateIndicatorKrigingValues"): removes any old "ik3d.out", writes
// "ik3d.par", runs the routine and copies "ik3d.out" onto the tile's file (replacing it).
void CalculateIndicatorKrigingValues(const clsGeospatialParameters& grid, const colBasicCorrelationModels& models,
                                     bool threeDimensional, qint32 numberOfCutoffs,
                                     const runtime::Array1<double>& cutoffValues, const runtime::Array1<double>& cdf,
                                     const modInterpolationTiles::GridTile& tile, const QString& tileFileName,
                                     clsErrorReport& report);

}  // namespace modInterpolationIndicatorKriging
