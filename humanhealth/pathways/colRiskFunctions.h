#pragma once

#include "humanhealth/pathways/IRiskFunction.h"
#include "platform/runtime/KeyedCollection.h"

#include <QString>

#include <memory>

namespace humanhealth {

// The pathway objects of one risk evaluation, each under its key: the medium, land-use and
// pathway ids as digits ("216", "319"), and "6", "7", "8" for the diet-side food objects. The
// collection holds shared references: one object may stand under several keys.
class colRiskFunctions {
public:
    using Pointer = std::shared_ptr<IRiskFunction>;
    using const_iterator = runtime::KeyedCollection<IRiskFunction>::const_iterator;

    // Enters the object under the key and returns it. A key already present (or no object)
    // raises a RuntimeFault and leaves the collection as it was.
    Pointer Add(Pointer objNewObject, const QString& sKey);
    // The object under the key, or at a position 1..Count; nothing (an empty pointer) when there
    // is none, so a caller tells "not found" from an object without raising.
    Pointer Item(const QString& vntIndexKey) const;
    Pointer Item(int vntIndexKey) const;
    int Count() const;
    // Removes the entry; the object lives on while others hold it. An unknown key or position
    // raises a RuntimeFault and changes nothing.
    void Remove(const QString& vntIndexKey);
    void Remove(int vntIndexKey);

    // The objects in the order they were added (an object under two keys comes twice).
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    runtime::KeyedCollection<IRiskFunction> items_;
};

} // namespace humanhealth
