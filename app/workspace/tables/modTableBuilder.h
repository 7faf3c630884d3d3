#pragma once

#include "platform/dao/Database.h"

#include <QString>
#include <QtGlobal>

#include <exception>
#include <functional>
#include <utility>
#include <vector>

// The one way workspace tables are made and their rows reached:
//   - a table definition with its fields in order and, on its key field, the index
//     "TableIndexer" (Primary, Unique);
//   - creating it: remove any table of that name (a missing table is the normal case),
//     append the definition, add the initial rows through a table recordset whose current
//     index is "TableIndexer";
//   - replacing a table the program rewrites whole (settings, lists) all or nothing, so a
//     failure half way leaves the previous table and its rows as they were;
//   - the per-contaminant row protocol: seek the key, add a row holding only the key when
//     there is none, and seek again;
//   - reading numbers and flags that are kept as text.
// Names are quoted by the database layer and values are bound, so any text may be a table
// or field name.
namespace modTableBuilder {

// The key field and its index, which share one name.
inline const QString TableIndexer = QStringLiteral("TableIndexer");

// Field shorthands. A Text field has no size (any length) and refuses the empty text
// unless allowZeroLength is set.
dao::Field LongField(const QString& name);
dao::Field DoubleField(const QString& name);
dao::Field BooleanField(const QString& name);
dao::Field TextField(const QString& name, bool allowZeroLength = false);

// A column name built in a loop: the stem directly followed by n in plain decimal
// ("Nugget " and 10 give "Nugget 10", "IKCutoff_" and 1 give "IKCutoff_1").
QString NumberedName(const QString& stem, qint64 n);

// The definition of a table with the fields in the given order and, unless keyField is
// empty, the index "TableIndexer" (Primary, Unique) on keyField.
dao::TableDef DefineTable(const QString& tableName, const std::vector<dao::Field>& fields,
                          const QString& keyField = TableIndexer);

// One value of a row being added, by field name.
using Cell = std::pair<QString, dao::Value>;
using Row = std::vector<Cell>;

// Removes the table when the database holds one of that name (letter case ignored).
// Returns whether a table was removed; a failure to remove an existing table is raised.
bool DeleteTableIfPresent(dao::Database& db, const QString& tableName);

// Adds the rows in order to an existing table, each with one update. The table is opened
// as a table recordset with "TableIndexer" as its current index when it has that index.
void AppendRows(dao::Database& db, const QString& tableName, const std::vector<Row>& rows);

// The whole creation sequence: remove a table of the same name, append the definition,
// add the rows. The first failure is raised; what was done before it stays done.
void CreateTable(dao::Database& db, const dao::TableDef& definition, const std::vector<Row>& rows = {});

// CreateTable all or nothing, inside a transaction: on a failure the database holds the
// table (or its absence) exactly as before the call, and the failure is raised.
void ReplaceTable(dao::Database& db, const dao::TableDef& definition, const std::vector<Row>& rows = {});

// Opens a table recordset with "TableIndexer" as its current index.
dao::Recordset OpenIndexed(dao::Database& db, const QString& tableName);

// Seeks the row whose key equals key on the current index; when there is none, adds a row
// holding only the key (in the field "TableIndexer") and seeks it again. The row is current
// afterwards.
void SeekOrAddRow(dao::Recordset& table, const dao::Value& key);

// The per-contaminant save: reaches the row of key as SeekOrAddRow does, lets fill set its
// fields and stores them with one update. A failure in fill leaves the row as it was (a row
// that had to be added holds only its key).
void SaveKeyedRow(dao::Database& db, const QString& tableName, const dao::Value& key,
                  const std::function<void(dao::Recordset&)>& fill);

// Adds rows of keys firstKey..lastKey holding the same values as the row of key from: the
// defaults every contaminant starts with are written once and copied, instead of being set
// field by field per contaminant. None of the new keys may exist yet.
void CopyKeyedRow(dao::Database& db, const QString& tableName, qint32 from, qint32 firstKey, qint32 lastKey);

// Seeks the row whose key equals key; without a match there is no current record, so
// the next field read or edit fails (3021), as a caller that does not test the seek expects.
void SeekRow(dao::Recordset& table, const dao::Value& key);

// The number of rows of a recordset, which is left on its first row: 0 when it has no
// row, -1 when counting fails for another reason. Raises nothing.
qint32 CountRows(dao::Recordset& rows) noexcept;

// The text of a field value that must not be Null (DaoError 94 for Null).
QString RequiredText(const dao::Value& value);

// Numbers and flags kept in Text fields. A Null, an empty text or a text that is not the
// wanted kind raises DaoError 94 (Null) or 3421 (does not convert).
//   TextAsWholeNumber: a number, rounded to the nearest whole number, halves to even.
//   TextAsDouble: a number.
//   TextAsBoolean: "True" or "False" in any letter case, or a number (0 false, else true).
qint32 TextAsWholeNumber(const dao::Value& value);
double TextAsDouble(const dao::Value& value);
bool TextAsBoolean(const dao::Value& value);

// Runs one step of a procedure whose failures are ignored step by step: a failure ends the
// step and nothing else. Returns whether the step ran through.
template <class Step>
bool IgnoringFailure(Step&& step) noexcept
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The description of a failure caught as an exception, for the messages that quote the
// database engine's own description.
QString FailureDescription(const std::exception& failure);

}  // namespace modTableBuilder
