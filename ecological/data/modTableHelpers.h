#pragma once

// Small routines between the database and the windows: the contents of a drop-down list or
// list box filled from a text list, counting a recordset's records, reading one column of a
// table of a database file, marking which fields of a recordset are among chosen names, and
// building a numbered table of the distinct pairs of two fields gathered from several tables.

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QStringList>

namespace modTableHelpers {

// What a drop-down list or list box shows: its items in order and the selected one (-1 none).
// The windows apply it to their widgets.
struct ListBoxContents {
    QStringList Items;
    int ListIndex = -1;
};

// Empties the box, adds the list's items from position 1 to its upper bound (position 0 is
// never used) and selects the first; a list without elements leaves the box empty.
void FillComboFromArray(ListBoxContents& box, const runtime::Array1<QString>& items);
void FillListFromArray(ListBoxContents& box, const runtime::Array1<QString>& items);

// The number of records (0 when empty, -1 when counting fails otherwise), leaving the
// recordset on its first record.
long CountRecords(dao::Recordset& recordset);

// The field's value of every record of the table in the database file, as text in positions
// 1 to n (position 0 unused); a Null gives the empty text for its record only, and a table
// without records gives a list of position 0 alone. A file, table or field that cannot be
// opened raises dao::DaoError to the caller.
void RetrieveColumnFromDatabaseFile(const QString& databasePath, const QString& tableName, const QString& fieldName,
                                    runtime::Array1<QString>& values);

// One flag per field position 0 to k - 1 of the recordset (position k exists and stays false):
// true when the field's name equals one of the names exactly, letter case included.
void FlagFieldsToShow(const runtime::Array1<QString>& names, const dao::Recordset& recordset,
                      runtime::Array1<bool>& flags);

// Replaces the table newTableName by the distinct pairs (fields(1), fields(2)) found in any of
// tables(1..n), numbered 1 to M in a Long field "TableIndexer" with a primary index of that
// name. A scratch table of the same name followed by "Temp" exists only while it is built.
// An engine error (a missing table or field, a read-only database) raises dao::DaoError.
void BuildDistinctPairTable(dao::Database& database, const runtime::Array1<QString>& tableNames,
                            const runtime::Array1<QString>& fieldNames, const QString& newTableName);

}  // namespace modTableHelpers
