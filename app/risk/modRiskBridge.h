#pragma once

// The program's side of the hand-over to the human-health component: the component pathways
// of the risk parameters, and the toxicological profiles a report documents.

#include "app/modelling/parameters/clsRiskParameters.h"
#include "app/workspace/ProgramState.h"
#include "humanhealth/IToxicologicalProfileTable.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

namespace modRiskBridge {

// Component pathways 1..NumberOfComponentPathways of the risk parameters, from index 1.
void ListComponentPathways(const clsRiskParameters& parameters, runtime::Array1<qint32>& pathways);

// The contaminants whose profiles are documented, as analysis indexes: for a pooled item
// (currentIndex above n) every contaminant of the current medium matched to the analysis and
// included, in medium order; otherwise the current contaminant when it is matched. The profile
// table of the human-health object (the model, the scenario choices or the table) becomes those
// rows of "Chemical Parameters". Returns false when no contaminant qualifies (nothing set) or
// the object could not read the rows; a failing query raises the database's error.
bool SelectToxicologicalProfilesToDocument(humanhealth::IToxicologicalProfileTable& model, dao::Database& database,
                                           long currentIndex, long n, qint32 mediaId,
                                           const runtime::Array1<long>& numberOfMediaContaminants,
                                           const MediaContaminantArray& mediaContaminants,
                                           const runtime::Array1<long>& analysisIndexes,
                                           const runtime::Array1<bool>& matched, const runtime::Array1<bool>& included,
                                           runtime::Array1<long>& indexes);

} // namespace modRiskBridge
