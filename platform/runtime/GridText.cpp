#include "platform/runtime/GridText.h"

#include "platform/runtime/Progress.h"

namespace runtime {

namespace {

bool EndsCell(const QString& text, qsizetype i)
{
    return i >= text.size() || text[i] == '\t' || text[i] == '\r' || text[i] == '\n';
}

// A quoted cell starting at text[start] (its opening quote): its content and the index just
// past its closing quote, or nothing when no closing quote is followed by a cell's end.
bool ReadQuoted(const QString& text, qsizetype start, QString& cell, qsizetype& next)
{
    QString content;
    for (qsizetype i = start + 1; i < text.size(); ++i) {
        if (text[i] != '"') {
            content += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '"') {
            content += '"';
            ++i;
            continue;
        }
        if (!EndsCell(text, i + 1))
            return false;
        cell = content;
        next = i + 1;
        return true;
    }
    return false;
}

} // namespace

QList<QStringList> ParseGridText(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool cellStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (cellStart && c == '"') {
            qsizetype next = 0;
            if (ReadQuoted(text, i, cell, next)) {
                i = next - 1;
                cellStart = false;
                continue;
            }
        }
        cellStart = false;
        if (c == '\t') {
            row << cell;
            cell.clear();
            cellStart = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            row << cell;
            cell.clear();
            rows << row;
            row.clear();
            cellStart = true;
        } else {
            cell += c;
        }
    }
    // A row is pending unless the text ended with a line end (or is empty).
    const bool endsWithBreak = cellStart && (text.endsWith('\r') || text.endsWith('\n'));
    if (!text.isEmpty() && !endsWithBreak) {
        row << cell;
        rows << row;
    }
    return rows;
}

QString GridTextCell(const QString& cell)
{
    const bool quoted = cell.contains('\t') || cell.contains('\r') || cell.contains('\n') || cell.startsWith('"');
    if (!quoted)
        return cell;
    QString doubled = cell;
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return '"' + doubled + '"';
}

QString GridTextRow(const QStringList& cells)
{
    QStringList out;
    out.reserve(cells.size());
    for (const QString& cell : cells)
        out << GridTextCell(cell);
    return out.join('\t');
}

QString GridTextOfBlock(int rows, int columns, const std::function<QString(int row, int column)>& cell)
{
    QString text;
    QStringList cells;
    for (int r = 0; r < rows; ++r) {
        // A whole grid of millions of rows takes seconds: the windows are kept painted.
        runtime::Pulse();
        cells.clear();
        for (int c = 0; c < columns; ++c)
            cells << cell(r, c);
        text += GridTextRow(cells) + QLatin1Char('\n');
    }
    return text;
}

} // namespace runtime
