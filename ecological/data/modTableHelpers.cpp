#include "ecological/data/modTableHelpers.h"

#include "platform/dao/JetSql.h"

#include <algorithm>

namespace modTableHelpers {

namespace {

using dao::JetSql::bracket;

void FillBox(ListBoxContents& box, const runtime::Array1<QString>& items)
{
    box.Items.clear();
    box.ListIndex = -1;
    for (long i = std::max(1L, items.LBound()); i <= items.UBound(); ++i)
        box.Items.append(items(i));
    if (!box.Items.isEmpty())
        box.ListIndex = 0;
}

void DropIgnoringErrors(dao::Database& database, const QString& tableName)
{
    try {
        database.TableDefs().Delete(tableName);
    } catch (const std::exception&) {
    }
}

}  // namespace

void FillComboFromArray(ListBoxContents& box, const runtime::Array1<QString>& items)
{
    FillBox(box, items);
}

void FillListFromArray(ListBoxContents& box, const runtime::Array1<QString>& items)
{
    FillBox(box, items);
}

long CountRecords(dao::Recordset& recordset)
{
    long count = 0;
    try {
        recordset.MoveFirst();
        while (!recordset.IsEOF()) {
            ++count;
            recordset.MoveNext();
        }
        recordset.MoveFirst();
    } catch (const dao::DaoError& error) {
        count = error.number() == dao::err::NoCurrentRecord ? 0 : -1;
    } catch (const std::exception&) {
        count = -1;
    }
    return count;
}

void RetrieveColumnFromDatabaseFile(const QString& databasePath, const QString& tableName, const QString& fieldName,
                                    runtime::Array1<QString>& values)
{
    dao::Database database = dao::DbEngine::OpenDatabase(databasePath, true);
    try {
        dao::Recordset recordset = database.OpenRecordset(
            QStringLiteral("SELECT ") + bracket(fieldName) + QStringLiteral(" FROM ") + bracket(tableName)
                + QStringLiteral(" ORDER BY rowid"),
            dao::RecordsetType::Snapshot);
        const long count = std::max(0L, CountRecords(recordset));
        values.ReDim(0, count);
        for (long i = 1; i <= count; ++i) {
            values(i) = recordset.Fields(0).Value().toString();
            recordset.MoveNext();
        }
        recordset.Close();
    } catch (...) {
        database.Close();
        throw;
    }
    database.Close();
}

void FlagFieldsToShow(const runtime::Array1<QString>& names, const dao::Recordset& recordset,
                      runtime::Array1<bool>& flags)
{
    const int fieldCount = recordset.FieldCount();
    flags.ReDim(0, fieldCount);
    for (int position = 0; position < fieldCount; ++position) {
        const QString name = recordset.Fields(position).Name();
        for (long i = names.LBound(); i <= names.UBound(); ++i)
            if (names(i) == name)
                flags(position) = true;
    }
}

void BuildDistinctPairTable(dao::Database& database, const runtime::Array1<QString>& tableNames,
                            const runtime::Array1<QString>& fieldNames, const QString& newTableName)
{
    const QString scratch = newTableName + QStringLiteral("Temp");
    DropIgnoringErrors(database, newTableName);
    DropIgnoringErrors(database, scratch);

    const QString first = bracket(fieldNames(1));
    const QString second = bracket(fieldNames(2));
    const auto pairOf = [&](const QString& table) {
        const QString t = bracket(table);
        return QStringLiteral("SELECT ") + t + QLatin1Char('.') + second + QStringLiteral(", ") + t + QLatin1Char('.')
               + first + QStringLiteral(" ");
    };
    database.Execute(pairOf(tableNames(1)) + QStringLiteral("INTO ") + bracket(scratch) + QStringLiteral(" FROM ")
                     + bracket(tableNames(1)));
    for (long i = 2; i <= tableNames.UBound(); ++i)
        database.Execute(QStringLiteral("INSERT INTO ") + bracket(scratch) + QLatin1Char(' ') + pairOf(tableNames(i))
                         + QStringLiteral("FROM ") + bracket(tableNames(i)));
    const QString s = bracket(scratch);
    database.Execute(QStringLiteral("SELECT DISTINCT ") + s + QLatin1Char('.') + first + QStringLiteral(", ") + s
                     + QLatin1Char('.') + second + QStringLiteral(" INTO ") + bracket(newTableName)
                     + QStringLiteral(" FROM ") + s);

    const QString indexer = QStringLiteral("TableIndexer");
    database.TableDefs().Item(newTableName).AppendField(dao::Field(indexer, dao::FieldType::Long));
    {
        dao::Recordset recordset = database.OpenRecordset(newTableName, dao::RecordsetType::Table);
        qint32 number = 0;
        if (!recordset.IsEOF())
            recordset.MoveFirst();
        while (!recordset.IsEOF()) {
            recordset.Edit();
            recordset.SetField(indexer, dao::Value(++number));
            recordset.Update();
            recordset.MoveNext();
        }
        recordset.Close();
    }
    database.TableDefs().Item(newTableName).AppendIndex(dao::Index(indexer).SetPrimary(true).AppendField(indexer));
    DropIgnoringErrors(database, scratch);
}

}  // namespace modTableHelpers
