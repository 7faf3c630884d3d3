#pragma once

// Conversion of a scenario parameters database from the older layout (one table per land use
// holding both media of a kind side by side) to the current one (one table per land use and
// medium, and "ScenarioVersion" with the row "2.0"). The human-health component registers a class
// that implements it.

#include "humanhealth/ComponentError.h"
#include "platform/dao/Database.h"

namespace humanhealth {

inline constexpr const char* kConvSPVOneToSPVTwoClassId = "HumanHealth.ConvSPVOneToSPVTwo";

class IConvSPVOneToSPVTwo {
public:
    virtual ~IConvSPVOneToSPVTwo() = default;

    // Converts the open database in place and leaves it open. On failure the error comes back
    // and the database is as it was before the call.
    virtual ComponentError ConvertRiskScenarioParameters(dao::Database& adbVersionOneFile) = 0;
};

} // namespace humanhealth
