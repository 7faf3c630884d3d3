#pragma once

// Moving benchmark data into a workspace: the whole-table copy of a reference table (every
// value as text, a fresh "TableIndexer"), the registered analytes' rows of a benchmark table
// with their own field types and a key index, and the relink of one contaminant's row to
// another analyte. None of them commits anything: the caller holds the workspace transaction
// that makes a set-up or a relink all or nothing.

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace modReferenceCopy {

// Replaces the target table by a copy of the source table: every field but "TableIndexer" and
// "plexaCasNumbers" as text allowing the empty text (Null stays Null), then "TableIndexer"
// numbering the rows 1..n in source order, and the source's other indexes. A source whose name
// begins "MSys" (that letter case) is the engine's own: nothing happens. A field, index or row
// the copy cannot take raises dao::DaoError naming the table, so no partial copy passes for a
// whole one.
void CopyTableWithIndexer(dao::Database& source, const QString& sourceTable, dao::Database& target,
                          const QString& targetTable);

// A primary unique index named after the field, on that field; duplicate or Null keys raise.
void AddPrimaryKeyIndex(dao::Database& database, const QString& table, const QString& field);

// For each name whose flag is set, in the names' order, the value of the first candidate equal
// to it (exact comparison); names without a candidate add nothing.
QStringList CollectMatchedValues(const QStringList& candidates, const std::vector<bool>& flags,
                                 const QStringList& names, const QStringList& candidateValues);

// Replaces the target table by the source table's rows whose key field equals one of the keys,
// with the source's fields and types. Errors raise dao::DaoError; the caller's transaction
// keeps the old table.
void CopyKeyedRowsToDatabase(const QStringList& keys, dao::Database& source, const QString& sourceTable,
                             dao::Database& target, const QString& targetTable, const QString& keyField);

// How a relink of one table ended.
struct RelinkOutcome {
    bool changed = false;
    // For the user: a mismatch of the two tables, or a row that was merged into another.
    QString message;
};

// Makes the target row keyed currentKey a copy of the source row keyed replacementKey (every
// field but "TableIndexer"). No source row: the target row goes. No target row: one is added.
// When the target already holds a row for the replacement (another contaminant was linked to
// it), that row is refreshed and serves both; the current row goes unless currentKeyStillUsed.
// The two tables must have the same field names in the same order, else nothing changes and the
// message says so. Engine errors raise dao::DaoError.
RelinkOutcome RelinkContaminantRow(dao::Database& source, const QString& table, const QString& replacementKey,
                                   dao::Database& target, const QString& currentKey,
                                   bool currentKeyStillUsed = false);

}  // namespace modReferenceCopy
