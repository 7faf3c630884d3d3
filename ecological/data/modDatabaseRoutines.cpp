#include "ecological/data/modDatabaseRoutines.h"

#include "ecological/data/modEcoMessages.h"
#include "ecological/data/modTableHelpers.h"
#include "platform/dao/ExternalSource.h"
#include "platform/dao/JetSql.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberText.h"

#include <cmath>
#include <stdexcept>

namespace modDatabaseRoutines {

namespace {

using dao::JetSql::bracket;

// A table's record order is the order its records were added in; without it the engine may
// walk an index instead, and a column read and written back would not keep its order.
const QString kRecordOrder = QStringLiteral(" ORDER BY rowid");

// A key as the statement text shown in a message writes it: a text literal, quotes doubled.
QString QuotedKey(const QString& key)
{
    QString quoted = key;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

enum class NameCheck { Known, UnknownTable, UnknownField };

// Whether the table exists and holds every one of the fields, names compared exactly.
NameCheck CheckNames(dao::Database& database, const QString& tableName, std::initializer_list<QString> fieldNames)
{
    const dao::TableDefs tables = database.TableDefs();
    if (!tables.Names().contains(tableName))
        return NameCheck::UnknownTable;
    const dao::TableDef table = tables.Item(tableName);
    for (const QString& wanted : fieldNames) {
        bool found = false;
        for (const dao::Field& field : table.Fields())
            found = found || field.Name() == wanted;
        if (!found)
            return NameCheck::UnknownField;
    }
    return NameCheck::Known;
}

dao::DaoError MissingTable(const QString& tableName)
{
    return dao::DaoError(dao::err::NoSuchTable,
                         QStringLiteral("The database engine could not find the object '%1'.").arg(tableName));
}

void ShowKeyedReadFailure(const dao::DaoError& error, const QString& statement)
{
    modEcoMessages::ShowMessage(
        QStringLiteral("There has been an error retrieving ecological data from the source file.  It may be necessary "
                       "to setup the ecological risk assessment (again if necessary).  ")
        + error.description() + QStringLiteral(" (") + QString::number(error.number()) + QStringLiteral(")  Query was ")
        + statement);
}

// The keyed query; the recordset stays empty when the query could not run (its message shown)
// or the names are unknown (silent, noValue set).
std::optional<dao::Recordset> OpenKeyedQuery(const QString& key, dao::Database& database, const QString& tableName,
                                             const QString& keyFieldName, const QString& fieldName, bool& noValue)
{
    noValue = false;
    const QString select = QStringLiteral("SELECT ") + bracket(fieldName) + QStringLiteral(" FROM ") + bracket(tableName)
                           + QStringLiteral(" WHERE ") + bracket(keyFieldName) + QStringLiteral(" = ");
    try {
        switch (CheckNames(database, tableName, {keyFieldName, fieldName})) {
        case NameCheck::UnknownTable: throw MissingTable(tableName);
        case NameCheck::UnknownField: noValue = true; return std::nullopt;
        case NameCheck::Known: break;
        }
        return database.OpenRecordset(select + QStringLiteral("?"), dao::RecordsetType::Snapshot, {dao::Value(key)});
    } catch (const dao::DaoError& error) {
        ShowKeyedReadFailure(error, select + QuotedKey(key));
    } catch (const std::exception& error) {
        ShowKeyedReadFailure(dao::DaoError(dao::err::EngineError, QString::fromLocal8Bit(error.what())),
                             select + QuotedKey(key));
    }
    return std::nullopt;
}

void ShowKeyListFailure(const dao::DaoError& error, const QString& statement)
{
    modEcoMessages::ShowMessage(
        QStringLiteral("There has been an error retrieving data from the source file.  It may be necessary to restup "
                       "the ecological risk assessment.  ")
        + error.description() + QStringLiteral(" (") + QString::number(error.number())
        + QStringLiteral(") SQL statement was") + statement);
}

// Seeks the key and stores the value; the value is made once the field's type is known.
template <class MakeValue>
void SaveByIndexSeek(dao::Recordset& recordset, const QString& indexName, const QString& key, const QString& fieldName,
                     MakeValue makeValue)
{
    const long position = FieldIndexByName(recordset, fieldName);
    if (position < 0)
        throw dao::DaoError(dao::err::ItemNotFound, QStringLiteral("Item '%1' not found in this collection.").arg(fieldName));
    recordset.SetIndex(indexName);
    recordset.Seek(QStringLiteral("="), {dao::Value(key)});
    if (recordset.NoMatch())
        throw dao::DaoError(dao::err::NoCurrentRecord, QStringLiteral("No current record."));
    const dao::Value value = makeValue(recordset.Fields(int(position)).Type());
    recordset.Edit();
    recordset.SetField(int(position), value);
    recordset.Update();
}

}  // namespace

std::optional<double> NumberOf(const dao::Value& value)
{
    switch (value.type()) {
    case dao::ValueType::Null: return std::nullopt;
    case dao::ValueType::Text: {
        double number = 0.0;
        if (runtime::TryParseNumber(value.toString(), number))
            return number;
        return std::nullopt;
    }
    default: break;
    }
    try {
        const double number = value.toDouble();
        if (std::isfinite(number))
            return number;
    } catch (const dao::DaoError&) {
    }
    return std::nullopt;
}

void OpenDatabaseFile(const QString& path, dao::Database& database, bool& ok)
{
    ok = false;
    try {
        // An Access database is read through a copy of its tables, never written.
        database = dao::DbEngine::OpenDatabase(path, dao::IsAccessFile(path));
        ok = true;
    } catch (const std::exception&) {
        modEcoMessages::ShowMessage(QStringLiteral("Cannot open database: ") + path);
    }
}

void DropTableChecked(dao::Database& database, const QString& tableName, bool& ok)
{
    try {
        database.TableDefs().Delete(tableName);
        ok = true;
    } catch (const std::exception&) {
        ok = false;
    }
}

void OpenRecordsetChecked(const QString& source, std::optional<dao::Recordset>& recordset, dao::Database& database,
                          bool& ok)
{
    try {
        recordset.emplace(database.OpenRecordset(source));
        ok = true;
    } catch (const dao::DaoError& error) {
        ok = false;
        modEcoMessages::ShowMessage(error.description());
    } catch (const std::exception& error) {
        ok = false;
        modEcoMessages::ShowMessage(QString::fromLocal8Bit(error.what()));
    }
}

long FieldIndexByName(const dao::Recordset& recordset, const QString& fieldName)
{
    for (int position = 0; position < recordset.FieldCount(); ++position)
        if (recordset.Fields(position).Name() == fieldName)
            return position;
    return -1;
}

void RetrieveNonEmptyFieldValues(dao::Database& database, const QString& tableName, const QString& fieldName,
                                 runtime::Array1<QString>& values, bool& ok)
{
    values.ReDim(1, 1);
    const QString statement = QStringLiteral("SELECT ") + bracket(fieldName) + QStringLiteral(" FROM ")
                              + bracket(tableName) + QStringLiteral(" WHERE ") + bracket(fieldName)
                              + QStringLiteral(" <> \"\"") + kRecordOrder;
    std::optional<dao::Recordset> recordset;
    try {
        recordset.emplace(database.OpenRecordset(statement, dao::RecordsetType::Snapshot));
    } catch (const std::exception&) {
        modEcoMessages::ShowMessage(QStringLiteral("Cannot open ") + tableName + QStringLiteral(" in ") + database.Name()
                                    + QStringLiteral(".  The ecological risk component may need to be set up (again if "
                                                     "necessary)."));
        return;
    }
    const long count = modTableHelpers::CountRecords(*recordset);
    if (count <= 0)
        return;
    values.ReDim(1, count);
    recordset->MoveFirst();
    for (long i = 1; i <= count; ++i) {
        values(i) = recordset->Fields(0).Value().toString();
        recordset->MoveNext();
    }
    ok = true;
}

void OpenKeyedRecordset(const QString& key, dao::Database& database, const QString& tableName,
                        const QString& keyFieldName, const QString& fieldName, std::optional<dao::Recordset>& recordset,
                        bool& ok)
{
    bool noValue = false;
    std::optional<dao::Recordset> opened = OpenKeyedQuery(key, database, tableName, keyFieldName, fieldName, noValue);
    ok = opened.has_value();
    if (ok)
        recordset = std::move(opened);
}

KeyedValue ReadKeyedValue(const QString& key, dao::Database& database, const QString& tableName,
                          const QString& keyFieldName, const QString& fieldName)
{
    bool noValue = false;
    std::optional<dao::Recordset> recordset = OpenKeyedQuery(key, database, tableName, keyFieldName, fieldName, noValue);
    if (!recordset)
        return {noValue ? KeyedReadOutcome::NoValue : KeyedReadOutcome::Failed, {}};
    if (recordset->IsEOF())
        return {KeyedReadOutcome::NoValue, {}};
    return {KeyedReadOutcome::Found, recordset->Fields(0).Value()};
}

namespace {

thread_local MissingValueNotes* activeNotes = nullptr;

void NoteWhenMissing(const KeyedValue& read, bool ok, const QString& key, const QString& tableName,
                     const QString& fieldName)
{
    if (!ok && read.outcome != KeyedReadOutcome::Failed)
        MissingValueNotes::Note({tableName, key, fieldName, read.outcome == KeyedReadOutcome::NoValue});
}

}  // namespace

MissingValueNotes::MissingValueNotes() : previous_(activeNotes)
{
    activeNotes = this;
}

MissingValueNotes::~MissingValueNotes()
{
    activeNotes = previous_;
}

void MissingValueNotes::Note(MissingValue missing)
{
    if (activeNotes)
        activeNotes->notes_.push_back(std::move(missing));
}

void RetrieveLongByKey(const QString& key, dao::Database& database, const QString& tableName,
                       const QString& keyFieldName, const QString& fieldName, qint32& value, bool& ok)
{
    const KeyedValue read = ReadKeyedValue(key, database, tableName, keyFieldName, fieldName);
    ok = false;
    if (read.outcome == KeyedReadOutcome::Failed)
        return;
    value = 0;
    if (read.outcome == KeyedReadOutcome::NoValue) {
        NoteWhenMissing(read, ok, key, tableName, fieldName);
        return;
    }
    if (read.value.type() == dao::ValueType::Long || read.value.type() == dao::ValueType::Integer) {
        value = read.value.toLong();
        ok = true;
        return;
    }
    if (const auto number = NumberOf(read.value)) {
        try {
            value = runtime::CLng(*number);
            ok = true;
        } catch (const std::overflow_error&) {
        }
    }
    NoteWhenMissing(read, ok, key, tableName, fieldName);
}

void RetrieveStringByKey(const QString& key, dao::Database& database, const QString& tableName,
                         const QString& keyFieldName, const QString& fieldName, QString& value, bool& ok)
{
    const KeyedValue read = ReadKeyedValue(key, database, tableName, keyFieldName, fieldName);
    ok = false;
    if (read.outcome == KeyedReadOutcome::Failed)
        return;
    value.clear();
    if (read.outcome == KeyedReadOutcome::NoValue || read.value.isNull())
        return;
    value = read.value.type() == dao::ValueType::Double ? runtime::NumberToText(read.value.toDouble())
                                                         : read.value.toString();
    ok = true;
}

void RetrieveBooleanByKey(const QString& key, dao::Database& database, const QString& tableName,
                          const QString& keyFieldName, const QString& fieldName, bool& value, bool& ok)
{
    const KeyedValue read = ReadKeyedValue(key, database, tableName, keyFieldName, fieldName);
    ok = false;
    if (read.outcome == KeyedReadOutcome::Failed)
        return;
    value = false;
    if (read.outcome == KeyedReadOutcome::NoValue)
        return;
    bool readable = false;
    if (read.value.type() == dao::ValueType::Text) {
        value = runtime::TextToBoolean(read.value.toString(), &readable);
    } else if (const auto number = NumberOf(read.value)) {
        value = *number != 0.0;
        readable = true;
    }
    if (!readable) {
        // Copied tables hold an empty text where the source had no value.
        value = false;
        modEcoMessages::ShowMessage(QStringLiteral("No value retrieved for boolean, assigned a false value."));
        return;
    }
    ok = true;
}

void RetrieveDoubleByKey(const QString& key, dao::Database& database, const QString& tableName,
                         const QString& keyFieldName, const QString& fieldName, double& value, bool& ok)
{
    const KeyedValue read = ReadKeyedValue(key, database, tableName, keyFieldName, fieldName);
    ok = false;
    if (read.outcome == KeyedReadOutcome::Failed)
        return;
    value = 0.0;
    if (read.outcome != KeyedReadOutcome::NoValue)
        if (const auto number = NumberOf(read.value)) {
            value = *number;
            ok = true;
        }
    NoteWhenMissing(read, ok, key, tableName, fieldName);
}

bool RefuseOutsideRange(const modEntryChecks::ValueRange& range, const QString& tableName, const QString& key,
                        const QString& fieldName, double& value, bool& ok)
{
    if (!ok || modEntryChecks::InRange(range, value))
        return false;
    MissingValue outside;
    outside.table = tableName;
    outside.key = key;
    outside.field = fieldName;
    outside.outsideRange = value;
    outside.outsideWords = modEntryChecks::OutsideRangeWords(range);
    if (!range.hint.isEmpty())
        outside.outsideWords += QStringLiteral(", where ") + range.hint;
    MissingValueNotes::Note(std::move(outside));
    value = 0.0;
    ok = false;
    return true;
}

void RetrieveDoubleByKeyInRange(const QString& key, dao::Database& database, const QString& tableName,
                                const QString& keyFieldName, const QString& fieldName,
                                const modEntryChecks::ValueRange& range, double& value, bool& ok)
{
    RetrieveDoubleByKey(key, database, tableName, keyFieldName, fieldName, value, ok);
    RefuseOutsideRange(range, tableName, key, fieldName, value, ok);
}

void OpenRecordsetForKeyList(const runtime::Array1<QString>& keys, dao::Database& database, const QString& tableName,
                             const QString& keyFieldName, std::optional<dao::Recordset>& recordset, bool& ok)
{
    QString criterion;
    QString shown;
    std::vector<dao::Value> parameters;
    for (long i = 1; i <= keys.UBound(); ++i) {
        const QString separator = parameters.empty() ? QString() : QStringLiteral(" OR ");
        criterion += separator + bracket(keyFieldName) + QStringLiteral(" = ?");
        shown += separator + bracket(keyFieldName) + QStringLiteral(" = ") + QuotedKey(keys(i));
        parameters.emplace_back(keys(i));
    }
    const QString select = QStringLiteral("SELECT * FROM ") + bracket(tableName) + QStringLiteral(" WHERE ");
    // Without a key no criterion can be formed: an empty result, reported as not found.
    const bool noKey = parameters.empty();
    if (noKey) {
        criterion = QStringLiteral("1 = 0");
        shown = criterion;
    }
    try {
        recordset.emplace(database.OpenRecordset(select + criterion, dao::RecordsetType::Dynaset, parameters));
        if (noKey)
            ok = false;
    } catch (const dao::DaoError& error) {
        ok = false;
        ShowKeyListFailure(error, select + shown);
    } catch (const std::exception& error) {
        ok = false;
        ShowKeyListFailure(dao::DaoError(dao::err::EngineError, QString::fromLocal8Bit(error.what())), select + shown);
    }
}

void WriteStringArrayToColumn(dao::Database& database, const QString& tableName, const QString& fieldName,
                              const runtime::Array1<QString>& values)
{
    dao::Recordset recordset =
        database.OpenRecordset(QStringLiteral("SELECT * FROM ") + bracket(tableName) + kRecordOrder,
                                                     dao::RecordsetType::Dynaset);
    const long count = modTableHelpers::CountRecords(recordset);
    if (count <= 0 && values.UBound() < 1)
        return;
    recordset.MoveFirst();
    for (long j = 1; j <= values.UBound(); ++j) {
        recordset.Edit();
        recordset.SetField(fieldName, dao::Value(values(j)));
        recordset.Update();
        recordset.MoveNext();
    }
    while (!recordset.IsEOF()) {
        recordset.Edit();
        recordset.SetField(fieldName, dao::Value(QString()));
        recordset.Update();
        recordset.MoveNext();
    }
}

void SaveDoubleByIndexSeek(double value, dao::Recordset& recordset, const QString& indexName, const QString& key,
                           const QString& fieldName)
{
    SaveByIndexSeek(recordset, indexName, key, fieldName, [value](dao::FieldType type) {
        return type == dao::FieldType::Text ? dao::Value(runtime::NumberToText(value)) : dao::Value(value);
    });
}

void SaveStringByIndexSeek(const QString& value, dao::Recordset& recordset, const QString& indexName,
                           const QString& key, const QString& fieldName)
{
    SaveByIndexSeek(recordset, indexName, key, fieldName, [&value](dao::FieldType) { return dao::Value(value); });
}

void SaveLongByIndexSeek(qint32 value, dao::Recordset& recordset, const QString& indexName, const QString& key,
                         const QString& fieldName)
{
    SaveByIndexSeek(recordset, indexName, key, fieldName, [value](dao::FieldType type) {
        return type == dao::FieldType::Text ? dao::Value(QString::number(value)) : dao::Value(value);
    });
}

void SaveEmptyByIndexSeek(dao::Recordset& recordset, const QString& indexName, const QString& key,
                          const QString& fieldName)
{
    SaveByIndexSeek(recordset, indexName, key, fieldName, [](dao::FieldType type) {
        return type == dao::FieldType::Text ? dao::Value(QString()) : dao::Value();
    });
}

}  // namespace modDatabaseRoutines
