#include "platform/dao/Connection.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Schema.h"
#include "platform/runtime/Progress.h"

#include <QRegularExpression>
#include <sqlite3.h>
#include <limits>

namespace dao::detail {

namespace {

QString utf8(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

QString afterPrefix(const QString& msg, const QString& prefix)
{
    return msg.mid(prefix.size()).trimmed();
}

DaoError mapError(sqlite3* db, const QString& context)
{
    const int ext = sqlite3_extended_errcode(db);
    const QString msg = utf8(sqlite3_errmsg(db));
    const QString where = context.isEmpty() ? msg : QStringLiteral("%1 (%2)").arg(msg, context);
    switch (ext & 0xff) {
    case SQLITE_CONSTRAINT:
        if (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY)
            return DaoError(err::DuplicateKey,
                            QStringLiteral("The change would create duplicate values in an index or primary key: %1.")
                                .arg(where));
        if (ext == SQLITE_CONSTRAINT_NOTNULL)
            return DaoError(err::NullInPrimaryKey,
                            QStringLiteral("Index or primary key cannot contain a Null value: %1.").arg(where));
        if (ext == SQLITE_CONSTRAINT_CHECK && msg.contains(QLatin1String("zero-length:")))
            return DaoError(err::ZeroLengthNotAllowed,
                            QStringLiteral("Field '%1' cannot be a zero-length string.")
                                .arg(msg.section(QLatin1String("zero-length:"), 1)));
        if (ext == SQLITE_CONSTRAINT_CHECK && msg.contains(QLatin1String("size:")))
            return DaoError(err::FieldTooSmall,
                            QStringLiteral("The field '%1' is too small to accept the amount of data.")
                                .arg(msg.section(QLatin1String("size:"), 1)));
        return DaoError(err::EngineError, where);
    case SQLITE_READONLY:
        return DaoError(err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only: %1.").arg(where));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DaoError(err::RecordLocked, QStringLiteral("Could not update; currently locked: %1.").arg(where));
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return DaoError(err::UnrecognizedFormat, QStringLiteral("Unrecognized or damaged database format: %1.").arg(where));
    case SQLITE_CANTOPEN:
        return DaoError(err::CannotOpenFile, QStringLiteral("Cannot open the database file: %1.").arg(where));
    case SQLITE_IOERR:
    case SQLITE_FULL:
        return DaoError(err::DiskError, QStringLiteral("Disk or file error: %1.").arg(where));
    default: break;
    }
    if (msg.startsWith(QLatin1String("no such table:")))
        return DaoError(err::NoSuchTable, QStringLiteral("The database engine could not find the object '%1'.")
                                              .arg(afterPrefix(msg, QStringLiteral("no such table:"))));
    if (msg.startsWith(QLatin1String("no such column:")))
        return DaoError(err::UnknownName, QStringLiteral("Unknown field name '%1' in the statement.")
                                              .arg(afterPrefix(msg, QStringLiteral("no such column:"))));
    if (msg.startsWith(QLatin1String("table ")) && msg.endsWith(QLatin1String("already exists")))
        return DaoError(err::TableExists, QStringLiteral("Table already exists: %1.").arg(where));
    if (msg.startsWith(QLatin1String("index ")) && msg.endsWith(QLatin1String("already exists")))
        return DaoError(err::IndexExists, QStringLiteral("Index already exists: %1.").arg(where));
    if (msg.startsWith(QLatin1String("duplicate column name")))
        return DaoError(err::FieldDefinedTwice, QStringLiteral("Cannot define field more than once: %1.").arg(where));
    if (msg.contains(QLatin1String("syntax error")) || msg.startsWith(QLatin1String("near ")))
        return DaoError(err::SyntaxError, QStringLiteral("Syntax error in the statement: %1.").arg(where));
    return DaoError(err::EngineError, where);
}

std::optional<QDateTime> storedDate(const QString& text)
{
    static const QRegularExpression stored(QStringLiteral(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}(\.\d{1,3})?$)"));
    if (!stored.match(text).hasMatch())
        return std::nullopt;
    return parseDateText(text);
}

// The text narrowed into memory of SQLite's allocator (for it to free), or null when the text
// is not all ASCII or the memory is not there.
char* asciiCopy(const QString& text)
{
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    char16_t any = 0;
    for (qsizetype i = 0; i < size; ++i)
        any |= units[i];
    if (any >= 0x80)
        return nullptr;
    char* copy = static_cast<char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(size) + 1));
    if (!copy)
        return nullptr;
    for (qsizetype i = 0; i < size; ++i)
        copy[i] = static_cast<char>(units[i]);
    copy[size] = 0;
    return copy;
}

Value integerValue(qint64 i)
{
    return Value(static_cast<long long>(i));
}

}  // namespace

QString dateStorageText(const QDateTime& dt)
{
    QString s = dt.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
                + dt.time().toString(QStringLiteral("HH:mm:ss"));
    if (dt.time().msec() != 0)
        s += dt.time().toString(QStringLiteral(".zzz"));
    return s;
}

void checkObjectName(const QString& name, const char* what)
{
    bool ok = !name.isEmpty() && name.size() <= 64 && !name.at(0).isSpace();
    for (QChar c : name)
        if (c.unicode() < 32 || QStringLiteral(".!`[]").contains(c))
            ok = false;
    if (!ok)
        throw DaoError(err::InvalidName,
                       QStringLiteral("'%1' is not a valid %2 name: names have 1 to 64 characters, do not begin with a "
                                      "blank and contain none of . ! ` [ ] or control characters.")
                           .arg(name, QLatin1String(what)));
}

QString foldedName(const QString& name)
{
    QString folded = name;
    for (QChar& c : folded)
        if (c.unicode() < 128)
            c = c.toLower();
    return folded;
}

bool sameName(const QString& a, const QString& b)
{
    // SQLite folds only ASCII letters in names; matching the same way keeps the layer and
    // the SQL it writes agreeing on which names are the same.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a.at(i), y = b.at(i);
        if (x.unicode() < 128)
            x = x.toLower();
        if (y.unicode() < 128)
            y = y.toLower();
        if (x != y)
            return false;
    }
    return true;
}

