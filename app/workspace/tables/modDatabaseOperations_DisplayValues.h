#pragma once

// Text forms of the values that the display-state tables keep in Text fields. Numbers are
// written with the runtime's one conversion ("." decimal), so a workspace reads the same on
// every machine; the readers also accept a decimal comma, which workspaces written under
// another regional setting may hold.

#include "platform/dao/Database.h"
#include "platform/dao/Transaction.h"
#include "app/workspace/tables/TableStatus.h"
#include "app/workspace/tables/modTableBuilder.h"

#include <QString>

#include <exception>
#include <optional>

namespace modDatabaseOperations {

QString StoredNumberText(double value);
QString StoredLongText(long value);
QString StoredBooleanText(bool value);

// Each reader leaves the value untouched and returns false when the text does not convert.
bool ReadStoredNumber(const QString& text, double& value);
bool ReadStoredLong(const QString& text, long& value);
bool ReadStoredBoolean(const QString& text, bool& value);

// A Text field of a display-state table: no size, the zero-length text allowed.
dao::Field DisplayTextField(const QString& name);

// Makes the row with that TableIndexer current; false when there is none.
bool FindRow(dao::Recordset& rs, long row);

// The text of a cell of the current row; nothing when the cell is Null.
std::optional<QString> CellText(const dao::Recordset& rs, const QString& field);

} // namespace modDatabaseOperations
