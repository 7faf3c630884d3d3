#pragma once

#include "platform/runtime/KeyedCollection.h"
#include "app/modelling/parameters/clsIndicatorCutoffs.h"

// One clsIndicatorCutoffs per contaminant index, under the keys of colGeospatialParameters.
// Add(key, object).
class colIndicatorCutoffs : public runtime::KeyedCollection<clsIndicatorCutoffs> {
};
