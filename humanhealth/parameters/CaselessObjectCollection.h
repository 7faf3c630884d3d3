#pragma once

#include "platform/runtime/KeyedCollection.h"

#include <QString>

#include <memory>

namespace humanhealth {

// The keyed collections of the parameter model: objects in the order they were added, each
// under a text key compared without regard to letter case, or under none when the key is empty
// (such an object is reached by position or enumeration only). Unknown keys, positions outside
// 1..Count and duplicate keys raise a RuntimeFault and change nothing.
template <class T>
class CaselessObjectCollection {
public:
    using Pointer = std::shared_ptr<T>;
    using const_iterator = typename runtime::KeyedCollection<T, runtime::CaselessKeys>::const_iterator;

    Pointer Add(Pointer item, const QString& sKey = QString()) { return items_.Add(sKey, std::move(item)); }
    const Pointer& Item(const QString& vntIndexKey) const { return items_.Item(vntIndexKey); }
    const Pointer& Item(int vntIndexKey) const { return items_.Item(vntIndexKey); }
    int Count() const { return items_.Count(); }
    void Remove(const QString& vntIndexKey) { items_.Remove(vntIndexKey); }
    void Remove(int vntIndexKey) { items_.Remove(vntIndexKey); }

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    runtime::KeyedCollection<T, runtime::CaselessKeys> items_;
};

} // namespace humanhealth
