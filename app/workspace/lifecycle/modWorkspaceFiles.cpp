#include "app/workspace/lifecycle/modWorkspaceFiles.h"

#include "app/modelling/interpolation/modWorkFolder.h"
#include "platform/dao/Database.h"
#include "platform/dao/DatabaseFileLock.h"
#include "platform/files/FileChecks.h"
#include "platform/files/FilePlacement.h"
#include "platform/runtime/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <cerrno>
#include <limits>
#include <optional>
#include <signal.h>
#include <string>

namespace modWorkspaceFiles {

namespace {

std::filesystem::path Native(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Puts the finished pending file in place of target: flushed, given target's permissions,
// renamed over it (or, from another file system, copied beside it under a record the start-up
// sweep reads), and the folder's entry flushed, all under target's write lock; with a
// replacement, only while target is as expected. The pending file is gone afterwards. The
// system's reason names no file: the error names the target.
bool PutInPlace(const QString& pending, const QString& target, QString& error, Stop* stop, Replacement* replacement)
{
    std::string cause;
    bool placed = false;
    try {
        const dao::DatabaseFileLock lock = dao::DatabaseFileLock::ForReplacing(target);
        if (replacement && replacement->Expected) {
            const files::FileState now = StateOf(target);
            if (now.Exists && now != *replacement->Expected) {
                QFile::remove(pending);
                replacement->Found = now;
                error = QStringLiteral("%1 was changed by another program")
                            .arg(QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath()));
                if (stop)
                    *stop = Stop::ChangedSince;
                return false;
            }
        }
        placed = files::PutInPlace(Native(pending), Native(target), Native(runtime::ProgramFolder()), cause);
        // Noted while the old file's lock still keeps other writers waiting.
        if (placed && replacement)
            replacement->Placed = StateOf(target);
    } catch (const dao::DaoError& e) {
        QFile::remove(pending);
        error = e.description();
        if (stop && e.number() == dao::err::FileInUse)
            *stop = Stop::BeingWritten;
        return false;
    }
    QFile::remove(pending);
    if (!placed)
        error = QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath()) + QStringLiteral(": ")
                + QString::fromLocal8Bit(cause.c_str());
    return placed;
}

// Copies source to the new file destination; a database under its read lock, so that a writer
// of another program in the middle of its transaction is never copied half-way.
bool CopyFile(const QString& source, const QString& destination, QString& error, Stop* stop,
              files::FileState* read = nullptr)
{
    std::optional<dao::DatabaseFileLock> lock;
    try {
        lock.emplace(dao::DatabaseFileLock::ForReading(source));
    } catch (const dao::DaoError& e) {
        if (e.number() == dao::err::FileInUse) {
            error = e.description();
            if (stop)
                *stop = Stop::BeingWritten;
            return false;
        }
        // A file SQLite cannot lock (one this process may not read, say) is copied as a file, and
        // what it holds is judged where it is opened, as ever.
    }
    // Under the read lock no writer can change the file before it is copied.
    if (read)
        *read = StateOf(source);
    if (lock && lock->IsHeld()) {
        try {
            lock->CopyTo(destination);
            return true;
        } catch (const dao::DaoError& e) {
            error = e.description();
            return false;
        }
    }
    QFile file(source);
    if (file.copy(destination))
        return true;
    error = file.errorString();
    return false;
}

// The entries of folder matching pattern whose first capture is the id of a process that has
// ended, each with what SQLite keeps beside a database.
QStringList RemoveEntriesOfEndedProcesses(const QString& folder, const QRegularExpression& pattern, bool folders)
{
    QStringList removed;
    const QDir dir(folder);
    const QDir::Filters filter = (folders ? QDir::Dirs | QDir::NoDotAndDotDot : QDir::Files) | QDir::Hidden;
    for (const QString& name : dir.entryList(filter)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const qint64 pid = match.captured(1).toLongLong(&ok);
        if (!ok || ProcessIsRunning(pid))
            continue;
        const QString path = dir.filePath(name);
        const bool gone = folders ? QDir(path).removeRecursively() : QFile::remove(path);
        if (gone)
            removed << name;
    }
    return removed;
}

// The hidden file beside the target means nothing to the user: whatever reason an attempt
// gives names the target instead.
class NamingTheTarget {
public:
    NamingTheTarget(const QString& pending, const QString& target, QString& error)
        : pending_(pending), target_(target), error_(error)
    {
    }
    ~NamingTheTarget()
    {
        error_.replace(pending_, target_);
        error_.replace(QDir::toNativeSeparators(pending_), QDir::toNativeSeparators(target_));
        error_.replace(QFileInfo(pending_).fileName(), QFileInfo(target_).fileName());
    }

private:
    QString pending_;
    QString target_;
    QString& error_;
};

// The new version is written in the work folder, inside the program folder: a full disk there
// is the program folder's, which the target's cause would not tell.
void NameAFullWorkFolder(const QString& error, Stop* stop)
{
    const bool full = error.contains(QLatin1String("disk is full"), Qt::CaseInsensitive)
                      || error.contains(QLatin1String("No space left"), Qt::CaseInsensitive);
    if (full && stop)
        *stop = Stop::ProgramFolderFull;
}

} // namespace

