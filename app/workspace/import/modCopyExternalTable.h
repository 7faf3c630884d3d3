#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/ExternalSource.h"

#include <QString>
#include <QStringList>

// Copies a table of another database (one of this program's or a Microsoft Access file)
// into a workspace database as a staging table: every field becomes a Text field of the same
// name (zero-length text allowed) holding the engine's text of each value as the source's
// field type gives it (a Currency 12.75 as "12.75", a date as "11/16/1994") (a Null stays Null), followed by the copy's own TableIndexer
// (auto-increment, primary) numbering the rows 1, 2, 3, ... in the order the source gives
// them. The source's other indexes are made again on the copy.
namespace modCopyExternalTable {

// What the copy could not take along, and the notice for the user.
struct CopyReport {
    bool copied = false;     // the table was made (false for an "MSys" source)
    long rowsCopied = 0;
    QStringList notices;     // shown with an OK button by the caller
    QStringList skipped;     // fields and indexes the engine refused, with the reason
};

// A source named with the prefix "MSys" (exact) is not copied and the target is not
// touched. Otherwise a target table of that name is replaced. A source field named
// TableIndexer (any letter case) is left out, since the copy numbers its rows afresh, and a
// source index of that name is not copied (with the notice "Eliminating index TableIndexer
// from import process."). Every other field is copied, plexaCasNumbers included, so that the
// copy's columns are the columns the import header names. An index the engine refuses is
// left out and listed. Failures to read the source or write a row are raised; the rows
// written before stay.
CopyReport CopyExternalTable(dao::ExternalSource& source, const QString& sourceTableName,
                             dao::Database& targetDatabase, const QString& targetTableName);

}  // namespace modCopyExternalTable
