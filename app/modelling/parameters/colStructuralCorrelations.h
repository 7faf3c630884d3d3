#pragma once

#include "platform/runtime/KeyedCollection.h"
#include "app/modelling/parameters/clsStructuralCorrelationParameters.h"

// A keyed collection of clsStructuralCorrelationParameters. Add(key, object).
class colStructuralCorrelations : public runtime::KeyedCollection<clsStructuralCorrelationParameters> {
};