QString BeingWrittenByAnotherProgram(const QString& path)
{
    return QStringLiteral("%1 is being written by another program").arg(QDir::toNativeSeparators(path));
}

QString WriteFailureCause(const QString& target, const QString& error, Stop stop)
{
    const QFileInfo info(target);
    if (stop == Stop::BeingWritten)
        return BeingWrittenByAnotherProgram(target)
               + QStringLiteral(", so it was left as it was.  Try again once that program has finished with it.");
    if (stop == Stop::ProgramFolderFull)
        return QStringLiteral("The disk holding the program folder %1 is full.")
            .arg(QDir::toNativeSeparators(runtime::ProgramFolder()));
    if (info.isDir())
        return QStringLiteral("%1 is a folder, not a file.").arg(QDir::toNativeSeparators(info.absoluteFilePath()));
    if (IsMarkedReadOnly(target))
        return QStringLiteral("The file %1 is read-only.").arg(QDir::toNativeSeparators(info.absoluteFilePath()));
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder));
    // Trying is the only test that holds for every user and file system (a superuser, a
    // read-only mount); the probe carries this process's id, so it never meets another's.
    QFile probe(QDir(folder).filePath(QStringLiteral(".plexa-probe.%1").arg(QCoreApplication::applicationPid())));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !probe.exists())
        return QStringLiteral("The folder %1 cannot be written to.").arg(QDir::toNativeSeparators(folder));
    const bool probeWritten = probe.write("x", 1) == 1 && probe.flush();
    probe.close();
    probe.remove();
    const QStorageInfo storage(folder);
    if (!probeWritten || error.contains(QLatin1String("disk is full"), Qt::CaseInsensitive)
        || error.contains(QLatin1String("No space left"), Qt::CaseInsensitive)
        || (storage.isValid() && storage.bytesAvailable() == 0))
        return QStringLiteral("The disk holding %1 is full.").arg(QDir::toNativeSeparators(folder));
    return {};
}

