#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/interpolation/GridRunData.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/interpolation/modInterpolationTiles.h"
#include "platform/runtime/Array1.h"

#include <QtGlobal>

#include <vector>

// Interpolation scheme 2: inverse distance, a parameter file per tile ("id.par", in the work
// folder) and the tiles' values as the routine's output file ("id.out") carries them.
namespace modInterpolationInverseDistance {

// Grids the samples (values, eastings, northings, depths 1..n; depths read only for
// three-dimensional data) onto the grid: estimates become 1..NumberOfX*NumberOfY*NumberOfZ,
// -1E+20 where the routine left a block without estimate. "temp.dat" is written first when
// writeDataFile is set. success is true after a run that estimated something, false after
// a failure (recorded in the trail) and when CheckForUnestimatedValues found no included
// block estimable with messages on. Trail segment "\InverseDistanceMethod".
void InverseDistanceMethod(const clsGeospatialParameters& grid, const runtime::Array1<bool>& included,
                           bool writeDataFile, bool showMessages, const SampleSet& samples, GridRunResult& result,
                           clsErrorReport& report);

// One tile: writes "id.par", runs the routine and reads "id.out" into the tile's nodes (the
// fourth number of each record; -999 becomes -1E+20). Trail "\CalculateInverseDistanceValues".
void CalculateInverseDistanceValues(bool threeDimensional, const modInterpolationTiles::GridTile& tile,
                                    const clsGeospatialParameters& grid, runtime::Array1<double>& estimates,
                                    clsErrorReport& report);

// Every tile of the map at once: each tile's "id.par" written as for its own run, the data
// read and searched once, each tile's nodes given the values its "id.out" would carry (-999
// becomes -1E+20). Trail "\CalculateInverseDistanceValues".
void CalculateInverseDistanceTiles(bool threeDimensional, const std::vector<modInterpolationTiles::GridTile>& tiles,
                                   const clsGeospatialParameters& grid, runtime::Array1<double>& estimates,
                                   clsErrorReport& report);

// Reads "id.out" of one tile into the estimates.
void ReadInverseDistanceResults(const modInterpolationTiles::GridTile& tile, const clsGeospatialParameters& grid,
                                runtime::Array1<double>& estimates);

}  // namespace modInterpolationInverseDistance
