#include "platform/dao/Database.h"

#include "platform/dao/AccessSource.h"
#include "platform/dao/Connection.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <sqlite3.h>
#include <unistd.h>

namespace dao {

namespace {

using detail::Connection;
using JetSql::quoteName;

const QByteArray kHeader("SQLite format 3\0", 16);
constexpr int kBusyTimeoutMs = 1000;

QString argText(sqlite3_value* v)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_text(ctx, utf8.isEmpty() ? "" : utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

// The dialect's Like (* ? # [..], letters without regard to case) in place of SQLite's.
void likeFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_int(ctx, JetSql::like(argText(argv[1]), argText(argv[0])) ? 1 : 0);
}

template <QString (QString::*Fn)() const &>
void caseFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    resultText(ctx, (argText(argv[0]).*Fn)());
}

void lenFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_int(ctx, static_cast<int>(argText(argv[0]).size()));
}

void nzFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_result_value(ctx, sqlite3_value_type(argv[0]) == SQLITE_NULL ? argv[1] : argv[0]);
}

void deleteFunctionBody(void* body)
{
    delete static_cast<Database::FunctionBody*>(body);
}

void registerFunctions(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "ucase", 1, flags, nullptr, caseFunction<&QString::toUpper>, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "lcase", 1, flags, nullptr, caseFunction<&QString::toLower>, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "len", 1, flags, nullptr, lenFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "nz", 2, flags, nullptr, nzFunction, nullptr, nullptr, nullptr);
}

void checkIsDatabase(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw DaoError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        throw DaoError(err::CannotOpenFile, QStringLiteral("Cannot open the file '%1': %2.")
                                                .arg(path, info.isDir() ? QStringLiteral("it is a folder") : file.errorString()));
    if (file.read(kHeader.size()) != kHeader || info.size() < 100)
        throw DaoError(err::UnrecognizedFormat, QStringLiteral("'%1' is not a database (unrecognized database format).").arg(path));
}

std::shared_ptr<Connection> openConnection(const QString& path, bool readOnly, bool create)
{
    detail::configureEngineOnce();
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    if (create)
        flags |= SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags | SQLITE_OPEN_EXRESCODE, nullptr);
    auto conn = std::make_shared<Connection>(db, path, readOnly);
    if (rc != SQLITE_OK)
        throw DaoError(err::CannotOpenFile, QStringLiteral("Cannot open the file '%1': %2.")
                                                .arg(path, QString::fromUtf8(sqlite3_errmsg(db))));
    if (!readOnly && sqlite3_db_readonly(db, "main") == 1)
        throw DaoError(err::CannotOpenFile,
                       QStringLiteral("Cannot open the file '%1' for writing: it is read-only.").arg(path));
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // A misspelt name in double quotes must be an error, not silently a string.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    registerFunctions(db);
    try {
        conn->exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const DaoError& e) {
        if (e.number() == err::RecordLocked)
            throw DaoError(err::FileInUse, QStringLiteral("Could not use '%1'; file already in use.").arg(path));
        throw;
    }
    return conn;
}

void removeFile(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// The fields of a new table for the columns of a query: declared types where the column
// is a field, else the type of the first row's value.
std::vector<Field> fieldsForQuery(const Connection& conn, detail::Statement& query)
{
    std::map<QString, detail::TableInfo> sources;
    std::vector<Field> fields;
    bool stepped = false, hasRow = false;
    for (int i = 0; i < query.columnCount(); ++i) {
        QString name = query.columnName(i);
        try {
            detail::checkObjectName(name, "field");
        } catch (const DaoError&) {
            name = QStringLiteral("Expr%1").arg(1000 + i);
        }
        Field field(name, FieldType::Text);
        field.SetAllowZeroLength(true);
        if (auto declared = query.declaredType(i)) {
            field = Field(name, *declared);
            field.SetAllowZeroLength(true);
            const QString table = query.originTable(i);
            if (!table.isEmpty()) {
                auto it = sources.find(table);
                if (it == sources.end())
                    it = sources.emplace(table, detail::tableInfo(conn, table)).first;
                for (const auto& f : it->second.fields)
                    if (detail::sameName(f.Name(), query.originColumn(i)))
                        field.SetSize(f.Size()).SetAllowZeroLength(f.AllowZeroLength()).SetAutoIncrement(f.AutoIncrement());
            }
        } else {
            if (!stepped) {
                hasRow = query.step();
                stepped = true;
            }
            if (hasRow) {
                const Value v = query.value(i, std::nullopt);
                switch (v.type()) {
                case ValueType::Long: field = Field(name, FieldType::Long); break;
                case ValueType::Double: field = Field(name, FieldType::Double); break;
                case ValueType::Date: field = Field(name, FieldType::Date); break;
                default: break;
                }
                field.SetAllowZeroLength(true);
            }
        }
        fields.push_back(field);
    }
    query.reset();
    bool counterKept = false;
    for (auto& f : fields) {
        if (f.AutoIncrement() && counterKept)
            f.SetAutoIncrement(false);
        counterKept = counterKept || f.AutoIncrement();
    }
    return fields;
}

}  // namespace

