#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/interpolation/GridRunData.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/geometry/PolygonLineArrays.h"
#include "platform/runtime/Array1.h"

#include <QtGlobal>

// The sample and block masks of a spatial selection (the polygons of a space definition or
// of the select tool, one set of lines per level), and the compaction of the flagged
// samples. Inside means inside a polygon of the level or on its boundary (modPolygonalCode).
namespace modInterpolationInclusion {

// Picture contents that compute the sample mask, the block mask, and (three-dimensional
// data) take the sample's level from the depth data levels.
bool ComputesSampleMask(qint32 pictureContent);
bool ComputesBlockMask(qint32 pictureContent);
bool UsesDepthDataLevels(qint32 pictureContent);

// Fills both masks for a step (trail "\ConfigureSpatialInclusions"): blockMask becomes one
// flag per node of the grid and the samples' inclusion flags one per sample 1..n, all false;
// the sample flags are computed (from the samples' coordinates) for the contents of
// ComputesSampleMask, the block mask for those of ComputesBlockMask. The grid is `grid`, or
// professionalJudgmentGrid when the caller passes one (the current medium is professional
// judgement; null otherwise). levelBoundaryCounts holds elements 0..2 (easting, northing,
// depth); depthLevels the depth boundaries 1..count.
void ConfigureSpatialInclusions(qint32 pictureContent, qint32 n, const runtime::Array1<qint32>& levelBoundaryCounts,
                                const runtime::Array1<double>& depthLevels, const clsGeospatialParameters& grid,
                                const clsGeospatialParameters* professionalJudgmentGrid,
                                const runtime::Array1<qint32>& lineCounts,
                                const modPolygonalCode::PolygonLineArray& lines, SampleSet& samples,
                                runtime::Array1<bool>& blockMask, clsErrorReport& report);

// Fills sampleMask(1..n) (which must hold n elements), trail "\DetermineDataInclusion":
// two-dimensional data are tested against level 1; three-dimensional data against the
// first level whose depth span holds the sample's depth (ends included) and whose polygons
// hold it: the spans of the depth data levels for the contents of UsesDepthDataLevels, else
// the grid's layers ZBegin + (k - 1) * ZSize to ZBegin + k * ZSize. A level array with fewer
// levels than needed records the subscript fault.
void DetermineDataInclusion(qint32 n, const runtime::Array1<double>& eastings, const runtime::Array1<double>& northings,
                            const runtime::Array1<double>& depths, bool threeDimensional, qint32 pictureContent,
                            runtime::Array1<bool>& sampleMask, const runtime::Array1<qint32>& levelBoundaryCounts,
                            const runtime::Array1<double>& depthLevels, const runtime::Array1<qint32>& lineCounts,
                            const modPolygonalCode::PolygonLineArray& lines, const clsGeospatialParameters& grid,
                            clsErrorReport& report);

// blockMask becomes 1..NumberOfX*NumberOfY*NumberOfZ: a block is flagged when its centre
// lies inside the polygons of the level of its layer (layer k, level k; a layer whose level
// has no lines stays unflagged). One scan per block row and layer. zSize and zBegin are not
// used. A level array with fewer levels than the grid has layers raises std::out_of_range.
void DetermineBlocksInsidePolygons(qint32 numberOfX, double xSize, double xBegin, qint32 numberOfY, double ySize,
                                   double yBegin, qint32 numberOfZ, double zSize, double zBegin,
                                   runtime::Array1<bool>& blockMask, const runtime::Array1<qint32>& lineCounts,
                                   const modPolygonalCode::PolygonLineArray& lines);

// Copies every sample 1..n flagged in the samples' inclusion flags, in order, into the
// values and coordinates of `included` (1..outCount, cleared first; its own flags are left
// alone) and their detect flags into outDetected; depths only for three-dimensional data;
// adds one to nondetectCount (not reset here) for each copied sample whose detect flag is
// false.
void ExtractIncludedPoints(qint32 n, const runtime::Array1<bool>& detected, const SampleSet& samples,
                           SampleSet& included, qint32& outCount, runtime::Array1<bool>& outDetected,
                           qint32& nondetectCount);

// The included samples the statistics window shows.
struct IncludedPointArrays {
    qint32 IncludedDataCount = 0;
    runtime::Array1<double> IncludedDataEasting;
    runtime::Array1<double> IncludedDataNorthing;
    runtime::Array1<double> IncludedDataDepth;
    runtime::Array1<double> IncludedDataValue;
    runtime::Array1<bool> IncludedDataIsDetected;
    qint32 IncludedNondetectCount = 0;
};

// ExtractIncludedPoints from the current contaminant's samples (n = the upper bound of the
// eastings) masked by their inclusion flags into the included-sample arrays, depths when
// the workspace's samples have depth; the non-detect count is added to.
void ProduceGlobalArraysOfIncludedPoints(const runtime::Array1<double>& dataEasting,
                                         const runtime::Array1<double>& dataNorthing,
                                         const runtime::Array1<double>& dataDepth,
                                         const runtime::Array1<double>& postedDataValues,
                                         const runtime::Array1<bool>& dataIsDetected,
                                         const runtime::Array1<bool>& dataIsIncluded, bool dataHaveDepth,
                                         IncludedPointArrays& included);

}  // namespace modInterpolationInclusion