bool ProcessIsRunning(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

namespace {

const QString kReportFoldersRecord = QStringLiteral("report-folders-");

QStringList RecordedFolders(const QString& record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Sweeps the report folders that ended processes recorded; a record whose folders are all
// reachable is done with, while a folder that is not (a drive not mounted now) stays recorded.
QStringList SweepRecordedReportFolders(const QString& programFolder)
{
    static const QRegularExpression record(QStringLiteral("^%1([0-9]+)$").arg(kReportFoldersRecord));
    QStringList removed;
    const QDir dir(programFolder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = record.match(name);
        bool ok = false;
        const qint64 pid = match.captured(1).toLongLong(&ok);
        if (!match.hasMatch() || !ok || ProcessIsRunning(pid))
            continue;
        QStringList unreachable;
        for (const QString& folder : RecordedFolders(dir.filePath(name))) {
            if (QFileInfo(folder).isDir())
                removed += RemoveReportCopiesOfEndedProcesses(folder);
            else
                unreachable << folder;
        }
        QFile file(dir.filePath(name));
        if (unreachable.isEmpty())
            file.remove();
        else if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            file.write((unreachable.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    return removed;
}

}  // namespace

QStringList RemoveFilesOfEndedProcesses(const QString& programFolder)
{
    static const QRegularExpression workingFile(QStringLiteral(R"(^pxa[0-9]+\.([0-9]+)(?:_[0-9]+)?\.tmp(?:-journal|-wal|-shm)?$)"));
    static const QRegularExpression workFolder(QStringLiteral(R"(^work-([0-9]+)$)"));
    QStringList removed = RemoveEntriesOfEndedProcesses(programFolder, workingFile, false)
                          + RemoveEntriesOfEndedProcesses(programFolder, workFolder, true)
                          + SweepRecordedReportFolders(programFolder);
    // A file being copied beside the user's file when its process ended.
    const auto copies =
        files::RemoveUnfinishedCopies(Native(programFolder), [](long long pid) { return ProcessIsRunning(pid); });
    for (const std::filesystem::path& copy : copies)
        removed << QFile::decodeName(QByteArray::fromStdString(copy.filename().string()));
    return removed;
}

QString ReportCopyName(long n)
{
    return QStringLiteral("tmp%1_%2.html").arg(QCoreApplication::applicationPid()).arg(n);
}

void RecordReportCopyFolder(const QString& folder)
{
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    const QString record = QDir(runtime::ProgramFolder())
                               .filePath(kReportFoldersRecord + QString::number(QCoreApplication::applicationPid()));
    if (RecordedFolders(record).contains(absolute))
        return;
    QFile file(record);
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write((absolute + QLatin1Char('\n')).toUtf8());
}

void ForgetReportCopyFolders()
{
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString record = QDir(runtime::ProgramFolder()).filePath(kReportFoldersRecord + pid);
    const QStringList copies{QStringLiteral("tmp%1_*.html").arg(pid)};
    for (const QString& folder : RecordedFolders(record))
        if (!QDir(folder).entryList(copies, QDir::Files | QDir::Hidden).isEmpty())
            return;
    QFile::remove(record);
}

QStringList RemoveReportCopiesOfEndedProcesses(const QString& folder)
{
    static const QRegularExpression copy(QStringLiteral(R"(^tmp([0-9]+)_[0-9]+\.html$)"));
    return RemoveEntriesOfEndedProcesses(folder, copy, false);
}

QStringList RemoveStaleSavingFilesBeside(const QString& workspace)
{
    const QFileInfo info(workspace);
    const QRegularExpression pending(QStringLiteral("^\\.%1\\.([0-9]+)\\.saving(?:-journal|-wal|-shm)?$")
                                         .arg(QRegularExpression::escape(info.fileName())));
    return RemoveEntriesOfEndedProcesses(info.absolutePath(), pending, false);
}

QString PendingPath(const QString& target)
{
    const QFileInfo info(target);
    return modWorkFolder::WorkFile(
        QStringLiteral("%1.%2.saving").arg(info.fileName()).arg(qHash(info.absoluteFilePath()), 0, 16));
}

namespace {

// Writes the compacted copy in the work folder with compact, checks that it opens as a sound
// database, then puts it in the target's place. Should the process be killed meanwhile, the
// copy and its journal go with the work folder at the next start-up: nothing is ever left
// beside the user's file.
template <class Compact>
bool compactCheckedReplacing(const QString& target, QString& error, Stop* stop, CopyCheck depth, Replacement* replacement,
                             Compact&& compact)
{
    const QString pending = PendingPath(target);
    const NamingTheTarget naming(pending, target, error);
    if (stop)
        *stop = Stop::Other;
    QFile::remove(pending);
    try {
        compact(pending);
        // The new file must open as a sound database before it may replace anything. The
        // compaction copies an index as it stands, so the check compares every index with its
        // table, not the pages alone, unless the caller built the source itself just now.
        dao::Database check = dao::DbEngine::OpenDatabase(pending, true);
        const bool complete = check.TableDefs().Count() > 0;
        const QStringList problems =
            depth == CopyCheck::Full ? check.IntegrityProblems() : check.QuickCheckProblems();
        check.Close();
        if (!complete || !problems.isEmpty()) {
            error = complete ? QStringLiteral("The compacted copy failed its check (%1)").arg(problems.join(QStringLiteral("; ")))
                             : QStringLiteral("The compacted copy holds no tables");
            if (stop && complete)
                *stop = Stop::Damaged;
            QFile::remove(pending);
            return false;
        }
    } catch (const dao::DaoError& e) {
        error = e.description();
        if (stop && e.number() == dao::err::UnrecognizedFormat)
            *stop = Stop::Damaged;
        QFile::remove(pending);
        NameAFullWorkFolder(error, stop);
        return false;
    }
    return PutInPlace(pending, target, error, stop, replacement);
}

}  // namespace

bool CompactReplacing(const QString& source, const QString& target, QString& error, Stop* stop, Replacement* replacement)
{
    return compactCheckedReplacing(target, error, stop, CopyCheck::Full, replacement, [&](const QString& pending) {
        dao::DbEngine::CompactDatabase(source, pending);
    });
}

bool CompactReplacing(dao::Database& source, const QString& target, QString& error, Stop* stop, CopyCheck depth,
                      Replacement* replacement)
{
    return compactCheckedReplacing(target, error, stop, depth, replacement,
                                   [&](const QString& pending) { source.CompactInto(pending); });
}

QString OriginalKeptPath(const QString& workspace, qint32 majorVersion)
{
    return workspace + QStringLiteral(".version%1.bak").arg(majorVersion);
}

bool CopyReplacing(const QString& source, const QString& target, QString& error, Stop* stop, Replacement* replacement)
{
    const QString pending = PendingPath(target);
    const NamingTheTarget naming(pending, target, error);
    if (stop)
        *stop = Stop::Other;
    QFile::remove(pending);
    if (!CopyFile(source, pending, error, stop)) {
        QFile::remove(pending);
        NameAFullWorkFolder(error, stop);
        return false;
    }
    QFile::setPermissions(pending, QFile::permissions(pending) | QFile::WriteOwner | QFile::ReadOwner);
    return PutInPlace(pending, target, error, stop, replacement);
}

bool CopyToNewWritableFile(const QString& source, const QString& target, QString& error, Stop* stop,
                           files::FileState* read)
{
    if (stop)
        *stop = Stop::Other;
    if (!QFileInfo(source).isFile()) {
        error = QFileInfo::exists(source) ? QStringLiteral("Not a file") : QStringLiteral("File not found");
        return false;
    }
    if (!CopyFile(source, target, error, stop, read))
        return false;
    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    return true;
}

files::FileState StateOf(const QString& path)
{
    return files::StateOf(Native(path));
}

QDateTime ModifiedAt(const files::FileState& state)
{
    return QDateTime::fromMSecsSinceEpoch(state.ModifiedNs / 1000000);
}

QString ChangedSinceQuestion(const QString& file, const QDateTime& changed)
{
    return QStringLiteral("%1 was changed by another program on %2 at %3, after Plexa opened or last saved it.  "
                          "Saving now would replace what that program wrote with this work.\n\n"
                          "Yes replaces the file with this work.  No saves this work as another file and leaves "
                          "this one as it is.  Cancel saves nothing.")
        .arg(QDir::toNativeSeparators(file), changed.toString(QStringLiteral("d MMMM yyyy")),
             changed.toString(QStringLiteral("HH:mm:ss")));
}

NotedReplacement ReplaceNotedFile(const QString& target, const std::optional<files::FileState>& noted,
                                  const AskAboutChangedFile& ask, const ReplacingWrite& write)
{
    NotedReplacement outcome;
    outcome.Target = target;
    Replacement replacement;
    replacement.Expected = noted;
    for (;;) {
        QString error;
        Stop stop = Stop::Other;
        if (write(outcome.Target, replacement, error, stop)) {
            outcome.Written = true;
            outcome.Placed = replacement.Placed;
            return outcome;
        }
        if (stop != Stop::ChangedSince) {
            outcome.Error = error;
            outcome.Stopped = stop;
            return outcome;
        }
        const ChangedFileAnswer answer =
            ask ? ask(outcome.Target, ModifiedAt(replacement.Found)) : ChangedFileAnswer{};
        if (answer.choice == ChangedFileAnswer::Choice::Replace) {
            replacement.Expected = replacement.Found;
        } else if (answer.choice == ChangedFileAnswer::Choice::AnotherFile && !answer.anotherFile.isEmpty()) {
            // The user agreed to whatever the chosen file holds now; chosen as the changed
            // file itself, it is that file as it was when the user was asked.
            const bool same = files::AreSameFile(Native(answer.anotherFile), Native(outcome.Target));
            replacement.Expected = same ? std::optional<files::FileState>(replacement.Found) : std::nullopt;
            outcome.Target = answer.anotherFile;
        } else {
            outcome.Cancelled = true;
            return outcome;
        }
    }
}

bool IsMarkedReadOnly(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & QFile::WriteOwner);
}

} // namespace modWorkspaceFiles
