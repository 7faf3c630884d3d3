#pragma once

#include "numerics/common/GridRunStatus.h"

#include <cstdint>
#include <filesystem>

// Natural-neighbour gridding of scattered values in the plane, over exchange files.
namespace nubrel {

using numerics::GridRunFault;
using numerics::GridRunStatus;

// The value written for a cell outside the convex hull of the data.
inline constexpr double kNoValue = -9999.0;

// Reads `dataFile` of `folder`, one datum a line: x and y are the first two numbers and
// the value the last (so "x y value" and "x y z value" lines both read), blanks or commas
// between them. Data at the same place are merged into their mean. Writes `outFile` of
// `folder`: six header lines, then the grid of round((xmax - xmin)/xstep) columns by
// round((ymax - ymin)/ystep) rows, top row first, west to east within a row, each value
// the Sibson interpolate at the cell centre, kNoValue outside the hull of the data (all
// cells when fewer than three data places or all on one line).
//
// Both names are plain file names inside `folder`. Nothing is written when a file cannot
// be read or the grid cannot be laid out; the status names the file and line. The three
// integers are accepted for the caller's sake and carry no meaning. `threads` 0 uses every
// core; the file is the same for any count.
GridRunStatus nngridr1(const std::filesystem::path& folder, const char* dataFile, const char* outFile, double xmin,
                       double xmax, double xstep, double ymin, double ymax, double ystep, std::int32_t option1,
                       std::int32_t option2, std::int32_t option3, unsigned threads = 0);

}  // namespace nubrel
