#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/interpolation/modInterpolationTiles.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

// The post-processing of an indicator-kriging run: for every tile file, "postik.par" in
// and "postik.out" back, one value per block. Options: 1 the estimate, 2 the probability of
// exceeding the parameter, 3 the value at the parameter's quantile.
namespace modInterpolationPostIK {

// Trail "\PostIKAnalysis". results become 1..NumberOfX*NumberOfY*NumberOfZ of the grid, all
// 0, then every tile of the indicator run (counts as it returned them) is post-processed
// and read. The node counts nx, ny, nz are accepted and not read (the grid's are used).
void PostIKAnalysis(qint32 numberOfCutoffs, const runtime::Array1<double>& cutoffs, double minimumValue,
                    double maximumValue, const clsGeospatialParameters& grid, qint32 nx, qint32 ny, qint32 nz,
                    bool threeDimensional, qint32 option, double parameter, qint32 remX, qint32 remY, qint32 tilesX,
                    qint32 tilesY, qint32 tileSize, runtime::Array1<double>& results, clsErrorReport& report);

// One tile (trail "\CalculatePostIKValues"): removes any old "postik.out" of the work
// folder, writes "postik.par" and runs the routine.
void CalculatePostIKValues(qint32 numberOfCutoffs, const runtime::Array1<double>& cutoffs, double minimumValue,
                           double maximumValue, qint32 tileNx, qint32 tileNy, qint32 numberOfZ, bool threeDimensional,
                           qint32 option, double parameter, const QString& tileFileName, clsErrorReport& report);

// Reads "postik.out" of one tile (trail "\ReadPostIKResults") into grid column (column - 1)
// * tileSize + x, row (row - 1) * tileSize + y, layer z. -999 becomes -1E+20; under option
// 2 every other value is a probability and is kept within 0 to 1.
void ReadPostIKResults(qint32 tileNx, qint32 tileNy, qint32 numberOfZ, qint32 numberOfX, qint32 numberOfY,
                       qint32 column, qint32 row, qint32 tileSize, qint32 option, runtime::Array1<double>& results,
                       clsErrorReport& report);

}  // namespace modInterpolationPostIK
