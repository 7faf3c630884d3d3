#pragma once

#include <QString>

// Letting the user pick one table of a database file.
namespace modUserPicksTableFromDatabase {

// Shows the table picker for the database; true with the table's name when one was
// picked, false (name "") after Cancel or for a database without tables. The caller has
// found that the file opens as a database; database errors reach it.
bool ShowRecordsetSelection(const QString& databasePath, QString& tableName);

} // namespace modUserPicksTableFromDatabase
