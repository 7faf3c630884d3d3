#pragma once

// The reference tables as they are kept in the repository: one CSV file per table, UTF-8, comma
// separated, double quotes around a cell that holds a comma or a quote (a quote doubled inside).
// The first line names the columns. A column whose name begins with "source" is not part of the
// table: it records where the values of the row were read. An empty cell is Null.
//
// Source groups: "source_document", "source_table", "source_edition", "source_address" and
// "source_columns" form the first group; "source2_..." the second, and so on. A group's
// "source_columns" names the value columns it covers, separated by "|"; the first group's may be
// empty, and it then covers every value column that no other group names.

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace reference {

// A CSV file that cannot be read or whose lines do not match its header.
class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CsvTable {
    QString path;
    QStringList header;
    std::vector<QStringList> rows;

    // The position of a column; -1 when the file has none of that name.
    int Column(const QString& name) const { return int(header.indexOf(name)); }
    // The cell of a row under a column name; empty when the file has no such column.
    QString Cell(std::size_t row, const QString& name) const;
    // The columns that belong to the table, in file order.
    QStringList TableColumns() const;
};

CsvTable ReadCsv(const QString& path);

bool IsSourceColumn(const QString& name);

struct SourceGroup {
    QString document;
    QString table;
    QString edition;
    QString address;
    QStringList columns;  // empty in the first group: the remaining value columns
};

std::vector<SourceGroup> SourceGroups(const CsvTable& table, std::size_t row);

// The value columns among valueColumns that hold a value in the row but are covered by no source
// group with a document and an address. Empty when every value of the row has its source.
QStringList UnsourcedValues(const CsvTable& table, std::size_t row, const QStringList& valueColumns);

}  // namespace reference
