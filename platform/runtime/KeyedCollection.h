#pragma once

#include "platform/runtime/RuntimeFault.h"

#include <QString>

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace runtime {

// How a collection compares keys.
// ExactKeys (the parameter model's): letter case counts, every text (the empty one too) is a
// key, and a position outside 1..Count is a subscript fault.
struct ExactKeys {
    static constexpr Qt::CaseSensitivity Case = Qt::CaseSensitive;
    static constexpr bool EmptyKeyIsNone = false;
    static constexpr qint32 PositionFault = RuntimeFault::SubscriptOutOfRange;
};
// CaselessKeys (the picture model's): letter case is ignored, an empty key stores an object
// that no lookup finds, and a position outside 1..Count is an invalid call.
struct CaselessKeys {
    static constexpr Qt::CaseSensitivity Case = Qt::CaseInsensitive;
    static constexpr bool EmptyKeyIsNone = true;
    static constexpr qint32 PositionFault = RuntimeFault::InvalidProcedureCall;
};

// Shared objects in insertion order, each under a text key, found by key or by 1-based
// position. A missing object, a duplicate key, an unknown key or a position outside 1..Count
// raise a RuntimeFault (which the calling procedure's trap records) and change nothing.
template <class T, class Keys = ExactKeys>
class KeyedCollection {
public:
    using Pointer = std::shared_ptr<T>;
    using Entry = std::pair<QString, Pointer>;

    class const_iterator {
    public:
        using Base = typename std::vector<Entry>::const_iterator;
        using iterator_category = std::forward_iterator_tag;
        using value_type = Pointer;
        using difference_type = std::ptrdiff_t;
        using pointer = const Pointer*;
        using reference = const Pointer&;

        const_iterator() = default;
        explicit const_iterator(Base it) : it_(it) {}
        const Pointer& operator*() const { return it_->second; }
        const Pointer* operator->() const { return &it_->second; }
        const_iterator& operator++()
        {
            ++it_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator c = *this;
            ++it_;
            return c;
        }
        bool operator==(const const_iterator& o) const { return it_ == o.it_; }
        bool operator!=(const const_iterator& o) const { return it_ != o.it_; }

    private:
        Base it_;
    };

    // Stores the given object (none is created) under the key.
    Pointer Add(const QString& key, Pointer item)
    {
        if (!item)
            throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
        if (IndexOf(key) >= 0)
            throw RuntimeFault::Standard(RuntimeFault::KeyAlreadyAssociated);
        entries_.emplace_back(key, item);
        return item;
    }

    const Pointer& Item(const QString& key) const { return entries_[Existing(key)].second; }
    const Pointer& Item(int position) const { return entries_[Offset(position)].second; }

    // The object under the key, or nothing when no object has it.
    Pointer Find(const QString& key) const
    {
        const int i = IndexOf(key);
        return i < 0 ? Pointer() : entries_[std::size_t(i)].second;
    }

    int Count() const { return int(entries_.size()); }

    void Remove(const QString& key) { entries_.erase(entries_.begin() + std::ptrdiff_t(Existing(key))); }
    void Remove(int position) { entries_.erase(entries_.begin() + std::ptrdiff_t(Offset(position))); }

    // True when an object is stored under the key.
    bool Contains(const QString& key) const { return IndexOf(key) >= 0; }

    // The key of the object at a 1-based position (empty when it was stored without one).
    const QString& KeyAt(int position) const { return entries_[Offset(position)].first; }

    const_iterator begin() const { return const_iterator(entries_.cbegin()); }
    const_iterator end() const { return const_iterator(entries_.cend()); }

private:
    int IndexOf(const QString& key) const
    {
        if (Keys::EmptyKeyIsNone && key.isEmpty())
            return -1;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first.compare(key, Keys::Case) == 0)
                return int(i);
        return -1;
    }

    std::size_t Existing(const QString& key) const
    {
        const int i = IndexOf(key);
        if (i < 0)
            throw RuntimeFault::Standard(RuntimeFault::InvalidProcedureCall);
        return std::size_t(i);
    }

    std::size_t Offset(int position) const
    {
        if (position < 1 || position > Count())
            throw RuntimeFault::Standard(Keys::PositionFault);
        return std::size_t(position - 1);
    }

    std::vector<Entry> entries_;
};

} // namespace runtime
