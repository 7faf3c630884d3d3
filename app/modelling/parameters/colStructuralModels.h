#pragma once

#include "platform/runtime/KeyedCollection.h"
#include "app/modelling/parameters/clsCorrelationModels.h"

#include <QString>

// One clsCorrelationModels per contaminant index, keyed by the index as text. Unlike the
// other per-contaminant collections, Add makes the object itself (with its eleven default
// slots) and returns it.
class colStructuralModels : private runtime::KeyedCollection<clsCorrelationModels> {
    using Base = runtime::KeyedCollection<clsCorrelationModels>;

public:
    using Base::Pointer;

    // A duplicate key raises a fault and stores nothing.
    Pointer Add(const QString& key);

    using Base::Contains;
    using Base::Count;
    using Base::Item;
    using Base::KeyAt;
    using Base::Remove;
    using Base::begin;
    using Base::end;
};
