#include "app/workspace/conversion/modOldValues.h"

#include "app/workspace/conversion/ConversionFault.h"
#include "platform/dao/DaoError.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberText.h"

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

qint32 ReadOldContaminantCount(dao::Database& db)
{
    OldTable misc(db, modOldValues::OldSettingsTable);
    misc.SeekRow(2);
    const qint32 n = misc.Long(QStringLiteral("Original File Name"));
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
