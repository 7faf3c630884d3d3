#include "app/workspace/conversion/modOldValues.h"

#include "app/workspace/conversion/ConversionFault.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/DaoError.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace modOldValues {

namespace {

QString place(const Cell& where)
{
    if (where.row > 0)
        return QStringLiteral("row %1, field \"%2\" of the table \"%3\"").arg(where.row).arg(where.field, where.table);
    return QStringLiteral("field \"%1\" of the table \"%2\"").arg(where.field, where.table);
}

[[noreturn]] void refuse(const Cell& where, const QString& why)
{
    throw ConversionFault(QStringLiteral("The workspace cannot be converted: %1 %2.").arg(place(where), why));
}

// The value as a number, text read strictly.
double number(const dao::Value& value, const Cell& where)
{
    if (value.isNull())
        refuse(where, QStringLiteral("is empty"));
    if (value.type() == dao::ValueType::Text) {
        double d = 0;
        if (!runtime::TryParseNumber(value.toString(), d))
            refuse(where, QStringLiteral("holds \"%1\", which is not a number").arg(value.toString()));
        return d;
    }
    try {
        return value.toDouble();
    } catch (const dao::DaoError&) {
        refuse(where, QStringLiteral("holds \"%1\", which is not a number").arg(value.toString()));
    }
}

}  // namespace

qint32 ReadLong(const dao::Value& value, const Cell& where)
{
    if (value.type() == dao::ValueType::Long)
        return value.toLong();
    const double d = number(value, where);
    try {
        return runtime::CLng(d);
    } catch (const std::overflow_error&) {
        refuse(where, QStringLiteral("holds %1, which is too large for a whole number").arg(value.toString()));
    }
}

double ReadDouble(const dao::Value& value, const Cell& where)
{
    return number(value, where);
}

bool ReadBoolean(const dao::Value& value, const Cell& where)
{
    if (value.type() == dao::ValueType::Text) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        double d = 0;
        if (!runtime::TryParseNumber(text, d))
            refuse(where, QStringLiteral("holds \"%1\", which is neither True, False nor a number").arg(value.toString()));
        return d != 0;
    }
    if (value.type() == dao::ValueType::Boolean)
        return value.toBool();
    return number(value, where) != 0;
}

double ReadDoubleOr(const dao::Value& value, double placeholder, const Cell& where)
{
    return value.isNull() ? placeholder : number(value, where);
}

qint32 ReadLongOr(const dao::Value& value, qint32 placeholder, const Cell& where)
{
    return value.isNull() ? placeholder : ReadLong(value, where);
}

QString TextOrEmpty(const dao::Value& value)
{
    return value.isNull() ? QString() : value.toString();
}

bool CoordinateValue(const dao::Value& value, double& out)
{
    switch (value.type()) {
    case dao::ValueType::Null:
    case dao::ValueType::Date: return false;
    case dao::ValueType::Text: return runtime::TryParseNumber(value.toString(), out);
    default: out = value.toDouble(); return std::isfinite(out);
    }
}

}  // namespace modOldValues

namespace {

dao::Recordset openOldTable(dao::Database& db, const QString& name)
{
    try {
        dao::Recordset rs = db.OpenRecordset(name, dao::RecordsetType::Table);
        rs.SetIndex(QStringLiteral("TableIndexer"));
        return rs;
    } catch (const dao::DaoError& e) {
        if (dao::IsNoSuchTable(e))
            throw ConversionFault(QStringLiteral("The workspace cannot be converted: it has no table \"%1\".").arg(name));
        throw ConversionFault(
            QStringLiteral("The workspace cannot be converted: the table \"%1\" cannot be read (%2).").arg(name, e.description()));
    }
}

}  // namespace

OldTable::OldTable(dao::Database& db, const QString& name) : name_(name), rs_(openOldTable(db, name)) {}

void OldTable::SeekRow(qint32 row)
{
    rs_.Seek(QStringLiteral("="), {dao::Value(row)});
    if (rs_.NoMatch())
        throw ConversionFault(
            QStringLiteral("The workspace cannot be converted: the table \"%1\" has no row %2.").arg(name_).arg(row));
    row_ = row;
}