// Each connection is used by one thread at a time (see Database), so the engine's own locks
// only cost time: a lock around every call of a connection, and one around every allocation
// that counts the memory in use, which nothing here reads. The count is switched off before
// the first connection starts the engine.
void detail::configureEngineOnce()
{
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)configured;
}

// ---- TableDefs ----------------------------------------------------------------------

TableDef attachedTableDef(const std::shared_ptr<detail::Connection>& conn, const QString& name)
{
    const detail::TableInfo info = detail::tableInfo(*conn, name);
    TableDef t(info.name);
    t.fields_ = info.fields;
    t.indexes_ = info.indexes;
    t.conn_ = conn;
    return t;
}

TableDefs::TableDefs(std::shared_ptr<detail::Connection> conn) : conn_(std::move(conn))
{
    Refresh();
}

void TableDefs::Refresh()
{
    names_ = detail::userTableNames(*conn_);
}

bool TableDefs::Contains(const QString& name) const
{
    for (const auto& n : names_)
        if (detail::sameName(n, name))
            return true;
    return false;
}

TableDef TableDefs::Item(int position) const
{
    if (position < 0 || position >= Count())
        throw DaoError(err::ItemNotFound, QStringLiteral("Item %1 not found in this collection.").arg(position));
    return attachedTableDef(conn_, names_.at(position));
}

TableDef TableDefs::Item(const QString& name) const
{
    if (!Contains(name))
        throw DaoError(err::ItemNotFound, QStringLiteral("Item '%1' not found in this collection.").arg(name));
    return attachedTableDef(conn_, name);
}

void TableDefs::Append(const TableDef& table)
{
    detail::createTable(*conn_, table.Name(), table.Fields(), table.Indexes());
    Refresh();
}

void TableDefs::Delete(const QString& name)
{
    detail::dropTable(*conn_, name);
    Refresh();
}

// ---- Database -----------------------------------------------------------------------

Database::Database(std::shared_ptr<detail::Connection> conn) : conn_(std::move(conn)) {}

struct FunctionCallAccess {
    static FunctionCall make(sqlite3_context* ctx, int argc, sqlite3_value** argv)
    {
        return FunctionCall(ctx, argc, reinterpret_cast<void**>(argv));
    }
    static sqlite3_value* argument(const FunctionCall& call, int i)
    {
        if (i < 0 || i >= call.argc_)
            throw DaoError(err::InvalidArgument, QStringLiteral("The function has no argument %1.").arg(i + 1));
        return static_cast<sqlite3_value*>(call.argv_[i]);
    }
    static sqlite3_context* context(const FunctionCall& call) { return static_cast<sqlite3_context*>(call.context_); }
};

