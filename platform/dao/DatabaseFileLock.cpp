#include "platform/dao/DatabaseFileLock.h"

#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"
#include "platform/runtime/WholeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <vector>

namespace dao {

namespace {

// As long as the layer's own connections wait for a lock: a writer that is committing just
// then gets its moment.
constexpr int kLockWaitMs = 1000;

// Nothing a connection could hold is there.
struct NoDatabase {};

[[noreturn]] void Raise(sqlite3* db, const QString& path, int rc)
{
    const QString reason = QDir::toNativeSeparators(path) + QStringLiteral(": ")
                           + QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    switch (rc & 0xff) {
    case SQLITE_NOTADB: throw NoDatabase{};
    case SQLITE_BUSY:
    case SQLITE_LOCKED: throw DaoError(err::FileInUse, reason);
    case SQLITE_READONLY: throw DaoError(err::ReadOnly, reason);
    case SQLITE_CANTOPEN: throw DaoError(err::CannotOpenFile, reason);
    case SQLITE_FULL:
    case SQLITE_IOERR: throw DaoError(err::DiskError, reason);
    default: throw DaoError(err::EngineError, reason);
    }
}

// The connection the lock is held through: none of the layer's settings or functions, as the
// file is not read through it. db is set even when the opening fails, for the caller to close.
void OpenForLocking(const QString& path, sqlite3*& db)
{
    detail::configureEngineOnce();
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
    if (rc != SQLITE_OK)
        Raise(db, path, rc);
    sqlite3_busy_timeout(db, kLockWaitMs);
}

void Run(sqlite3* db, const QString& path, const char* sql)
{
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Raise(db, path, sqlite3_extended_errcode(db));
}

// The first column of the statement's first row.
QString Answer(sqlite3* db, const QString& path, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    QString answer;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            answer = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_OK)
        Raise(db, path, sqlite3_extended_errcode(db));
    return answer;
}

bool InWriteAheadLog(sqlite3* db, const QString& path)
{
    // Reading the mode reads the file's first page, so a hot journal is played back here.
    return Answer(db, path, "PRAGMA journal_mode").compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
}

sqlite3_file* FileOf(sqlite3* db)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return nullptr;
    return file;
}

// Whether a writer holds the reserved lock of a file in a plain journal's mode. Asked of the
// connection's own handle of the file: a second handle opened and closed here would drop every
// lock this process holds on the file.
bool ReservedByAWriter(sqlite3* db)
{
    sqlite3_file* file = FileOf(db);
    int reserved = 0;
    return file && file->pMethods->xCheckReservedLock(file, &reserved) == SQLITE_OK && reserved != 0;
}

// Runs take with a connection to path; what it returns is held, and on a failure the
// connection goes. A path that holds no database comes back without one.
template <class Take>
sqlite3* Locked(const QString& path, Take&& take)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    sqlite3* db = nullptr;
    try {
        OpenForLocking(path, db);
        take(db);
        return db;
    } catch (const NoDatabase&) {
        sqlite3_close_v2(db);
        return nullptr;
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
}

[[noreturn]] void HeldByAWriter(const QString& path)
{
    throw DaoError(err::FileInUse, QDir::toNativeSeparators(path) + QStringLiteral(": a write transaction is open"));
}

}  // namespace

DatabaseFileLock DatabaseFileLock::ForReplacing(const QString& path)
{
    sqlite3* db = Locked(path, [&](sqlite3* c) {
        const bool logged = InWriteAheadLog(c, path);
        if (sqlite3_db_readonly(c, "main") == 1) {
            // No write lock for a file this process may not write: the read lock, and no
            // writer holding the reserved one, still tell that nobody is writing it.
            Run(c, path, "BEGIN");
            Answer(c, path, "SELECT count(*) FROM sqlite_master");
            if (logged || ReservedByAWriter(c))
                HeldByAWriter(path);
            return;
        }
        // A log shared by every connection of the old file would be read into the new one by
        // the next connection that opened the path.
        if (logged && Answer(c, path, "PRAGMA journal_mode = DELETE").compare(QLatin1String("delete"),
                                                                            Qt::CaseInsensitive) != 0)
            HeldByAWriter(path);
        Run(c, path, "BEGIN IMMEDIATE");
    });
    return DatabaseFileLock(db, path, false);
}