// ---- Statement ----------------------------------------------------------------------

Statement::Statement(const Connection& conn, const QString& sql) : conn_(conn)
{
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(conn.db(), text.constData(), static_cast<int>(text.size()), &stmt_, &tail) != SQLITE_OK)
        conn.raise();
    if (!stmt_)
        throw DaoError(err::SyntaxError, QStringLiteral("The statement is empty."));
    if (tail && !QString::fromUtf8(tail).trimmed().isEmpty()) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DaoError(err::TrailingCharacters,
                       QStringLiteral("Characters found after end of SQL statement: %1").arg(QString::fromUtf8(tail)));
    }
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

void Statement::bind(int position, const Value& value)
{
    int rc = SQLITE_OK;
    switch (value.type()) {
    case ValueType::Null: rc = sqlite3_bind_null(stmt_, position); break;
    case ValueType::Boolean: rc = sqlite3_bind_int(stmt_, position, value.toBool() ? -1 : 0); break;
    case ValueType::Integer:
    case ValueType::Long: rc = sqlite3_bind_int(stmt_, position, value.toLong()); break;
    case ValueType::Double: rc = sqlite3_bind_double(stmt_, position, value.toDouble()); break;
    case ValueType::Text:
    case ValueType::Date: {
        const QString text = value.type() == ValueType::Date ? dateStorageText(value.toDate()) : value.toString();
        // A zero-length text must stay text, never become Null.
        if (text.isEmpty()) {
            rc = sqlite3_bind_text(stmt_, position, "", 0, SQLITE_STATIC);
            break;
        }
        // Bulk inserts bind millions of texts: ASCII text is narrowed straight into a buffer
        // SQLite takes over (one allocation, no second copy); other text is converted first.
        if (char* owned = asciiCopy(text)) {
            rc = sqlite3_bind_text64(stmt_, position, owned, static_cast<sqlite3_uint64>(text.size()), sqlite3_free,
                                     SQLITE_UTF8);
            break;
        }
        const QByteArray utf8Text = text.toUtf8();
        rc = sqlite3_bind_text(stmt_, position, utf8Text.constData(), static_cast<int>(utf8Text.size()),
                               SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc == SQLITE_RANGE)
        throw DaoError(err::InvalidArgument,
                       QStringLiteral("The statement has fewer parameters than values given (%1).").arg(position));
    if (rc != SQLITE_OK)
        conn_.raise();
}

void Statement::bindAll(const std::vector<Value>& values, int firstPosition)
{
    const int expected = sqlite3_bind_parameter_count(stmt_) - firstPosition + 1;
    if (static_cast<int>(values.size()) != expected)
        throw DaoError(err::InvalidArgument, QStringLiteral("The statement takes %1 parameter(s); %2 given.")
                                                 .arg(expected)
                                                 .arg(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
        bind(firstPosition + static_cast<int>(i), values[i]);
}

bool Statement::step()
{
    // Between two steps, never inside one: a long retrieval keeps the windows painted.
    runtime::Pulse();
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    DaoError failure = conn_.error();
    sqlite3_reset(stmt_);
    // A failed statement may have undone schema changes along with the rest.
    conn_.forgetSchema();
    throw failure;
}

void Statement::reset()
{
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int column) const
{
    return utf8(sqlite3_column_name(stmt_, column));
}

std::optional<FieldType> Statement::declaredType(int column) const
{
    return fieldTypeFromDeclaration(utf8(sqlite3_column_decltype(stmt_, column)));
}

QString Statement::originTable(int column) const
{
    return utf8(sqlite3_column_table_name(stmt_, column));
}

QString Statement::originColumn(int column) const
{
    return utf8(sqlite3_column_origin_name(stmt_, column));
}

bool Statement::columnIsNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

qint64 Statement::columnInt64(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

Value Statement::value(int column, std::optional<FieldType> type) const
{
    const int storage = sqlite3_column_type(stmt_, column);
    if (storage == SQLITE_NULL)
        return Value();
    Value raw;
    if (storage == SQLITE_INTEGER) {
        raw = integerValue(sqlite3_column_int64(stmt_, column));
    } else if (storage == SQLITE_FLOAT) {
        raw = Value(sqlite3_column_double(stmt_, column));
    } else {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        const int size = sqlite3_column_bytes(stmt_, column);
        // Text in the stored date form is a date wherever a date may be read.
        if (!type || *type == FieldType::Date)
            if (auto d = storedFormDate(p, size))
                return Value(*d);
        raw = Value(QString::fromUtf8(p, size));
    }
    if (!type) {
        if (raw.type() == ValueType::Text)
            if (auto d = storedDate(raw.toString()))
                return Value(*d);
        return raw;
    }
    // A value written by plain SQL may not fit its field's type; it is then returned as
    // stored rather than lost.
    try {
        if (*type == FieldType::Date && raw.type() == ValueType::Text) {
            if (auto d = parseDateText(raw.toString()))
                return Value(*d);
            return raw;
        }
        if (*type == FieldType::Long && raw.type() == ValueType::Double)
            return raw;
        return raw.convertedTo(valueTypeOf(*type));
    } catch (const DaoError&) {
        return raw;
    }
}

// ---- StatementLease -----------------------------------------------------------------

StatementLease::StatementLease(std::shared_ptr<Slot> slot) : slot_(std::move(slot))
{
    slot_->lent = true;
}

StatementLease::~StatementLease()
{
    if (!slot_)
        return;  // moved from
    slot_->statement->reset();
    slot_->lent = false;
}

// ---- Connection ---------------------------------------------------------------------

namespace {
// Enough for every statement a building or opening procedure repeats; the cache is
// emptied when it is full (leases keep their statements).
constexpr qsizetype kCachedStatements = 64;
constexpr qsizetype kCachedTranslations = 256;
constexpr qsizetype kCachedSchemaNames = 1024;
}  // namespace

Connection::Connection(sqlite3* db, const QString& path, bool readOnly) : db_(db), path_(path), readOnly_(readOnly) {}

Connection::~Connection()
{
    close();
}

sqlite3* Connection::db() const
{
    if (!db_)
        throw DaoError(err::ObjectClosed, QStringLiteral("Object invalid or no longer set: the database is closed."));
    return db_;
}

void Connection::close()
{
    if (!db_)
        return;
    // Statements still held by recordsets keep the handle alive until they finish; an
    // open transaction is rolled back.
    statements_.clear();
    cookieQuery_.reset();
    forgetSchema();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    depth_ = 0;
}

void Connection::raise(const QString& context) const
{
    throw mapError(db(), context);
}

DaoError Connection::error(const QString& context) const
{
    return mapError(db(), context);
}

int Connection::exec(const QString& sql, const std::vector<Value>& params) const
{
    const StatementLease st = statement(sql);
    st->bindAll(params);
    while (st->step()) {
    }
    return sqlite3_changes(db_);
}

StatementLease Connection::statement(const QString& sql) const
{
    db();
    auto found = statements_.constFind(sql);
    if (found != statements_.constEnd() && !found.value()->lent) {
        StatementLease::Slot& slot = *found.value();
        slot.statement->reset();
        // SQLite prepares a statement again when it next steps after a schema change, but
        // names and types of its columns read before that would be the old ones.
        if (slot.statement->columnCount() > 0 && slot.schemaCookie != schemaCookie()) {
            slot.statement = std::make_unique<Statement>(*this, sql);
            slot.schemaCookie = schemaCookie();
        }
        return StatementLease(found.value());
    }
    auto slot = std::make_shared<StatementLease::Slot>();
    slot->statement = std::make_unique<Statement>(*this, sql);
    if (slot->statement->columnCount() > 0)
        slot->schemaCookie = schemaCookie();
    if (found == statements_.constEnd()) {
        if (statements_.size() >= kCachedStatements)
            statements_.clear();
        statements_.insert(sql, slot);
    }
    return StatementLease(slot);
}

JetSql::Statement Connection::translated(const QString& jetSql) const
{
    auto found = translations_.constFind(jetSql);
    if (found != translations_.constEnd())
        return found.value();
    JetSql::Statement st = JetSql::translate(jetSql);
    if (translations_.size() >= kCachedTranslations)
        translations_.clear();
    translations_.insert(jetSql, st);
    return st;
}

qint64 Connection::schemaCookie() const
{
    if (!cookieQuery_)
        cookieQuery_ = std::make_unique<Statement>(*this, QStringLiteral("PRAGMA schema_version"));
    const qint64 cookie = cookieQuery_->step() ? cookieQuery_->columnInt64(0) : 0;
    cookieQuery_->reset();
    return cookie;
}

Connection::SchemaMemo& Connection::schemaMemo() const
{
    const qint64 cookie = schemaCookie();
    if (cookie != schemaCookie_ || schema_.tables.size() >= kCachedSchemaNames) {
        forgetSchema();
        schemaCookie_ = cookie;
    }
    return schema_;
}

void Connection::forgetSchema() const
{
    schema_.tables.clear();
    schema_.infos.clear();
    schemaCookie_ = -1;
    // After a rollback the cookie can come back to a number an undone schema had.
    for (const auto& slot : std::as_const(statements_))
        slot->schemaCookie = -1;
}

qint64 Connection::changeStamp() const
{
    return sqlite3_total_changes64(db());
}

void Connection::beginTransaction()
{
    exec(QStringLiteral("SAVEPOINT %1").arg(JetSql::quoteName(QStringLiteral("plexa%1").arg(depth_ + 1))));
    ++depth_;
}

void Connection::commitTransaction()
{
    if (depth_ == 0)
        throw DaoError(err::NoTransaction, QStringLiteral("Commit or rollback without a transaction begun."));
    exec(QStringLiteral("RELEASE %1").arg(JetSql::quoteName(QStringLiteral("plexa%1").arg(depth_))));
    --depth_;
}

void Connection::rollbackTransaction()
{
    if (depth_ == 0)
        throw DaoError(err::NoTransaction, QStringLiteral("Commit or rollback without a transaction begun."));
    const QString name = JetSql::quoteName(QStringLiteral("plexa%1").arg(depth_));
    forgetSchema();
    exec(QStringLiteral("ROLLBACK TO %1").arg(name));
    exec(QStringLiteral("RELEASE %1").arg(name));
    --depth_;
}

Atomic::Atomic(Connection& conn) : conn_(conn)
{
    conn_.beginTransaction();
}

Atomic::~Atomic()
{
    if (done_ || !conn_.isOpen())
        return;
    try {
        conn_.rollbackTransaction();
    } catch (const DaoError&) {
        // The connection reports the first failure already; a failed rollback adds nothing.
    }
}

void Atomic::commit()
{
    conn_.commitTransaction();
    done_ = true;
}

}  // namespace dao::detail
