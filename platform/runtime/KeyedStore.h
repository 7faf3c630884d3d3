#pragma once

#include <QString>

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace runtime {

// The storage under every keyed collection: shared objects in insertion order, each with a
// text key, found by key (exactly or without regard to letter case, as the collection says)
// or by 1-based position. It checks nothing; the collections built on it raise their own
// errors for a duplicate key, an unknown key or a position outside 1..Count.
template <class T>
class KeyedStore {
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

    // unkeyedWhenEmpty: an empty key stores an object without a key, which no lookup finds.
    KeyedStore(Qt::CaseSensitivity keyCase, bool unkeyedWhenEmpty)
        : keyCase_(keyCase), unkeyedWhenEmpty_(unkeyedWhenEmpty)
    {
    }

    int Count() const { return int(entries_.size()); }
    bool ValidPosition(int position) const { return position >= 1 && position <= Count(); }

    // The 0-based index of the entry under the key, or -1.
    int IndexOf(const QString& key) const
    {
        if (unkeyedWhenEmpty_ && key.isEmpty())
            return -1;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first.compare(key, keyCase_) == 0)
                return int(i);
        return -1;
    }

    void Append(const QString& key, Pointer item) { entries_.emplace_back(key, std::move(item)); }
    const Entry& At(int index) const { return entries_[std::size_t(index)]; }
    void EraseAt(int index) { entries_.erase(entries_.begin() + index); }

    const_iterator begin() const { return const_iterator(entries_.cbegin()); }
    const_iterator end() const { return const_iterator(entries_.cend()); }

private:
    std::vector<Entry> entries_;
    Qt::CaseSensitivity keyCase_;
    bool unkeyedWhenEmpty_;
};

}  // namespace runtime
