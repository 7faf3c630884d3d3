#pragma once

// Colour arithmetic of the viewer. Colours are packed RGB numbers, red in the lowest byte;
// fractions run from 0 to 1 (a byte over 255).

#include "platform/runtime/Array1.h"

#include <QString>

#include <cstdint>

namespace viewer3d::modColorUtilities {

// 0.1 + 0.8 (value - minimum) / (maximum - minimum): the band an alpha or a brightness keeps
// to; 1 when the range has no width, 0.1 when it is as wide as the rounding of its values.
double ScaleValueToBand(double value, double minimum, double maximum);
// Each channel becomes 255 minus itself.
long ComplementColor(long colour);
// Black or white, whichever stands out on the background: lines and text drawn on it stay
// readable on a grey, where the complement would be the same grey.
long ReadableColorOn(long background);
// Each fraction times 255, rounded; above 255 counts as 255. A fraction below 0 or not a
// number gives 0, the colour of a failed conversion.
long RGBFromFractions(double red, double green, double blue);
long RGBFromBytes(int red, int green, int blue);
double RedFraction(long colour);
double GreenFraction(long colour);
double BlueFraction(long colour);
long RedOfColor(long colour);
long GreenOfColor(long colour);
long BlueOfColor(long colour);
// The single-byte codes of the text's characters, indexed from 1.
void StringToByteArray(const QString& text, runtime::Array1<std::uint8_t>& bytes);

} // namespace viewer3d::modColorUtilities
