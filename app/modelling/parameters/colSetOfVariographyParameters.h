#pragma once

#include "platform/runtime/KeyedCollection.h"
#include "app/modelling/parameters/clsSetOfVariographyParameters.h"

#include <QString>

// One clsSetOfVariographyParameters per contaminant index, keyed by the index as text.
// Add takes the object first and the key second, the reverse of the other per-contaminant
// collections.
class colSetOfVariographyParameters : private runtime::KeyedCollection<clsSetOfVariographyParameters> {
    using Base = runtime::KeyedCollection<clsSetOfVariographyParameters>;

public:
    using Base::Pointer;

    void Add(Pointer item, const QString& key) { Base::Add(key, std::move(item)); }

    using Base::Contains;
    using Base::Count;
    using Base::Item;
    using Base::KeyAt;
    using Base::Remove;
    using Base::begin;
    using Base::end;
};
