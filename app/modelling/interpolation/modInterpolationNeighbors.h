#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/interpolation/GridRunData.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <cstdint>

// Interpolation schemes 1 and 5, which run the routine once on the whole grid: nearest
// neighbour ("nn.dat" in, "nn.out" back) and natural neighbour (the routine is given the
// grid's extent, "natn.out" back). Files in the work folder.
namespace modInterpolationNeighbors {

// Nearest neighbour (trail "\NearestNeighborMethod"). The estimates get one value per block
// inclusion flag; a value at or below -1E+19 (the routine's "no datum") becomes -1E+20.
// success becomes false on a failure and when no included block could be estimated with
// messages on; otherwise it keeps the caller's value. Failures are worded by step:
// set-up ("\Settingup"), the routine ("\NNDLL"), the results ("\CheckEstimates").
void NearestNeighborMethod(const clsGeospatialParameters& grid, const runtime::Array1<bool>& included,
                           bool writeDataFile, bool showMessages, const SampleSet& samples, GridRunResult& result,
                           clsErrorReport& report);

// Reads "nn.out": one number per block, in node order.
void ReadNearestNeighborResults(qint64 count, runtime::Array1<double>& estimates);

// The natural-neighbour routine works in the plane and fills one layer: a grid of more
// than one layer is refused with this text (ErrorID -1).
QString SingleLayerOnlyText();

// Natural neighbour (trail "\NaturalNeighborMethod"), for a grid of one layer. success is
// true after a run that estimated something, false after a failure and when no included
// block could be estimated with messages on.
void NaturalNeighborMethod(const clsGeospatialParameters& grid, const runtime::Array1<bool>& included,
                           bool writeDataFile, bool showMessages, const SampleSet& samples, GridRunResult& result,
                           clsErrorReport& report);

// The arguments the natural-neighbour routine is called with: the file names, the grid's
// outer edges and block sizes, and 1, 0, 0.
struct NaturalNeighborCall {
    QString dataFile;
    QString outFile;
    double xmin = 0, xmax = 0, xstep = 0, ymin = 0, ymax = 0, ystep = 0;
    std::int32_t option1 = 1, option2 = 0, option3 = 0;
};
NaturalNeighborCall NaturalNeighborCallArguments(const clsGeospatialParameters& grid);

// Reads "natn.out": six header lines, then the rows from the top (y = NumberOfY down to 1),
// x = 1 to NumberOfX within a row, into node x + NumberOfX * (y - 1); -9999 becomes -1E+20.
// The estimates become 1..NumberOfX*NumberOfY*NumberOfZ, all 0 first.
void ReadNaturalNeighborResults(const clsGeospatialParameters& grid, runtime::Array1<double>& estimates);

}  // namespace modInterpolationNeighbors
