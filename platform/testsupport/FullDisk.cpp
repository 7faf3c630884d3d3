#include "platform/testsupport/FullDisk.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <cstring>
#include <string>

namespace testsupport {

namespace {

// The engine the scope stands in front of, and the folder whose disk is full.
sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;
std::string fullFolder;

struct ShimFile {
    sqlite3_file base;
    bool full;
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ShimFile* Of(sqlite3_file* f)
{
    return reinterpret_cast<ShimFile*>(f);
}

int Close(sqlite3_file* f)
{
    return Of(f)->inner()->pMethods->xClose(Of(f)->inner());
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    return Of(f)->inner()->pMethods->xRead(Of(f)->inner(), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    if (Of(f)->full)
        return SQLITE_FULL;
    return Of(f)->inner()->pMethods->xWrite(Of(f)->inner(), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size)
{
    return Of(f)->inner()->pMethods->xTruncate(Of(f)->inner(), size);
}
int Sync(sqlite3_file* f, int flags)
{
    return Of(f)->inner()->pMethods->xSync(Of(f)->inner(), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return Of(f)->inner()->pMethods->xFileSize(Of(f)->inner(), size);
}
int Lock(sqlite3_file* f, int level)
{
    return Of(f)->inner()->pMethods->xLock(Of(f)->inner(), level);
}
int Unlock(sqlite3_file* f, int level)
{
    return Of(f)->inner()->pMethods->xUnlock(Of(f)->inner(), level);
}
int CheckReservedLock(sqlite3_file* f, int* reserved)
{
    return Of(f)->inner()->pMethods->xCheckReservedLock(Of(f)->inner(), reserved);
}
int FileControl(sqlite3_file* f, int op, void* arg)
{
    return Of(f)->inner()->pMethods->xFileControl(Of(f)->inner(), op, arg);
}
int SectorSize(sqlite3_file* f)
{
    return Of(f)->inner()->pMethods->xSectorSize(Of(f)->inner());
}
int DeviceCharacteristics(sqlite3_file* f)
{
    return Of(f)->inner()->pMethods->xDeviceCharacteristics(Of(f)->inner());
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** map)
{
    return Of(f)->inner()->pMethods->xShmMap(Of(f)->inner(), region, size, extend, map);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return Of(f)->inner()->pMethods->xShmLock(Of(f)->inner(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f)
{
    Of(f)->inner()->pMethods->xShmBarrier(Of(f)->inner());
}
int ShmUnmap(sqlite3_file* f, int deleteFlag)
{
    return Of(f)->inner()->pMethods->xShmUnmap(Of(f)->inner(), deleteFlag);
}
// No page is mapped: every page is read, and written, through the members above.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** p)
{
    *p = nullptr;
    return SQLITE_OK;
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p)
{
    return Of(f)->inner()->pMethods->xUnfetch(Of(f)->inner(), offset, p);
}

const sqlite3_io_methods kMethods = {3,        Close,       Read,     Write,    Truncate,          Sync,
                                     FileSize, Lock,        Unlock,   CheckReservedLock, FileControl,
                                     SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier,
                                     ShmUnmap, Fetch,       Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    ShimFile* file = Of(f);
    std::memset(&file->base, 0, sizeof(file->base));
    const int rc = real->xOpen(real, name, file->inner(), flags, outFlags);
    if (!file->inner()->pMethods)
        return rc;
    file->full = name && std::string(name).rfind(fullFolder, 0) == 0;
    file->base.pMethods = &kMethods;
    return rc;
}

}  // namespace

FullDiskScope::FullDiskScope(const QString& folder)
{
    sqlite3_initialize();
    real = sqlite3_vfs_find(nullptr);
    fullFolder = QFile::encodeName(QDir(folder).canonicalPath() + QLatin1Char('/')).toStdString();
    // The other members act on no file: the engine's own serve, with its own data.
    shim = *real;
    shim.zName = "plexa-full-disk";
    shim.szOsFile = int(sizeof(ShimFile)) + real->szOsFile;
    shim.xOpen = Open;
    sqlite3_vfs_register(&shim, 1);
}

FullDiskScope::~FullDiskScope()
{
    sqlite3_vfs_unregister(&shim);
    sqlite3_vfs_register(real, 1);
}

}  // namespace testsupport
