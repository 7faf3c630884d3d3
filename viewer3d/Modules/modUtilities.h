#pragma once

// Number and text routines of the viewer.

#include <QString>
#include <QVariant>

namespace viewer3d::modUtilities {

// The environment variable that marks a development or debugging run of the viewer: set to
// anything but "" or "0", the viewer shows its extra diagnostic elements.
inline constexpr const char* kDevelopmentVariable = "PLEXA_VIEWER_DEVELOPMENT";
bool IsRunningInDevelopmentEnvironment();

bool ContainsText(const QString& text, const QString& sought, bool ignoreCase);
// x when x > y, otherwise y (so the second of two equal values).
double Max(double x, double y);
// y when x >= y, otherwise x (so the second of two equal values).
double Min(double x, double y);
double MaxOfThree(double a, double b, double c);
long MaxLong(long a, long b);
long MinLong(long a, long b);
// The value at x on the line through (x1, y1) and (x2, y2); 1E+20 when x1 = x2.
double LineValueAt(double x1, double x2, double y1, double y2, double x);
bool IsWholeNumber(double value);
// x modulo m taken positive: a negative whole multiple of m gives |m|; m = 0 gives 0.
double PositiveModulo(double x, double m);
// 0 for a value that is not an array; else its number of dimensions (nested lists count as
// dimensions as deep as their first elements go).
long NumberDimensionsofVariantArray(const QVariant& value);

} // namespace viewer3d::modUtilities
