#pragma once

// What the set-up learns of a source before anything is written to the workspace: its column
// names, whether they may become field names, whether a comma-delimited file holds data, and
// whether an analysis name is free.

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

namespace ostrel::modSourceReading {

using MessageSink = std::function<void(const QString& text)>;

inline constexpr qint32 kMaximumColumns = 250;
inline constexpr qint32 kMaximumNameLength = 64;

// The source's column names in column order: the header record of a comma-delimited file
// (fileType 3) or the fields of the table of a database (fileType 1). False, after a message
// naming the file and the cause, when the source cannot be read or has more than 250 columns.
bool ReadSourceHeaderNames(const QString& fileName, qint32 fileType, const QString& tableName, QStringList& names,
                           const MessageSink& message);

// Trims every name in place and tests it; the first broken rule shows its message and gives
// false (later columns are neither tested nor trimmed).
bool CheckSourceHeaderNames(QStringList& names, const MessageSink& message);

// Whether a record follows the header of a comma-delimited file. Shows nothing.
bool ScanCommaDelimitedSource(const QString& fileName);

// Whether the database has a table or query of the name (letter case ignored, as the database
// compares names). Any failure other than "no such table" reads as taken.
bool TableExistsInDatabase(dao::Database& database, const QString& tableName);

// The index table's name of an analysis.
QString IndexTableName(const QString& analysisName);

// Why a name cannot name a new custom analysis; empty when it can: a valid table name whose
// index table's name is one too (so at most 56 characters), none of the built-in analyses'
// names, and neither the name nor its index table's name taken in the workspace.
QString AnalysisNameProblem(dao::Database& workspace, const QString& name);

// Whether the name is that of a built-in analysis ("General", "Human Health", "Ecological"),
// letter case ignored.
bool IsBuiltInAnalysisName(const QString& name);

} // namespace ostrel::modSourceReading
