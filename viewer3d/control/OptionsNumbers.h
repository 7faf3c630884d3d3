#pragma once

// How the options window reads and shows numbers: "." as the decimal mark whatever the
// machine's locale, a box's whole text must be one number, whole numbers rounded halves to
// even.

#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberText.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace viewer3d::optionsnumbers {

// The largest mirror count, tick count and point size taken: more makes the drawing loops run
// practically for ever.
constexpr long kMostRepeats = 1000;

inline QString NumberText(double value)
{
    return runtime::GeneralNumberText(value);
}

// None for a text that is not one number (an empty text included).
inline std::optional<double> ReadNumber(const QString& text)
{
    double value = 0;
    if (!runtime::TryParseNumber(text, value))
        return std::nullopt;
    return value;
}

// The nearest whole number, halves to even; none beyond the range of a count.
inline std::optional<long> RoundedWhole(double value)
{
    try {
        return long(runtime::CLng(value));
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

// A step whose failure leaves its controls as they were while the rest goes on.
template <class Step>
void IgnoringErrors(Step&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace viewer3d::optionsnumbers
