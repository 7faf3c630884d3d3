#pragma once

// The checks of a parameter editor's text box before its value is stored, and the ranges they
// hold each parameter to. A blank box is accepted as it is (no value known). A rejected entry is
// replaced (emptied or set to 0) and the message, which names the parameter by its label, tells
// the user why. The exposure model reads a stored value through the same range, so a value that
// reached a table another way (an older workspace, a user's database) is refused there too.

#include <QString>
#include <QStringList>

namespace modEntryChecks {

// The values one parameter may take.
struct ValueRange {
    enum class Kind {
        AnyNumber,
        NonNegative,  // 0 or more
        Fraction,     // 0 to 1
        Bounded,      // least to most, in units
        Codes,        // a whole number from 0, one per meaning in codeNames
    };
    Kind kind = Kind::AnyNumber;
    double least = 0;
    double most = 0;
    QString units;
    QStringList codeNames;
    QString hint;  // said with the range, such as a unit conversion
};

ValueRange AnyNumber();
ValueRange NonNegative();
ValueRange Fraction();
ValueRange Bounded(double least, double most, const QString& units, const QString& hint = {});
ValueRange Codes(const QStringList& codeNames);

bool InRange(const ValueRange& range, double value);
// "0 to 0.001 kg/ cm^2", "0.0001 to 0.3", "0 to 1", "0 or more"; the codes with their meanings.
QString RangeText(const ValueRange& range);
// A number outside the range, in the words of the editor's message: "less than zero", "outside
// the range of zero to one", "outside the range of 0 to 0.001 kg/ cm^2", "not one of 0 or 1
// (Non-Volatile or Volatile)".
QString OutsideRangeWords(const ValueRange& range);

struct EntryCheck {
    QString text;     // what the box holds afterwards
    bool ok = true;   // false: the entry was rejected
    QString message;  // empty unless rejected
};

// The box's check for the range: a fraction that is refused becomes "0", anything else refused
// becomes blank; an accepted number is rewritten in its general text form, except under
// AnyNumber, which leaves it as typed. The range's hint ends a refusal's message.
EntryCheck ValidateEntry(const QString& text, const QString& label, const ValueRange& range);
EntryCheck ValidateNonNegativeEntry(const QString& text, const QString& label);
EntryCheck ValidateNumericEntry(const QString& text, const QString& label);
EntryCheck ValidateFractionEntry(const QString& text, const QString& label);

}  // namespace modEntryChecks
