#pragma once

// The checks of the reference databases the user names in the setup wizard, and the
// conversion of an older scenario parameters database.

#include <QString>

namespace humanhealth::setup {

inline const QString kToxicologicalDefaultName = QStringLiteral("ToxicologicalProfiles.mdb");
inline const QString kScenarioDefaultName = QStringLiteral("ScenarioParameters.mdb");
inline const QString kReferenceDatabaseFilter = QStringLiteral("Reference Database (*.mdb)|*.mdb|All Files (*.*)|*.*");

// Empty when the file opens for reading; otherwise the message that tells the user why not.
QString CheckTheFileName(const QString& path);

// Whether the picked databases can replace the workspace's copies (an empty path is not
// used): each file passes the full integrity check, the toxicological table has its 40
// columns, each under its name in its place (the five text columns first, the 34 value columns,
// "TableIndexer" last), and every scenario table has "TableIndexer" and "Value" as numbers and
// "Description", "Unit" and "Symbol" as text; the toxicological table and every scenario table
// hold at least one row.
// Empty when they can (or a file does not open at all, which the step that reads it tells);
// else the message naming the file, the table and the column. An Access file is read as a
// copy (see dao::DbEngine::OpenDatabase).
QString CheckReferenceDatabases(const QString& toxicological, const QString& scenario);

// Whether the scenario parameters database has the older layout: it cannot be opened as a
// database (error in *openError), or it has no "ScenarioVersion" table.
bool IsVersionOneScenarioDatabase(const QString& path, QString* openError);

// Converts the older database at path: a copy in workFolder is converted, the result is
// written beside the user's file and renamed over it, so the user's file is replaced only by a
// complete conversion. Empty on success, otherwise the message to show; the file is unchanged.
QString ConvertVersionOneScenarioFile(const QString& path, const QString& workFolder);

} // namespace humanhealth::setup
