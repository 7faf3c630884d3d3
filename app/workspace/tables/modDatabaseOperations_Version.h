#pragma once

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

// "Version": the program versions that created and saved a workspace, oldest first, one
// row per version ("Version 3.1.84"), TableIndexer 1, 2, ... Its last row tells the layout.
namespace modDatabaseOperations {

// Replaces "Version" with one row: the given text, TableIndexer 1. Reports nothing; on a
// failure the table is left as it was before the call.
void CreateVersionTable(dao::Database& db, const QString& versionText);

// Appends the text as a new last row unless the last row holds exactly that text.
// Failures (no table, an empty table) are raised.
void UpdateVersionHistory(dao::Database& db, const QString& versionText);

// The rows in TableIndexer order as elements 1 to n of an array with bounds 0 to n;
// element 0 stays empty. An empty table gives bounds 0 to 0 and then raises 3021.
void ReadVersionHistory(dao::Database& db, runtime::Array1<QString>& versions);

// Splits "Version <major>.<minor>.<revision>" from its end; all three start at 0. A text
// without a point leaves them 0; a single point gives only the revision; a point as the
// last character leaves the revision 0; without a blank before the second-last point the
// major number stays 0. A part that is not a number is raised; the parts parsed before it
// (revision, then minor, then major) keep their values.
void ParseVersionNumbers(const QString& versionText, qint32& major, qint32& minor, qint32& revision);

// What opening a workspace learns from its "Version" table.
struct WorkspaceVersion {
    enum class State {
        NoVersionTable,  // a version-1 workspace: major is 1
        Known,           // the last row parsed to a major version of 1 or more
        Unknown,         // an empty table, an unreadable table or a last row that does not parse
    };
    State state = State::Unknown;
    QString text;  // the last row's text (empty when there is none)
    qint32 major = 0;
    qint32 minor = 0;
    qint32 revision = 0;
};

// Reads the last row of "Version" and parses it. Raises nothing.
WorkspaceVersion CheckWorkspaceVersion(dao::Database& db);

// The message opening shows for a workspace whose version is Unknown.
QString UnknownWorkspaceVersionMessage(const WorkspaceVersion& version);

}  // namespace modDatabaseOperations
