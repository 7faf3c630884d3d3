#pragma once

#include <algorithm>
#include <initializer_list>

namespace runtime {

// Whether value is among values: a picture code in a set of codes, an analysis type in a list.
inline bool OneOf(long value, std::initializer_list<long> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace runtime
