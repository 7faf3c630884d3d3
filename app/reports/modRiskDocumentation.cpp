/*
 * Hands the human-health section of a report over to a model created through the component
 * registry. The pathway list and the contaminant indexes are worked out first, and one
 * SelfDocument call then gets both together with the report's directory and file. The steps build
 * on each other, so the first one that fails ends the section.
 */
#include "app/reports/modRiskDocumentation.h"

#include "app/risk/modRiskBridge.h"
#include "humanhealth/IHumanHealthModel.h"
#include "platform/com/ComRegistry.h"

#include <exception>

namespace modHTMLDocumenter {

void WriteRiskDocumentation(bool riskFlag, bool documentModels, bool documentScenario, bool documentToxicology,
                            const QString& reportDirectory, const QString& reportFile,
                            const clsRiskParameters& riskParameters, dao::Database& database, long currentIndex,
                            long numberOfContaminants, const runtime::Array1<long>& numberOfMediaContaminants,
                            const MediaContaminantArray& mediaContaminants, const clsMediaData& mediaData,
                            const runtime::Array1<long>& analysisIndexes, const runtime::Array1<bool>& matched,
                            const runtime::Array1<bool>& included)
{
    // Covers the creation of the component as well as its calls, so a std::exception from a step
    // stays in this section.
    try {
        runtime::Array1<qint32> pathways;
        modRiskBridge::ListComponentPathways(riskParameters, pathways);
        const auto model =
            com::CreateObject<humanhealth::IHumanHealthModel>(QString::fromLatin1(humanhealth::kHumanHealthModelClassId));
        if (!model)
            return;
        // Set before the selection below, which is handed this same model.
        model->setScenarioDatabase(database);
        runtime::Array1<long> indexes;
        // Fills indexes for SelfDocument; on false the model is never asked to write.
        if (!modRiskBridge::SelectToxicologicalProfilesToDocument(*model, database, currentIndex, numberOfContaminants,
                                                                  mediaData.MediaID(), numberOfMediaContaminants,
                                                                  mediaContaminants, analysisIndexes, matched, included,
                                                                  indexes))
            return;
        model->SelfDocument(riskFlag, documentModels, documentScenario, documentToxicology, reportDirectory, reportFile,
                            mediaData.MediaID(), riskParameters.ScenarioId(), riskParameters.RadId(),
                            riskParameters.CarcId(), riskParameters.PathwayId(), pathways, indexes);
    } catch (const std::exception&) {
        // The section ends; the generator goes on with its next component.
    }
}

} // namespace modHTMLDocumenter
