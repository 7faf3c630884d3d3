#pragma once

// The databases a new workspace imports a table from, read-only: a database of this layer
// (SQLite) or a Microsoft Access file (Jet 3, Access 97, or Jet 4, Access 2000 to 2003).
//
//   std::unique_ptr<dao::ExternalSource> source = dao::OpenExternalSource(path);
//   for (const QString& name : source->TableNames()) ...
//   dao::TableDef plan = source->Table("Orders");         // fields with their types, indexes
//   auto rows = source->Rows("Orders");
//   std::vector<dao::Value> row;
//   while (rows->Next(row)) ...                            // values in the fields' order
//
// Failures are DaoError whose description names the file and the cause, ready for the user.

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace dao {

// The rows of one table, read once from the first to the last.
class ExternalRows {
public:
    virtual ~ExternalRows() = default;
    // The next row's values in the table's field order (Null for an empty value); false
    // after the last. Raises DaoError when the source fails part way.
    virtual bool Next(std::vector<Value>& row) = 0;
};

class ExternalSource {
public:
    virtual ~ExternalSource() = default;

    virtual QString Path() const = 0;
    // The user's tables: no system table, none whose name begins "MSys".
    virtual QStringList TableNames() const = 0;
    // The table's fields with their types and its indexes, as a plan (not attached to any
    // database); 3265 when there is no such table.
    virtual TableDef Table(const QString& name) = 0;
    // The number of rows, all of them read to count them.
    virtual long RowCount(const QString& name) = 0;
    virtual std::unique_ptr<ExternalRows> Rows(const QString& name) = 0;
};

// Opens the file read-only: as an Access database when its first page says it is one, else as
// a database of this layer. An Access database protected by a password is refused (3031), one
// of a later Access version or one that cannot be read (3343), as OpenDatabase refuses its
// files; every description names the file.
std::unique_ptr<ExternalSource> OpenExternalSource(const QString& path);

// A source over a database of this layer that is already open (which must stay open).
std::unique_ptr<ExternalSource> ExternalSourceOver(const Database& db);

// True when the file's first page is that of a Microsoft Access (Jet) database, whatever its
// version or state.
bool IsAccessFile(const QString& path);

}  // namespace dao
