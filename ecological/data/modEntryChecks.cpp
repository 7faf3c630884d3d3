#include "ecological/data/modEntryChecks.h"

#include "platform/runtime/NumberText.h"

#include <cmath>
#include <optional>

namespace modEntryChecks {

namespace {

// The entry as a decimal number (either exponent letter), or nothing.
std::optional<double> EntryNumber(const QString& text)
{
    double value = 0;
    if (runtime::TryParseNumber(text.trimmed().toUpper(), value))
        return value;
    return std::nullopt;
}

bool IsBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// "a, b or c"
QString Listed(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" or ") +
           items.last();
}

QString RefusalAdvice(const ValueRange& range)
{
    switch (range.kind) {
    case ValueRange::Kind::Fraction:
        return QStringLiteral("It has been reset to zero.  Enter a positive value within the range of zero to one.");
    case ValueRange::Kind::Bounded:
    case ValueRange::Kind::Codes:
        return QStringLiteral("It has been reset to a blank value.  Either enter a value within the range of ") +
               RangeText(range) + QStringLiteral(" or, if the value is unknown, leave it blank.");
    default:
        return QStringLiteral("It has been reset to a blank value.  Either enter a positive value or, if the value "
                              "is unknown, leave it blank.");
    }
}

}  // namespace

ValueRange AnyNumber()
{
    return {};
}

ValueRange NonNegative()
{
    ValueRange range;
    range.kind = ValueRange::Kind::NonNegative;
    return range;
}

ValueRange Fraction()
{
    ValueRange range;
    range.kind = ValueRange::Kind::Fraction;
    range.most = 1;
    return range;
}

ValueRange Bounded(double least, double most, const QString& units, const QString& hint)
{
    ValueRange range;
    range.kind = ValueRange::Kind::Bounded;
    range.least = least;
    range.most = most;
    range.units = units;
    range.hint = hint;
    return range;
}

ValueRange Codes(const QStringList& codeNames)
{
    ValueRange range;
    range.kind = ValueRange::Kind::Codes;
    range.most = double(codeNames.size() - 1);
    range.codeNames = codeNames;
    return range;
}

bool InRange(const ValueRange& range, double value)
{
    switch (range.kind) {
    case ValueRange::Kind::AnyNumber: return std::isfinite(value);
    case ValueRange::Kind::NonNegative: return value >= 0 && std::isfinite(value);
    case ValueRange::Kind::Codes:
        if (value != std::floor(value))
            return false;
        [[fallthrough]];
    default: return value >= range.least && value <= range.most;
    }
}

QString RangeText(const ValueRange& range)
{
    switch (range.kind) {
    case ValueRange::Kind::AnyNumber: return QStringLiteral("any number");
    case ValueRange::Kind::NonNegative: return QStringLiteral("0 or more");
    case ValueRange::Kind::Codes: {
        QStringList codes;
        for (qsizetype code = 0; code < range.codeNames.size(); ++code)
            codes << QString::number(code);
        return Listed(codes) + QStringLiteral(" (") + Listed(range.codeNames) + QLatin1Char(')');
    }
    default: {
        QString text = runtime::GeneralNumberText(range.least) + QStringLiteral(" to ") +
                       runtime::GeneralNumberText(range.most);
        if (!range.units.isEmpty())
            text += QLatin1Char(' ') + range.units;
        return text;
    }
    }
}

QString OutsideRangeWords(const ValueRange& range)
{
    switch (range.kind) {
    case ValueRange::Kind::AnyNumber: return QStringLiteral("not a number");
    case ValueRange::Kind::NonNegative: return QStringLiteral("less than zero");
    case ValueRange::Kind::Fraction: return QStringLiteral("outside the range of zero to one");
    case ValueRange::Kind::Codes: return QStringLiteral("not one of ") + RangeText(range);
    default: return QStringLiteral("outside the range of ") + RangeText(range);
    }
}

EntryCheck ValidateEntry(const QString& text, const QString& label, const ValueRange& range)
{
    if (IsBlank(text))
        return EntryCheck{text};
    const std::optional<double> value = EntryNumber(text);
    if (range.kind == ValueRange::Kind::AnyNumber) {
        if (value)
            return EntryCheck{text};
        return EntryCheck{QString(), false,
                          label + QStringLiteral(" value is non-numeric.  It has been reset to a blank value.  "
                                                 "Either enter a positive value or, if the value is unknown, leave "
                                                 "it blank.")};
    }
    if (value && InRange(range, *value))
        return EntryCheck{runtime::GeneralNumberText(*value)};
    QString message = label + QStringLiteral(" value is non-numeric or ") + OutsideRangeWords(range) +
                      QStringLiteral(".  ") + RefusalAdvice(range);
    if (!range.hint.isEmpty())
        message += QStringLiteral("  ") + range.hint + QLatin1Char('.');
    const QString replacement = range.kind == ValueRange::Kind::Fraction ? QStringLiteral("0") : QString();
    return EntryCheck{replacement, false, message};
}

EntryCheck ValidateNonNegativeEntry(const QString& text, const QString& label)
{
    return ValidateEntry(text, label, NonNegative());
}

EntryCheck ValidateNumericEntry(const QString& text, const QString& label)
{
    return ValidateEntry(text, label, AnyNumber());
}

EntryCheck ValidateFractionEntry(const QString& text, const QString& label)
{
    return ValidateEntry(text, label, Fraction());
}

}  // namespace modEntryChecks