dao::Value OldTable::Value(const QString& field) const
{
    for (int i = 0; i < rs_.FieldCount(); ++i)
        if (rs_.Fields(i).Name().compare(field, Qt::CaseInsensitive) == 0)
            return rs_.Fields(i).Value();
    throw ConversionFault(
        QStringLiteral("The workspace cannot be converted: the table \"%1\" has no field \"%2\".").arg(name_, field));
}

QString OldTable::Text(const QString& field) const
{
    const dao::Value value = Value(field);
    if (value.isNull())
        throw ConversionFault(QStringLiteral("The workspace cannot be converted: row %1, field \"%2\" of the table \"%3\" is empty.")
                                  .arg(row_)
                                  .arg(field, name_));
    return value.toString();
}

dao::Value OldTable::Value(int position) const
{
    if (position < 0 || position >= rs_.FieldCount())
        throw ConversionFault(QStringLiteral("The workspace cannot be converted: the table \"%1\" has no field at position %2.")
                                  .arg(name_)
                                  .arg(position + 1));
    return rs_.Fields(position).Value();
}

qint32 ReadOldSettingLong(dao::Database& db, qint32 row)
{
    OldTable misc(db, modOldValues::OldSettingsTable);
    misc.SeekRow(row);
    return misc.Long(QStringLiteral("Original File Name"));
}

bool ReadOldSettingBoolean(dao::Database& db, qint32 row)
{
    OldTable misc(db, modOldValues::OldSettingsTable);
    misc.SeekRow(row);
    return misc.Boolean(QStringLiteral("Original File Name"));
}

void ReadOldNumberedTables(dao::Database& db, const QString& stem, qint32 countRow, qint32 n,
                           const std::function<void(OldTable& table, const std::vector<qint32>& owners)>& read)
{
    const qint32 tables = ReadOldSettingLong(db, countRow);
    for (qint32 t = 1; t <= tables; ++t) {
        const QString name = modTableBuilder::NumberedName(stem, t);
        {
            OldTable old(db, name);
            const int columns = old.FieldCount() - 1;
            std::vector<qint32> owners(std::size_t(std::max(columns, 0)) + 1);
            old.SeekRow(1);
            for (int j = 1; j <= columns; ++j) {
                const qint32 index = old.Long(j);
                if (index < 1 || index > n)
                    throw ConversionFault(QStringLiteral("The workspace cannot be converted: row 1, field \"%1\" of the "
                                                         "table \"%2\" names contaminant %3, which the workspace does not "
                                                         "have.")
                                              .arg(old.FieldName(j), name)
                                              .arg(index));
                owners[std::size_t(j)] = index;
            }
            read(old, owners);
        }
        db.TableDefs().Delete(name);
    }
}

void ReadOldTablePair(dao::Database& db, const QString& firstName, const QString& secondName, qint32 n,
                      const std::function<void(OldTable& first, OldTable& second, qint32 contaminant)>& read)
{
    {
        OldTable first(db, firstName);
        OldTable second(db, secondName);
        for (qint32 c = 1; c <= n; ++c)
            read(first, second, c);
    }
    db.TableDefs().Delete(firstName);
    db.TableDefs().Delete(secondName);
}

qint32 ReadOldContaminantCount(dao::Database& db)
{
    const qint32 n = ReadOldSettingLong(db, 2);
    if (n < 0)
        throw ConversionFault(QStringLiteral("The workspace cannot be converted: its number of contaminants (row 2, field "
                                             "\"Original File Name\" of the table \"Miscellaneous\") is %1.")
                                  .arg(n));
    // Every contaminant has its row in "Data Summary": a larger number is no count of this
    // file's contaminants, and the converters would size their work by it.
    const QString summary = QStringLiteral("Data Summary");
    qint64 limit = MaximumOldContaminantCount;
    if (db.TableDefs().Contains(summary)) {
        dao::Recordset rows = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM [Data Summary]"), dao::RecordsetType::Snapshot);
        limit = rows.Fields(0).Value().toLong();
    }
    if (n > limit)
        throw ConversionFault(QStringLiteral("The workspace cannot be converted: its number of contaminants (row 2, field "
                                             "\"Original File Name\" of the table \"Miscellaneous\") is %1, but the "
                                             "table \"%2\" has %3 rows.")
                                  .arg(n)
                                  .arg(summary)
                                  .arg(limit));
    return n;
}
