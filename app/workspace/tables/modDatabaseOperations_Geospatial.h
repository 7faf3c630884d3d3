#pragma once

#include "app/workspace/tables/TableStatus.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QtGlobal>

namespace runtime {
class ProgressSink;
}
class clsGeospatialParameters;
class colGeospatialParameters;

// "Geospatial Parameters": per contaminant and pooled item (TableIndexer 1 to N+9) the
// block sizes, the search neighbourhood, the inverse-distance power and seven decision
// values: the general analysis goal ("Cutoff"), the block-scale confidence, the cost per
// block, the number of new samples (one value for the whole workspace, written into every
// row), the percentile-rank parameter ("Alpha"), the post-remediation concentration and
// the ecological dose criterion. None of these procedures handles a failure itself: the
// failure is raised, and what was done before it stays done.
namespace modDatabaseOperations {

// Creates the empty table in a database that has none yet (an existing table is a failure).
// progress (may be null) shows "Constructing Analysis Table 0%" and then
// "Constructing analysis tables  100%".
TableStatus CreateGeospatialParametersTable(dao::Database& db, runtime::ProgressSink* progress);

// Writes one row, adding it when missing.
TableStatus SaveGeospatialParameters(dao::Database& db, qint32 contaminantIndex, double analysisGoal, double doseCriteria,
                                     const clsGeospatialParameters& parameters, double confidence, double costPerBlock,
                                     qint32 newSampleCount, double percentileRank, double postRemediation);

// Reads one row; a missing row is a failure before anything is changed. A row whose
// ZSize is 0 (data without depth) gives the object one layer (NumberOfZ 1).
TableStatus LoadGeospatialParameters(dao::Database& db, qint32 contaminantIndex, clsGeospatialParameters& parameters,
                                     double& analysisGoal, double& doseCriteria, double& confidence, double& costPerBlock,
                                     qint32& newSampleCount, double& percentileRank, double& postRemediation);

// Rows 1 to rowCount from or into the collection's items "1", "2", ... and elements 1 to
// rowCount of the six arrays; the first failing row ends the loop. Loading leaves in
// newSampleCount the value of the last row read. With no rows nothing is done, and the
// status is a failure without a message.
TableStatus SaveAllGeospatialParameters(dao::Database& db, qint32 rowCount, const colGeospatialParameters& parameters,
                                        const runtime::Array1<double>& analysisGoalByContaminant,
                                        const runtime::Array1<double>& doseCriteriaByContaminant,
                                        const runtime::Array1<double>& confidenceByContaminant,
                                        const runtime::Array1<double>& costPerBlockByContaminant, qint32 newSampleCount,
                                        const runtime::Array1<double>& percentileRankByContaminant,
                                        const runtime::Array1<double>& postRemediationByContaminant);
TableStatus LoadAllGeospatialParameters(dao::Database& db, qint32 rowCount, const colGeospatialParameters& parameters,
                                        runtime::Array1<double>& analysisGoalByContaminant,
                                        runtime::Array1<double>& doseCriteriaByContaminant,
                                        runtime::Array1<double>& confidenceByContaminant,
                                        runtime::Array1<double>& costPerBlockByContaminant, qint32& newSampleCount,
                                        runtime::Array1<double>& percentileRankByContaminant,
                                        runtime::Array1<double>& postRemediationByContaminant);

// The defaults derived from the data extent: blocks of a fiftieth of the easting and
// northing ranges and a tenth of the depth range, both horizontal radii half the easting
// range, the vertical radius the block depth; 2 to 20 data, no octant search, no angles,
// power 2; goal 0, dose criterion 0, confidence 0.9, cost 1, 3 new samples, percentile
// rank 0.9, post-remediation 0. Scheme, block counts and origin are not touched. Always a
// success.
TableStatus SetDefaultGeospatialParametersFromExtent(double minimumEasting, double minimumNorthing, double minimumDepth,
                                                     double maximumEasting, double maximumNorthing, double maximumDepth,
                                                     clsGeospatialParameters& parameters, double& analysisGoal,
                                                     double& doseCriteria, double& confidence, double& costPerBlock,
                                                     qint32& newSampleCount, double& percentileRank,
                                                     double& postRemediation);

// Writes one default row for every index 1 to rowCount: the extent's defaults with blocks
// of 100 by 100 by 100 (0 deep when the data have no depth range).
void WriteDefaultGeospatialParameters(qint32 rowCount, dao::Database& db, double minimumEasting,
                                      double minimumNorthing, double minimumDepth, double maximumEasting,
                                      double maximumNorthing, double maximumDepth);

}  // namespace modDatabaseOperations
