#pragma once

// An ordered collection of shared objects with optional text keys, the storage behind every
// keyed collection of the picture model. Keys are unique without regard to letter case,
// positions run from 1 in insertion order, and a refused call leaves the collection unchanged.

#include "platform/runtime/KeyedStore.h"

#include <QString>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace graphics {

// Raised for a duplicate key, an unknown key or a position outside 1..Count.
class CollectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename T>
class KeyedCollection {
public:
    using Pointer = std::shared_ptr<T>;
    using const_iterator = typename runtime::KeyedStore<T>::const_iterator;

    int Count() const { return m_store.Count(); }

    // Appends the object under the key; an empty key stores it without one.
    Pointer Add(Pointer item, const QString& key)
    {
        if (!item)
            throw CollectionError("Object variable not set");
        if (m_store.IndexOf(key) >= 0)
            throw CollectionError("This key is already associated with an element of this collection");
        m_store.Append(key, item);
        return item;
    }

    Pointer Item(const QString& key) const { return m_store.At(existing(key)).second; }

    Pointer Item(int position) const { return m_store.At(offset(position)).second; }

    // The object under the key, or nothing when no object has it.
    Pointer Find(const QString& key) const
    {
        const int i = m_store.IndexOf(key);
        return i < 0 ? Pointer() : m_store.At(i).second;
    }

    bool Contains(const QString& key) const { return m_store.IndexOf(key) >= 0; }

    // The key an object was stored under (empty when it was added without one).
    QString KeyAt(int position) const { return m_store.At(offset(position)).first; }

    void Remove(const QString& key) { m_store.EraseAt(existing(key)); }

    void Remove(int position) { m_store.EraseAt(offset(position)); }

    // Enumeration in insertion order, yielding the shared objects.
    const_iterator begin() const { return m_store.begin(); }
    const_iterator end() const { return m_store.end(); }

private:
    int existing(const QString& key) const
    {
        const int i = m_store.IndexOf(key);
        if (i < 0)
            throw CollectionError("Invalid procedure call or argument");
        return i;
    }

    int offset(int position) const
    {
        if (!m_store.ValidPosition(position))
            throw CollectionError("Invalid procedure call or argument");
        return position - 1;
    }

    runtime::KeyedStore<T> m_store{Qt::CaseInsensitive, true};
};

// A collection of sets that carry their own key: Add gives the set the key it is stored under.
template <typename T>
class KeyedSetCollection : public KeyedCollection<T> {
public:
    std::shared_ptr<T> Add(std::shared_ptr<T> set, const QString& key)
    {
        KeyedCollection<T>::Add(set, key);
        set->Key = key;
        return set;
    }
};

} // namespace graphics
