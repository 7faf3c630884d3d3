#pragma once

#include <QString>

#include <functional>
#include <vector>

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

// A form in which numbers standing side by side (a legend's labels, an axis's ticks, the two ends
// of a range) are shown: a Format pattern, or the shortest E notation that reads back to the
// value itself, for numbers that differ only past the 15 digits a pattern shows.
struct NumberForm {
    QString pattern;
    bool shortest = false;

    QString Text(double value) const;
};

// Whether a text has room where it is shown.
using NumberTextFits = std::function<bool(const QString&)>;

// The room of a number's text where nothing else limits it: at most 15 digits before its point,
// as many as a double carries; past them a fixed pattern only writes out zeros (309 of them near
// the largest double). The decimals a pattern asks for always have room.
bool HasRoomForTheDigits(const QString& text);

// The form in which each value reads differently from its neighbours in the list (neighbours
// of equal value, and values that are not finite, may read alike): the pattern itself where
// that does it and every text fits; else the pattern with up to four more decimals (one more
// mantissa digit at a time for an E pattern, up to 15 significant digits) while the texts fit;
// else E notation ("0.00E+0") in three significant digits or as many more as it takes; else the
// shortest E notation. A pattern that shows no number ("Yes/No", a date) is kept as it is.
// Without a fits, HasRoomForTheDigits.
NumberForm DistinctNumberForm(const std::vector<double>& values, const QString& pattern,
                              const NumberTextFits& fits = {});

// The values' texts in their DistinctNumberForm.
std::vector<QString> DistinctNumberTexts(const std::vector<double>& values, const QString& pattern,
                                         const NumberTextFits& fits = {});

} // namespace runtime
