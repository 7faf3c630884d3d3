#include "app/workspace/tables/modDatabaseOperations_DisplayValues.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberText.h"

#include <stdexcept>

namespace modDatabaseOperations {

QString StoredNumberText(double value)
{
    return runtime::NumberToText(value);
}

QString StoredLongText(long value)
{
    return QString::number(value);
}

QString StoredBooleanText(bool value)
{
    return runtime::BooleanToText(value);
}

bool ReadStoredNumber(const QString& text, double& value)
{
    double parsed = 0;
    if (runtime::TryParseNumber(text, parsed)) {
        value = parsed;
        return true;
    }
    // A lone comma can only be a decimal separator: the general form has no grouping.
    if (text.count(QLatin1Char(',')) == 1 && !text.contains(QLatin1Char('.'))) {
        QString pointed = text;
        pointed.replace(QLatin1Char(','), QLatin1Char('.'));
        if (runtime::TryParseNumber(pointed, parsed)) {
            value = parsed;
            return true;
        }
    }
    return false;
}

bool ReadStoredLong(const QString& text, long& value)
{
    double parsed = 0;
    if (!ReadStoredNumber(text, parsed))
        return false;
    try {
        value = runtime::CLng(parsed);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool ReadStoredBoolean(const QString& text, bool& value)
{
    bool ok = false;
    const bool parsed = runtime::TextToBoolean(text, &ok);
    if (ok)
        value = parsed;
    return ok;
}

dao::Field DisplayTextField(const QString& name)
{
    return modTableBuilder::TextField(name, true);
}

bool FindRow(dao::Recordset& rs, long row)
{
    rs.Seek(QStringLiteral("="), {dao::Value(row)});
    return !rs.NoMatch();
}

std::optional<QString> CellText(const dao::Recordset& rs, const QString& field)
{
    const dao::Value value = rs.Fields(field).Value();
    if (value.isNull())
        return std::nullopt;
    return value.toString();
}

} // namespace modDatabaseOperations
