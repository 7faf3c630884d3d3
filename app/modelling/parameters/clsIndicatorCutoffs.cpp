/*
 * Keeps the cut-off count and its slots in step: setting the count wipes the values, single slots
 * are bounds-checked, and the used slots can be copied out to a caller's array.
 */
#include "app/modelling/parameters/clsIndicatorCutoffs.h"

#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/parameters/modModeling.h"

std::size_t clsIndicatorCutoffs::CheckedSlot(qint32 slot)
{
    return RuntimeFault::CheckSubscript(slot, 0, HighestSlot);
}

double clsIndicatorCutoffs::CutoffValue(qint32 slot) const
{
    return values_[CheckedSlot(slot)];
}

void clsIndicatorCutoffs::setCutoffValue(qint32 slot, double value)
{
    values_[CheckedSlot(slot)] = value;
}

void clsIndicatorCutoffs::setNumberOfCutoffs(qint32 count)
{
    count_ = count;
    values_.fill(modModeling::UnsetValue);
}

void clsIndicatorCutoffs::ReturnTheEntireArray(runtime::Array1<double>& values) const
{
    if (count_ < 0)
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    values.ReDim(0, count_);
    // With a count of 3 the array runs 0 to 3 and this writes elements 1, 2 and 3.
    for (qint32 i = 1; i <= count_; ++i)
        values(i) = CutoffValue(i);
}
