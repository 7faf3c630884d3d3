#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

// The one way the conversion reads a value of an older workspace. A whole number rounds to
// the nearest, halves to the even neighbour (2.5 gives 2, 3.5 gives 4); a truth value is
// "True", "False" (any letter case) or a number (0 false); a number kept as text must be
// one number with "." as the decimal mark ("1,5" is refused, never read as 15). An empty
// (Null) value is refused unless the reader is given the value that stands for "not set".
// Every refusal is a ConversionFault naming the table, the row and the field.
namespace modOldValues {

// What older layouts have in common: the value that stands for "not set", the most item
// columns one numbered table holds, and the name of the old settings table.
inline constexpr double Unset = -999;
inline constexpr qint32 ItemColumnsPerTable = 200;
inline const QString OldSettingsTable = QStringLiteral("Miscellaneous");

// Where a value was read, for the message: the field in row `row` of table `table`
// (row 0 when the value has no row number of its own).
struct Cell {
    QString table;
    qint32 row = 0;
    QString field;
};

qint32 ReadLong(const dao::Value& value, const Cell& where);
double ReadDouble(const dao::Value& value, const Cell& where);
bool ReadBoolean(const dao::Value& value, const Cell& where);
// A Double where an empty value means "not set": Null gives the placeholder.
double ReadDoubleOr(const dao::Value& value, double placeholder, const Cell& where);
qint32 ReadLongOr(const dao::Value& value, qint32 placeholder, const Cell& where);

// The value as text; Null gives the empty text.
QString TextOrEmpty(const dao::Value& value);

// A coordinate carried into a Double field: a number, or text holding exactly one number.
// False for anything else (Null included; the caller keeps Null as Null).
bool CoordinateValue(const dao::Value& value, double& out);

}  // namespace modOldValues

// An old table opened by name and walked by its "TableIndexer" rows, as every converter reads
// them. A missing table, a missing row and a missing field are ConversionFaults naming them.
class OldTable {
public:
    OldTable(dao::Database& db, const QString& name);

    const QString& Name() const { return name_; }
    // Makes the row whose TableIndexer is `row` current.
    void SeekRow(qint32 row);

    int FieldCount() const { return rs_.FieldCount(); }
    QString FieldName(int position) const { return rs_.Fields(position).Name(); }

    // The current row's value of a field by name or by 0-based position.
    dao::Value Value(const QString& field) const;
    dao::Value Value(int position) const;

    qint32 Long(const QString& field) const { return modOldValues::ReadLong(Value(field), cell(field)); }
    qint32 Long(int position) const { return modOldValues::ReadLong(Value(position), cell(position)); }
    double Double(const QString& field) const { return modOldValues::ReadDouble(Value(field), cell(field)); }
    double Double(int position) const { return modOldValues::ReadDouble(Value(position), cell(position)); }
    bool Boolean(const QString& field) const { return modOldValues::ReadBoolean(Value(field), cell(field)); }
    bool Boolean(int position) const { return modOldValues::ReadBoolean(Value(position), cell(position)); }
    double DoubleOr(int position, double placeholder) const
    {
        return modOldValues::ReadDoubleOr(Value(position), placeholder, cell(position));
    }
    double DoubleOr(const QString& field, double placeholder) const
    {
        return modOldValues::ReadDoubleOr(Value(field), placeholder, cell(field));
    }
    qint32 LongOr(int position, qint32 placeholder) const
    {
        return modOldValues::ReadLongOr(Value(position), placeholder, cell(position));
    }
    qint32 LongOr(const QString& field, qint32 placeholder) const
    {
        return modOldValues::ReadLongOr(Value(field), placeholder, cell(field));
    }
    // Text that must be there (an empty value is refused) and text where Null is empty.
    QString Text(const QString& field) const;
    QString TextOrEmpty(const QString& field) const { return modOldValues::TextOrEmpty(Value(field)); }
    QString TextOrEmpty(int position) const { return modOldValues::TextOrEmpty(Value(position)); }

private:
    modOldValues::Cell cell(const QString& field) const { return {name_, row_, field}; }
    modOldValues::Cell cell(int position) const { return {name_, row_, FieldName(position)}; }

    QString name_;
    dao::Recordset rs_;
    qint32 row_ = 0;
};

// The value most converters need first: the number of contaminants N of an older workspace
// (row 2, "Original File Name", of its "Miscellaneous" table). A negative N, or one above the
// rows of "Data Summary" (above MaximumOldContaminantCount without that table), is refused.
inline constexpr qint32 MaximumOldContaminantCount = 1000000;
qint32 ReadOldContaminantCount(dao::Database& db);

// A value older layouts kept in the field "Original File Name" of their old settings table,
// row `row` (2 the number of contaminants, 4 whether human health was set up, 6, 7 and 8 the
// numbers of variography, correlation and cut-off tables of version 1).
qint32 ReadOldSettingLong(dao::Database& db, qint32 row);
bool ReadOldSettingBoolean(dao::Database& db, qint32 row);

// Version 1's numbered tables ("<stem>1" up to the count in row `countRow` of the old
// settings), read and then deleted one after the other. In each, row 1 of every item column
// names the contaminant (1 to n) whose values the column holds; `read` gets the open table
// and those owners by field position (position 0, "TableIndexer", has none). An owner outside
// 1 to n is a ConversionFault naming the table and the field.
void ReadOldNumberedTables(dao::Database& db, const QString& stem, qint32 countRow, qint32 n,
                           const std::function<void(OldTable& table, const std::vector<qint32>& owners)>& read);

// Version 2's pair of tables with a row per contaminant: `read` gets both for contaminants 1
// to n in turn; then both tables are deleted.
void ReadOldTablePair(dao::Database& db, const QString& firstName, const QString& secondName, qint32 n,
                      const std::function<void(OldTable& first, OldTable& second, qint32 contaminant)>& read);
