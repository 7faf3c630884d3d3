#pragma once

#include "humanhealth/pathways/CombinedPathwayTotal.h"

namespace humanhealth {

// The "All" pathway of surface water or groundwater under one land use: goals take only the
// 1E+6 cap of chemicals.
class clsCombinedWaterFunctions : public CombinedPathwayTotal {
public:
    clsCombinedWaterFunctions() = default;
};

} // namespace humanhealth
