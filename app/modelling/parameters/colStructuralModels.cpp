/*
 * Makes each entry itself, stores it under the key and shares it.
 */
#include "app/modelling/parameters/colStructuralModels.h"

#include <memory>

colStructuralModels::Pointer colStructuralModels::Add(const QString& key)
{
    auto models = std::make_shared<clsCorrelationModels>();
    Base::Add(key, models);
    return models;
}
