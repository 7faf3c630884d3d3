#pragma once

// What the program asks of the human-health component's model when it documents a risk or
// goal result in a report. The human-health component registers a class that implements it.

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

#include <memory>

namespace humanhealth {

inline constexpr const char* kHumanHealthModelClassId = "HumanHealth.HumanHealthModel";

class IHumanHealthModel {
public:
    virtual ~IHumanHealthModel() = default;

    // The workspace database the scenarios and profiles are read from.
    virtual void setScenarioDatabase(dao::Database database) = 0;
    // The rows of "Chemical Parameters" to document.
    virtual void setTableOfToxicologicalProfiles(std::shared_ptr<dao::Recordset> profiles) = 0;
    // Writes the documentation into the report file; riskFlag false documents goal values.
    virtual void SelfDocument(bool riskFlag, bool documentModels, bool documentScenario, bool documentToxicology,
                              const QString& reportDirectory, const QString& reportFile, qint32 mediaId,
                              qint32 scenarioId, qint32 analyteType, qint32 carcId, qint32 pathwayId,
                              const runtime::Array1<qint32>& componentPathways,
                              const runtime::Array1<long>& toxicologicalIndexes) = 0;
};

} // namespace humanhealth
