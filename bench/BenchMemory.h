#pragma once

// The memory a benchmark process holds, read from /proc (Linux): its resident size now and its
// high-water mark. The high-water mark belongs to the process's own address space, so a child
// started with exec reads its own and not the peak of the parent it was forked from (which
// getrusage's ru_maxrss carries over).

#include <QByteArray>
#include <QFile>

namespace bench {

// A field of /proc/self/status in MiB ("VmHWM", "VmRSS"); -1 where it cannot be read.
inline double ProcStatusMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').front().toDouble() / 1024.0;  // kB
    return -1;
}

inline double PeakResidentMiB()
{
    return ProcStatusMiB("VmHWM");
}

inline double ResidentMiB()
{
    return ProcStatusMiB("VmRSS");
}

}  // namespace bench
