#include "app/modelling/interpolation/modWorkFolder.h"

#include "platform/runtime/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <mutex>

namespace modWorkFolder {

namespace {

// Owns the folder for the life of the process; the static's destructor removes it at exit.
struct WorkFolderHolder {
    QString programFolder;
    QString folder;
    qint64 pid = 0;  // whose folder it is: a forked child's is its own, never its parent's
    std::mutex lock;

    ~WorkFolderHolder() { RemoveLocked(); }

    void RemoveLocked()
    {
        if (!folder.isEmpty() && pid == QCoreApplication::applicationPid())
            QDir(folder).removeRecursively();
        folder.clear();
        programFolder.clear();
    }
};

WorkFolderHolder& Holder()
{
    static WorkFolderHolder holder;
    return holder;
}

}  // namespace

QString WorkFolder()
{
    WorkFolderHolder& h = Holder();
    const QString program = runtime::ProgramFolder();
    const qint64 pid = QCoreApplication::applicationPid();
    std::lock_guard<std::mutex> guard(h.lock);
    if (h.pid != pid) {
        h.folder.clear();
        h.programFolder.clear();
        h.pid = pid;
    }
    if (h.folder.isEmpty() || h.programFolder != program || !QFileInfo(h.folder).isDir()) {
        h.RemoveLocked();
        const QString folder =
            QDir(program).filePath(QStringLiteral("work-") + QString::number(pid));
        // A folder of that name can only be left over from an ended process that had the
        // same id; its files are stale and must not be read as results.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        h.programFolder = program;
        h.folder = folder;
    }
    return h.folder;
}

QString WorkFile(const QString& name)
{
    return QDir(WorkFolder()).filePath(name);
}

std::filesystem::path WorkFolderPath()
{
    return std::filesystem::path(QFile::encodeName(WorkFolder()).toStdString());
}

void RemoveWorkFolder()
{
    WorkFolderHolder& h = Holder();
    std::lock_guard<std::mutex> guard(h.lock);
    h.RemoveLocked();
}

}  // namespace modWorkFolder
