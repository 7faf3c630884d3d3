#pragma once

#include "app/modelling/RuntimeFault.h"
#include "platform/runtime/KeyedStore.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>

// The keyed collection the parameter model is built of: objects held by reference under a
// text key, in insertion order, found by key or by 1-based position. An absent key or
// position and a duplicate key raise a RuntimeFault, which the calling procedure's trap
// records in the error trail. Keys compare exactly.
template <class T>
class KeyedCollection {
public:
    using Pointer = std::shared_ptr<T>;
    using const_iterator = typename runtime::KeyedStore<T>::const_iterator;

    // Stores the given object (none is created) under the key.
    void Add(const QString& key, Pointer item)
    {
        if (store_.IndexOf(key) >= 0)
            throw RuntimeFault::Standard(RuntimeFault::KeyAlreadyAssociated);
        store_.Append(key, std::move(item));
    }

    const Pointer& Item(const QString& key) const { return store_.At(FindExisting(key)).second; }
    const Pointer& Item(qint32 position) const { return store_.At(CheckedOffset(position)).second; }

    qint32 Count() const { return store_.Count(); }

    void Remove(const QString& key) { store_.EraseAt(FindExisting(key)); }
    void Remove(qint32 position) { store_.EraseAt(CheckedOffset(position)); }

    // True when an object is stored under the key.
    bool Contains(const QString& key) const { return store_.IndexOf(key) >= 0; }

    // The key of the object at a 1-based position.
    const QString& KeyAt(qint32 position) const { return store_.At(CheckedOffset(position)).first; }

    const_iterator begin() const { return store_.begin(); }
    const_iterator end() const { return store_.end(); }

private:
    int FindExisting(const QString& key) const
    {
        const int i = store_.IndexOf(key);
        if (i < 0)
            throw RuntimeFault::Standard(RuntimeFault::InvalidProcedureCall);
        return i;
    }

    int CheckedOffset(qint32 position) const { return int(RuntimeFault::CheckSubscript(position, 1, Count())); }

    runtime::KeyedStore<T> store_{Qt::CaseSensitive, false};
};
