#pragma once

// Internal to the database layer: the SQLite connection shared by a Database and the
// recordsets and table definitions opened from it.

#include "platform/dao/DaoError.h"
#include "platform/dao/Field.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Schema.h"
#include "platform/dao/Value.h"

#include <QHash>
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

// A statement of the connection's cache, lent to one user at a time and reset (its
// bindings cleared) when handed back. While lent, a second lease of the same SQL gets a
// statement of its own.
class StatementLease {
public:
    struct Slot {
        std::unique_ptr<Statement> statement;
        bool lent = false;
        qint64 schemaCookie = -1;  // a query's columns are those of the schema it was prepared under
    };
    explicit StatementLease(std::shared_ptr<Slot> slot);
    ~StatementLease();
    StatementLease(StatementLease&& other) noexcept = default;
    StatementLease(const StatementLease&) = delete;
    StatementLease& operator=(const StatementLease&) = delete;
    StatementLease& operator=(StatementLease&&) = delete;
    Statement& operator*() const { return *slot_->statement; }
    Statement* operator->() const { return slot_->statement.get(); }

private:
    std::shared_ptr<Slot> slot_;
};

class Connection {
public:
    Connection(sqlite3* db, const QString& path, bool readOnly);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* db() const;  // raises 3420 once closed
    const QString& path() const { return path_; }
    // The file the user named, where the connection reads a copy made of it.
    void showAs(const QString& path) { path_ = path; }
    bool readOnly() const { return readOnly_; }
    bool isOpen() const { return db_ != nullptr; }
    void close();

    [[noreturn]] void raise(const QString& context = QString()) const;
    DaoError error(const QString& context = QString()) const;  // the last SQLite error, numbered

    // Runs one statement to its end; returns the rows it changed.
    int exec(const QString& sql, const std::vector<Value>& params = {}) const;
    // A prepared statement for the SQL (SQLite's dialect), kept for the next caller: the
    // same statements are run many thousand times while a workspace is built.
    StatementLease statement(const QString& sql) const;
    // The engine's SQL translated, remembered by its text.
    JetSql::Statement translated(const QString& jetSql) const;

    // What the schema functions read, remembered until the schema changes (SQLite's schema
    // cookie moves), a transaction is rolled back or a statement fails.
    struct SchemaMemo {
        QHash<QString, std::optional<QString>> tables;  // by the name with ASCII letters folded
        QHash<QString, TableInfo> infos;
    };
    SchemaMemo& schemaMemo() const;
    void forgetSchema() const;
    // SQLite's schema cookie: it moves with every change of the schema.
    qint64 schemaCookie() const;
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
    mutable QHash<QString, std::shared_ptr<StatementLease::Slot>> statements_;
    mutable QHash<QString, JetSql::Statement> translations_;
    mutable SchemaMemo schema_;
    mutable std::unique_ptr<Statement> cookieQuery_;
    mutable qint64 schemaCookie_ = -1;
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

// Settings of the engine itself, made before its first connection starts it; every opening of
// a connection calls it.
void configureEngineOnce();

// Text a Date value is stored as; ordered like the dates it stands for.
QString dateStorageText(const QDateTime& dt);
// The date of text in exactly that stored form (UTF-8); nothing for any other text or a
// date that does not exist.
std::optional<QDateTime> storedFormDate(const char* utf8, qsizetype size);

// The text of a database object's name a caller gave, refused as Jet refuses it (3125):
// empty, longer than 64 characters, a leading blank, or one of . ! ` [ ] or a control
// character.
void checkObjectName(const QString& name, const char* what);

bool sameName(const QString& a, const QString& b);
// The name with ASCII letters in lower case: equal for names sameName matches.
QString foldedName(const QString& name);

}  // namespace dao::detail
