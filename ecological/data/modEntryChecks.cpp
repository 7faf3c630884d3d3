#include "ecological/data/modEntryChecks.h"

#include "platform/runtime/NumberText.h"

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

EntryCheck Rejected(const QString& replacement, const QString& message)
{
    return EntryCheck{replacement, false, message};
}

}  // namespace

EntryCheck ValidateNonNegativeEntry(const QString& text, const QString& label)
{
    if (IsBlank(text))
        return EntryCheck{text};
    const std::optional<double> value = EntryNumber(text);
    if (!value || *value < 0)
        return Rejected(QString(), label + QStringLiteral(" value is non-numeric or less than zero.  It has been reset "
                                                          "to a blank value.  Either enter a positive value or, if "
                                                          "the value is unknown, leave it blank."));
    return EntryCheck{runtime::GeneralNumberText(*value)};
}

EntryCheck ValidateNumericEntry(const QString& text, const QString& label)
{
    if (IsBlank(text) || EntryNumber(text))
        return EntryCheck{text};
    return Rejected(QString(), label + QStringLiteral(" value is non-numeric.  It has been reset to a blank value.  "
                                                      "Either enter a positive value or, if the value is unknown, "
                                                      "leave it blank."));
}

EntryCheck ValidateFractionEntry(const QString& text, const QString& label)
{
    if (IsBlank(text))
        return EntryCheck{text};
    const std::optional<double> value = EntryNumber(text);
    if (!value || *value < 0 || *value > 1)
        return Rejected(QStringLiteral("0"),
                        label + QStringLiteral(" value is non-numeric or outside the range of zero to one.  It has "
                                               "been reset to zero.  Enter a positive value within the range of zero "
                                               "to one."));
    return EntryCheck{runtime::GeneralNumberText(*value)};
}

EntryCheck ValidateBoundedEntry(const QString& text, const QString& label, double maximum, const QString& units)
{
    if (IsBlank(text))
        return EntryCheck{text};
    const std::optional<double> value = EntryNumber(text);
    if (!value || *value < 0 || *value > maximum) {
        const QString range = BoundedRange(maximum, units);
        return Rejected(QString(), label + QStringLiteral(" value is non-numeric or outside the range of ") + range +
                                       QStringLiteral(".  It has been reset to a blank value.  Either enter a value "
                                                      "within the range of ") +
                                       range + QStringLiteral(" or, if the value is unknown, leave it blank."));
    }
    return EntryCheck{runtime::GeneralNumberText(*value)};
}

QString BoundedRange(double maximum, const QString& units)
{
    return QStringLiteral("0 to ") + runtime::GeneralNumberText(maximum) + QLatin1Char(' ') + units;
}

}  // namespace modEntryChecks
