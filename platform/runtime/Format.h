#pragma once

#include <QString>

namespace runtime {

// Formats a number for display with a named format or a pattern.
//
// Named formats (any letter case): "General Number" (GeneralNumberText), "Currency"
// ("$#,##0.00;($#,##0.00)"), "Fixed" ("0.00"), "Standard" ("#,##0.00"), "Percent"
// ("0.00%"), "Scientific" ("0.00E+00"), "Yes/No", "True/False", "On/Off" (0 gives the
// second word). An empty pattern gives the general number form.
//
// Patterns: up to three sections separated by ";" (positive; negative; zero), a missing or
// empty section falling back to the first. In a section: "0" a digit always shown, "#" a
// digit shown only when significant, "." the decimal point (always shown when present,
// so 5 in "#.##" is "5."), "," between integer digits groups thousands and directly
// before the point (or at the end of the integer digits) divides by 1000, "%" multiplies
// by 100 and shows itself, "E-"/"e-" exponent form with the sign shown only when
// negative, "E+"/"e+" with the sign always shown, the exponent's "0" placeholders giving
// its least number of digits; "\" shows the next character, "text" in double quotes shows
// as it is, any other character shows as itself. Rounding is to the nearest, halves away
// from zero, on the value's 15-significant-digit decimal form. A negative value formatted
// with one section gets a leading "-" unless it rounds to zero. "." is the decimal mark
// whatever the machine's locale.
QString Format(double value, const QString& pattern);

// Whether Format gives a pattern its meaning: false for what it shows only as plain
// characters, so that callers can say the format is not supported instead of drawing it.
// Not supported: the date and time formats ("General Date", "Long Date", "Medium Date",
// "Short Date", "Long Time", "Medium Time", "Short Time"), date and time placeholders
// (d m y h n s w q c t, AM/PM, A/P, AMPM) and separators (":" and "/"), the text placeholders
// (@ & < > !), and more than four sections. What stands in double quotes or after "\" is
// plain text and always fine; so are the named number formats and an empty pattern.
bool IsSupportedNumberFormat(const QString& pattern);

// Format of a text: a text holding a number (TryParseNumber) is formatted as that
// number; any other text is returned unchanged.
QString Format(const QString& text, const QString& pattern);

} // namespace runtime