DatabaseFileLock DatabaseFileLock::ForReading(const QString& path)
{
    bool logged = false;
    sqlite3* db = Locked(path, [&](sqlite3* c) {
        logged = InWriteAheadLog(c, path);
        // Readers of a log never wait for its writer: only trying the writer's lock tells.
        if (logged && sqlite3_db_readonly(c, "main") != 1) {
            Run(c, path, "BEGIN IMMEDIATE");
            Run(c, path, "ROLLBACK");
        }
        Run(c, path, "BEGIN");
        Answer(c, path, "SELECT count(*) FROM sqlite_master");
        if (!logged && ReservedByAWriter(c))
            HeldByAWriter(path);
    });
    return DatabaseFileLock(db, path, logged);
}

DatabaseFileLock::DatabaseFileLock(sqlite3* db, const QString& path, bool writeAheadLog)
    : db_(db), path_(path), writeAheadLog_(writeAheadLog)
{
}

DatabaseFileLock::DatabaseFileLock(DatabaseFileLock&& other) noexcept
    : db_(other.db_), path_(std::move(other.path_)), writeAheadLog_(other.writeAheadLog_)
{
    other.db_ = nullptr;
}

DatabaseFileLock& DatabaseFileLock::operator=(DatabaseFileLock&& other) noexcept
{
    if (this != &other) {
        Release();
        db_ = other.db_;
        path_ = std::move(other.path_);
        writeAheadLog_ = other.writeAheadLog_;
        other.db_ = nullptr;
    }
    return *this;
}

DatabaseFileLock::~DatabaseFileLock()
{
    Release();
}

void DatabaseFileLock::Release() noexcept
{
    if (!db_)
        return;
    // Nothing was written under the lock: ending the transaction writes nothing either.
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

namespace {

void Copied(bool ok, const QString& destination, const QString& reason)
{
    if (ok)
        return;
    QFile::remove(destination);
    QFile::remove(destination + QStringLiteral("-wal"));
    QFile::remove(destination + QStringLiteral("-shm"));
    throw DaoError(err::DiskError, QDir::toNativeSeparators(destination) + QStringLiteral(": ") + reason);
}

}  // namespace

void DatabaseFileLock::CopyTo(const QString& destination) const
{
    if (!db_)
        throw DaoError(err::ObjectClosed, QStringLiteral("No lock is held on '%1'.").arg(path_));
    // A copy that fails removes what it made: never a file that was there before it.
    if (QFileInfo::exists(destination))
        throw DaoError(err::DiskError, QDir::toNativeSeparators(destination) + QStringLiteral(": File exists"));
    if (writeAheadLog_) {
        // The pages of the log belong to the database as much as those of the file: SQLite's
        // own copy takes both, as of the read transaction held.
        sqlite3* copy = nullptr;
        int rc = sqlite3_open_v2(QFile::encodeName(destination).constData(), &copy,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
            rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy);
            const int finished = sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? finished : rc;
        }
        // The copy is a file of its own: no log of its own beside it.
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(copy, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
        const QString reason = QString::fromUtf8(copy ? sqlite3_errmsg(copy) : sqlite3_errstr(rc));
        sqlite3_close_v2(copy);
        Copied(rc == SQLITE_OK, destination, reason);
        return;
    }
    // Read through the connection's own handle, which holds the lock (see ReservedByAWriter).
    sqlite3_file* file = FileOf(db_);
    QFile out(destination);
    sqlite3_int64 size = 0;
    bool ok = file && file->pMethods->xFileSize(file, &size) == SQLITE_OK
              && out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
    std::vector<char> block(std::size_t(1) << 20);
    for (sqlite3_int64 offset = 0; ok && offset < size;) {
        const int amount = int(std::min<sqlite3_int64>(sqlite3_int64(block.size()), size - offset));
        ok = file->pMethods->xRead(file, block.data(), amount, offset) == SQLITE_OK
             && runtime::WriteWhole(out, QByteArrayView(block.data(), amount));
        offset += amount;
    }
    ok = ok && out.flush();
    const QString reason = out.errorString();
    out.close();
    Copied(ok, destination, reason);
}

}  // namespace dao
