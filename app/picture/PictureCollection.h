#pragma once

#include "platform/runtime/KeyedCollection.h"

#include <memory>
#include <utility>

namespace graphics {

// The keyed collection of the picture model: keys without regard to letter case, an empty key
// for an object stored without one, and the object given before its key, as the picture
// model's callers add it.
template <typename T>
class PictureCollection : public runtime::KeyedCollection<T, runtime::CaselessKeys> {
    using Base = runtime::KeyedCollection<T, runtime::CaselessKeys>;

public:
    std::shared_ptr<T> Add(std::shared_ptr<T> item, const QString& key) { return Base::Add(key, std::move(item)); }
};

// A collection of sets that carry their own key: Add gives the set the key it is stored under.
template <typename T>
class KeyedSetCollection : public PictureCollection<T> {
public:
    std::shared_ptr<T> Add(std::shared_ptr<T> set, const QString& key)
    {
        PictureCollection<T>::Add(set, key);
        set->Key = key;
        return set;
    }
};

} // namespace graphics
