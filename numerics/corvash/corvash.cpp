/*
 * Exports the shared lower tail; a null pointer leaves the result unwritten.
 */
#include "numerics/corvash/corvash.h"

#include "numerics/common/NormalTail.h"

extern "C" void normal(const double* x, double* result)
{
    if (x == nullptr || result == nullptr)
        return;
    *result = numerics::normaltail(*x, false);
}