namespace {

void callFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // Nothing may unwind through SQLite: a failure becomes the statement's error.
    try {
        FunctionCall call = FunctionCallAccess::make(ctx, argc, argv);
        (*static_cast<Database::FunctionBody*>(sqlite3_user_data(ctx)))(call);
    } catch (const DaoError& e) {
        sqlite3_result_error(ctx, e.description().toUtf8().constData(), -1);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(ctx);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

}  // namespace

bool FunctionCall::IsNull(int argument) const
{
    return sqlite3_value_type(FunctionCallAccess::argument(*this, argument)) == SQLITE_NULL;
}

std::string_view FunctionCall::Text(int argument) const
{
    sqlite3_value* v = FunctionCallAccess::argument(*this, argument);
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    if (!p)
        return {};
    return {p, std::size_t(sqlite3_value_bytes(v))};
}

qint64 FunctionCall::Integer(int argument) const
{
    return sqlite3_value_int64(FunctionCallAccess::argument(*this, argument));
}

void FunctionCall::SetNull()
{
    sqlite3_result_null(FunctionCallAccess::context(*this));
}

void FunctionCall::SetDouble(double value)
{
    sqlite3_result_double(FunctionCallAccess::context(*this), value);
}

void FunctionCall::SetText(std::string_view utf8)
{
    sqlite3_result_text64(FunctionCallAccess::context(*this), utf8.empty() ? "" : utf8.data(), utf8.size(),
                          SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Database::CreateFunction(const QString& name, int argumentCount, FunctionBody body)
{
    Connection& conn = connection();
    auto* owned = new FunctionBody(std::move(body));
    // SQLite frees the body when the function is replaced or deleted, or the database
    // closes, and also when the registration itself fails.
    if (sqlite3_create_function_v2(conn.db(), name.toUtf8().constData(), argumentCount, SQLITE_UTF8, owned,
                                   callFunction, nullptr, nullptr, deleteFunctionBody)
        != SQLITE_OK)
        conn.raise(name);
}

void Database::DeleteFunction(const QString& name, int argumentCount)
{
    Connection& conn = connection();
    if (sqlite3_create_function_v2(conn.db(), name.toUtf8().constData(), argumentCount, SQLITE_UTF8, nullptr, nullptr,
                                   nullptr, nullptr, nullptr)
        != SQLITE_OK)
        conn.raise(name);
}

detail::Connection& Database::connection() const
{
    if (!conn_ || !conn_->isOpen())
        throw DaoError(err::ObjectClosed, QStringLiteral("Object invalid or no longer set: the database is closed."));
    return *conn_;
}

QString Database::Name() const
{
    return conn_ ? conn_->path() : QString();
}

bool Database::IsOpen() const
{
    return conn_ && conn_->isOpen();
}

bool Database::IsReadOnly() const
{
    return connection().readOnly();
}

void Database::Close()
{
    if (conn_)
        conn_->close();
}

dao::TableDefs Database::TableDefs() const
{
    connection();
    return dao::TableDefs(conn_);
}

int Database::Execute(const QString& sql, const std::vector<Value>& params)
{
    Connection& conn = connection();
    const JetSql::Statement st = conn.translated(sql);
    switch (st.kind) {
    case JetSql::Kind::Select:
        throw DaoError(err::CannotExecuteSelect,
                       QStringLiteral("Cannot execute a select query; open it as a recordset: %1").arg(sql));
    case JetSql::Kind::Other: return conn.exec(st.sql, params);
    case JetSql::Kind::InsertSelect: {
        const detail::TableInfo target = detail::tableInfo(conn, st.target);
        detail::Statement query(conn, st.sql);
        QStringList columns;
        for (int i = 0; i < query.columnCount(); ++i) {
            const QString name = query.columnName(i);
            const Field* match = nullptr;
            for (const auto& f : target.fields)
                if (detail::sameName(f.Name(), name))
                    match = &f;
            if (!match)
                throw DaoError(err::InsertUnknownField,
                               QStringLiteral("The INSERT INTO statement contains the unknown field name '%1'.").arg(name));
            columns << quoteName(match->Name());
        }
        return conn.exec(QStringLiteral("INSERT INTO %1 (%2) %3")
                             .arg(quoteName(target.name), columns.join(QStringLiteral(", ")), st.sql),
                         params);
    }
    case JetSql::Kind::SelectInto: {
        if (detail::findTable(conn, st.target))
            throw DaoError(err::TableExists, QStringLiteral("Table '%1' already exists.").arg(st.target));
        detail::Statement query(conn, st.sql);
        query.bindAll(params);
        std::vector<Field> fields = fieldsForQuery(conn, query);
        QStringList columns;
        for (const auto& f : fields)
            columns << quoteName(f.Name());
        auto copy = [&] {
            detail::Atomic atomic(conn);
            detail::createTable(conn, st.target, fields, {});
            const int rows = conn.exec(QStringLiteral("INSERT INTO %1 (%2) %3")
                                           .arg(quoteName(st.target), columns.join(QStringLiteral(", ")), st.sql),
                                           params);
            atomic.commit();
            return rows;
        };
        try {
            return copy();
        } catch (const DaoError& e) {
            // An auto-increment field copied from a join can repeat its numbers; the copy
            // then holds them as a plain Long.
            const bool hadCounter =
                std::any_of(fields.begin(), fields.end(), [](const Field& f) { return f.AutoIncrement(); });
            if (e.number() != err::DuplicateKey || !hadCounter)
                throw;
            for (auto& f : fields)
                f.SetAutoIncrement(false);
            return copy();
        }
    }
    }
    return 0;
}

Recordset Database::OpenRecordset(const QString& source, RecordsetType type, const std::vector<Value>& params)
{
    Connection& conn = connection();
    if (detail::findTable(conn, source)) {
        if (!params.empty())
            throw DaoError(err::InvalidArgument, QStringLiteral("A table recordset takes no parameters."));
        return Recordset::openTable(conn_, source, type == RecordsetType::Default ? RecordsetType::Table : type);
    }
    if (!source.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive))
        throw DaoError(err::NoSuchTable, QStringLiteral("The database engine could not find the object '%1'.").arg(source));
    if (type == RecordsetType::Table)
        throw DaoError(err::InvalidArgument, QStringLiteral("A query cannot be opened as a table-type recordset."));
    return Recordset::openQuery(conn_, source, type == RecordsetType::Default ? RecordsetType::Dynaset : type, params);
}

void Database::BeginTrans()
{
    connection().beginTransaction();
}

void Database::CommitTrans()
{
    connection().commitTransaction();
}

void Database::Rollback()
{
    connection().rollbackTransaction();
}

int Database::TransactionDepth() const
{
    return connection().transactionDepth();
}

qint64 Database::RowsChanged() const
{
    return qint64(sqlite3_total_changes64(connection().db()));
}

qint64 Database::SchemaVersion() const
{
    detail::Statement version(connection(), QStringLiteral("PRAGMA schema_version"));
    return version.step() ? qint64(version.value(0, std::nullopt).toLong()) : 0;
}

void Database::SetSynchronousWrites(bool on)
{
    Connection& conn = connection();
    conn.exec(on ? QStringLiteral("PRAGMA synchronous = FULL") : QStringLiteral("PRAGMA synchronous = OFF"));
    conn.exec(on ? QStringLiteral("PRAGMA cache_size = -2000") : QStringLiteral("PRAGMA cache_size = -262144"));
    conn.exec(on ? QStringLiteral("PRAGMA temp_store = DEFAULT") : QStringLiteral("PRAGMA temp_store = MEMORY"));
}

namespace {

qint64 PragmaValue(Connection& conn, const QString& pragma)
{
    detail::Statement read(conn, QStringLiteral("PRAGMA ") + pragma);
    return read.step() ? read.columnInt64(0) : 0;
}

}  // namespace

BoundedMemoryScope::BoundedMemoryScope(const Database& db) : conn_(db.conn_)
{
    Connection& conn = db.connection();
    cacheSize_ = PragmaValue(conn, QStringLiteral("cache_size"));
    // A change of the temporary store is refused inside a transaction.
    if (sqlite3_get_autocommit(conn.db())) {
        tempStore_ = PragmaValue(conn, QStringLiteral("temp_store"));
        if (tempStore_ != 1)
            conn.exec(QStringLiteral("PRAGMA temp_store = FILE"));
        else
            tempStore_ = -1;
    }
    conn.exec(QStringLiteral("PRAGMA cache_size = -16384"));
}

BoundedMemoryScope::~BoundedMemoryScope()
{
    try {
        Connection& conn = *conn_;
        if (!conn.isOpen())
            return;
        conn.exec(QStringLiteral("PRAGMA cache_size = ") + QString::number(cacheSize_));
        if (tempStore_ >= 0 && sqlite3_get_autocommit(conn.db()))
            conn.exec(QStringLiteral("PRAGMA temp_store = ") + QString::number(tempStore_));
    } catch (const DaoError&) {
    }
}

namespace {

// The lines of a check pragma other than its "ok".
QStringList checkProblems(Connection& conn, const QString& pragma)
{
    QStringList problems;
    try {
        detail::Statement check(conn, pragma);
        while (check.step()) {
            const QString line = check.value(0, std::nullopt).toString();
            if (line != QLatin1String("ok"))
                problems << line;
        }
        // A check reads every page of the file, and the cache of a working copy is as large as
        // a whole workspace: it would keep them all for as long as the file is open, though
        // the statements that follow read few of them.
        sqlite3_db_release_memory(conn.db());
    } catch (const DaoError& e) {
        problems << e.description();
    }
    return problems;
}

}  // namespace

QStringList Database::QuickCheckProblems() const
{
    return checkProblems(connection(), QStringLiteral("PRAGMA quick_check(10)"));
}

QStringList Database::IntegrityProblems() const
{
    return checkProblems(connection(), QStringLiteral("PRAGMA integrity_check(10)"));
}

// ---- DbEngine -----------------------------------------------------------------------

Database DbEngine::CreateDatabase(const QString& path)
{
    if (QFileInfo::exists(path))
        throw DaoError(err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(path));
    try {
        auto conn = openConnection(path, false, true);
        detail::ensureMetadata(*conn);
        return Database(conn);
    } catch (const DaoError&) {
        removeFile(path);
        throw;
    }
}

Database DbEngine::OpenDatabase(const QString& path, bool readOnly)
{
    if (IsAccessFile(path)) {
        // An Access file is read through a copy of its tables in a database of this layer; the
        // connection goes by the user's file, which a write could never reach.
        if (!readOnly)
            throw DaoError(err::ReadOnly, QStringLiteral("The Microsoft Access database \"%1\" can be read but not "
                                                         "changed.")
                                              .arg(QDir::toNativeSeparators(path)));
        auto conn = openConnection(AccessCopyOf(path), true, false);
        conn->showAs(path);
        return Database(conn);
    }
    checkIsDatabase(path);
    return Database(openConnection(path, readOnly, false));
}

Database DbEngine::OpenWorkingCopy(const QString& path)
{
    Database db = OpenDatabase(path, false);
    db.SetSynchronousWrites(false);
    // Definitions of tables the file no longer holds would pass every check and then refuse the
    // next save that makes such a table again; the working copy is the program's own, so they
    // are dropped here. A file too damaged for that is left to the integrity check the opening
    // runs next, which names the damage.
    try {
        detail::dropStaleMetadata(db.connection());
    } catch (const DaoError&) {
    }
    return db;
}

Database DbEngine::CreateMemoryDatabase()
{
    auto conn = openConnection(QStringLiteral(":memory:"), false, true);
    detail::ensureMetadata(*conn);
    return Database(conn);
}

namespace {

// VACUUM INTO leaves the flushing to the caller; the compacted file replaces a user's
// workspace, so it must be on disk before anyone relies on it.
void compactConnectionInto(Connection& conn, const QString& destination)
{
    try {
        conn.exec(QStringLiteral("VACUUM INTO ?"), {destination});
        QFile out(destination);
        if (!out.open(QIODevice::ReadOnly) || ::fsync(out.handle()) != 0)
            throw DaoError(err::DiskError, QStringLiteral("Could not write '%1' to disk.").arg(destination));
    } catch (const DaoError&) {
        removeFile(destination);
        throw;
    }
}

void refuseExisting(const QString& destination)
{
    if (QFileInfo::exists(destination))
        throw DaoError(err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(destination));
}

}  // namespace

void Database::CompactInto(const QString& destination)
{
    refuseExisting(destination);
    compactConnectionInto(connection(), destination);
}

void DbEngine::CompactDatabase(const QString& source, const QString& destination)
{
    refuseExisting(destination);
    checkIsDatabase(source);
    auto conn = openConnection(source, true, false);
    compactConnectionInto(*conn, destination);
    conn->close();
}

}  // namespace dao
