#include "platform/runtime/DelimitedText.h"

namespace runtime {

namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

bool NeedsQuotes(const QString& cell)
{
    for (const QChar c : cell)
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    return !cell.isEmpty() && (IsBlank(cell.front()) || IsBlank(cell.back()));
}

} // namespace

QString CsvField(const QString& cell, bool alwaysQuoted)
{
    if (!alwaysQuoted && !NeedsQuotes(cell))
        return cell;
    QString field;
    field.reserve(cell.size() + 2);
    field += QLatin1Char('"');
    for (const QChar c : cell) {
        if (c == QLatin1Char('"'))
            field += QLatin1Char('"');
        field += c;
    }
    field += QLatin1Char('"');
    return field;
}

QString CsvLine(const QStringList& cells, bool firstAlwaysQuoted)
{
    QString line;
    for (int c = 0; c < cells.size(); ++c) {
        if (c > 0)
            line += QLatin1Char(',');
        line += CsvField(cells[c], firstAlwaysQuoted && c == 0);
    }
    return line;
}

} // namespace runtime
