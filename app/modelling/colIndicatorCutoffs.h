#pragma once

#include "app/modelling/KeyedCollection.h"
#include "app/modelling/clsIndicatorCutoffs.h"

// One clsIndicatorCutoffs per contaminant index, under the keys of colGeospatialParameters.
// Add(key, object).
class colIndicatorCutoffs : public KeyedCollection<clsIndicatorCutoffs> {
};
