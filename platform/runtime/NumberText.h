#pragma once

#include <QString>

// Text forms of numbers. "." is the decimal mark whatever the machine's locale, so a
// workspace or exchange file written on one machine reads back the same on another.
namespace runtime {

// THE conversion for every number written into a table, an exchange file, an export or a
// cut-off key: at most 15 significant digits, shortest form, exponent form with a sign and
// at least two exponent digits when the decimal exponent is 15 or more or below -4
// ("1E+20", "-1E+20", "1E-05"), no zero before the point of a magnitude below 1
// (".5", "-.25"), whole numbers without a point, no leading blank. Minus zero gives "0";
// non-finite values give "NaN", "Inf" and "-Inf" (which TryParseNumber refuses).
QString NumberToText(double value);

// NumberToText with a leading blank in front of a value that is not negative: the form a
// value takes when it is printed as a field (" .5", " 3", "-2").
QString StrText(double value);

// The general number form shown to the user: the digits of NumberToText, but with the
// zero before the point ("0.5", "-0.25", "1E-05"). Format(value, "General Number") gives it.
QString GeneralNumberText(double value);

// Lenient reading of the number at the start of a text: leading blanks and tabs skipped,
// an optional sign, digits with an optional point, an optional exponent (E or D, optional
// sign, digits); whatever follows is ignored. A text without a number at its start gives 0
// with ok false ("" gives 0 with ok false, "12abc" gives 12 with ok true). A magnitude
// beyond the range of a double gives 0 with ok false.
double TextToNumber(const QString& text, bool* ok = nullptr);

// Strict reading: the whole text, blanks around it allowed, must be one number in the
// grammar above (an exponent letter E only). Returns false and leaves out unchanged
// otherwise. Everything NumberToText writes reads back; the text of a value reads back
// to a value whose text is the same.
bool TryParseNumber(const QString& text, double& out);

} // namespace runtime
