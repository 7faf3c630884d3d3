#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace runtime {

// An array with explicit bounds, for the many arrays the program numbers from 1 (or from
// 0 with element 0 unused). The lower bound is 1 unless given. An array without elements
// is not allocated: it means "no data"; its UBound is then LBound - 1, so a loop from
// LBound to UBound runs no times. Every index is checked.
template <class T>
class Array1 {
public:
    // Booleans are kept one per element so that an element can be referred to like any other.
    using Storage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;
    using value_type = T;
    using iterator = typename Storage::iterator;
    using const_iterator = typename Storage::const_iterator;

    Array1() = default;

    // Elements lower to upper, each a default value.
    Array1(long lower, long upper) { ReDim(lower, upper); }

    // The given elements from index 1.
    Array1(std::initializer_list<T> values) : m_items(values) {}

    // The given elements from index lower.
    static Array1 FromVector(const std::vector<T>& values, long lower = 1)
    {
        Array1 a;
        a.m_lower = lower;
        a.m_items.assign(values.begin(), values.end());
        return a;
    }

    // Discards the elements and makes lower..upper (lower 1), each a default value.
    // upper = lower - 1 makes an array without elements; a smaller upper throws
    // std::out_of_range.
    void ReDim(long upper) { ReDim(1, upper); }
    void ReDim(long lower, long upper)
    {
        CheckBounds(lower, upper);
        m_lower = lower;
        m_items.assign(std::size_t(upper - lower + 1), T{});
    }

    // Changes the upper bound keeping the elements that stay within it; new elements are
    // default values. An array without elements keeps its lower bound (1 unless set).
    void ReDimPreserve(long upper)
    {
        CheckBounds(m_lower, upper);
        m_items.resize(std::size_t(upper - m_lower + 1));
    }

    // Adds one element after the last.
    void Append(T value) { m_items.push_back(std::move(value)); }

    // Releases the elements; the lower bound returns to 1.
    void Erase()
    {
        m_items.clear();
        m_items.shrink_to_fit();
        m_lower = 1;
    }

    bool IsAllocated() const { return !m_items.empty(); }
    long LBound() const { return m_lower; }
    long UBound() const { return m_lower + long(m_items.size()) - 1; }
    long Count() const { return long(m_items.size()); }

    T& operator()(long i) { return m_items[Offset(i)]; }
    const T& operator()(long i) const { return m_items[Offset(i)]; }
    T& operator[](long i) { return m_items[Offset(i)]; }
    const T& operator[](long i) const { return m_items[Offset(i)]; }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    // The elements in index order.
    std::vector<T> ToVector() const { return std::vector<T>(m_items.begin(), m_items.end()); }

    friend bool operator==(const Array1& a, const Array1& b)
    {
        return a.m_lower == b.m_lower && a.m_items == b.m_items;
    }

private:
    static void CheckBounds(long lower, long upper)
    {
        if (upper < lower - 1)
            throw std::out_of_range("Array bounds " + std::to_string(lower) + " to " + std::to_string(upper)
                                    + " are reversed");
    }

    std::size_t Offset(long i) const
    {
        if (i < m_lower || i > UBound())
            throw std::out_of_range("Subscript " + std::to_string(i) + " out of range " + std::to_string(m_lower)
                                    + " to " + std::to_string(UBound()));
        return std::size_t(i - m_lower);
    }

    long m_lower = 1;
    Storage m_items;
};

} // namespace runtime
