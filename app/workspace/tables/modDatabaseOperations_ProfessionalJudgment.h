#pragma once

#include "app/workspace/tables/TableStatus.h"
#include "platform/dao/Database.h"

#include <QString>

class clsGeospatialParameters;

// "Professional Judgment Manager": one definition row per professional-judgement data set
// (name, threshold, extent, block counts), no key; rows are found by name, letter case
// ignored, the name always matched as a value.
namespace modDatabaseOperations {

// Creates the empty table; a failure (an existing table among them) is raised.
TableStatus CreateProfessionalJudgmentManagerTable(dao::Database& db);

// Sets the grid's block counts, block sizes and corner from the named definition: counts =
// the block resolutions, sizes = range / resolution, corner = the minima. No definition of
// that name, an empty field or a block resolution of 0 is raised, and then no member of the
// grid is changed.
void SetGridFromProfessionalJudgmentDefinition(dao::Database& db, const QString& dataSetName,
                                               clsGeospatialParameters& grid);

}  // namespace modDatabaseOperations
