#pragma once

#include "app/modelling/KeyedCollection.h"
#include "app/modelling/clsStructuralCorrelationParameters.h"

// A keyed collection of clsStructuralCorrelationParameters. Add(key, object).
class colStructuralCorrelations : public KeyedCollection<clsStructuralCorrelationParameters> {
};
