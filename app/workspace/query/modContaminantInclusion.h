#pragma once

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

// "Contaminants Currently Included": the effective inclusion of every item, from which the
// pooled-data query takes the contaminants of a pooled item.
namespace modContaminantInclusion {

// Re-creates the table (Included Integer -1/0, ChemicalID Long with the primary index
// "ChemicalID") with one row per entry 1..U of contaminantIsIncluded, in order. All or
// nothing: on a failure the previous table stays and false is returned. An array without
// elements throws std::out_of_range before anything changes.
bool SaveContaminantsCurrentlyIncluded(dao::Database& db, const runtime::Array1<bool>& contaminantIsIncluded);

} // namespace modContaminantInclusion
