#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

// The line work of a DXF drawing for the GIS line layers: every LINE entity, and every edge of
// the LWPOLYLINE and POLYLINE entities of the ENTITIES section (a closed polyline also gives the
// edge from its last vertex back to its first). Block definitions are not line work of the
// drawing itself and are left out; so are all other entity kinds.
//
// The file comes from outside: it is checked before anything is interpreted, and a file that
// is missing, unreadable, binary, damaged, incomplete or beyond the limits below gives a
// status that names the file and the cause. Nothing here ends the process.
namespace gis {

struct DXFStatus {
    bool ok = true;
    // DXFCount: the number of segments; DXFLoad: the number of records filled.
    long value = 0;
    // Why the file was refused (ok false), naming the file.
    std::string message;
};

// The largest file read; beyond it the file is refused rather than held in memory.
constexpr std::uintmax_t kDXFMaximumFileBytes = std::uintmax_t(512) << 20;

struct DXFSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The line work of one file: its segments in file order and, when there is any, the extents of
// their ends.
struct DXFLines {
    std::vector<DXFSegment> segments;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// Told how far a reading has come, as a fraction from 0 to 1 that only grows; called about a
// hundred times over a file whatever its size.
using DXFProgress = std::function<void(double fraction)>;

// Reads the file once, the one reading a layer needs: `lines` gets its segments and extents,
// and the status's value is the number of segments. A refused file leaves `lines` empty.
DXFStatus DXFRead(const std::filesystem::path& file, DXFLines& lines, const DXFProgress& progress = {});

// The entries of the outside routine the layers once called in turn, each reading the whole
// file: the number of segments, then the segments into a table sized from that number.

// The number of segments the file holds.
DXFStatus DXFCount(const std::filesystem::path& file);

// Fills `records` (four doubles per record: x1, y1, x2, y2) with the segments of the file
// followed by one record of extents (minimum x, minimum y, maximum x, maximum y), and gives the
// number of records filled: the segment count + 1, or 0 when the file holds no segment. When the
// file holds more segments than `records` has room for (it changed since it was counted),
// nothing is filled and the status says so.
DXFStatus DXFLoad(const std::filesystem::path& file, std::span<double> records);

} // namespace gis
