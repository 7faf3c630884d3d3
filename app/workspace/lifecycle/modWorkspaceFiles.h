#pragma once

#include "platform/dao/Database.h"
#include "platform/files/FileState.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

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
    ChangedSince,       // target is no longer what this program read or wrote there (Replacement)
};

// The state of the file at path now (files::StateOf).
files::FileState StateOf(const QString& path);

// A replacement of a file this program read or wrote before: target is replaced only while it
// is as Expected says, which is compared under target's write lock, just before the rename, so
// that nothing another program writes can slip in between. A target that is gone takes the new
// version whatever was expected: nothing of another program's is lost then.
struct Replacement {
    std::optional<files::FileState> Expected;  // unset: target is replaced as it is
    files::FileState Found;                    // set with Stop::ChangedSince: what target is now
    files::FileState Placed;                   // set once replaced: what target is then
};

// Before a new version replaces target, target's write lock is taken as any writer of SQLite
// takes it, and held across the rename (dao::DatabaseFileLock); another program writing target
// stops the replacement (Stop::BeingWritten) and target stays as it was.

// Writes a compacted copy of the database source to target, replacing target. source must
// not be open for writing meanwhile. The copy replaces target only when it passes the full
// check; *stop (when given) tells what stopped it, where that is known.
bool CompactReplacing(const QString& source, const QString& target, QString& error, Stop* stop = nullptr,
                      Replacement* replacement = nullptr);
// How deeply the compacted copy is checked before it replaces the target. Full compares every
// index with its table, which a copy of a damaged workspace needs; Pages reads the pages
// alone (a fifth of the time), enough for a database this run has just built from nothing.
enum class CopyCheck { Full, Pages };
// The same from a database open here (a file or one held in memory), with no transaction open.
bool CompactReplacing(dao::Database& source, const QString& target, QString& error, Stop* stop = nullptr,
                      CopyCheck depth = CopyCheck::Full, Replacement* replacement = nullptr);

// Where the user's original is kept when a file of Plexa's own making replaces it (a workspace
// of an older layout once converted, an Access file once saved): "<file>.version<major>.bak",
// major being the layout of the original.
QString OriginalKeptPath(const QString& workspace, qint32 majorVersion);

// Copies the file source to target, replacing target. A database source is read under its read
// lock, as by CopyToNewWritableFile.
bool CopyReplacing(const QString& source, const QString& target, QString& error, Stop* stop = nullptr,
                   Replacement* replacement = nullptr);

// Copies source to a new file target (which must not exist) and makes sure that the owner may
// write it, whatever the permissions of source. A database is read as SQLite's readers read it,
// under its read lock: what the last writer committed, also what lies in a write-ahead log, and
// never the pages of a writer that has not committed (one that holds the file is Stop::BeingWritten).
// *read (when given) is the state of source that was copied, noted under that lock.
bool CopyToNewWritableFile(const QString& source, const QString& target, QString& error, Stop* stop = nullptr,
                           files::FileState* read = nullptr);

// What the user chose on hearing that a file changed since this program read or wrote it.
struct ChangedFileAnswer {
    enum class Choice { Replace, AnotherFile, Cancel };
    Choice choice = Choice::Cancel;
    QString anotherFile;  // AnotherFile: where the work goes instead, its overwrite question answered
};
// Asks about file, which another program changed at changed.
using AskAboutChangedFile = std::function<ChangedFileAnswer(const QString& file, const QDateTime& changed)>;

// The question: file was changed by another program at changed; replace it, save as another
// file, or cancel (Yes, No, Cancel).
QString ChangedSinceQuestion(const QString& file, const QDateTime& changed);

// When the file of that state was last modified.
QDateTime ModifiedAt(const files::FileState& state);

// How a replacement of a file this program noted ended.
struct NotedReplacement {
    bool Written = false;
    bool Cancelled = false;  // the file had changed and the user chose to write nothing
    QString Target;          // where the new version went (another file, when the user chose one)
    files::FileState Placed; // what Target is since
    QString Error;           // not written: why, with what stopped it
    Stop Stopped = Stop::Other;
};
// Writes a new version over target with write, which replaces it under the replacement it is
// given (CompactReplacing and CopyReplacing take one). Where target has changed since it was
// noted (noted; unset: nothing is compared), ask is asked and nothing is replaced without its
// answer: Replace writes over the file as it now is, AnotherFile writes there instead, Cancel
// (and an unset ask) writes nothing. A file that changes again while the user answers is asked
// about again.
using ReplacingWrite = std::function<bool(const QString& target, Replacement& replacement, QString& error, Stop& stop)>;
NotedReplacement ReplaceNotedFile(const QString& target, const std::optional<files::FileState>& noted,
                                  const AskAboutChangedFile& ask, const ReplacingWrite& write);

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
