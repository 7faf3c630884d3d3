#pragma once

#include "platform/runtime/KeyedCollection.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"

// One clsGeospatialParameters per contaminant index, keyed by the index as plain decimal
// text (1 to N for the contaminants, N+1 to N+9 for the pooled items). Add(key, object).
class colGeospatialParameters : public runtime::KeyedCollection<clsGeospatialParameters> {
};
