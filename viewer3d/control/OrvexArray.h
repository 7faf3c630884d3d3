#pragma once

// An array as a host hands it to the viewer: its number of dimensions and the upper bound of
// the first, read before its elements. The program's arrays are one-dimensional; a host of
// another kind may hand over an array of more dimensions or none at all, which the viewer
// refuses by its checks.

#include "platform/runtime/Array1.h"

namespace viewer3d {

template <class T>
class OrvexArray {
public:
    // A one-dimensional array; one never dimensioned (without elements) counts no dimension.
    OrvexArray(const runtime::Array1<T>& array)
        : m_array(&array), m_dimensions(array.IsAllocated() ? 1 : 0), m_upper(array.UBound())
    {
    }
    // An array of several dimensions, of which only the shape is read.
    static OrvexArray Dimensioned(int dimensions, long upperBoundOfFirst)
    {
        OrvexArray a;
        a.m_dimensions = dimensions;
        a.m_upper = upperBoundOfFirst;
        return a;
    }

    int Dimensions() const { return m_dimensions; }
    long UBound() const { return m_upper; }
    // The elements of a one-dimensional array; nothing otherwise.
    const runtime::Array1<T>* OneDimensional() const { return m_dimensions == 1 ? m_array : nullptr; }

private:
    OrvexArray() = default;
    const runtime::Array1<T>* m_array = nullptr;
    int m_dimensions = 0;
    long m_upper = 0;
};

} // namespace viewer3d
