#pragma once

#include "platform/dao/Database.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

struct sqlite3_context;

namespace dao {

// The value of one column of the current row of a RowSource.
class ColumnValue {
public:
    explicit ColumnValue(sqlite3_context* context) : context_(context) {}
    void SetNull();
    void SetInteger(qint64 value);
    void SetDouble(double value);
    // Text in UTF-8, read where it lies: the bytes must stay put until the source moves on.
    void SetUtf8(QByteArrayView text);

private:
    sqlite3_context* context_;
};

// Rows the program makes, read as a table by one statement: appending many rows this way
// spares the cost a statement of its own has for each row. Next() moves to the next row
// (false at the end; it is called before the first), Value() gives a column of it (from 0),
// once or more, in any order. What either raises ends the statement and reaches the caller.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual bool Next() = 0;
    virtual void Value(int column, ColumnValue& value) = 0;
};

// Appends every row of source to tableName, column k of the source into fieldNames[k], with
// one INSERT ... SELECT; returns the rows added. Failures are raised as DaoError (what the
// source raised, as it raised it); inside a transaction the statement is undone as a whole.
long AppendRows(Database& db, const QString& tableName, const QStringList& fieldNames, RowSource& source);

}  // namespace dao
