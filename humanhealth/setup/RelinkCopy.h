#pragma once

// The copy of one toxicological record into the workspace's "Chemical Parameters", over a
// contaminant's row or into a new one.

#include "platform/dao/Database.h"

#include <QString>

namespace humanhealth::setup {

// Copies the record with TableIndexer replacementIndex of the table in the toxicological
// database into the row userIndex of "Chemical Parameters" (0: a new row at the smallest free
// TableIndexer, which userIndex then holds). Both tables must have the same number of columns
// and begin with Names and CAS; the row is written in one update inside a transaction, Null
// values as empty text, its own TableIndexer kept. Empty on success, otherwise the message to
// show; nothing is written then.
QString CopyToxicologicalRecord(dao::Database& workspace, const QString& toxicologicalDatabase, const QString& table,
                                qint32 replacementIndex, qint32& userIndex);

} // namespace humanhealth::setup
