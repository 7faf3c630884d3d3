#pragma once

// An ordered collection of shared objects with optional text keys, the storage behind every
// keyed collection of the picture model. Keys are unique without regard to letter case,
// positions run from 1 in insertion order, and a refused call leaves the collection unchanged.

#include <QString>

#include <iterator>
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

    int Count() const { return static_cast<int>(m_entries.size()); }

    // Appends the object under the key; an empty key stores it without one.
    Pointer Add(Pointer item, const QString& key)
    {
        if (!item)
            throw CollectionError("Object variable not set");
        if (!key.isEmpty() && indexOf(key) >= 0)
            throw CollectionError("This key is already associated with an element of this collection");
        m_entries.emplace_back(key, item);
        return item;
    }

    Pointer Item(const QString& key) const
    {
        const int i = indexOf(key);
        if (i < 0)
            throw CollectionError("Invalid procedure call or argument");
        return m_entries[static_cast<size_t>(i)].second;
    }

    Pointer Item(int position) const
    {
        checkPosition(position);
        return m_entries[static_cast<size_t>(position - 1)].second;
    }

    // The object under the key, or nothing when no object has it.
    Pointer Find(const QString& key) const
    {
        const int i = indexOf(key);
        return i < 0 ? Pointer() : m_entries[static_cast<size_t>(i)].second;
    }

    bool Contains(const QString& key) const { return indexOf(key) >= 0; }

    // The key an object was stored under (empty when it was added without one).
    QString KeyAt(int position) const
    {
        checkPosition(position);
        return m_entries[static_cast<size_t>(position - 1)].first;
    }

    void Remove(const QString& key)
    {
        const int i = indexOf(key);
        if (i < 0)
            throw CollectionError("Invalid procedure call or argument");
        m_entries.erase(m_entries.begin() + i);
    }

    void Remove(int position)
    {
        checkPosition(position);
        m_entries.erase(m_entries.begin() + (position - 1));
    }

    // Enumeration in insertion order, yielding the shared objects.
    class const_iterator {
    public:
        using Base = typename std::vector<std::pair<QString, Pointer>>::const_iterator;
        using iterator_category = std::forward_iterator_tag;
        using value_type = Pointer;
        using difference_type = std::ptrdiff_t;
        using pointer = const Pointer*;
        using reference = const Pointer&;

        const_iterator() = default;
        explicit const_iterator(Base it) : m_it(it) {}
        const Pointer& operator*() const { return m_it->second; }
        const Pointer* operator->() const { return &m_it->second; }
        const_iterator& operator++() { ++m_it; return *this; }
        const_iterator operator++(int) { const_iterator c = *this; ++m_it; return c; }
        bool operator==(const const_iterator& o) const { return m_it == o.m_it; }
        bool operator!=(const const_iterator& o) const { return m_it != o.m_it; }

    private:
        Base m_it;
    };

    const_iterator begin() const { return const_iterator(m_entries.begin()); }
    const_iterator end() const { return const_iterator(m_entries.end()); }

private:
    int indexOf(const QString& key) const
    {
        if (key.isEmpty())
            return -1;
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (!m_entries[i].first.isEmpty() && m_entries[i].first.compare(key, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        return -1;
    }

    void checkPosition(int position) const
    {
        if (position < 1 || position > Count())
            throw CollectionError("Invalid procedure call or argument");
    }

    std::vector<std::pair<QString, Pointer>> m_entries;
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
