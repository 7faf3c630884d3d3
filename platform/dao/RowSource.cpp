#include "platform/dao/RowSource.h"

#include "platform/dao/Connection.h"
#include "platform/dao/JetSql.h"

#include <sqlite3.h>

#include <atomic>
#include <exception>

namespace dao {

void ColumnValue::SetNull()
{
    sqlite3_result_null(context_);
}

void ColumnValue::SetInteger(qint64 value)
{
    sqlite3_result_int64(context_, value);
}

void ColumnValue::SetDouble(double value)
{
    sqlite3_result_double(context_, value);
}

void ColumnValue::SetUtf8(QByteArrayView text)
{
    sqlite3_result_text64(context_, text.isEmpty() ? "" : text.data(), sqlite3_uint64(text.size()), SQLITE_STATIC,
                          SQLITE_UTF8);
}

namespace {

// The source as a read-only table SQLite names after the module (an eponymous virtual
// table): one scan, in the source's order, with no constraint used.
struct ModuleState {
    RowSource* source;
    QByteArray schema;
    std::exception_ptr failure;  // what the source raised, for the caller
};

struct SourceTable {
    sqlite3_vtab base{};
    ModuleState* state = nullptr;
};

struct SourceCursor {
    sqlite3_vtab_cursor base{};
    sqlite3_int64 row = 0;
    bool atEnd = true;
};

SourceTable* tableOf(sqlite3_vtab_cursor* cursor)
{
    return reinterpret_cast<SourceTable*>(cursor->pVtab);
}

// What the source raised is kept for the caller; SQLite only learns that the row failed.
int fail(SourceTable* table)
{
    table->state->failure = std::current_exception();
    sqlite3_free(table->base.zErrMsg);
    table->base.zErrMsg = sqlite3_mprintf("%s", "the rows could not be produced");
    return SQLITE_ERROR;
}

int sourceConnect(sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** out, char**)
{
    auto* state = static_cast<ModuleState*>(aux);
    const int rc = sqlite3_declare_vtab(db, state->schema.constData());
    if (rc != SQLITE_OK)
        return rc;
    auto* table = new SourceTable;
    table->state = state;
    *out = &table->base;
    return SQLITE_OK;
}

int sourceDisconnect(sqlite3_vtab* vtab)
{
    delete reinterpret_cast<SourceTable*>(vtab);
    return SQLITE_OK;
}

int sourceBestIndex(sqlite3_vtab*, sqlite3_index_info* info)
{
    info->estimatedCost = 1e6;
    info->estimatedRows = 1000000;
    return SQLITE_OK;
}

int sourceOpen(sqlite3_vtab*, sqlite3_vtab_cursor** out)
{
    *out = &(new SourceCursor)->base;
    return SQLITE_OK;
}

int sourceClose(sqlite3_vtab_cursor* cursor)
{
    delete reinterpret_cast<SourceCursor*>(cursor);
    return SQLITE_OK;
}

int sourceNext(sqlite3_vtab_cursor* base)
{
    auto* cursor = reinterpret_cast<SourceCursor*>(base);
    SourceTable* table = tableOf(base);
    try {
        cursor->atEnd = !table->state->source->Next();
    } catch (...) {
        cursor->atEnd = true;
        return fail(table);
    }
    ++cursor->row;
    return SQLITE_OK;
}

int sourceFilter(sqlite3_vtab_cursor* base, int, const char*, int, sqlite3_value**)
{
    reinterpret_cast<SourceCursor*>(base)->row = 0;
    return sourceNext(base);
}

int sourceEof(sqlite3_vtab_cursor* base)
{
    return reinterpret_cast<SourceCursor*>(base)->atEnd ? 1 : 0;
}

int sourceColumn(sqlite3_vtab_cursor* base, sqlite3_context* context, int column)
{
    SourceTable* table = tableOf(base);
    try {
        ColumnValue value(context);
        table->state->source->Value(column, value);
    } catch (...) {
        return fail(table);
    }
    return SQLITE_OK;
}

int sourceRowid(sqlite3_vtab_cursor* base, sqlite3_int64* rowid)
{
    *rowid = reinterpret_cast<SourceCursor*>(base)->row;
    return SQLITE_OK;
}

sqlite3_module makeModule()
{
    sqlite3_module module{};
    module.iVersion = 1;
    module.xCreate = nullptr;  // eponymous only: no CREATE VIRTUAL TABLE, nothing in the schema
    module.xConnect = sourceConnect;
    module.xBestIndex = sourceBestIndex;
    module.xDisconnect = sourceDisconnect;
    module.xDestroy = sourceDisconnect;
    module.xOpen = sourceOpen;
    module.xClose = sourceClose;
    module.xFilter = sourceFilter;
    module.xNext = sourceNext;
    module.xEof = sourceEof;
    module.xColumn = sourceColumn;
    module.xRowid = sourceRowid;
    return module;
}

const sqlite3_module kSourceModule = makeModule();

}  // namespace

long AppendRows(Database& db, const QString& tableName, const QStringList& fieldNames, RowSource& source)
{
    if (fieldNames.isEmpty())
        throw DaoError(err::InvalidArgument, QStringLiteral("Rows of %1 need at least one field.").arg(tableName));
    detail::Connection& conn = db.connection();
    sqlite3* handle = conn.db();
    // A name of its own for every use, so no statement prepared for another source can
    // ever run against this one.
    static std::atomic<qint64> uses{0};
    const QString module = QStringLiteral("plexa_rows_%1").arg(++uses);
    QStringList columns;
    QStringList targets;
    for (qsizetype k = 0; k < fieldNames.size(); ++k) {
        columns << QStringLiteral("c%1").arg(k);
        targets << JetSql::bracket(fieldNames[k]);
    }
    ModuleState state{&source, (QStringLiteral("CREATE TABLE x(") + columns.join(QStringLiteral(", ")) + QStringLiteral(")")).toUtf8(), {}};
    if (sqlite3_create_module_v2(handle, module.toUtf8().constData(), &kSourceModule, &state, nullptr) != SQLITE_OK)
        conn.raise();
    struct ModuleDrop {
        sqlite3* handle;
        QByteArray name;
        ~ModuleDrop() { sqlite3_create_module_v2(handle, name.constData(), nullptr, nullptr, nullptr); }
    } drop{handle, module.toUtf8()};
    const QString sql = QStringLiteral("INSERT INTO ") + JetSql::bracket(tableName) + QStringLiteral(" (")
                        + targets.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ")
                        + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + module;
    const qint64 before = sqlite3_total_changes64(handle);
    try {
        detail::Statement insert(conn, sql);
        while (insert.step()) {
        }
    } catch (const DaoError&) {
        if (state.failure)
            std::rethrow_exception(state.failure);
        throw;
    }
    return long(sqlite3_total_changes64(handle) - before);
}

}  // namespace dao
