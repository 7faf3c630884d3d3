#pragma once

// The operations on the open-report list that touch only files and the workspace database.
// They take the list by reference so the same procedures serve the workspace's list and the
// viewer's calls, and hand their messages back instead of showing them.

#include "app/workspace/tables/modDatabaseOperations_HTMLReports.h"
#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>

namespace modOpenReportList {

using modDatabaseOperations::OpenReportList;

// Directory, "/" and name of report i.
QString ReportFilePath(const OpenReportList& list, long i);

// Removes the entry at position; position becomes 1 when reports remain, else 0 (callers pass
// alReportId itself when they remove the current report). The entry's temporary file stays.
void RemoveReportFromList(long& position, OpenReportList& list, bool& abOk);

// Drops every entry whose report file cannot be opened for reading. The message names the
// reports left out; empty when every report is there.
QString RemoveMissingReports(OpenReportList& list);

// The position of the first of reports 1..last whose file path names (however spelt: another
// folder spelling, a link); 0 when none. last < 0 means every report.
long FindOpenReport(const OpenReportList& list, const QString& path, long last = -1);

// Drops every entry whose file an earlier entry names already: two copies of one file would
// both be saved, and the later save would undo the edits of the other.
void RemoveRepeatedReports(OpenReportList& list);

// A new, empty file in the directory named for this process's copy number i
// (modWorkspaceFiles::ReportCopyName, which a later run sweeps once this one has ended), i the
// smallest number from 1 whose file does not exist there, created exclusively so that no file
// of the user's (nor another report's copy) is ever taken over; the directory is recorded for
// the sweep at start-up. Empty, with the cause, when none could be created.
QString CreateTemporaryReportFile(const QString& directory, QString* cause = nullptr);

// Makes the temporary file of every report. A report whose file cannot be created keeps an
// empty name, which the copy then reports.
void BuildTemporaryReportFileNames(OpenReportList& list);

// Copies every report file onto its temporary file; a report that cannot be copied is
// removed from the list with its message (its empty temporary file goes too).
QStringList CopyReportsToTemporaryFiles(OpenReportList& list);

// Appends a report and copies it onto a new temporary file of its directory; abOk tells
// whether the copy was made. The entry stays either way: the caller decides.
void AddReportToList(const QString& directory, const QString& name, OpenReportList& list, bool& abOk);

// Copies source onto target, replacing it. The target is replaced only by a complete copy,
// so a failed copy never leaves a report half-written.
void CopyFileQuietly(const QString& source, const QString& target, bool& abOk, QString* cause = nullptr);

// The order a workspace open drives once "HTMLReports" has been read: missing and repeated
// reports out, temporary files made and filled, the last report current, nothing changed.
QStringList PrepareOpenedReportList(OpenReportList& list);

// Deletes every temporary file of the list (failures ignored) and empties it.
void ReleaseReportList(OpenReportList& list);

// The next picture file name ("Plexa" & text & n & ".jpg") from table "JPEGIndices", created
// on first use. Empty, with the message, when the table cannot be used; the message names
// workspaceName (the user's workspace file), or the database's own file when that is empty.
QString NextJPEGName(dao::Database& db, const QString& text, QString& message, const QString& workspaceName = {});

// The next picture name whose file does not exist in the directory. Empty, with the message,
// when no name could be had.
QString NewPictureFileName(dao::Database& db, const QString& directory, QString& message,
                           const QString& workspaceName = {});

// How many taken names NewPictureFileName passes before it gives up.
inline constexpr int kPictureNameAttempts = 10000;

} // namespace modOpenReportList
