#pragma once

#include <QByteArrayView>
#include <QIODevice>

namespace runtime {

// Writes bytes to the device whole. A write the disk takes only part of (a full disk, a file
// grown to its limit) returns what it took and says nothing of why; the write of the rest then
// fails and gives the cause. False when not all went in: the device's errorString tells why.
bool WriteWhole(QIODevice& device, QByteArrayView bytes);

} // namespace runtime
