#pragma once

// Internal to the database layer: the SQLite connection shared by a Database and the
// recordsets and table definitions opened from it.

#include "platform/dao/DaoError.h"
#include "platform/dao/Field.h"
#include "platform/dao/Value.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dao::detail {

class Connection;

// A prepared statement; the SQL is SQLite's dialect already.
class Statement {
public:
    Statement(const Connection& conn, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int position, const Value& value);  // 1-based
    void bindAll(const std::vector<Value>& values, int firstPosition = 1);
    bool step();  // true while a row is ready
    void reset();
    int columnCount() const;
    QString columnName(int column) const;
    std::optional<FieldType> declaredType(int column) const;
    QString originTable(int column) const;
    QString originColumn(int column) const;
    bool columnIsNull(int column) const;
    qint64 columnInt64(int column) const;
    // The column of the current row as a value of the field type; a column without a
    // declared type keeps SQLite's own type, and text holding a stored date is a Date.
    Value value(int column, std::optional<FieldType> type) const;
    sqlite3_stmt* handle() const { return stmt_; }

private:
    const Connection& conn_;
    sqlite3_stmt* stmt_ = nullptr;
};

class Connection {
public:
    Connection(sqlite3* db, const QString& path, bool readOnly);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* db() const;  // raises 3420 once closed
    const QString& path() const { return path_; }
    bool readOnly() const { return readOnly_; }
    bool isOpen() const { return db_ != nullptr; }
    void close();

    [[noreturn]] void raise(const QString& context = QString()) const;
    DaoError error(const QString& context = QString()) const;  // the last SQLite error, numbered

    // Runs one statement to its end; returns the rows it changed.
    int exec(const QString& sql, const std::vector<Value>& params = {}) const;
    // Grows with every row any statement of this connection changes.
    qint64 changeStamp() const;

    int transactionDepth() const { return depth_; }
    void beginTransaction();
    void commitTransaction();
    void rollbackTransaction();

private:
    sqlite3* db_;
    QString path_;
    bool readOnly_;
    int depth_ = 0;
};

// Makes a group of statements all-or-nothing, inside any transaction already open.
class Atomic {
public:
    explicit Atomic(Connection& conn);
    ~Atomic();
    void commit();

private:
    Connection& conn_;
    bool done_ = false;
};

// Text a Date value is stored as; ordered like the dates it stands for.
QString dateStorageText(const QDateTime& dt);

// The text of a database object's name a caller gave, refused as Jet refuses it (3125):
// empty, longer than 64 characters, a leading blank, or one of . ! ` [ ] or a control
// character.
void checkObjectName(const QString& name, const char* what);

bool sameName(const QString& a, const QString& b);

}  // namespace dao::detail
