#include "platform/dao/RowWriter.h"

#include "platform/dao/Connection.h"

#include <sqlite3.h>

namespace dao {

RowWriter::RowWriter(const Database& db, const QString& tableName, const QStringList& fieldNames)
    : conn_(db.conn_), fieldCount_(int(fieldNames.size()))
{
    detail::Connection& conn = db.connection();
    if (fieldNames.isEmpty())
        throw DaoError(err::InvalidArgument, QStringLiteral("Rows of %1 need at least one field.").arg(tableName));
    QStringList bracketed;
    QStringList marks;
    for (const QString& name : fieldNames) {
        bracketed << JetSql::bracket(name);
        marks << QStringLiteral("?");
    }
    const JetSql::Statement st = conn.translated(QStringLiteral("INSERT INTO ") + JetSql::bracket(tableName)
                                                 + QStringLiteral(" (") + bracketed.join(QStringLiteral(", "))
                                                 + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", "))
                                                 + QStringLiteral(")"));
    statement_ = std::make_unique<detail::StatementLease>(conn.statement(st.sql));
    buffers_.resize(std::size_t(fieldCount_));
}

RowWriter::~RowWriter() = default;

void RowWriter::check(int rc) const
{
    if (rc == SQLITE_RANGE)
        throw DaoError(err::InvalidArgument, QStringLiteral("The row has %1 field(s).").arg(fieldCount_));
    if (rc != SQLITE_OK)
        conn_->raise();
}

void RowWriter::SetNull(int field)
{
    check(sqlite3_bind_null((*statement_)->handle(), field + 1));
}

void RowWriter::SetInteger(int field, qint64 value)
{
    check(sqlite3_bind_int64((*statement_)->handle(), field + 1, value));
}

void RowWriter::SetDouble(int field, double value)
{
    check(sqlite3_bind_double((*statement_)->handle(), field + 1, value));
}

void RowWriter::SetText(int field, QStringView text)
{
    sqlite3_stmt* stmt = (*statement_)->handle();
    if (text.isEmpty()) {
        check(sqlite3_bind_text(stmt, field + 1, "", 0, SQLITE_STATIC));
        return;
    }
    // Most texts of a load are ASCII: narrowed into the field's own buffer, kept for the
    // next row, which SQLite reads in place when the row is inserted (no copy of its own).
    if (field < 0 || field >= fieldCount_)
        check(SQLITE_RANGE);
    QByteArray& buffer = buffers_[std::size_t(field)];
    const qsizetype size = text.size();
    const char16_t* units = text.utf16();
    char16_t any = 0;
    for (qsizetype i = 0; i < size; ++i)
        any |= units[i];
    if (any < 0x80) {
        buffer.resize(size);
        char* out = buffer.data();
        for (qsizetype i = 0; i < size; ++i)
            out[i] = char(units[i]);
    } else {
        buffer = text.toUtf8();
    }
    check(sqlite3_bind_text64(stmt, field + 1, buffer.constData(), sqlite3_uint64(buffer.size()), SQLITE_STATIC,
                              SQLITE_UTF8));
}

void RowWriter::SetUtf8(int field, QByteArrayView text)
{
    check(sqlite3_bind_text64((*statement_)->handle(), field + 1, text.isEmpty() ? "" : text.data(),
                              sqlite3_uint64(text.size()), SQLITE_STATIC, SQLITE_UTF8));
}

void RowWriter::Insert()
{
    detail::Statement& insert = **statement_;
    try {
        insert.step();
    } catch (...) {
        insert.reset();  // the failed row's values go with it
        throw;
    }
    insert.reset();
    ++written_;
}

}  // namespace dao
