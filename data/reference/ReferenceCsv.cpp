#include "data/reference/ReferenceCsv.h"

#include <QFile>

#include <algorithm>

namespace reference {

namespace {

// Splits the text into records of cells; quoted cells may hold commas, quotes and line breaks.
std::vector<QStringList> ParseRecords(const QString& text, const QString& path)
{
    std::vector<QStringList> records;
    QStringList record;
    QString cell;
    bool quoted = false;
    bool cellStarted = false;
    int line = 1;
    const auto endCell = [&] {
        record << cell;
        cell.clear();
        cellStarted = false;
    };
    const auto endRecord = [&] {
        endCell();
        if (!(record.size() == 1 && record.front().isEmpty()))
            records.push_back(record);
        record.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n')
                    ++line;
                cell += c;
            }
            continue;
        }
        if (c == u'"' && !cellStarted) {
            quoted = true;
            cellStarted = true;
        } else if (c == u',') {
            endCell();
        } else if (c == u'\n') {
            endRecord();
            ++line;
        } else if (c != u'\r') {
            cell += c;
            cellStarted = true;
        }
    }
    if (quoted)
        throw CsvError(QStringLiteral("%1: a quoted cell is not closed at the end of the file (line %2)")
                           .arg(path)
                           .arg(line)
                           .toStdString());
    if (!cell.isEmpty() || !record.isEmpty())
        endRecord();
    return records;
}

QString GroupPrefix(int group)
{
    return group == 1 ? QStringLiteral("source_") : QStringLiteral("source%1_").arg(group);
}

}  // namespace

QString CsvTable::Cell(std::size_t row, const QString& name) const
{
    const int column = Column(name);
    return column < 0 ? QString() : rows.at(row).at(column);
}

QStringList CsvTable::TableColumns() const
{
    QStringList columns;
    for (const QString& name : header)
        if (!IsSourceColumn(name))
            columns << name;
    return columns;
}

CsvTable ReadCsv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CsvError(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
    const std::vector<QStringList> records = ParseRecords(QString::fromUtf8(file.readAll()), path);
    if (records.empty())
        throw CsvError(QStringLiteral("%1: the file has no header line").arg(path).toStdString());
    CsvTable table;
    table.path = path;
    table.header = records.front();
    for (std::size_t r = 1; r < records.size(); ++r) {
        if (records[r].size() != table.header.size())
            throw CsvError(QStringLiteral("%1: record %2 has %3 cells, the header names %4 columns")
                               .arg(path)
                               .arg(r + 1)
                               .arg(records[r].size())
                               .arg(table.header.size())
                               .toStdString());
        table.rows.push_back(records[r]);
    }
    return table;
}

bool IsSourceColumn(const QString& name)
{
    return name.startsWith(QLatin1String("source"));
}

std::vector<SourceGroup> SourceGroups(const CsvTable& table, std::size_t row)
{
    std::vector<SourceGroup> groups;
    for (int group = 1;; ++group) {
        const QString prefix = GroupPrefix(group);
        if (table.Column(prefix + QStringLiteral("document")) < 0)
            break;
        SourceGroup g;
        g.document = table.Cell(row, prefix + QStringLiteral("document"));
        g.table = table.Cell(row, prefix + QStringLiteral("table"));
        g.edition = table.Cell(row, prefix + QStringLiteral("edition"));
        g.address = table.Cell(row, prefix + QStringLiteral("address"));
        const QString columns = table.Cell(row, prefix + QStringLiteral("columns"));
        if (!columns.isEmpty())
            g.columns = columns.split(u'|', Qt::SkipEmptyParts);
        groups.push_back(g);
    }
    return groups;
}

QStringList UnsourcedValues(const CsvTable& table, std::size_t row, const QStringList& valueColumns)
{
    const std::vector<SourceGroup> groups = SourceGroups(table, row);
    const auto complete = [](const SourceGroup& g) { return !g.document.isEmpty() && !g.address.isEmpty(); };
    QStringList named;
    for (std::size_t g = 1; g < groups.size(); ++g)
        named << groups[g].columns;
    QStringList unsourced;
    for (const QString& column : valueColumns) {
        if (table.Cell(row, column).isEmpty())
            continue;
        bool covered = false;
        for (std::size_t g = 0; g < groups.size() && !covered; ++g) {
            const bool covers = groups[g].columns.contains(column)
                                || (g == 0 && groups[g].columns.isEmpty() && !named.contains(column));
            covered = covers && complete(groups[g]);
        }
        if (!covered)
            unsourced << column;
    }
    return unsourced;
}

}  // namespace reference
