#pragma once

#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/modelling/clsErrorReport.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "app/modelling/interpolation/modInterpolationTiles.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

// The parameter files the drivers write into the work folder for the gridding routines:
// each procedure translates the parameter model into the routine's parameters and hands
// them to the file's one writer in platform/gis, which owns the layout. Each writer enters
// the error trail under its own name and records a file that cannot be written; the tile
// lines carry the centres of the tile's first blocks (lower edge + size / 2);
// two-dimensional data write the z line "1 1 1" and the angle lines "az 0 0 r 1".
namespace modInterpolationParameterFiles {

// "id.par" for one tile (trail "\WriteInverseDistanceParametersToFile").
void WriteInverseDistanceParametersToFile(bool threeDimensional, const clsGeospatialParameters& grid,
                                          const modInterpolationTiles::GridTile& tile, clsErrorReport& report);

// "kt3d.par" for one tile (trail "\WriteOrdinaryKrigingParametersToFile"); mean goes to
// line 15. Without a model the lines up to 21 are written and the missing-object fault is
// recorded.
void WriteOrdinaryKrigingParametersToFile(bool threeDimensional, const clsGeospatialParameters& grid,
                                          const clsBasicCorrelationModel* model,
                                          const modInterpolationTiles::GridTile& tile, double mean,
                                          clsErrorReport& report);

// "ik3d.par" for one tile (trail "\WriteIndicatorKrigingParametersToFile"): cut-offs 1..K
// (K = NumberOfCutoffs of the cut-off array's elements) with their CDF values, each with
// the correlation model whose cut-off key is the cut-off's text. A cut-off without a model
// ends the file before its block and records the missing-object fault.
void WriteIndicatorKrigingParametersToFile(bool threeDimensional, const clsGeospatialParameters& grid,
                                           const colBasicCorrelationModels& models, qint32 numberOfCutoffs,
                                           const runtime::Array1<double>& cutoffs, const runtime::Array1<double>& cdf,
                                           const modInterpolationTiles::GridTile& tile, const QString& tileFileName,
                                           clsErrorReport& report);

// "postik.par" for one tile of an indicator-kriging run.
void WritePostIKParametersToFile(qint32 numberOfCutoffs, const runtime::Array1<double>& cutoffs, double minimumValue,
                                 double maximumValue, qint32 tileNx, qint32 tileNy, qint32 numberOfZ,
                                 bool threeDimensional, qint32 option, double parameter, const QString& tileFileName);

// "nn.dat": the grid's lower edges, block sizes and counts, then the number of samples.
void WriteNearestNeighborGridFile(const clsGeospatialParameters& grid, qint32 numberOfSamples);

// The number of used structures of a model: FirstModel and SecondModel whose StructureId
// is not -999.
qint32 UsedStructureCount(const clsBasicCorrelationModel& model);

}  // namespace modInterpolationParameterFiles
