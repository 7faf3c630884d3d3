#pragma once

#include "app/modelling/RuntimeFault.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>
#include <vector>

// The keyed collection the parameter model is built of: objects held by reference under a
// text key, in insertion order, found by key or by 1-based position. An absent key or
// position and a duplicate key raise a RuntimeFault, which the calling procedure's trap
// records in the error trail. Keys compare exactly.
template <class T>
class KeyedCollection {
public:
    using Pointer = std::shared_ptr<T>;

    // Iterates over the objects in insertion order.
    class const_iterator {
    public:
        using Inner = typename std::vector<std::pair<QString, Pointer>>::const_iterator;
        explicit const_iterator(Inner it) : it_(it) {}
        const Pointer& operator*() const { return it_->second; }
        const_iterator& operator++()
        {
            ++it_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return it_ == other.it_; }
        bool operator!=(const const_iterator& other) const { return it_ != other.it_; }

    private:
        Inner it_;
    };

    // Stores the given object (none is created) under the key.
    void Add(const QString& key, Pointer item)
    {
        if (Find(key) >= 0)
            throw RuntimeFault::Standard(RuntimeFault::KeyAlreadyAssociated);
        items_.emplace_back(key, std::move(item));
    }

    const Pointer& Item(const QString& key) const { return items_[FindExisting(key)].second; }
    const Pointer& Item(qint32 position) const { return items_[CheckedOffset(position)].second; }

    qint32 Count() const { return qint32(items_.size()); }

    void Remove(const QString& key) { items_.erase(items_.begin() + FindExisting(key)); }
    void Remove(qint32 position) { items_.erase(items_.begin() + CheckedOffset(position)); }

    // True when an object is stored under the key.
    bool Contains(const QString& key) const { return Find(key) >= 0; }

    // The key of the object at a 1-based position.
    const QString& KeyAt(qint32 position) const { return items_[CheckedOffset(position)].first; }

    const_iterator begin() const { return const_iterator(items_.cbegin()); }
    const_iterator end() const { return const_iterator(items_.cend()); }

private:
    qsizetype Find(const QString& key) const
    {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].first == key)
                return qsizetype(i);
        }
        return -1;
    }

    std::size_t FindExisting(const QString& key) const
    {
        const qsizetype i = Find(key);
        if (i < 0)
            throw RuntimeFault::Standard(RuntimeFault::InvalidProcedureCall);
        return std::size_t(i);
    }

    std::size_t CheckedOffset(qint32 position) const { return RuntimeFault::CheckSubscript(position, 1, Count()); }

    std::vector<std::pair<QString, Pointer>> items_;
};
