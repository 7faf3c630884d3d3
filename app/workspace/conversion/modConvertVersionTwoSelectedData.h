#pragma once

#include "platform/dao/Database.h"

// The sample table of a version-2 workspace brought to the current form: version 2 already
// links each sample to its contaminant ("ChemicalID"), but has no depth or media column when
// the import had none, no DuplicateID or ContaminantIsIncluded, and no "Primary Columns".
namespace modConvertVersionTwoSelectedData {

// Rebuilds "Selected Data": the data fields in their old order (coordinates as Double),
// "PlexaDepth<n>" and "PlexaMedia<n>" when missing, ChemicalID, DuplicateID,
// ContaminantIsIncluded and TableIndexer renumbered 1, 2, ... in stored order; samples of
// contaminants 1 to N get DuplicateID 0, their contaminant's inclusion flag (-1 or 0) and,
// in the added fields, depth 0 and medium "Basic"; other samples keep them empty. Writes
// "Primary Columns" and gives contaminants without a medium the medium Basic. All or
// nothing: a failure (ConversionFault, dao::DaoError) leaves the database as it was.
void RebuildVersionTwoSelectedData(dao::Database& db);

}  // namespace modConvertVersionTwoSelectedData
