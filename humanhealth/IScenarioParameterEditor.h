#pragma once

// The scenario parameter editor the program opens over the exposure-scenario tables of the
// current medium: the host opens the tables, hands them over with the open reports, shows the
// editor (modal) and reads back the reports the user appended to. The tables stay the host's.

#include "platform/dao/Database.h"

#include <QString>

#include <memory>

namespace humanhealth {

inline constexpr const char* kScenarioParameterEditorClassId = "HumanHealth.ScenarioParameterEditor";

class IScenarioParameterEditor {
public:
    virtual ~IScenarioParameterEditor() = default;

    // Report i (from 1): its name and the file that stands for it; the lists grow to hold i.
    virtual void setAutoDocumentationReportNames(long alIndex, const QString& name) = 0;
    virtual void setAutoDocumentationFullReportPaths(long alIndex, const QString& path) = 0;
    virtual void setCurrentAutoReportID(long report) = 0;
    virtual long CurrentAutoReportID() const = 0;

    // The eight tables; an empty one is left out of the editor's chooser.
    virtual void setFoodIngestionParameters(std::shared_ptr<dao::Recordset> table) = 0;
    virtual void setAgriculturalFarmingParameters(std::shared_ptr<dao::Recordset> table) = 0;
    virtual void setResidentialFarmingParameters(std::shared_ptr<dao::Recordset> table) = 0;
    virtual void setAgriculturalParameters(std::shared_ptr<dao::Recordset> table) = 0;
    virtual void setExcavationParameters(std::shared_ptr<dao::Recordset> table) = 0;
    virtual void setRecreationalParameters(std::shared_ptr<dao::Recordset> table) = 0;
    virtual void setIndustrialParameters(std::shared_ptr<dao::Recordset> table) = 0;
    virtual void setResidentialParameters(std::shared_ptr<dao::Recordset> table) = 0;

    // Opens the window modally; returns when it is closed.
    virtual void ShowScenarioEditor() = 0;

    // The reports the last window appended to, each once in the order of its first change;
    // ModifiedReports is false outside 1..NumberOfModifiedReports.
    virtual long NumberOfModifiedReports() const = 0;
    virtual bool ModifiedReports(long alIndex, long& report) const = 0;
};

} // namespace humanhealth
