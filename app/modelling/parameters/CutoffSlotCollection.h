#pragma once

#include "platform/runtime/KeyedCollection.h"
#include "app/modelling/parameters/modModeling.h"

#include <QString>

#include <memory>

// The eleven cut-off slots of one contaminant, made with the collection: collection keys
// "0" to "10" in slot order, so position p (1 to 11) is slot p - 1. Slot "0" carries the
// cut-off key "OK", slots "1" to "10" the placeholder key. Slots are never added or removed
// afterwards. Get and Set name the slot object's cut-off key accessors.
template <class T, const QString& (T::*Get)() const, void (T::*Set)(const QString&)>
class CutoffSlotCollection {
public:
    using Pointer = typename runtime::KeyedCollection<T>::Pointer;

    CutoffSlotCollection()
    {
        for (qint32 slot = 0; slot <= modModeling::HighestCutoffSlot; ++slot) {
            auto item = std::make_shared<T>();
            ((*item).*Set)(slot == 0 ? modModeling::OrdinaryKrigingKey() : modModeling::PlaceholderCutoffKey());
            slots_.Add(QString::number(slot), std::move(item));
        }
    }

    // By collection key ("0" to "10") or by position 1 to 11.
    const Pointer& Item(const QString& key) const { return slots_.Item(key); }
    const Pointer& Item(qint32 position) const { return slots_.Item(position); }
    qint32 Count() const { return slots_.Count(); }

    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.end(); }

protected:
    // The first slot, in slot order, whose cut-off key equals the key exactly (case and
    // every character); null when no slot carries it.
    Pointer FindByCutoffKey(const QString& cutoffKey) const
    {
        for (const auto& item : slots_) {
            if (((*item).*Get)() == cutoffKey)
                return item;
        }
        return nullptr;
    }

private:
    runtime::KeyedCollection<T> slots_;
};
