#include "app/workspace/lifecycle/modWorkspaceFiles.h"

#include "platform/dao/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace modWorkspaceFiles {

namespace {

// Flushes a file (or a folder's entries) to the disk.
bool SyncPath(const QString& path, bool folder, QString& error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDWR);
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok)
        error = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return ok;
}

// Puts the finished pending file in place of target: flushed, given target's permissions,
// renamed over it, and the folder's entry flushed. The pending file is removed on failure.
bool PutInPlace(const QString& pending, const QString& target, QString& error)
{
    if (!SyncPath(pending, false, error)) {
        QFile::remove(pending);
        return false;
    }
    if (QFileInfo::exists(target))
        QFile::setPermissions(pending, QFileInfo(target).permissions());
    if (std::rename(QFile::encodeName(pending).constData(), QFile::encodeName(target).constData()) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(pending);
        return false;
    }
    QString ignored;
    SyncPath(QFileInfo(target).absolutePath(), true, ignored);
    return true;
}

} // namespace

QString PendingPathBeside(const QString& target)
{
    const QFileInfo info(target);
    return info.absoluteDir().filePath(QStringLiteral(".%1.%2.saving").arg(info.fileName()).arg(QCoreApplication::applicationPid()));
}

bool CompactReplacing(const QString& source, const QString& target, QString& error)
{
    const QString pending = PendingPathBeside(target);
    QFile::remove(pending);
    try {
        dao::DbEngine::CompactDatabase(source, pending);
        // The new file must open as a database before it may replace anything.
        dao::Database check = dao::DbEngine::OpenDatabase(pending, true);
        const bool complete = check.TableDefs().Count() > 0;
        check.Close();
        if (!complete) {
            error = QStringLiteral("The compacted copy holds no tables");
            QFile::remove(pending);
            return false;
        }
    } catch (const dao::DaoError& e) {
        error = e.description();
        QFile::remove(pending);
        return false;
    }
    return PutInPlace(pending, target, error);
}

bool CopyReplacing(const QString& source, const QString& target, QString& error)
{
    const QString pending = PendingPathBeside(target);
    QFile::remove(pending);
    QFile file(source);
    if (!file.copy(pending)) {
        error = file.errorString();
        QFile::remove(pending);
        return false;
    }
    QFile::setPermissions(pending, QFile::permissions(pending) | QFile::WriteOwner | QFile::ReadOwner);
    return PutInPlace(pending, target, error);
}

bool CopyToNewWritableFile(const QString& source, const QString& target, QString& error)
{
    if (!QFileInfo(source).isFile()) {
        error = QFileInfo::exists(source) ? QStringLiteral("Not a file") : QStringLiteral("File not found");
        return false;
    }
    QFile file(source);
    if (!file.copy(target)) {
        error = file.errorString();
        return false;
    }
    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    return true;
}

bool IsMarkedReadOnly(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & QFile::WriteOwner);
}

} // namespace modWorkspaceFiles
