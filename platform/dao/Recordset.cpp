#include "platform/dao/Recordset.h"

#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Schema.h"

#include <QHash>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <unordered_map>

namespace dao {

using detail::Statement;
using JetSql::quoteName;

namespace {

struct Column {
    QString name;
    std::optional<FieldType> type;  // none: a computed column that keeps SQLite's type
    QString baseField;              // the table's field it writes to; "" when read-only
};

// Statements come from the connection's cache and go back to it when the recordset closes:
// the same tables are opened again and again, one contaminant at a time.
using Lease = std::unique_ptr<detail::StatementLease>;

Lease lease(const detail::Connection& conn, const QString& sql)
{
    return std::make_unique<detail::StatementLease>(conn.statement(sql));
}

[[noreturn]] void noCurrentRecord()
{
    throw DaoError(err::NoCurrentRecord, QStringLiteral("No current record."));
}

[[noreturn]] void recordDeleted()
{
    throw DaoError(err::RecordDeleted, QStringLiteral("Record is deleted."));
}

[[noreturn]] void notSupported(const char* what)
{
    throw DaoError(err::NotSupported,
                   QStringLiteral("Operation is not supported for this type of object (%1).").arg(QLatin1String(what)));
}

// How the rows of a table are addressed. SQLite answers to rowid, _rowid_ and oid for a
// table's row key only while no column takes that name; a column that does would be read
// in its place, so the first name still free is used, and the INTEGER PRIMARY KEY field
// (the row key under its own name) where the columns take all three. None when neither
// is there.
std::optional<QString> rowKeyOf(const detail::TableInfo& info)
{
    for (const char* alias : {"_rowid_", "rowid", "oid"}) {
        const QString name = QString::fromLatin1(alias);
        bool taken = false;
        for (const auto& f : info.fields)
            taken = taken || detail::sameName(f.Name(), name);
        if (!taken)
            return name;
    }
    if (!info.rowidField.isEmpty())
        return quoteName(info.rowidField);
    return std::nullopt;
}

QString rowKeyFor(const detail::TableInfo& info)
{
    if (auto key = rowKeyOf(info))
        return *key;
    throw DaoError(err::NotSupported,
                   QStringLiteral("The rows of table '%1' cannot be addressed: its fields take the names rowid, "
                                  "_rowid_ and oid, and none of its fields is an INTEGER PRIMARY KEY.")
                       .arg(info.name));
}

}  // namespace

struct Recordset::Impl {
    std::shared_ptr<detail::Connection> conn;
    RecordsetType type = RecordsetType::Dynaset;
    std::vector<Column> columns;

    // Rows read through the table's rowids (tables and single-table queries)...
    bool keyed = false;
    QString table;
    QString rowKey;  // the name that addresses the table's rows (see rowKeyOf)
    std::vector<qint64> keys;
    Lease fetch;
    std::unordered_map<qint64, int> keyPos;
    bool keyPosValid = false;
    // ...or copied when opened (other queries)...
    std::vector<std::vector<Value>> rows;
    // ...or, forward-only, read from the statement as the walk goes: rows holds the current
    // row alone, and nothing once the statement has run out.
    Lease stream;

    // Table type: the current index and the order it gives.
    QString indexName;
    std::vector<std::pair<QString, FieldType>> indexFields;
    QString orderBy;
    qint64 keysStamp = -1;
    bool keysStale = false;
    std::map<QString, Lease> statements;
    std::map<QString, Lease> inserts;  // by the fields set, '1' for each

    // Current record: a position, or a row found by Seek whose position is worked out
    // only when a move needs it.
    int pos = 0;
    std::optional<qint64> sought;
    bool noCurrent = false;
    bool deleted = false;
    bool noMatch = false;

    // Field positions by name (ASCII letters folded), made when a name is first asked for.
    mutable QHash<QString, int> positions;

    mutable qint64 cacheKey = 0;
    mutable qint64 cacheStamp = -1;
    mutable std::vector<Value> cache;

    EditMode mode = EditMode::None;
    qint64 editKey = 0;
    std::vector<std::optional<Value>> buffer;

