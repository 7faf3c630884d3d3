#pragma once

#include <QVariant>

#include <optional>

// The smaller and larger of two values, shared by most of the program.
//
// Dynamic values are QVariants compared as the program always has: numbers (and Booleans,
// true being -1, and dates, as day numbers) numerically, texts as texts, a number below any
// text; an empty value (an invalid QVariant) counts as 0 against a number and as the empty
// text against a text; a comparison with a null value (a QVariant holding std::nullptr_t)
// is never true, so the first argument is kept.
namespace modMinimumAndMaximum {

// a when a <= b, else b.
double MinimumOfTwoDoubles(double a, double b);
// a when a >= b, else b.
double MaximumOfTwoDoubles(double a, double b);

// a, replaced by b only when b < a is true (ties give a).
double MinimumOfTwo(double a, double b);
QVariant MinimumOfTwo(const QVariant& a, const QVariant& b);
// a, replaced by b only when b > a is true (ties give a).
double MaximumOfTwo(double a, double b);
QVariant MaximumOfTwo(const QVariant& a, const QVariant& b);

// The numeric value of a number, a Boolean or a date under the rules above; nothing for
// any other kind (empty, null, text).
std::optional<double> NumberOfVariant(const QVariant& value);

// True when a compares below b under the rules above.
bool IsLessThan(const QVariant& a, const QVariant& b);

} // namespace modMinimumAndMaximum
