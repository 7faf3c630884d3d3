#pragma once

// The toxicological editor the program opens over the workspace table "Chemical Parameters":
// the host opens the table, hands it over with the open reports, shows the editor (modal) and
// reads back the reports the user appended to. The table stays the host's.

#include "platform/dao/Database.h"

#include <QString>

#include <memory>

namespace humanhealth {

inline constexpr const char* kToxicologicalEditorClassId = "HumanHealth.ToxicologicalEditor";

class IToxicologicalEditor {
public:
    virtual ~IToxicologicalEditor() = default;

    // Report i (from 1): its name and the file that stands for it; the lists grow to hold i.
    virtual void setAutoDocumentationReportNames(long alIndex, const QString& name) = 0;
    virtual void setFullReportPaths(long alIndex, const QString& path) = 0;
    virtual void setCurrentAutoReportID(long report) = 0;
    virtual long CurrentAutoReportID() const = 0;

    // The table edited; every row of it is shown.
    virtual void setIndexedToxicologicalRecordSet(std::shared_ptr<dao::Recordset> table) = 0;
    virtual std::shared_ptr<dao::Recordset> IndexedToxicologicalRecordSet() const = 0;
    // Kept for the host; the editor hides "TableIndexer" by itself and shows every row whatever
    // these lists hold. The lists grow to hold i; an entry not set reads empty or 0.
    virtual void setFieldsToSuppress(long alIndex, const QString& field) = 0;
    virtual QString FieldsToSuppress(long alIndex) const = 0;
    virtual void setToxicologicalIndexesToShow(long alIndex, long key) = 0;
    virtual long ToxicologicalIndexesToShow(long alIndex) const = 0;

    // Opens the window modally; returns when it is closed.
    virtual void ShowTheToxicologicalEditor() = 0;

    // The reports the last window appended to, each once in the order of its first change;
    // ModifiedReports is false outside 1..NumberOfModifiedReports.
    virtual long NumberOfModifiedReports() const = 0;
    virtual bool ModifiedReports(long alIndex, long& report) const = 0;
};

} // namespace humanhealth
