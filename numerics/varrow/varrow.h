#pragma once

#include "numerics/common/GridRunStatus.h"
#include "numerics/common/NumericsExport.h"

#include <filesystem>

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

}  // namespace varrow

// The exported form: the files of the current directory, no status.
extern "C" NUMERICS_EXPORT void inversedistance();
