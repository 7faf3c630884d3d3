#pragma once

// The human-health result tables the program shows for a set of contaminants in one medium:
// goals (ShowTabularPRGs), risks at the representative concentrations (ShowTabularRisk) or the
// screen of those concentrations against the goals (ShowTabularScreen). The host hands over the
// workspace, the contaminants' profiles and keys, their concentrations, the targets and the open
// reports; a Show call returns when the user has closed the window, and the reports the user
// appended to are then read back.

#include "humanhealth/IToxicologicalProfileTable.h"
#include "platform/dao/Database.h"

#include <QString>

namespace humanhealth {

inline constexpr const char* kHumanHealthTableClassId = "HumanHealth.HumanHealthTable";

class IHumanHealthTable : public IToxicologicalProfileTable {
public:
    // The reports appended to during the last Show, each once in the order of its first change;
    // 0 before any Show. ModifiedReports is false outside 1..NumberOfModifiedReports.
    virtual long NumberOfModifiedReports() const = 0;
    virtual bool ModifiedReports(long alIndex, long& report) const = 0;

    // Open report i (from 1): its directory, name and the file appended to; the lists grow to
    // hold i, an index below 1 is ignored.
    virtual void setReportDirectories(long alIndex, const QString& directory) = 0;
    virtual void setAutoDocumentationReportNames(long alIndex, const QString& name) = 0;
    virtual void setFullReportPath(long alIndex, const QString& path) = 0;
    virtual void setCurrentAutoReportID(long report) = 0;

    // The choice codes of the add-to-report dialog (1 offered and chosen, 2 offered and not
    // chosen, 3 not offered but chosen, 4 neither), rewritten by each Show.
    virtual long Results() const = 0;
    virtual void setResults(long code) = 0;
    virtual long Models() const = 0;
    virtual void setModels(long code) = 0;
    virtual long ScenarioParameters() const = 0;
    virtual void setScenarioParameters(long code) = 0;
    virtual long ToxicologicalParameters() const = 0;
    virtual void setToxicologicalParameters(long code) = 0;

    // The workspace holding the scenario tables (not owned, never closed).
    virtual void setScenarioDatabase(dao::Database database) = 0;
    virtual dao::Database ScenarioDatabase() const = 0;
    // Medium 1..4.
    virtual void setMediaId(qint32 medium) = 0;
    // Contaminant i (from 1): its concentration, and its profile key ("TableIndexer").
    virtual void setRepresentativeConcentrations(long alIndex, double concentration) = 0;
    virtual void setToxicologicalIndex(long alContaminantIndex, long key) = 0;
    virtual void setTargetIndex(double index) = 0;
    virtual void setTargetRisk(double risk) = 0;
    // Contaminants of the selection left out of a risk or screen table, each with why it has no
    // concentration: the window's notes (and a report of it) name them with the table.
    virtual void setLeftOutContaminants(const QStringList& entries) = 0;

    // Modal; the scenario tables of the medium are read first. When they cannot be read the user
    // is told why and no window opens.
    virtual void ShowTabularPRGs() = 0;
    virtual void ShowTabularRisk() = 0;
    virtual void ShowTabularScreen() = 0;
};

} // namespace humanhealth
