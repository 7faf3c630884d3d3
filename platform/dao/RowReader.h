#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Value.h"

#include <QString>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace dao {

namespace detail {
class Connection;
class StatementLease;
}  // namespace detail

// The rows of a query (the engine's dialect, values as ? parameters) read once from start
// to end, each column as SQLite holds it: for walks over many rows that would otherwise
// make a Value, and for a text a QString, of every column of every row. Value(column) gives
// what a forward-only recordset would. Keeps the database open until destroyed.
//   dao::RowReader rows(db, "SELECT [Name], [TableIndexer] FROM [Original Data]");
//   while (rows.Next()) ... rows.Text(0) ... rows.Integer(1)
class RowReader {
public:
    enum class Storage { Null, Integer, Double, Text, Blob };

    RowReader(const Database& db, const QString& sql, const std::vector<dao::Value>& params = {});
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // The next row becomes the current one; false after the last, and from then on.
    bool Next();

    int ColumnCount() const;
    // The type the column's field was declared with; none for an expression.
    std::optional<FieldType> DeclaredType(int column) const { return types_.at(std::size_t(column)); }
    Storage StorageOf(int column) const;
    bool IsNull(int column) const { return StorageOf(column) == Storage::Null; }
    qint64 Integer(int column) const;
    double Double(int column) const;
    std::string_view Text(int column) const;  // UTF-8, valid until the next move
    dao::Value Value(int column) const;

private:
    std::shared_ptr<detail::Connection> conn_;
    std::unique_ptr<detail::StatementLease> statement_;
    std::vector<std::optional<FieldType>> types_;
    bool done_ = false;
};

}  // namespace dao
