#pragma once

#include <QString>
#include <QtGlobal>

namespace runtime {

// Whole-number conversions: to the nearest whole number, halves to the even neighbour
// (2.5 gives 2, 3.5 gives 4, -2.5 gives -2). A result outside the type's range, and a
// value that is not a number, throw std::overflow_error.
qint32 CLng(double value);
qint16 CInt(double value);

// Rounds to the given number of decimal places, halves to even on the value's
// 15-significant-digit decimal form (RoundToEven(2.5) is 2, RoundToEven(0.125, 2) is 0.12).
double RoundToEven(double value, int decimals = 0);

// Reads a Boolean kept as text: "True" and "False" in any letter case, or any number
// (0 false, every other value true); blanks around the text allowed. Any other text gives
// false with ok false.
bool TextToBoolean(const QString& text, bool* ok = nullptr);

// The text a Boolean is stored as: "True" or "False".
QString BooleanToText(bool value);

} // namespace runtime