    int count() const { return static_cast<int>(keyed ? keys.size() : rows.size()); }

    // Forward-only: the next row of the statement becomes the current one.
    void streamNext()
    {
        Statement& query = **stream;
        if (!query.step()) {
            rows.clear();
            query.reset();
            return;
        }
        rows.resize(1);
        std::vector<Value>& row = rows.front();
        row.resize(columns.size());
        for (int i = 0; i < static_cast<int>(columns.size()); ++i)
            row[static_cast<std::size_t>(i)] = query.value(i, columns[i].type);
    }

    Statement& statement(const QString& sql)
    {
        auto& st = statements[sql];
        if (!st)
            st = lease(*conn, sql);
        (*st)->reset();
        return **st;
    }

    void loadKeys()
    {
        Statement& st = statement(QStringLiteral("SELECT %1 FROM %2%3").arg(rowKey, quoteName(table), orderBy));
        keys.clear();
        while (st.step())
            keys.push_back(st.columnInt64(0));
        st.reset();
        keysStamp = conn->changeStamp();
        keysStale = false;
        keyPosValid = false;
    }

    bool tableChanged() const { return keysStale || conn->changeStamp() != keysStamp; }

    std::optional<int> positionOf(qint64 key)
    {
        if (!keyPosValid) {
            keyPos.clear();
            for (int i = 0; i < count(); ++i)
                keyPos.emplace(keys[i], i);
            keyPosValid = true;
        }
        auto it = keyPos.find(key);
        if (it == keyPos.end())
            return std::nullopt;
        return it->second;
    }

    void clearCurrent()
    {
        sought.reset();
        noCurrent = false;
        deleted = false;
        mode = EditMode::None;  // moving away drops an unsaved AddNew or Edit
    }

    // Brings pos in line with the current record before a relative move.
    void settlePosition()
    {
        const bool reload = type == RecordsetType::Table && keysStale;
        if (!sought && !reload)
            return;
        std::optional<qint64> key = sought;
        if (!key && pos >= 0 && pos < count())
            key = keys[pos];
        if (reload || (key && !positionOf(*key)))
            loadKeys();
        sought.reset();
        if (!key)
            return;
        const auto p = positionOf(*key);
        if (!p)
            recordDeleted();
        pos = *p;
    }

    qint64 currentKey() const
    {
        if (deleted)
            recordDeleted();
        if (sought)
            return *sought;
        if (noCurrent || pos < 0 || pos >= count())
            noCurrentRecord();
        return keys[pos];
    }

    // The values of the current row, one per column.
    const Value* currentRow() const
    {
        if (!keyed) {
            if (deleted)
                recordDeleted();
            if (noCurrent || pos < 0 || pos >= count())
                noCurrentRecord();
            return rows[static_cast<std::size_t>(pos)].data();
        }
        const qint64 key = currentKey();
        const qint64 stamp = conn->changeStamp();
        if (cacheStamp == stamp && cacheKey == key)
            return cache.data();
        Statement& row = **fetch;
        row.reset();
        row.bind(1, Value(static_cast<long long>(key)));
        if (!row.step()) {
            row.reset();
            recordDeleted();
        }
        cache.clear();
        for (int i = 0; i < static_cast<int>(columns.size()); ++i)
            cache.push_back(row.value(i, columns[i].type));
        row.reset();
        cacheKey = key;
        cacheStamp = stamp;
        return cache.data();
    }

