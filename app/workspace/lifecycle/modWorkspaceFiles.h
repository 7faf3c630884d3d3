#pragma once

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>

// Putting a workspace file in place without ever leaving the user's file half-written: the
// new content goes into a new file in the process's work folder, is flushed to the disk,
// checked, and then renamed over the target in one step (from another file system, copied
// beside it first). Until the rename the target is untouched; after it the target is
// complete. Every function returns false with the reason in error; the reason names the
// target, never the file the new content was written to.
namespace modWorkspaceFiles {

// What stopped a replacement or a copy, where the system's reason alone does not tell the user.
enum class Stop {
    Other,              // the reason given, with what WriteFailureCause finds at the target
    Damaged,            // the source is damaged: its compacted copy failed the check
    BeingWritten,       // another program is writing the file: it holds SQLite's write lock
    ProgramFolderFull,  // the disk of the program folder, where a new version is built, is full
};

// Before a new version replaces target, target's write lock is taken as any writer of SQLite
// takes it, and held across the rename (dao::DatabaseFileLock); another program writing target
// stops the replacement (Stop::BeingWritten) and target stays as it was.

// Writes a compacted copy of the database source to target, replacing target. source must
// not be open for writing meanwhile. The copy replaces target only when it passes the full
// check; *stop (when given) tells what stopped it, where that is known.
bool CompactReplacing(const QString& source, const QString& target, QString& error, Stop* stop = nullptr);
// How deeply the compacted copy is checked before it replaces the target. Full compares every
// index with its table, which a copy of a damaged workspace needs; Pages reads the pages
// alone (a fifth of the time), enough for a database this run has just built from nothing.
enum class CopyCheck { Full, Pages };
// The same from a database open here (a file or one held in memory), with no transaction open.
bool CompactReplacing(dao::Database& source, const QString& target, QString& error, Stop* stop = nullptr,
                      CopyCheck depth = CopyCheck::Full);

// Where the user's original is kept when a file of Plexa's own making replaces it (a workspace
// of an older layout once converted, an Access file once saved): "<file>.version<major>.bak",
// major being the layout of the original.
QString OriginalKeptPath(const QString& workspace, qint32 majorVersion);

// Copies the file source to target, replacing target. A database source is read under its read
// lock, as by CopyToNewWritableFile.
bool CopyReplacing(const QString& source, const QString& target, QString& error, Stop* stop = nullptr);

// Copies source to a new file target (which must not exist) and makes sure that the owner may
// write it, whatever the permissions of source. A database is read as SQLite's readers read it,
// under its read lock: what the last writer committed, also what lies in a write-ahead log, and
// never the pages of a writer that has not committed (one that holds the file is Stop::BeingWritten).
bool CopyToNewWritableFile(const QString& source, const QString& target, QString& error, Stop* stop = nullptr);

// Whether the file is marked read-only: its owner has no write permission. (The test reads
// the mark itself, not whether this process could write anyway.)
bool IsMarkedReadOnly(const QString& path);

// "<path> is being written by another program", the start of every message about such a file.
QString BeingWrittenByAnotherProgram(const QString& path);

// Why writing a new version of target failed, as a sentence for the user, given the error the
// attempt gave and what stopped it: another program is writing the file, the disk of the
// program folder is full, target is a folder, the file is marked read-only, its folder does
// not exist or takes no new file, or the disk is full. Empty when none of these is the cause.
QString WriteFailureCause(const QString& target, const QString& error, Stop stop = Stop::Other);

// The path in the work folder under which a new version of target is written before it is put
// in place.
QString PendingPath(const QString& target);

// Whether a process of that id is running (a process of another user counts as running).
bool ProcessIsRunning(qint64 pid);

// Removes, from the program folder, what a copy of the program that is no longer running
// left there: its reserved working files and working copies ("pxa<date>.<pid>[_n].tmp"),
// their journals, and its work folder ("work-<pid>"); in every report folder its record
// ("report-folders-<pid>") names, the report copies of ended copies of the program; and the
// files it was copying beside a user's file (files::RemoveUnfinishedCopies). Files of running
// copies, and files whose owner cannot be told, stay. Returns the names removed. Run once at
// start-up.
QStringList RemoveFilesOfEndedProcesses(const QString& programFolder);

// The name of this process's working copy number n of a report, made in the report's own
// folder (its pictures are named relative to it): "tmp<pid>_<n>.html".
QString ReportCopyName(long n);

// Adds folder to this process's record of the folders it keeps report copies in (in the
// program folder), so that a later start-up finds the copies of a run that ended without
// removing them. Errors are ignored: the next open of the workspace sweeps the folder too.
void RecordReportCopyFolder(const QString& folder);

// At exit, once the report copies are gone: drops this process's record of report folders,
// unless a recorded folder still holds one of its copies (a copy that could not be removed
// stays recorded for the next start-up to sweep).
void ForgetReportCopyFolders();

// Removes, from a report's folder, the copies (ReportCopyName) whose program is no longer
// running, as a crash leaves them. Returns the names removed.
QStringList RemoveReportCopiesOfEndedProcesses(const QString& folder);

// Removes the unfinished new versions of workspace that earlier versions of the program wrote
// beside it (".<name>.<pid>.saving") and whose writer is no longer running, with their
// journals. Returns the names removed.
QStringList RemoveStaleSavingFilesBeside(const QString& workspace);

} // namespace modWorkspaceFiles
