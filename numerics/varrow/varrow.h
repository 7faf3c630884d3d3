#pragma once

#include "numerics/common/GridRunStatus.h"
#include "numerics/common/NumericsExport.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

// Inverse-distance gridding over exchange files: reads "id.par" and the data file it
// names, estimates every node of the grid it describes and writes one line per node to
// the output file it names (bare names lie in the same folder).
namespace varrow {

using numerics::GridRunFault;
using numerics::GridRunStatus;

// Runs on the files of `folder`, estimating on `threads` threads (every core for 0); the
// output is the same for any count. Nothing is written when a file cannot be read or the
// grid cannot be laid out; the status then names the file and line.
NUMERICS_EXPORT GridRunStatus RunInverseDistance(const std::filesystem::path& folder, unsigned threads = 0);

// Runs the `tiles` tiles of one map: `writeParameters(t)` writes tile t's "id.par" into
// `folder` (false: the run stops, with an ok status), then it is read as a run of its own
// reads it. The data file is read once, and every node is estimated on one search, as the
// tile's own run estimates it; `estimates[t]` gets tile t's values in its node order as its
// output file would carry them. No output file is written; the debug file is written once.
NUMERICS_EXPORT GridRunStatus RunInverseDistanceTiles(const std::filesystem::path& folder, std::size_t tiles,
                                                      const std::function<bool(std::size_t)>& writeParameters,
                                                      std::vector<std::vector<double>>& estimates,
                                                      unsigned threads = 0);

}  // namespace varrow

// The exported form: the files of the current directory, no status.
extern "C" NUMERICS_EXPORT void inversedistance();
