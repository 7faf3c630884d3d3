#pragma once

// Recurring chores around databases that the whole program shares.

#include "platform/dao/Recordset.h"

#include <QString>
#include <QtGlobal>

namespace modCommonDatabase {

// What DetermineImportFileType makes of an import file.
constexpr qint32 ImportFileIsDatabase = 1;
constexpr qint32 ImportFileIsText = 3;

// The 0-based position of the first field whose name equals fieldName exactly, letter
// case included; -1 when no field has it. Errors of the recordset reach the caller.
qint32 FieldLocationGivenFieldName(const dao::Recordset& recordset, const QString& fieldName);

// The number of records, counted by walking them (may exceed 32767); the recordset is left
// on its first record so the caller can read the rows at once. 0 for no recordset or an
// empty one; -1 when the walk fails for any other reason. Never raises.
qint32 SureWayOfGettingRecordCountButTheRecordPointerIsPlacedAtTheFirstRecord(dao::Recordset* recordset);

// ImportFileIsDatabase when the file opens as a database (one of this program's or a
// Microsoft Access file), else ImportFileIsText (also for a missing, unreadable or locked
// file, or an Access file that cannot be read: the import then reports it). Never raises.
qint32 DetermineImportFileType(const QString& path);

}  // namespace modCommonDatabase
