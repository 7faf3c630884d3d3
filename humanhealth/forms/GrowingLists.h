#pragma once

// The indexed members of the component's public classes: lists from 1 that grow to hold the
// entry set, keeping their entries; an entry not set reads empty or 0.

#include "platform/runtime/Array1.h"

namespace humanhealth {

// An index below 1 is ignored.
template <class T>
void SetGrowingEntry(runtime::Array1<T>& list, long i, const T& value)
{
    if (i < 1)
        return;
    if (!list.IsAllocated())
        list = runtime::Array1<T>(1, i);
    else if (list.UBound() < i)
        list.ReDimPreserve(i);
    list(i) = value;
}

template <class T>
T GrowingEntry(const runtime::Array1<T>& list, long i)
{
    return list.IsAllocated() && i >= list.LBound() && i <= list.UBound() ? list(i) : T{};
}

} // namespace humanhealth
