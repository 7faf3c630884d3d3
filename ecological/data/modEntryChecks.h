#pragma once

// The checks of a parameter editor's text box before its value is stored. A blank box is
// accepted as it is (no value known). A rejected entry is replaced (emptied or set to 0) and
// the message, which names the parameter by its label, tells the user why.

#include <QString>

namespace modEntryChecks {

struct EntryCheck {
    QString text;     // what the box holds afterwards
    bool ok = true;   // false: the entry was rejected
    QString message;  // empty unless rejected
};

// A number of 0 or more, rewritten in its general text form.
EntryCheck ValidateNonNegativeEntry(const QString& text, const QString& label);
// Any number, left as typed.
EntryCheck ValidateNumericEntry(const QString& text, const QString& label);
// A number from 0 to 1, rewritten in its general text form; anything else becomes "0".
EntryCheck ValidateFractionEntry(const QString& text, const QString& label);
// A number from 0 to the maximum, in the units the message names, rewritten in its general text
// form; anything else becomes blank.
EntryCheck ValidateBoundedEntry(const QString& text, const QString& label, double maximum, const QString& units);
// The range that check names: "0 to 0.001 kg/ cm^2".
QString BoundedRange(double maximum, const QString& units);

}  // namespace modEntryChecks
