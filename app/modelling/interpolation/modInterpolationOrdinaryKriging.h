#pragma once

#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/modelling/clsErrorReport.h"
#include "app/modelling/interpolation/GridRunData.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/interpolation/modInterpolationTiles.h"
#include "platform/runtime/Array1.h"
#include "platform/runtime/Progress.h"

#include <QtGlobal>

// Interpolation scheme 3: ordinary kriging, one run of the routine per tile ("kt3d.par"
// in, "kt3d.out" back, in the work folder), with estimates and kriging variances, and the
// back-transform of log-normal results.
namespace modInterpolationOrdinaryKriging {

// Grids the samples as the inverse-distance driver does, with the model (null when the
// contaminant has none keyed "OK": the first tile's parameter file then records the
// missing-object fault). Under logNormal "temp.dat" holds the natural logarithms and every
// tile is back-transformed after it is read. Line 15 of every tile's file carries the mean
// of the values as passed. success as for inverse distance. Trail "\OrdinaryKrigingMethod".
void OrdinaryKrigingMethod(const clsGeospatialParameters& grid, const runtime::Array1<bool>& included,
                           const clsBasicCorrelationModel* model, bool logNormal, bool writeDataFile,
                           bool showMessages, const SampleSet& samples, GridRunResult& result, clsErrorReport& report);

// One tile (trail "\CalculateOrdinaryKrigingValues"). With storing, the tile's results are
// stored by it, beside whatever the caller does next, once the storing of the tile before (which
// it starts by waiting for, after the routine has run) has ended; a fault of that storing is
// recorded here, before any fault of this tile. Without it they are stored before the return.
void CalculateOrdinaryKrigingValues(bool threeDimensional, const modInterpolationTiles::GridTile& tile,
                                    const clsGeospatialParameters& grid, const clsBasicCorrelationModel* model,
                                    bool logNormal, double mean, runtime::Array1<double>& estimates,
                                    runtime::Array1<double>& variances, clsErrorReport& report,
                                    runtime::WorkBeside* storing = nullptr);

// Reads "kt3d.out" of one tile (the fourth and fifth numbers; -999 becomes -1E+20 in each
// column on its own) and, under logNormal, back-transforms the tile's nodes once:
// - estimate -1E+20: left alone;
// - variance below 0 (the marker included): the log-scale estimate has no meaning on the
//   data's scale, so estimate and variance both become -1E+20 (unestimated);
// - variance 0: the estimate becomes exp(estimate);
// - variance above 0: BackTransformLognormalEstimate.
// A result beyond the range of a double raises the overflow fault.
void ReadOrdinaryKrigingResults(const modInterpolationTiles::GridTile& tile, const clsGeospatialParameters& grid,
                                bool logNormal, runtime::Array1<double>& estimates,
                                runtime::Array1<double>& variances);
// The same from a reader of the tile's file.
void StoreOrdinaryKrigingResults(OutputFileReader& file, const modInterpolationTiles::GridTile& tile,
                                 const clsGeospatialParameters& grid, bool logNormal,
                                 runtime::Array1<double>& estimates, runtime::Array1<double>& variances);

// mean = exp(mu + s2 / 2), variance = exp(2 mu + s2) * (exp(s2) - 1).
void BackTransformLognormalEstimate(double& mean, double& variance, double mu, double s2);

}  // namespace modInterpolationOrdinaryKriging