    // A write of this recordset changes the stamp; when the keys were up to date before
    // it and the caller keeps them so, they stay up to date.
    void keysFollowOwnWrite(qint64 stampBefore)
    {
        if (keysStamp == stampBefore)
            keysStamp = conn->changeStamp();
    }
};

Recordset::Recordset(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

namespace {

Recordset::Impl& checked(const std::unique_ptr<Recordset::Impl>& d)
{
    if (!d)
        throw DaoError(err::ObjectClosed, QStringLiteral("Object invalid or no longer set: the recordset is closed."));
    d->conn->db();  // raises once the database is closed
    return *d;
}

void materialize(Recordset::Impl& impl, Statement& query)
{
    const int columns = static_cast<int>(impl.columns.size());
    while (query.step()) {
        std::vector<Value> row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int i = 0; i < columns; ++i)
            row.push_back(query.value(i, impl.columns[i].type));
        impl.rows.push_back(std::move(row));
    }
}

// A single-table query read through the table's rowids, so that its rows can be
// updated and re-read; none when the query is not of that shape.
std::unique_ptr<Recordset::Impl> keyedQuery(const std::shared_ptr<detail::Connection>& conn,
                                            const JetSql::SimpleSelect& s, const std::vector<Value>& params)
{
    auto impl = std::make_unique<Recordset::Impl>();
    impl->conn = conn;
    const QString qualifier = quoteName(s.qualifier);
    const auto table = detail::findTable(*conn, s.table);
    if (!table)
        return nullptr;
    const auto rowKey = rowKeyOf(detail::tableInfo(*conn, *table));
    if (!rowKey)
        return nullptr;
    impl->rowKey = *rowKey;
    Lease keys;
    try {
        keys = lease(*conn, QStringLiteral("SELECT %1.%2, %3 FROM %4 %5").arg(qualifier, *rowKey, s.list, s.from, s.tail));
    } catch (const DaoError&) {
        return nullptr;
    }
    for (int i = 1; i < (*keys)->columnCount(); ++i) {
        if (!detail::sameName((*keys)->originTable(i), *table))
            return nullptr;
        impl->columns.push_back({(*keys)->columnName(i), (*keys)->declaredType(i), (*keys)->originColumn(i)});
    }
    impl->keyed = true;
    impl->table = *table;
    impl->fetch = lease(*conn, QStringLiteral("SELECT %1 FROM %2 WHERE %3.%4 = ?").arg(s.list, s.from, qualifier, *rowKey));
    Statement& rows = **keys;
    rows.bindAll(params);
    while (rows.step())
        impl->keys.push_back(rows.columnInt64(0));
    return impl;
}

}  // namespace

Recordset Recordset::openTable(const std::shared_ptr<detail::Connection>& conn, const QString& table, RecordsetType type)
{
    const detail::TableInfo info = detail::tableInfo(*conn, table);
    auto impl = std::make_unique<Impl>();
    impl->conn = conn;
    impl->type = type;
    impl->table = info.name;
    QStringList names;
    for (const auto& f : info.fields) {
        impl->columns.push_back({f.Name(), f.Type(), f.Name()});
        names << quoteName(f.Name());
    }
    const QString list = names.join(QStringLiteral(", "));
    if (type == RecordsetType::ForwardOnly) {
        for (auto& c : impl->columns)
            c.baseField.clear();
        impl->stream = lease(*conn, QStringLiteral("SELECT %1 FROM %2").arg(list, quoteName(info.name)));
        impl->streamNext();
    } else if (type == RecordsetType::Snapshot) {
        const detail::StatementLease query = conn->statement(QStringLiteral("SELECT %1 FROM %2").arg(list, quoteName(info.name)));
        materialize(*impl, *query);
        for (auto& c : impl->columns)
            c.baseField.clear();
    } else {
        impl->keyed = true;
        impl->rowKey = rowKeyFor(info);
        impl->fetch = lease(*conn, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(list, quoteName(info.name), impl->rowKey));
        impl->loadKeys();
    }
    return Recordset(std::move(impl));
}

Recordset Recordset::openQuery(const std::shared_ptr<detail::Connection>& conn, const QString& jetSql, RecordsetType type,
                               const std::vector<Value>& params)
{
    const JetSql::Statement st = conn->translated(jetSql);
    if (st.kind != JetSql::Kind::Select)
        throw DaoError(err::InvalidArgument, QStringLiteral("Only a SELECT query can be opened as a recordset: %1").arg(jetSql));
    std::unique_ptr<Impl> impl;
    if (type == RecordsetType::Dynaset && st.simple)
        impl = keyedQuery(conn, *st.simple, params);
    if (!impl && type == RecordsetType::ForwardOnly) {
        impl = std::make_unique<Impl>();
        impl->conn = conn;
        impl->stream = lease(*conn, st.sql);
        Statement& query = **impl->stream;
        query.bindAll(params);
        for (int i = 0; i < query.columnCount(); ++i)
            impl->columns.push_back({query.columnName(i), query.declaredType(i), QString()});
        impl->streamNext();
    }
    if (!impl) {
        impl = std::make_unique<Impl>();
        impl->conn = conn;
        const detail::StatementLease lent = conn->statement(st.sql);
        Statement& query = *lent;
        query.bindAll(params);
        for (int i = 0; i < query.columnCount(); ++i)
            impl->columns.push_back({query.columnName(i), query.declaredType(i), QString()});
        materialize(*impl, query);
    }
    impl->type = type;
    return Recordset(std::move(impl));
}

RecordsetType Recordset::Type() const
{
    return checked(d).type;
}

bool Recordset::Updatable() const
{
    const Impl& r = checked(d);
    return r.keyed && !r.conn->readOnly();
}

QString Recordset::Name() const
{
    return d ? d->table : QString();
}

bool Recordset::IsOpen() const
{
    return d && d->conn->isOpen();
}

void Recordset::Close()
{
    d.reset();
}

int Recordset::FieldCount() const
{
    return static_cast<int>(checked(d).columns.size());
}

int Recordset::position(const QString& name) const
{
    const Impl& r = checked(d);
    if (r.positions.isEmpty())
        for (int i = static_cast<int>(r.columns.size()) - 1; i >= 0; --i)
            r.positions.insert(detail::foldedName(r.columns[i].name), i);  // the first of equal names stays
    if (auto found = r.positions.constFind(detail::foldedName(name)); found != r.positions.constEnd())
        return found.value();
    throw DaoError(err::ItemNotFound, QStringLiteral("Item '%1' not found in this collection.").arg(name));
}

RecordsetField Recordset::Fields(int position) const
{
    if (position < 0 || position >= FieldCount())
        throw DaoError(err::ItemNotFound, QStringLiteral("Item %1 not found in this collection.").arg(position));
    return RecordsetField(*this, position);
}

RecordsetField Recordset::Fields(const QString& name) const
{
    return RecordsetField(*this, position(name));
}

Value Recordset::valueAt(int position) const
{
    const Impl& r = checked(d);
    if (r.mode != EditMode::None) {
        if (r.buffer[position])
            return *r.buffer[position];
        if (r.mode == EditMode::AddNew)
            return Value();
    }
    return r.currentRow()[position];
}

QString RecordsetField::Name() const
{
    return checked(rs_->d).columns[position_].name;
}

FieldType RecordsetField::Type() const
{
    const auto& column = checked(rs_->d).columns[position_];
    if (column.type)
        return *column.type;
    dao::Value current;
    try {
        current = Value();
    } catch (const DaoError&) {
        return FieldType::Text;
    }
    switch (current.type()) {
    case ValueType::Boolean: return FieldType::Boolean;
    case ValueType::Integer: return FieldType::Integer;
    case ValueType::Long: return FieldType::Long;
    case ValueType::Double: return FieldType::Double;
    case ValueType::Date: return FieldType::Date;
    default: return FieldType::Text;
    }
}

Value RecordsetField::Value() const
{
    return rs_->valueAt(position_);
}

void Recordset::SetField(const QString& name, const Value& value)
{
    SetField(position(name), value);
}

void Recordset::SetField(int position, const Value& value)
{
    Impl& r = checked(d);
    if (position < 0 || position >= FieldCount())
        throw DaoError(err::ItemNotFound, QStringLiteral("Item %1 not found in this collection.").arg(position));
    if (r.mode == EditMode::None)
        throw DaoError(err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    const Column& column = r.columns[position];
    if (column.baseField.isEmpty())
        throw DaoError(err::FieldNotUpdatable, QStringLiteral("Field '%1' cannot be updated.").arg(column.name));
    r.buffer[position] = column.type ? value.convertedTo(valueTypeOf(*column.type)) : value;
}

// ---- moving -------------------------------------------------------------------------

void Recordset::MoveFirst()
{
    Impl& r = checked(d);
    if (r.stream)
        notSupported("MoveFirst on a forward-only recordset");
    r.clearCurrent();
    if (r.type == RecordsetType::Table && r.tableChanged())
        r.loadKeys();
    r.pos = 0;
    if (r.count() == 0)
        noCurrentRecord();
}

void Recordset::MoveLast()
{
    Impl& r = checked(d);
    if (r.stream)
        notSupported("MoveLast on a forward-only recordset");
    r.clearCurrent();
    if (r.type == RecordsetType::Table && r.tableChanged())
        r.loadKeys();
    r.pos = r.count() - 1;
    if (r.count() == 0) {
        r.pos = 0;
        noCurrentRecord();
    }
}

void Recordset::MoveNext()
{
    Impl& r = checked(d);
    if (r.stream) {
        if (r.rows.empty())
            noCurrentRecord();
        r.streamNext();
        return;
    }
    if (r.deleted) {
        // The rows after the deleted one moved up into its place already.
        r.clearCurrent();
        return;
    }
    if (r.noCurrent)
        noCurrentRecord();
    r.settlePosition();
    r.clearCurrent();
    if (r.pos >= r.count())
        noCurrentRecord();
    ++r.pos;
}

void Recordset::MovePrevious()
{
    Impl& r = checked(d);
    if (r.stream)
        notSupported("MovePrevious on a forward-only recordset");
    if (r.deleted) {
        r.clearCurrent();
        --r.pos;
        return;
    }
    if (r.noCurrent)
        noCurrentRecord();
    r.settlePosition();
    r.clearCurrent();
    if (r.pos < 0)
        noCurrentRecord();
    --r.pos;
}

bool Recordset::IsEOF() const
{
    const Impl& r = checked(d);
    if (r.sought)
        return false;
    return r.count() == 0 || r.pos >= r.count();
}

bool Recordset::IsBOF() const
{
    const Impl& r = checked(d);
    if (r.sought)
        return false;
    return r.count() == 0 || r.pos < 0;
}

// ---- index and seek -----------------------------------------------------------------

void Recordset::SetIndex(const QString& indexName)
{
    Impl& r = checked(d);
    if (r.type != RecordsetType::Table)
        notSupported("Index");
    const detail::TableInfo info = detail::tableInfo(*r.conn, r.table);
    const dao::Index* index = nullptr;
    for (const auto& i : info.indexes)
        if (detail::sameName(i.Name(), indexName))
            index = &i;
    if (!index)
        throw DaoError(err::ItemNotFound, QStringLiteral("'%1' is not an index of table '%2'.").arg(indexName, r.table));
    r.indexName = index->Name();
    r.indexFields.clear();
    QStringList order;
    for (const auto& f : index->Fields()) {
        const Field& field = [&]() -> const Field& {
            for (const auto& candidate : info.fields)
                if (detail::sameName(candidate.Name(), f.name))
                    return candidate;
            throw DaoError(err::ItemNotFound, QStringLiteral("Index field '%1' not found.").arg(f.name));
        }();
        r.indexFields.emplace_back(field.Name(), field.Type());
        order << quoteName(field.Name()) + (f.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    }
    r.orderBy = QStringLiteral(" ORDER BY %1, %2").arg(order.join(QStringLiteral(", ")), r.rowKey);
    r.clearCurrent();
    r.noMatch = false;
    r.loadKeys();
    r.pos = 0;
}

QString Recordset::Index() const
{
    return checked(d).indexName;
}

void Recordset::Seek(const QString& comparison, const std::vector<Value>& keys)
{
    Impl& r = checked(d);
    if (r.type != RecordsetType::Table)
        notSupported("Seek");
    if (r.indexName.isEmpty())
        throw DaoError(err::NoCurrentIndex, QStringLiteral("Operation invalid without a current index."));
    static const QStringList comparisons{QStringLiteral("="), QStringLiteral(">="), QStringLiteral(">"),
                                         QStringLiteral("<="), QStringLiteral("<")};
    const QString op = comparison.trimmed();
    if (!comparisons.contains(op))
        throw DaoError(err::InvalidArgument, QStringLiteral("Seek comparison '%1' is not one of = >= > <= <.").arg(comparison));
    if (keys.empty() || keys.size() > r.indexFields.size())
        throw DaoError(err::InvalidArgument, QStringLiteral("Seek takes 1 to %1 key value(s); %2 given.")
                                                 .arg(r.indexFields.size())
                                                 .arg(keys.size()));
    QStringList columns, marks, ascending;
    std::vector<Value> bound;
    for (size_t i = 0; i < keys.size(); ++i) {
        columns << quoteName(r.indexFields[i].first);
        marks << QStringLiteral("?");
        bound.push_back(keys[i].convertedTo(valueTypeOf(r.indexFields[i].second)));
    }
    QString where, order;
    if (op == QLatin1String("=")) {
        QStringList terms;
        for (const auto& c : columns)
            terms << c + QStringLiteral(" = ?");
        where = terms.join(QStringLiteral(" AND "));
        order = r.orderBy;
    } else {
        // Row values compare field by field, each under its field's collation.
        where = QStringLiteral("(%1) %2 (%3)").arg(columns.join(QStringLiteral(", ")), op, marks.join(QStringLiteral(", ")));
        const QString direction = op.startsWith(QLatin1Char('>')) ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
        order = QStringLiteral(" ORDER BY ") + columns.join(direction + QStringLiteral(", ")) + direction
                + QStringLiteral(", ") + r.rowKey + direction;
    }
    Statement& st = r.statement(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3%4 LIMIT 1").arg(r.rowKey, quoteName(r.table), where, order));
    st.bindAll(bound);
    const bool found = st.step();
    const qint64 key = found ? st.columnInt64(0) : 0;
    st.reset();
    r.clearCurrent();
    r.noMatch = !found;
    if (found)
        r.sought = key;
    else
        r.noCurrent = true;
}

bool Recordset::NoMatch() const
{
    return checked(d).noMatch;
}

// ---- find ---------------------------------------------------------------------------

namespace {

bool findFrom(Recordset& rs, Recordset::Impl& r, int start, const Recordset::Predicate& accept)
{
    const int savedPos = r.pos;
    const auto savedSought = r.sought;
    const bool savedNoCurrent = r.noCurrent, savedDeleted = r.deleted;
    for (int p = std::max(start, 0); p < r.count(); ++p) {
        r.clearCurrent();
        r.pos = p;
        try {
            if (accept(rs)) {
                r.noMatch = false;
                return true;
            }
        } catch (const DaoError& e) {
            if (e.number() != err::RecordDeleted)
                throw;
        }
    }
    r.pos = savedPos;
    r.sought = savedSought;
    r.noCurrent = savedNoCurrent;
    r.deleted = savedDeleted;
    r.noMatch = true;
    return false;
}

}  // namespace

bool Recordset::FindFirst(const Predicate& accept)
{
    Impl& r = checked(d);
    if (r.stream)
        notSupported("Find on a forward-only recordset");
    if (r.type == RecordsetType::Table && r.tableChanged()) {
        r.settlePosition();
        r.loadKeys();
    }
    return findFrom(*this, r, 0, accept);
}

bool Recordset::FindNext(const Predicate& accept)
{
    Impl& r = checked(d);
    if (r.stream)
        notSupported("Find on a forward-only recordset");
    if (r.deleted)
        return findFrom(*this, r, r.pos, accept);
    r.settlePosition();
    return findFrom(*this, r, r.pos + 1, accept);
}

// ---- writing ------------------------------------------------------------------------

namespace {

void requireUpdatable(const Recordset::Impl& r)
{
    if (!r.keyed)
        throw DaoError(err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
}

}  // namespace

void Recordset::AddNew()
{
    Impl& r = checked(d);
    requireUpdatable(r);
    r.mode = EditMode::AddNew;
    r.buffer.assign(r.columns.size(), std::nullopt);
}

void Recordset::Edit()
{
    Impl& r = checked(d);
    requireUpdatable(r);
    r.mode = EditMode::None;
    r.editKey = r.currentKey();
    r.currentRow();  // the record must still exist
    r.mode = EditMode::Edit;
    r.buffer.assign(r.columns.size(), std::nullopt);
}

void Recordset::Update()
{
    Impl& r = checked(d);
    if (r.mode == EditMode::None)
        throw DaoError(err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    QStringList names;
    std::vector<Value> values;
    bool touchesIndex = false;
    for (size_t i = 0; i < r.columns.size(); ++i) {
        if (!r.buffer[i])
            continue;
        names << quoteName(r.columns[i].baseField);
        values.push_back(*r.buffer[i]);
        for (const auto& f : r.indexFields)
            touchesIndex = touchesIndex || detail::sameName(f.first, r.columns[i].baseField);
    }
    const qint64 stampBefore = r.conn->changeStamp();
    if (r.mode == EditMode::AddNew) {
        // Rows are often added by the hundred thousand: the INSERT for a set of fields is
        // prepared once and found again by which fields were set.
        QString setFields(static_cast<qsizetype>(r.columns.size()), QLatin1Char('0'));
        for (size_t i = 0; i < r.columns.size(); ++i)
            if (r.buffer[i])
                setFields[static_cast<qsizetype>(i)] = QLatin1Char('1');
        auto& insert = r.inserts[setFields];
        if (!insert) {
            QString sql;
            if (names.isEmpty()) {
                sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteName(r.table));
            } else {
                QStringList marks;
                for (qsizetype i = 0; i < names.size(); ++i)
                    marks << QStringLiteral("?");
                sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(quoteName(r.table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
            }
            insert = lease(*r.conn, sql);
        }
        Statement& st = **insert;
        st.reset();
        st.bindAll(values);
        st.step();
        st.reset();
        const qint64 key = sqlite3_last_insert_rowid(r.conn->db());
        // The record current before AddNew stays current, and the end stays the end.
        const bool atEnd = !r.sought && r.pos >= r.count();
        if (r.type == RecordsetType::Table && !r.orderBy.isEmpty()) {
            r.keysStale = true;
        } else {
            r.keys.push_back(key);
            if (r.keyPosValid)
                r.keyPos.emplace(key, r.count() - 1);
            r.keysFollowOwnWrite(stampBefore);
        }
        if (atEnd)
            r.pos = r.count();
    } else if (!names.isEmpty()) {
        QStringList assignments;
        for (const auto& n : names)
            assignments << n + QStringLiteral(" = ?");
        Statement& st = r.statement(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                        .arg(quoteName(r.table), assignments.join(QStringLiteral(", ")), r.rowKey));
        values.push_back(Value(static_cast<long long>(r.editKey)));
        st.bindAll(values);
        st.step();
        st.reset();
        if (touchesIndex)
            r.keysStale = true;
        else
            r.keysFollowOwnWrite(stampBefore);
    }
    r.mode = EditMode::None;
    r.buffer.clear();
}

void Recordset::CancelUpdate()
{
    Impl& r = checked(d);
    if (r.mode == EditMode::None)
        throw DaoError(err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    r.mode = EditMode::None;
    r.buffer.clear();
}

void Recordset::Delete()
{
    Impl& r = checked(d);
    requireUpdatable(r);
    r.mode = EditMode::None;
    const qint64 key = r.currentKey();
    r.settlePosition();
    const qint64 stampBefore = r.conn->changeStamp();
    Statement& st = r.statement(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoteName(r.table), r.rowKey));
    st.bind(1, Value(static_cast<long long>(key)));
    st.step();
    st.reset();
    if (const auto p = r.positionOf(key)) {
        r.keys.erase(r.keys.begin() + *p);
        r.keyPosValid = false;
        r.pos = *p;
    }
    r.keysFollowOwnWrite(stampBefore);
    r.deleted = true;
}

EditMode Recordset::GetEditMode() const
{
    return checked(d).mode;
}

std::shared_ptr<detail::Connection> Recordset::connectionOf() const
{
    return d ? d->conn : nullptr;
}

}  // namespace dao
