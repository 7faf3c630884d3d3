#pragma once

// The human-health documentation of a result ("Risk Models", "Scenario Parameters",
// "Toxicological Profiles"), written by the human-health component's model.

#include "app/modelling/parameters/clsRiskParameters.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/clsMediaData.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

namespace modHTMLDocumenter {

// Nothing is written when the component is not installed, when no contaminant qualifies or
// when the profiles cannot be read; the report goes on with its next component.
void WriteRiskDocumentation(bool riskFlag, bool documentModels, bool documentScenario, bool documentToxicology,
                            const QString& reportDirectory, const QString& reportFile,
                            const clsRiskParameters& riskParameters, dao::Database& database, long currentIndex,
                            long numberOfContaminants, const runtime::Array1<long>& numberOfMediaContaminants,
                            const MediaContaminantArray& mediaContaminants, const clsMediaData& mediaData,
                            const runtime::Array1<long>& analysisIndexes, const runtime::Array1<bool>& matched,
                            const runtime::Array1<bool>& included);

} // namespace modHTMLDocumenter
