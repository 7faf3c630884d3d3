#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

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

// The number of segments the file holds.
DXFStatus DXFCount(const std::filesystem::path& file);

// Fills `records` (four doubles per record: x1, y1, x2, y2) with the segments of the file
// followed by one record of extents (minimum x, minimum y, maximum x, maximum y), and gives the
// number of records filled: the segment count + 1, or 0 when the file holds no segment. When the
// file holds more segments than `records` has room for (it changed since it was counted),
// nothing is filled and the status says so.
DXFStatus DXFLoad(const std::filesystem::path& file, std::span<double> records);

} // namespace gis
