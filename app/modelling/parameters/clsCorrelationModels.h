#pragma once

#include "app/modelling/parameters/colBasicCorrelationModels.h"

// The correlation models of one contaminant: the eleven slots it makes when it is made.
class clsCorrelationModels {
public:
    colBasicCorrelationModels& BasicCorrelationModels() { return models_; }
    const colBasicCorrelationModels& BasicCorrelationModels() const { return models_; }

private:
    colBasicCorrelationModels models_;
};
