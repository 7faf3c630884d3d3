#include "app/workspace/tables/modTableBuilder.h"

#include "app/workspace/tables/modCommonDatabase.h"

#include "platform/runtime/RuntimeFault.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberText.h"

#include <stdexcept>

namespace modTableBuilder {

dao::Field LongField(const QString& name)
{
    return dao::Field(name, dao::FieldType::Long);
}

dao::Field DoubleField(const QString& name)
{
    return dao::Field(name, dao::FieldType::Double);
}

dao::Field BooleanField(const QString& name)
{
    return dao::Field(name, dao::FieldType::Boolean);
}

dao::Field TextField(const QString& name, bool allowZeroLength)
{
    dao::Field field(name, dao::FieldType::Text);
    field.SetAllowZeroLength(allowZeroLength);
    return field;
}

QString NumberedName(const QString& stem, qint64 n)
{
    return stem + QString::number(n);
}

dao::TableDef DefineTable(const QString& tableName, const std::vector<dao::Field>& fields, const QString& keyField)
{
    dao::TableDef definition(tableName);
    for (const dao::Field& field : fields)
        definition.AppendField(field);
    if (!keyField.isEmpty())
        definition.AppendIndex(dao::Index(TableIndexer).SetPrimary(true).SetUnique(true).AppendField(keyField));
    return definition;
}

bool DeleteTableIfPresent(dao::Database& db, const QString& tableName)
{
    dao::TableDefs tables = db.TableDefs();
    if (!tables.Contains(tableName))
        return false;
    tables.Delete(tableName);
    return true;
}

void AppendRows(dao::Database& db, const QString& tableName, const std::vector<Row>& rows)
{
    if (rows.empty())
        return;
    dao::Recordset table = db.OpenRecordset(tableName, dao::RecordsetType::Table);
    const dao::TableDef definition = db.TableDefs().Item(tableName);
    bool keyed = false;
    for (const dao::Index& index : definition.Indexes())
        keyed = keyed || index.Name().compare(TableIndexer, Qt::CaseInsensitive) == 0;
    if (keyed)
        table.SetIndex(TableIndexer);
    for (const Row& row : rows) {
        table.AddNew();
        for (const Cell& cell : row)
            table.SetField(cell.first, cell.second);
        table.Update();
    }
    table.Close();
}

void CreateTable(dao::Database& db, const dao::TableDef& definition, const std::vector<Row>& rows)
{
    DeleteTableIfPresent(db, definition.Name());
    db.TableDefs().Append(definition);
    AppendRows(db, definition.Name(), rows);
}

void ReplaceTable(dao::Database& db, const dao::TableDef& definition, const std::vector<Row>& rows)
{
    dao::Transaction transaction(db);
    CreateTable(db, definition, rows);
    transaction.Commit();
}

dao::Recordset OpenIndexed(dao::Database& db, const QString& tableName)
{
    dao::Recordset table = db.OpenRecordset(tableName, dao::RecordsetType::Table);
    table.SetIndex(TableIndexer);
    return table;
}

void SeekOrAddRow(dao::Recordset& table, const dao::Value& key)
{
    table.Seek(QStringLiteral("="), {key});
    if (!table.NoMatch())
        return;
    table.AddNew();
    table.SetField(TableIndexer, key);
    table.Update();
    table.Seek(QStringLiteral("="), {key});
}

void SaveKeyedRow(dao::Database& db, const QString& tableName, const dao::Value& key,
                  const std::function<void(dao::Recordset&)>& fill)
{
    dao::Recordset table = OpenIndexed(db, tableName);
    SeekOrAddRow(table, key);
    table.Edit();
    fill(table);
    table.Update();
    table.Close();
}

void CopyKeyedRow(dao::Database& db, const QString& tableName, qint32 from, qint32 firstKey, qint32 lastKey)
{
    if (firstKey > lastKey)
        return;
    QStringList copied;
    const dao::TableDef definition = db.TableDefs().Item(tableName);
    for (const dao::Field& field : definition.Fields())
        if (field.Name().compare(TableIndexer, Qt::CaseInsensitive) != 0)
            copied << dao::JetSql::bracket(field.Name());
    const QString columns = copied.join(QStringLiteral(", "));
    const QString table = dao::JetSql::bracket(tableName);
    const QString copy = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + dao::JetSql::bracket(TableIndexer)
                         + QStringLiteral(", ") + columns + QStringLiteral(") SELECT ?, ") + columns + QStringLiteral(" FROM ")
                         + table + QStringLiteral(" WHERE ") + dao::JetSql::bracket(TableIndexer) + QStringLiteral(" = ?");
    for (qint32 key = firstKey; key <= lastKey; ++key)
        if (db.Execute(copy, {dao::Value(key), dao::Value(from)}) != 1)
            throw dao::DaoError(dao::err::NoCurrentRecord,
                                QStringLiteral("No row %1 in %2 to copy.").arg(from).arg(tableName));
}

void SeekRow(dao::Recordset& table, const dao::Value& key)
{
    table.Seek(QStringLiteral("="), {key});
}

qint32 CountRows(dao::Recordset& rows) noexcept
{
    return modCommonDatabase::SureWayOfGettingRecordCountButTheRecordPointerIsPlacedAtTheFirstRecord(&rows);
}

QString RequiredText(const dao::Value& value)
{
    if (value.isNull())
        throw dao::DaoError(dao::err::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    return value.toString();
}

namespace {

[[noreturn]] void RefuseConversion(const QString& text)
{
    throw dao::DaoError(dao::err::TypeConversion,
                        QStringLiteral("Data type conversion error: \"%1\" is not the kind of value wanted").arg(text));
}

}  // namespace

double TextAsDouble(const dao::Value& value)
{
    const QString text = RequiredText(value);
    double number = 0;
    if (!runtime::TryParseNumber(text, number))
        RefuseConversion(text);
    return number;
}

qint32 TextAsWholeNumber(const dao::Value& value)
{
    const double number = TextAsDouble(value);
    try {
        return runtime::CLng(number);
    } catch (const std::overflow_error&) {
        throw dao::DaoError(dao::err::NumericOverflow, QStringLiteral("Numeric field overflow"));
    }
}

bool TextAsBoolean(const dao::Value& value)
{
    const QString text = RequiredText(value);
    bool ok = false;
    const bool flag = runtime::TextToBoolean(text, &ok);
    if (!ok)
        RefuseConversion(text);
    return flag;
}

QString FailureDescription(const std::exception& failure)
{
    if (const auto* daoError = dynamic_cast<const dao::DaoError*>(&failure))
        return daoError->description();
    if (const auto* fault = dynamic_cast<const RuntimeFault*>(&failure))
        return fault->description();
    return QString::fromUtf8(failure.what());
}

}  // namespace modTableBuilder
