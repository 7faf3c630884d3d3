#include "platform/runtime/WholeWrite.h"

namespace runtime {

bool WriteWhole(QIODevice& device, QByteArrayView bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const qint64 written = device.write(bytes.data() + at, bytes.size() - at);
        if (written <= 0)
            return false;
        at += written;
    }
    return true;
}

} // namespace runtime
