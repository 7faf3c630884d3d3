#pragma once

#include "platform/runtime/Array1.h"

#include <QtGlobal>

#include <array>

// The indicator-kriging cut-offs of one contaminant: a count and eleven slots 0 to 10.
// Slots 1 to count carry the cut-offs in strictly increasing order (the editor keeps them
// so); slot 0 parallels the ordinary-kriging slot of the correlation models and never holds
// a cut-off. A new object has count 0 and 0 in every slot. Setting the count wipes every
// slot to the unset value -999, so writers set the count first and the values after it.
class clsIndicatorCutoffs {
public:
    static constexpr qint32 HighestSlot = 10;

    // The value in a slot; a slot outside 0 to 10 raises a subscript fault.
    double CutoffValue(qint32 slot) const;
    void setCutoffValue(qint32 slot, double value);

    qint32 NumberOfCutoffs() const { return count_; }
    // Stores the count, then sets all eleven slots to -999.
    void setNumberOfCutoffs(qint32 count);

    // Makes the caller's array 0 to count and copies slots 1 to count into elements 1 to
    // count; element 0 stays 0. A count above 10 raises a subscript fault after elements 1
    // to 10 have been copied; a negative count raises one before anything is changed.
    void ReturnTheEntireArray(runtime::Array1<double>& values) const;

private:
    static std::size_t CheckedSlot(qint32 slot);

    qint32 count_ = 0;
    std::array<double, HighestSlot + 1> values_{};
};
