#pragma once

#include "humanhealth/parameters/CaselessObjectCollection.h"
#include "humanhealth/parameters/clsScenarioRecordset.h"

namespace humanhealth {

// The scenario tables of one editing session, each under its table name ("residential soil"
// finds "Residential Soil"), in the order they were added.
class colScenarioParameters : public CaselessObjectCollection<clsScenarioRecordset> {
public:
    // Appends the holder, or a new empty one when none is given, and returns it.
    Pointer Add(Pointer aclsScenarioRecordset = nullptr, const QString& sKey = QString())
    {
        if (!aclsScenarioRecordset)
            aclsScenarioRecordset = std::make_shared<clsScenarioRecordset>();
        return CaselessObjectCollection::Add(std::move(aclsScenarioRecordset), sKey);
    }
};

} // namespace humanhealth
