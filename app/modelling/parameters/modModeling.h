#pragma once

#include "platform/runtime/Array1.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

// Small stateless routines the modelling code and many other parts of the program share,
// and the markers of the parameter model.
namespace modModeling {

// Marks a parameter or estimate that is not set.
inline constexpr double UnsetValue = -999.0;
// Marks an unused cut-off slot, an unset grid cell or a missing value.
inline constexpr double NoValueMarker = -1.0e20;
// What LinearlyInterpolate gives for a vertical segment.
inline constexpr double VerticalSegmentMarker = 1.0e20;
// Cut-off slots run 0 (ordinary kriging) to 10.
inline constexpr qint32 HighestCutoffSlot = 10;

// The cut-off key of the ordinary-kriging slot: "OK".
QString OrdinaryKrigingKey();
// The cut-off key of an indicator slot: the cut-off value through the program's one
// number-to-text conversion, so that a key rebuilt from a stored value finds its slot.
QString CutoffKey(double cutoffValue);
// The key of a slot without a cut-off: NoValueMarker as text, "-1E+20".
QString PlaceholderCutoffKey();

// True when the analysis number is none of 1 ("General"), 2 ("Human Health") and
// 3 ("Ecological"), that is a custom analysis.
bool IsUserDefinedAnalysis(qint32 analysisNumber);

// The text without its apostrophes, for names shown to the user and keys kept in files.
// Queries never need it: every value they use is bound as a parameter.
QString RemoveApostrophes(const QString& text);

// True when the value is a whole number: its floor, taken as a 32-bit integer, differs
// from it by nothing. Numbers, Booleans, dates and numeric texts are accepted; an empty
// value, another text or another kind raises a type fault, a null value "Invalid use of
// Null", a floor outside the 32-bit range an overflow fault.
bool IsWholeNumber(const QVariant& value);

// Mean mu and variance sigma2 of the logarithm of a lognormal variable with arithmetic
// mean m and variance v: sigma2 = ln(v / m^2 + 1), mu = ln(m / sqrt(v / m^2 + 1)).
// m = 0 raises a division fault; a ratio or mean whose logarithm does not exist raises an
// invalid-argument fault. Nothing is written on a fault.
void CalculateLognormalParameters(double m, double v, double& mu, double& sigma2);

// Summary values of a block grid into statistics elements 1 to 21 (the array is made
// 1..21 when it does not cover them): every element -1E+20, then, over the nodes 1 to the
// upper bound of the flags whose flag is set and whose value is not -1E+20, element 5 the
// smallest, 6 the largest, 4 their distance and 1 the mean.
void CalculateGridValueStatistics(const runtime::Array1<double>& values, const runtime::Array1<bool>& flags,
                                  runtime::Array1<double>& statistics);

// Stable sorts of values 1 to n (n = the upper bound), in the order an insertion sort that
// puts each value before the first one strictly beyond it leaves, NaNs included. The
// outputs are made 1..n; index(k) is the input position of the k-th sorted value; equal
// values keep their input order in both directions. ok is false when values has no elements or a fault
// (a companion shorter than the values) ended the sort, the outputs then partly filled.
void SortWithCompanionAndIndex(const runtime::Array1<double>& values, const runtime::Array1<double>& companion,
                               bool ascending, runtime::Array1<double>& sorted, runtime::Array1<double>& sortedCompanion,
                               runtime::Array1<qint32>& index, bool& ok);
void SortWithIndex(const runtime::Array1<double>& values, bool ascending, runtime::Array1<double>& sorted,
                   runtime::Array1<qint32>& index, bool& ok);

// The value at x on the line through (xa, ya) and (xb, yb): yb + (yb - ya) / (xb - xa) *
// (x - xb), without clipping; VerticalSegmentMarker (1E+20) when xa = xb. A result beyond
// the range of a double raises an overflow fault.
double LinearlyInterpolate(double xa, double xb, double ya, double yb, double x);

// The check of an output file name (a path whose folders are separated by "\" or "/").
// Returns true when the name part (after the last separator) can name a file. Whenever the
// name part is not empty, requestedDirectory receives the folder part, ending with its separator: the current
// directory when the path has none, the current directory in front of a folder part that
// begins with "\". On false, message holds the text to show with an OK button ("That is not
// a valid filename." for an empty name part, "Invalid file name.  Check the name and try
// again." for a name no file can carry). Nothing is created or opened: the folder need not
// exist yet.
bool ValidateFileName(const QString& outputFileName, QString& requestedDirectory, QString& message);

} // namespace modModeling
