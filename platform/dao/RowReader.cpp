#include "platform/dao/RowReader.h"

#include "platform/dao/Connection.h"

#include <sqlite3.h>

namespace dao {

RowReader::RowReader(const Database& db, const QString& sql, const std::vector<dao::Value>& params)
    : conn_(db.conn_)
{
    detail::Connection& conn = db.connection();
    const JetSql::Statement st = conn.translated(sql);
    if (st.kind != JetSql::Kind::Select)
        throw DaoError(err::InvalidArgument, QStringLiteral("Only a SELECT query can be read row by row: %1").arg(sql));
    statement_ = std::make_unique<detail::StatementLease>(conn.statement(st.sql));
    detail::Statement& query = **statement_;
    query.bindAll(params);
    for (int i = 0; i < query.columnCount(); ++i)
        types_.push_back(query.declaredType(i));
}

RowReader::~RowReader() = default;

bool RowReader::Next()
{
    // SQLite would run the query again after its last row.
    if (done_)
        return false;
    done_ = !(*statement_)->step();
    return !done_;
}

int RowReader::ColumnCount() const
{
    return int(types_.size());
}

RowReader::Storage RowReader::StorageOf(int column) const
{
    switch (sqlite3_column_type((*statement_)->handle(), column)) {
    case SQLITE_INTEGER: return Storage::Integer;
    case SQLITE_FLOAT: return Storage::Double;
    case SQLITE_TEXT: return Storage::Text;
    case SQLITE_BLOB: return Storage::Blob;
    default: return Storage::Null;
    }
}

qint64 RowReader::Integer(int column) const
{
    return sqlite3_column_int64((*statement_)->handle(), column);
}

double RowReader::Double(int column) const
{
    return sqlite3_column_double((*statement_)->handle(), column);
}

std::string_view RowReader::Text(int column) const
{
    sqlite3_stmt* stmt = (*statement_)->handle();
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!p)
        return {};
    return {p, std::size_t(sqlite3_column_bytes(stmt, column))};
}

dao::Value RowReader::Value(int column) const
{
    if (column < 0 || column >= ColumnCount())
        throw DaoError(err::ItemNotFound, QStringLiteral("Item %1 not found in this collection.").arg(column));
    return (*statement_)->value(column, types_[std::size_t(column)]);
}

}  // namespace dao
