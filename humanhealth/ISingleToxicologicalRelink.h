#pragma once

// Relinking one contaminant to another record of a toxicological database: the user picks the
// record in the matching dialog and it is copied into the workspace's "Chemical Parameters",
// over the contaminant's row or into a new one.

#include "platform/dao/Database.h"

#include <QString>

namespace humanhealth {

inline constexpr const char* kSingleToxicologicalRelinkClassId = "HumanHealth.SingleToxicologicalRelink";

class ISingleToxicologicalRelink {
public:
    virtual ~ISingleToxicologicalRelink() = default;

    virtual bool ReplacementWasSelected() const = 0;
    virtual void setReplacementWasSelected(bool value) = 0;
    // Modal: returns once the dialog has closed and the copy is done.
    virtual void ShowRelinkOptions() = 0;
    // In: the TableIndexer of the contaminant's row in "Chemical Parameters", 0 for none; out:
    // the row that now holds the chosen record.
    virtual qint32 IndexInUserToxicologicalRecordset() const = 0;
    virtual void setIndexInUserToxicologicalRecordset(qint32 value) = 0;
    // The workspace whose "Chemical Parameters" receives the record; unset, the choice is only
    // reported.
    virtual void setUserToxicologicalRecordset(const dao::Database& workspace) = 0;
    virtual QString ReplacementName() const = 0;
    virtual qint32 ReplacementIndex() const = 0;
    virtual QString ReplacementCasNumber() const = 0;
    virtual QString ChemicalName() const = 0;
    virtual void setChemicalName(const QString& value) = 0;
    virtual QString CasNumber() const = 0;
    virtual void setCasNumber(const QString& value) = 0;
    virtual QString ToxicologicalRecordSetName() const = 0;
    virtual void setToxicologicalRecordSetName(const QString& value) = 0;
    virtual QString ToxicologicalDatabaseName() const = 0;
    virtual void setToxicologicalDatabaseName(const QString& value) = 0;
};

} // namespace humanhealth
